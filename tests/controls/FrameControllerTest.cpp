#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "controls/QuorFrameController.h"
#include "controls/QuorRegIniFile.h"
#include "controls/RotatedFont.h"

namespace {

// Records every write, in order, as "Name=value".
class RecordingTarget : public FrameControlTarget {
public:
    std::vector<std::string> writes;
    TQuorFrameController* freedBy = nullptr;

    void WriteParentColor(bool v) override { Add("ParentColor", v); }
    void WriteColor(Color v) override { Add("Color", v); }
    void WriteDisabledColor(Color v) override { Add("DisabledColor", v); }
    void WriteFocusColor(Color v) override { Add("FocusColor", v); }
    void WriteFlatButtonColor(Color v) override { Add("FlatButtonColor", v); }
    void WriteFlatButtons(bool v) override { Add("FlatButtons", v); }
    void WriteFrameColor(Color v) override { Add("FrameColor", v); }
    void WriteFrameHotColor(Color v) override { Add("FrameHotColor", v); }
    void WriteFrameHotTrack(bool v) override { Add("FrameHotTrack", v); }
    void WriteFrameHotStyle(TFrameStyle v) override { Add("FrameHotStyle", static_cast<unsigned>(v)); }
    void WriteFrameSides(TSides v) override { Add("FrameSides", v.Bits()); }
    void WriteFrameStyle(TFrameStyle v) override { Add("FrameStyle", static_cast<unsigned>(v)); }
    void WriteFrameVisible(bool v) override { Add("FrameVisible", v); }
    void WriteFramingPreference(TFramingPreference v) override { Add("FramingPreference", static_cast<unsigned>(v)); }
    void FrameControllerFreed(TQuorFrameController& controller) override { freedBy = &controller; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string& w : writes) names.push_back(w.substr(0, w.find('=')));
        return names;
    }

private:
    void Add(const char* name, unsigned value) { writes.push_back(std::string(name) + "=" + std::to_string(value)); }
};

// A panel has only Color and ParentColor of the controller's settings.
class PanelLikeTarget : public FrameControlTarget {
public:
    Color color = 0;
    bool parentColor = true;
    int writes = 0;
    void WriteColor(Color v) override { color = v, ++writes; }
    void WriteParentColor(bool v) override { parentColor = v, ++writes; }
};

using Names = std::vector<std::string>;

const Names AllInOrder{"ParentColor",     "Color",         "DisabledColor", "FocusColor", "FlatButtonColor",
                       "FlatButtons",     "FrameColor",    "FrameHotColor", "FrameHotTrack", "FrameHotStyle",
                       "FrameSides",      "FrameStyle",    "FrameVisible",  "FramingPreference"};

TEST(FrameController, StartsWithTheDocumentedSettings) {
    TQuorFrameController controller;
    EXPECT_EQ(controller.GetColor(), colors::Window);
    EXPECT_EQ(controller.FocusColor(), colors::Window);
    EXPECT_EQ(controller.DisabledColor(), colors::BtnFace);
    EXPECT_FALSE(controller.ParentColor());
    EXPECT_EQ(controller.FlatButtonColor(), colors::BtnFace);
    EXPECT_TRUE(controller.FlatButtons());
    EXPECT_EQ(controller.FrameColor(), colors::BtnShadow);
    EXPECT_EQ(controller.FrameHotColor(), colors::BtnShadow);
    EXPECT_FALSE(controller.FrameHotTrack());
    EXPECT_EQ(controller.FrameHotStyle(), TFrameStyleEx::fsFlatBold);
    EXPECT_EQ(controller.FrameSides(), AllSides);
    EXPECT_EQ(controller.FrameStyle(), TFrameStyleEx::fsFlat);
    EXPECT_FALSE(controller.FrameVisible());
    EXPECT_EQ(controller.FramingPreference(), TFramingPreference::fpXPThemes);
    EXPECT_EQ(controller.RegIniFile(), nullptr);
    EXPECT_EQ(controller.LockCount(), 0);
}

TEST(FrameController, RegisteringPushesEverySettingOnceInOrder) {
    TQuorFrameController controller;
    RecordingTarget target;
    controller.RegisterControl(&target);
    controller.RegisterControl(&target);
    EXPECT_EQ(target.Names(), AllInOrder);
    EXPECT_EQ(target.writes[10], "FrameSides=15");
}

TEST(FrameController, ParentColourLeavesColourOutOfTheFullPush) {
    TQuorFrameController controller;
    controller.SetParentColor(true);
    RecordingTarget target;
    controller.RegisterControl(&target);
    Names expected = AllInOrder;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(target.Names(), expected);
}

TEST(FrameController, APanelTakesOnlyItsColourSettings) {
    TQuorFrameController controller;
    controller.SetColor(0x00FFEE);
    PanelLikeTarget panel;
    controller.RegisterControl(&panel);
    EXPECT_EQ(panel.writes, 2);
    EXPECT_FALSE(panel.parentColor);
    EXPECT_EQ(panel.color, 0x00FFEEu);
}

struct SetterCase {
    const char* name;
    void (*change)(TQuorFrameController&);
    Names expected;
};

class FrameControllerSetters : public testing::TestWithParam<SetterCase> {};

TEST_P(FrameControllerSetters, NotifyWithTheirNumberOnlyWhenTheValueChanges) {
    TQuorFrameController controller;
    RecordingTarget target;
    controller.RegisterControl(&target);
    target.writes.clear();
    GetParam().change(controller);
    EXPECT_EQ(target.Names(), GetParam().expected);
    target.writes.clear();
    GetParam().change(controller);
    EXPECT_TRUE(target.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FrameControllerSetters,
    testing::Values(
        SetterCase{"Color", [](TQuorFrameController& c) { c.SetColor(0x123456); }, {"Color"}},
        SetterCase{"FocusColor", [](TQuorFrameController& c) { c.SetFocusColor(0x123456); }, {"FocusColor"}},
        SetterCase{"ParentColorOn", [](TQuorFrameController& c) { c.SetParentColor(true); }, {"ParentColor"}},
        SetterCase{"FrameStyle", [](TQuorFrameController& c) { c.SetFrameStyle(TFrameStyleEx::fsRaised); },
                   {"FrameStyle"}},
        SetterCase{"FrameSides", [](TQuorFrameController& c) { c.SetFrameSides(TSides{TSide::sdTop}); },
                   {"FrameSides"}},
        SetterCase{"FramingPreference",
                   [](TQuorFrameController& c) { c.SetFramingPreference(TFramingPreference::fpCustomFraming); },
                   {"FramingPreference"}},
        SetterCase{"HotTrack", [](TQuorFrameController& c) { c.SetFrameHotTrack(true); },
                   {"FrameVisible", "FrameHotTrack"}}),
    [](const testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

TEST(FrameController, ColourDragsAMatchingFocusColourAndClearsParentColour) {
    TQuorFrameController controller;
    controller.SetParentColor(true);
    controller.SetColor(0x00FF00);
    EXPECT_EQ(controller.FocusColor(), 0x00FF00u);
    EXPECT_FALSE(controller.ParentColor());
    controller.SetFocusColor(0x0000FF);
    controller.SetColor(0xFF0000);
    EXPECT_EQ(controller.FocusColor(), 0x0000FFu);
}

TEST(FrameController, ClearingParentColourAlsoSendsTheColour) {
    TQuorFrameController controller;
    controller.SetParentColor(true);
    RecordingTarget target;
    controller.RegisterControl(&target);
    target.writes.clear();
    controller.SetParentColor(false);
    EXPECT_EQ(target.Names(), (Names{"ParentColor", "Color"}));
}

TEST(FrameController, HotTrackSetsAllSidesUnlessLoading) {
    TQuorFrameController controller;
    controller.SetFrameSides(TSides{TSide::sdLeft});
    controller.SetFrameHotTrack(true);
    EXPECT_EQ(controller.FrameSides(), AllSides);
    EXPECT_TRUE(controller.FrameVisible());

    TQuorFrameController loading;
    loading.BeginLoading();
    loading.SetFrameSides(TSides{TSide::sdLeft});
    loading.SetFrameHotTrack(true);
    EXPECT_EQ(loading.FrameSides(), TSides{TSide::sdLeft});
}

TEST(FrameController, LockedChangesArriveAsOneFullPushAtTheLastUnlock) {
    TQuorFrameController controller;
    RecordingTarget target;
    controller.RegisterControl(&target);
    target.writes.clear();
    controller.LockNotify();
    controller.LockNotify();
    controller.SetColor(0x111111);
    controller.SetFrameStyle(TFrameStyleEx::fsBump);
    controller.UnlockNotify();
    EXPECT_TRUE(target.writes.empty());
    controller.UnlockNotify();
    EXPECT_EQ(target.Names(), AllInOrder);
    EXPECT_EQ(controller.LockCount(), 0);
    target.writes.clear();
    controller.UnlockNotify();
    EXPECT_EQ(controller.LockCount(), 0);
    EXPECT_EQ(target.Names(), AllInOrder);
}

TEST(FrameController, NotifiesInRegistrationOrderAndForgetsUnregistered) {
    TQuorFrameController controller;
    std::vector<std::string> order;
    struct Named : FrameControlTarget {
        std::vector<std::string>* order;
        std::string name;
        Named(std::vector<std::string>* o, std::string n) : order(o), name(std::move(n)) {}
        void WriteFrameColor(Color) override { order->push_back(name); }
    } second(&order, "second"), first(&order, "first"), third(&order, "third");
    controller.RegisterControl(&first);
    controller.RegisterControl(&second);
    controller.RegisterControl(&third);
    controller.UnregisterControl(&second);
    order.clear();
    controller.SetFrameColor(0x010203);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
    controller.UnregisterControl(&first);
    controller.UnregisterControl(&third);
    EXPECT_TRUE(controller.Controls().empty());
}

TEST(FrameController, TellsItsControlsWhenItGoes) {
    RecordingTarget target;
    auto controller = std::make_unique<TQuorFrameController>();
    TQuorFrameController* address = controller.get();
    controller->RegisterControl(&target);
    controller.reset();
    EXPECT_EQ(target.freedBy, address);
}

TEST(FrameController, AssignCopiesAndPushesOnce) {
    TQuorFrameController source;
    source.SetColor(0x0A0B0C);
    source.SetFrameStyle(TFrameStyleEx::fsLowered);
    source.SetFrameSides(TSides{TSide::sdRight});
    source.SetFlatButtons(false);
    TQuorFrameController copy;
    RecordingTarget target;
    copy.RegisterControl(&target);
    target.writes.clear();
    copy.Assign(source);
    EXPECT_EQ(target.Names(), AllInOrder);
    EXPECT_EQ(copy.GetColor(), 0x0A0B0Cu);
    EXPECT_EQ(copy.FocusColor(), 0x0A0B0Cu);
    EXPECT_EQ(copy.FrameStyle(), TFrameStyleEx::fsLowered);
    EXPECT_EQ(copy.FrameSides(), TSides{TSide::sdRight});
    EXPECT_FALSE(copy.FlatButtons());
}

TEST(FrameController, LoadedPushesEverything) {
    TQuorFrameController controller;
    RecordingTarget target;
    controller.RegisterControl(&target);
    controller.BeginLoading();
    target.writes.clear();
    controller.Loaded();
    EXPECT_FALSE(controller.Loading());
    EXPECT_EQ(target.Names(), AllInOrder);
}

TEST(FrameController, ReadsTheObsoleteProperties) {
    TQuorFrameController controller;
    EXPECT_TRUE(controller.ReadObsoleteProperty(L"FrameFlat", L"True"));
    EXPECT_TRUE(controller.FrameHotTrack());
    EXPECT_EQ(controller.FrameStyle(), TFrameStyleEx::fsStatus);
    EXPECT_EQ(controller.FrameHotStyle(), TFrameStyleEx::fsLowered);
    EXPECT_TRUE(controller.ReadObsoleteProperty(L"FrameFocusStyle", L"fsRaised"));
    EXPECT_EQ(controller.FrameHotStyle(), TFrameStyleEx::fsRaised);
    EXPECT_TRUE(controller.ReadObsoleteProperty(L"FrameFlatStyle", L"fsBump"));
    EXPECT_EQ(controller.FrameStyle(), TFrameStyleEx::fsStatus);
    EXPECT_FALSE(controller.ReadObsoleteProperty(L"FrameWidth", L"3"));

    TQuorFrameController notFlat;
    EXPECT_TRUE(notFlat.ReadObsoleteProperty(L"FrameFlat", L"False"));
    EXPECT_FALSE(notFlat.FrameHotTrack());
    EXPECT_EQ(notFlat.FrameStyle(), TFrameStyleEx::fsFlat);
}

TEST(RegIniFile, DefaultsAndTheModifiedFlag) {
    TQuorRegIniFile store;
    EXPECT_TRUE(store.Modified());
    EXPECT_EQ(store.PathType(), TQuorPathType::ptIniFile);
    EXPECT_EQ(store.RegKey(), TQuorRegKey::hkeyCurrentUser);
    EXPECT_EQ(store.RegAccess(), TQuorRegAccess{TQuorRegAccessItem::keyAllAccess});
    store.SetModified(false);
    store.SetPathType(TQuorPathType::ptIniFile);
    EXPECT_FALSE(store.Modified());
    store.SetPath(L"Software\\Kestral");
    EXPECT_TRUE(store.Modified());
}

TEST(RegIniFile, ControllerForgetsAStoreThatGoes) {
    TQuorFrameController controller;
    auto store = std::make_unique<TQuorRegIniFile>();
    controller.SetRegIniFile(store.get());
    EXPECT_EQ(controller.RegIniFile(), store.get());
    store.reset();
    EXPECT_EQ(controller.RegIniFile(), nullptr);
}

TEST(RotatedFont, CarriesTheFontAndTheAngle) {
    Font font;
    font.SetName(L"Verdana");
    font.SetHeight(-11);
    font.SetStyle(FontStyle{true, true, false, true});
    const LOGFONTW lf = RotatedLogFont(font, 90, FontPitch::Variable);
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfEscapement, 900);
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_FALSE(lf.lfUnderline);
    EXPECT_TRUE(lf.lfStrikeOut);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(lf.lfPitchAndFamily, VARIABLE_PITCH);
    EXPECT_EQ(std::wstring(lf.lfFaceName), L"Verdana");
    EXPECT_EQ(RotatedLogFont(Font{}, 0).lfWeight, 400);
    EXPECT_EQ(RotatedLogFont(Font{}, 0).lfPitchAndFamily, DEFAULT_PITCH);
}

TEST(RotatedFont, HandleIsARealRotatedFont) {
    const OwnedFont handle = CreateRotatedFont(Font{}, 270);
    ASSERT_TRUE(handle);
    LOGFONTW lf{};
    GetObjectW(handle.Get(), sizeof(lf), &lf);
    EXPECT_EQ(lf.lfEscapement, 2700);
}

}  // namespace
