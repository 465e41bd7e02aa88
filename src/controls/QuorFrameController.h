#pragma once
// The frame controller: frame settings shared by many controls, pushed to
// every control registered with it.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/QuorEnumSets.h"
#include "platform/Color.h"

class TQuorRegIniFile;

enum class TFramingPreference : std::uint8_t { fpCustomFraming, fpXPThemes };

// The notification numbers of the frame controller: All writes every setting,
// each other value writes the one setting of its name.
enum class FrameSetting : int {
    All = 0,
    Color = 1,
    FocusColor,
    DisabledColor,
    ParentColor,
    FlatButtonColor,
    FlatButtons,
    FrameColor,
    FrameHotColor,
    FrameHotTrack,
    FrameHotStyle,
    FrameSides,
    FrameStyle,
    FrameVisible,
    FramingPreference,
};

class TQuorFrameController;

// A control that takes settings from a frame controller. A control only
// overrides the writes of the properties it has; the others do nothing.
class FrameControlTarget {
public:
    virtual ~FrameControlTarget() = default;
    virtual void WriteParentColor(bool) {}
    virtual void WriteColor(Color) {}
    virtual void WriteDisabledColor(Color) {}
    virtual void WriteFocusColor(Color) {}
    virtual void WriteFlatButtonColor(Color) {}
    virtual void WriteFlatButtons(bool) {}
    virtual void WriteFrameColor(Color) {}
    virtual void WriteFrameHotColor(Color) {}
    virtual void WriteFrameHotTrack(bool) {}
    virtual void WriteFrameHotStyle(TFrameStyle) {}
    virtual void WriteFrameSides(TSides) {}
    virtual void WriteFrameStyle(TFrameStyle) {}
    virtual void WriteFrameVisible(bool) {}
    virtual void WriteFramingPreference(TFramingPreference) {}
    // The controller is being destroyed: drop the reference to it.
    virtual void FrameControllerFreed(TQuorFrameController&) {}
};


// Frame settings shared by many controls. Every setter stores a changed
// value and pushes it to the registered controls in registration order,
// unless notification is locked.
class TQuorFrameController {
public:
    TQuorFrameController();
    virtual ~TQuorFrameController();
    TQuorFrameController(const TQuorFrameController&) = delete;
    TQuorFrameController& operator=(const TQuorFrameController&) = delete;

    // Registering twice is ignored; a new control receives every setting.
    void RegisterControl(FrameControlTarget* control);
    void UnregisterControl(FrameControlTarget* control);
    const std::vector<FrameControlTarget*>& Controls() const { return controls_; }

    void LockNotify();
    // Down to 0 pushes every setting to every control.
    void UnlockNotify();
    int LockCount() const { return lockCount_; }

    virtual void NotifyControl(FrameControlTarget* control, FrameSetting setting);
    virtual void NotifyControls(FrameSetting setting);

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    // Color is streamed only when it is the controller's own.
    bool ColorStored() const { return !parentColor_; }
    Color FlatButtonColor() const { return flatButtonColor_; }
    void SetFlatButtonColor(Color color);
    bool FlatButtons() const { return flatButtons_; }
    void SetFlatButtons(bool flat);
    Color DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color color);
    Color FocusColor() const { return focusColor_; }
    void SetFocusColor(Color color);
    Color FrameColor() const { return frameColor_; }
    void SetFrameColor(Color color);
    Color FrameHotColor() const { return frameHotColor_; }
    void SetFrameHotColor(Color color);
    bool FrameHotTrack() const { return frameHotTrack_; }
    void SetFrameHotTrack(bool hotTrack);
    TFrameStyle FrameHotStyle() const { return frameHotStyle_; }
    void SetFrameHotStyle(TFrameStyle style);
    TSides FrameSides() const { return frameSides_; }
    void SetFrameSides(TSides sides);
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle style);
    bool FrameVisible() const { return frameVisible_; }
    void SetFrameVisible(bool visible);
    TFramingPreference FramingPreference() const { return framingPreference_; }
    void SetFramingPreference(TFramingPreference preference);
    // Borrowed; cleared when that object is destroyed.
    TQuorRegIniFile* RegIniFile() const { return regIniFile_; }
    void SetRegIniFile(TQuorRegIniFile* regIniFile);

    // While loading from a form description, switching hot tracking on
    // leaves the loaded sides alone. Loaded ends it and pushes everything.
    void BeginLoading() { loading_ = true; }
    bool Loading() const { return loading_; }
    void Loaded();

    // Copies the fourteen settings with one push at the end.
    void Assign(const TQuorFrameController& source);

    // Properties that older form descriptions still carry: FrameFlat (a
    // boolean), FrameFocusStyle (a style name) and FrameFlatStyle (ignored).
    // Answers whether the name was one of them.
    bool ReadObsoleteProperty(const std::wstring& name, const std::wstring& value);

private:
    friend class TQuorRegIniFile;
    void RegIniFileFreed(TQuorRegIniFile* regIniFile);

    Color color_;
    Color focusColor_;
    Color disabledColor_;
    bool parentColor_ = false;
    Color flatButtonColor_;
    bool flatButtons_ = true;
    Color frameColor_;
    Color frameHotColor_;
    bool frameHotTrack_ = false;
    TFrameStyle frameHotStyle_ = TFrameStyleEx::fsFlatBold;
    TSides frameSides_ = AllSides;
    TFrameStyle frameStyle_ = TFrameStyleEx::fsFlat;
    bool frameVisible_ = false;
    TFramingPreference framingPreference_ = TFramingPreference::fpXPThemes;
    TQuorRegIniFile* regIniFile_ = nullptr;

    std::vector<FrameControlTarget*> controls_;
    int lockCount_ = 0;
    bool loading_ = false;
};
