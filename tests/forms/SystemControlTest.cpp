// System windows (here the "EDIT" class) as controls: subclassed at once, the
// notices they send their parent handed back to them, the guard around their
// handlers, and their window remade.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "platform/SystemControl.h"
#include "support/TestMainFrame.h"

namespace {

void Pump() { PumpMessages(); }

constexpr UINT kThrow = WM_APP + 0x33;

// An edit that records the notices it gets back and throws on request.
class ProbeEdit : public SystemControl {
public:
    explicit ProbeEdit(Component* owner) : SystemControl(owner, L"EDIT") {}
    std::vector<WORD> commands;
    int colorRequests = 0;
    HWND destroyedHandle = nullptr;
    using SystemControl::ColorBrush;
    using SystemControl::RecreateWindow;

protected:
    void FillCreateParams(CreateParams& params) override {
        SystemControl::FillCreateParams(params);
        params.style |= ES_AUTOHSCROLL | WS_TABSTOP;
    }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == ReflectedMessage(WM_COMMAND)) {
            commands.push_back(HIWORD(wParam));
            return 0;
        }
        if (message == ReflectedMessage(WM_CTLCOLOREDIT)) ++colorRequests;
        if (message == kThrow) throw std::runtime_error("probe");
        return SystemControl::WndProc(message, wParam, lParam);
    }
    void HandleDestroying() override { destroyedHandle = hwnd_; }
};

struct Stage {
    Form form{nullptr};
    ProbeEdit* edit;
    Stage() {
        form.SetBorderStyle(BorderStyle::None);
        form.SetBounds(0, 0, 200, 100);
        form.Create();
        edit = form.Make<ProbeEdit>();
        edit->SetBounds(10, 10, 120, 24);
        edit->SetParent(&form);
        form.ShowForm();
        Pump();
    }
};

std::wstring WindowText(HWND hwnd) {
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return text;
}

}  // namespace

TEST(SystemControl, TypingReachesTheClassAndItsNoticesComeBackToTheControl) {
    Stage stage;
    HWND hwnd = stage.edit->Handle();
    wchar_t name[32] = {};
    GetClassNameW(hwnd, name, 32);
    EXPECT_STREQ(name, L"Edit") << "the window is of the system class";
    EXPECT_TRUE(IsWindowUnicode(hwnd));
    EXPECT_EQ(WinControl::FromHandle(hwnd), stage.edit);
    EXPECT_EQ(SystemControl::FromSystemHandle(hwnd), stage.edit);

    stage.edit->SetFocus();
    SendMessageW(hwnd, WM_CHAR, L'中', 0);
    SendMessageW(hwnd, WM_CHAR, L'a', 0);
    EXPECT_EQ(WindowText(hwnd), L"中a");
    ASSERT_FALSE(stage.edit->commands.empty());
    EXPECT_NE(std::find(stage.edit->commands.begin(), stage.edit->commands.end(), EN_CHANGE),
              stage.edit->commands.end());
}

TEST(SystemControl, EditColoursComeFromTheControlsColourAndFont) {
    Stage stage;
    stage.edit->SetColor(0x00FFEE);
    Font font = stage.edit->GetFont();
    font.SetColor(0x112233);
    stage.edit->SetFont(font);
    HBRUSH brush = nullptr;
    {
        const WindowDc dc(stage.edit->Handle());
        brush = reinterpret_cast<HBRUSH>(SendMessageW(stage.form.Handle(), WM_CTLCOLOREDIT,
                                                      reinterpret_cast<WPARAM>(dc.Handle()),
                                                      reinterpret_cast<LPARAM>(stage.edit->Handle())));
        EXPECT_EQ(GetTextColor(dc.Handle()), 0x112233u);
        EXPECT_EQ(GetBkColor(dc.Handle()), 0x00FFEEu);
    }
    EXPECT_EQ(brush, stage.edit->ColorBrush());
    LOGBRUSH info{};
    GetObjectW(brush, sizeof info, &info);
    EXPECT_EQ(info.lbColor, 0x00FFEEu);
    EXPECT_GE(stage.edit->colorRequests, 1);
}

TEST(SystemControl, AnExceptionInAHandlerStaysInsideTheWindowProcedure) {
    Stage stage;
    EXPECT_EQ(SendMessageW(stage.edit->Handle(), kThrow, 0, 0), 0);
    SendMessageW(stage.edit->Handle(), WM_CHAR, L'x', 0);
    EXPECT_EQ(WindowText(stage.edit->Handle()), L"x") << "the window still works";
}

TEST(SystemControl, ARemadeWindowIsFoundAgainAndKeepsTheFocus) {
    Stage stage;
    stage.edit->SetCaption(L"kept");
    stage.edit->SetFocus();
    HWND old = stage.edit->Handle();
    stage.edit->RecreateWindow();
    HWND made = stage.edit->Handle();
    EXPECT_EQ(stage.edit->destroyedHandle, old);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(WinControl::FromHandle(made), stage.edit);
    EXPECT_EQ(GetFocus(), made);
    EXPECT_EQ(WindowText(made), L"kept");
    stage.edit->commands.clear();
    SendMessageW(made, WM_CHAR, L'!', 0);
    EXPECT_FALSE(stage.edit->commands.empty()) << "the new window's notices come back too";
}

TEST(SystemControl, FreeingTheControlDestroysItsWindowAndTheParentKeepsWorking) {
    Stage stage;
    HWND hwnd = stage.edit->Handle();
    stage.form.FreeComponent(stage.edit);
    EXPECT_FALSE(IsWindow(hwnd));
    SendMessageW(stage.form.Handle(), WM_COMMAND, MAKEWPARAM(1, EN_CHANGE), reinterpret_cast<LPARAM>(hwnd));
    Pump();
}

namespace {

// An owner-drawn combo box asks its parent for its item height while it is
// being created, before CreateWindowEx has answered its handle.
class MeasuredCombo : public SystemControl {
public:
    explicit MeasuredCombo(Component* owner) : SystemControl(owner, L"COMBOBOX") {}
    int measured = 0;

protected:
    void FillCreateParams(CreateParams& params) override {
        SystemControl::FillCreateParams(params);
        params.style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;
    }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == ReflectedMessage(WM_MEASUREITEM)) {
            ++measured;
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 30;
            return TRUE;
        }
        return SystemControl::WndProc(message, wParam, lParam);
    }
};

}  // namespace

TEST(SystemControl, ItemSizesAskedForDuringCreationReachTheControl) {
    Stage stage;
    auto* combo = stage.form.Make<MeasuredCombo>();
    combo->SetBounds(10, 40, 120, 200);
    combo->SetParent(&stage.form);
    EXPECT_GE(combo->measured, 1);
    EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETITEMHEIGHT, 0, 0), 30);
}
