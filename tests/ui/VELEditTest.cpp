// The number edit on real windows: what it lets in from the keyboard and the
// clipboard, how it formats on entering and leaving, Enter moving on, the
// first click selecting all, its frame and text colours by state, and the
// error bubble it shows while it has the focus.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "EditStage.h"
#include "controls/ControlMsgHint.h"
#include "controls/VELEdit.h"
#include "controls/VELStateColors.h"
#include "platform/GdiHandles.h"
#include "platform/ModuleError.h"

namespace {

std::vector<std::wstring> reported;

// Catches what the edit reports as errors for the span of a test.
struct ErrorLog {
    ErrorLog() {
        reported.clear();
        SetErrorSink([](const std::wstring& text) { reported.push_back(text); });
    }
    ~ErrorLog() { SetErrorSink(nullptr); }
};

struct NumberStage : EditStage {
    TVELEdit* edit;
    TVELEdit* next;
    explicit NumberStage(TInputStyle style = TInputStyle::ISNumber, int decimals = 2) {
        edit = Place<TVELEdit>(10, 10);
        next = Place<TVELEdit>(10, 50);
        edit->SetInputStyle(style);
        edit->SetDecimalLength(decimals);
        Show();
    }
    HWND Hwnd() { return edit->Handle(); }
    void Enter() { Focus(edit); }
    void Leave() { Focus(Other()); }
    void ReplaceAllBy(const std::wstring& text) {
        SendMessageW(Hwnd(), EM_SETSEL, 0, -1);
        SendMessageW(Hwnd(), WM_CHAR, L'\b', 1);
        TypeText(Hwnd(), text);
    }
};

COLORREF Rgb(Color c) { return ColorToRGB(c); }

// Ctrl and a letter as the keyboard gives them: the key-down goes through the
// thread's TranslateMessage, which makes the control character of it.
void PressWithCtrl(HWND hwnd, char letter) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(letter, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(hwnd, WM_KEYDOWN, letter, scan | 1);
    PumpMessages();
    PostMessageW(hwnd, WM_KEYUP, letter, scan | 0xC0000001);
    PumpMessages();
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
}

std::wstring ClipboardText() {
    std::wstring text;
    bool opened = false;
    for (int i = 0; i < 100 && !(opened = OpenClipboard(nullptr)); ++i) Sleep(20);
    if (!opened) return L"(clipboard busy)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) text = chars;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

}  // namespace

TEST(VELEditNumbers, TypedNumbersShowTheirDecimalsAndSignAfterLeaving) {
    struct Case {
        TInputStyle style;
        int decimals;
        std::wstring typed;
        std::wstring shown;
        long double value;
    } cases[] = {
        {TInputStyle::ISNumber, 2, L"12.5", L"12.50", 12.5L},
        {TInputStyle::ISNumber, 2, L"", L"0.00", 0},
        {TInputStyle::ISNumber, 2, L"5.", L"5.00", 5},
        {TInputStyle::ISNumber, 0, L"7.4", L"7", 7},
        {TInputStyle::ISPercent, 2, L"12.5", L"12.50%", 12.5L},
        {TInputStyle::IsCurrency, 2, L"3", L"￥3.00", 3},
        {TInputStyle::ISNumber, 2, L".", L"0.00", 0},
    };
    for (const Case& c : cases) {
        ErrorLog errors;
        NumberStage stage(c.style, c.decimals);
        stage.Enter();
        stage.ReplaceAllBy(c.typed);
        stage.Leave();
        EXPECT_EQ(WindowTextOf(stage.Hwnd()), c.shown) << "typed " << testing::PrintToString(c.typed);
        EXPECT_DOUBLE_EQ(static_cast<double>(stage.edit->Value()), static_cast<double>(c.value));
        EXPECT_TRUE(reported.empty()) << "a lone point or an empty box is no error";
    }
}

TEST(VELEditNumbers, EnteringShowsTheBareNumberAndCodeSetsValueAndStyle) {
    NumberStage stage(TInputStyle::ISPercent, 2);
    stage.edit->SetValue(12.5L);
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"12.50%");
    stage.Enter();
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"12.50");
    EXPECT_EQ(Selection(stage.Hwnd()), std::make_pair(0, 5)) << "entering selects the whole text";
    stage.Leave();

    stage.edit->SetInputStyle(TInputStyle::ISNumber);
    stage.edit->SetValue(3.456L);
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"3.46");
    stage.edit->SetDecimalLength(0);
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"3");
    EXPECT_DOUBLE_EQ(static_cast<double>(stage.edit->Value()), 3.0) << "the value of the new text";

    stage.edit->SetInputStyle(TInputStyle::ISText);
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"");
    stage.edit->SetValue(9);
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"");
    EXPECT_DOUBLE_EQ(static_cast<double>(stage.edit->Value()), 3.0);
}

TEST(VELEditNumbers, TextSetByCodeRecomputesTheValueAndFiresOnChange) {
    ErrorLog errors;
    NumberStage stage;
    int changes = 0;
    stage.edit->OnChange = [&](Control*) { ++changes; };
    stage.edit->SetText(L"8.25");
    EXPECT_DOUBLE_EQ(static_cast<double>(stage.edit->Value()), 8.25);
    EXPECT_EQ(changes, 1);
    stage.edit->SetText(L"abc");
    EXPECT_DOUBLE_EQ(static_cast<double>(stage.edit->Value()), 8.25) << "a text that is no number keeps the value";
    EXPECT_EQ(reported.size(), 1u);
}

TEST(VELEditNumbers, ABoxMadeBeforeItsWindowStartsWithTheStreamedText) {
    EditStage stage;
    auto* edit = stage.Place<TVELEdit>(10, 10);
    edit->SetInputStyle(TInputStyle::ISNumber);
    edit->SetDecimalLength(2);
    edit->SetText(L"7.00");
    EXPECT_DOUBLE_EQ(static_cast<double>(edit->Value()), 0.0) << "no window, no recomputing";
    stage.Show();
    EXPECT_EQ(WindowTextOf(edit->Handle()), L"7.00");
}

TEST(VELEditKeys, NumberBoxesLetOnlyDigitsAndOnePointIn) {
    struct Case {
        std::wstring before;
        bool selectAll;
        wchar_t key;
        std::wstring after;
    } cases[] = {
        {L"12", false, L'-', L"12"},  {L"12", false, L'a', L"12"},   {L"12", false, L',', L"12"},
        {L"12", false, L'.', L"12."}, {L"1.2", false, L'.', L"1.2"}, {L"1.2", true, L'.', L"1.2"},
        {L"12", false, L'3', L"123"}, {L"12", false, L'\b', L"1"},   {L"12", false, 3, L"12"},
        {L"12", false, 24, L"12"},
    };
    for (const Case& c : cases) {
        NumberStage stage;
        stage.Enter();
        stage.ReplaceAllBy(c.before);
        if (c.selectAll) SendMessageW(stage.Hwnd(), EM_SETSEL, 0, -1);
        else SendMessageW(stage.Hwnd(), EM_SETSEL, 99, 99);
        SendMessageW(stage.Hwnd(), WM_CHAR, c.key, 1);
        EXPECT_EQ(WindowTextOf(stage.Hwnd()), c.after) << "key " << static_cast<int>(c.key) << " after "
                                                       << testing::PrintToString(c.before);
    }
}

TEST(VELEditKeys, TextBoxesTakeEveryCharacter) {
    NumberStage stage(TInputStyle::ISText);
    stage.Enter();
    TypeText(stage.Hwnd(), L"-a,张.");
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"-a,张.");
}

TEST(VELEditKeys, KeyPressHandlersRunBeforeTheFilter) {
    NumberStage stage;
    stage.edit->OnKeyPress = [](Control*, wchar_t& key) {
        if (key == L'x') key = L'5';
    };
    stage.Enter();
    TypeText(stage.Hwnd(), L"x-");
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"5");
}

TEST(VELEditPaste, PastedTextPassesTheTypingRule) {
    struct Case {
        std::wstring before;
        std::wstring pasted;
        std::wstring after;
    } cases[] = {
        {L"", L"12.5", L"12.5"}, {L"", L"-3", L""},       {L"", L"abc", L""},     {L"1.2", L"3", L"1.23"},
        {L"1.2", L".5", L"1.2"}, {L"", L"1.2.3", L""},    {L"", L"1,000", L""},   {L"", L".", L"."},
    };
    const auto viaMessage = [](HWND hwnd) { SendMessageW(hwnd, WM_PASTE, 0, 0); };
    const auto viaShiftInsert = [](HWND hwnd) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        SendMessageW(hwnd, WM_KEYDOWN, VK_INSERT, 1);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    };
    for (const auto& paste : {+viaMessage, +viaShiftInsert}) {
        for (const Case& c : cases) {
            ErrorLog errors;
            NumberStage stage;
            stage.Enter();
            stage.ReplaceAllBy(c.before);
            SendMessageW(stage.Hwnd(), EM_SETSEL, 99, 99);
            PutOnClipboard(c.pasted);
            paste(stage.Hwnd());
            EXPECT_EQ(WindowTextOf(stage.Hwnd()), c.after) << "pasted " << testing::PrintToString(c.pasted);
            EXPECT_TRUE(reported.empty());
        }
    }
}

TEST(VELEditPaste, TextBoxesPasteAnything) {
    NumberStage stage(TInputStyle::ISText);
    stage.Enter();
    PutOnClipboard(L"-x.1,2");
    PressWithCtrl(stage.Hwnd(), 'V');
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"-x.1,2");
}

TEST(VELEditPaste, TheClipboardShortcutsDoNothingInNumberBoxes) {
    for (TInputStyle style : {TInputStyle::ISNumber, TInputStyle::ISPercent, TInputStyle::IsCurrency}) {
        NumberStage stage(style);
        stage.Enter();
        for (char letter : {'V', 'X', 'C'}) {
            stage.ReplaceAllBy(L"4.5");
            PutOnClipboard(L"12");
            SendMessageW(stage.Hwnd(), EM_SETSEL, 0, -1);
            PressWithCtrl(stage.Hwnd(), letter);
            EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"4.5") << "Ctrl+" << letter;
            EXPECT_EQ(ClipboardText(), L"12") << "Ctrl+" << letter;
        }
    }
}

TEST(VELEditFocus, EnterMovesOnLikeTabAndInsertsNothing) {
    NumberStage stage(TInputStyle::ISText);
    stage.Enter();
    TypeText(stage.Hwnd(), L"ab");
    SendMessageW(stage.Hwnd(), WM_CHAR, L'\r', 1);
    PumpMessages();
    EXPECT_EQ(GetFocus(), stage.next->Handle());
    EXPECT_EQ(WindowTextOf(stage.Hwnd()), L"ab");

    stage.next->SetTabOnEnter(false);
    SendMessageW(stage.next->Handle(), WM_CHAR, L'\r', 1);
    PumpMessages();
    EXPECT_EQ(GetFocus(), stage.next->Handle());
}

TEST(VELEditFocus, EnterAndExitFireAroundTheFormattingOfTheValue) {
    NumberStage stage;
    std::vector<std::wstring> log;
    stage.edit->OnEnter = [&](Control*) { log.push_back(L"enter " + WindowTextOf(stage.Hwnd())); };
    stage.edit->OnExit = [&](Control*) { log.push_back(L"exit " + WindowTextOf(stage.Hwnd())); };
    stage.edit->SetValue(4);
    stage.Enter();
    stage.ReplaceAllBy(L"6.5");
    stage.Focus(stage.next);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"enter 4.00", L"exit 6.50"}));
    EXPECT_FALSE(stage.edit->Hot());
}

TEST(VELEditMouse, TheFirstClickOfAFocusPeriodSelectsAll) {
    NumberStage stage(TInputStyle::ISText);
    stage.edit->SetText(L"abcdef");
    HWND hwnd = stage.Hwnd();
    const auto click = [&] {
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
        SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
        PumpMessages();
    };
    // The form sits in a host window, as a page does in the main frame, and
    // the host has a window of its own beside it: the focus goes there and
    // comes back without the host window losing the activation.
    Form host(nullptr);
    host.SetBorderStyle(BorderStyle::None);
    host.SetBounds(0, 0, 480, 240);
    host.Create();
    auto* away = host.Make<FocusTarget>();
    away->SetBounds(400, 10, 40, 20);
    away->SetParent(&host);
    host.ShowForm();
    const HWND form = stage.GetForm().Handle();
    SetWindowLongPtrW(form, GWL_STYLE, (GetWindowLongPtrW(form, GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
    SetParent(form, host.Handle());
    PumpMessages();
    stage.Leave();
    click();
    EXPECT_EQ(GetFocus(), hwnd);
    EXPECT_EQ(Selection(hwnd), std::make_pair(0, 6));
    click();
    EXPECT_NE(Selection(hwnd), std::make_pair(0, 6)) << "a later click places the caret";
    for (WinControl* elsewhere : {static_cast<WinControl*>(stage.Other()), static_cast<WinControl*>(away)}) {
        stage.Focus(elsewhere);
        click();
        EXPECT_EQ(GetFocus(), hwnd);
        EXPECT_EQ(Selection(hwnd), std::make_pair(0, 6))
            << "a new focus period starts afresh, coming back from " << (elsewhere == away ? "the host" : "the form");
        click();
        EXPECT_NE(Selection(hwnd), std::make_pair(0, 6));
    }
    SetParent(form, nullptr);
}

TEST(VELEditMouse, MouseInAndOutMakeTheBoxHotAndFireTheirEvents) {
    NumberStage stage(TInputStyle::ISText);
    std::vector<std::wstring> log;
    stage.edit->OnMouseMoveIn = [&](Control*) { log.push_back(L"in"); };
    stage.edit->OnMouseMoveOut = [&](Control*) { log.push_back(L"out"); };
    SendMessageW(stage.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(stage.edit->Hot());
    SendMessageW(stage.Hwnd(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(stage.edit->Hot());
    stage.Enter();
    SendMessageW(stage.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    SendMessageW(stage.Hwnd(), WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(stage.edit->Hot()) << "focused boxes stay hot";
    EXPECT_EQ(log, (std::vector<std::wstring>{L"in", L"out", L"in", L"out"}));
}

TEST(VELEditLook, FrameColoursFollowTheState) {
    NumberStage stage(TInputStyle::ISText);
    HWND hwnd = stage.Hwnd();
    RECT client;
    GetClientRect(hwnd, &client);
    const int y = client.bottom / 2;
    const auto expectPair = [&](const VELStateColorPair& pair, const char* state) {
        const auto pixels = ClientPixels(hwnd);
        EXPECT_TRUE(PixelIs(*pixels, 0, y, Rgb(pair.halo))) << state;
        EXPECT_TRUE(PixelIs(*pixels, 1, y, Rgb(pair.frame))) << state;
        EXPECT_TRUE(PixelIs(*pixels, client.right - 2, y, Rgb(pair.frame))) << state;
        EXPECT_TRUE(PixelIs(*pixels, 0, 0, RGB(255, 255, 255))) << state << ": rounded corner";
    };
    expectPair(VELStateColors::Normal, "normal");
    stage.Enter();
    expectPair(VELStateColors::Hot, "focused");
    stage.Leave();
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    expectPair(VELStateColors::Hot, "mouse over");
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    stage.edit->SetCustomedHintText(L"请输入金额");
    expectPair(VELStateColors::Error, "error, no focus");
    stage.edit->SetReadOnly(true);
    expectPair(VELStateColors::Normal, "read-only");
    stage.edit->SetReadOnly(false);
    stage.edit->SetEnabled(false);
    expectPair(VELStateColors::Normal, "disabled");
}

TEST(VELEditLook, MissingSideLinesAreWhite) {
    NumberStage stage(TInputStyle::ISText);
    HWND hwnd = stage.Hwnd();
    RECT client;
    GetClientRect(hwnd, &client);
    stage.edit->SetSideLines({TSideLine::SL_TOP, TSideLine::SL_RIGHT, TSideLine::SL_BUTTOM});
    auto pixels = ClientPixels(hwnd);
    EXPECT_TRUE(PixelIs(*pixels, 0, client.bottom / 2, RGB(255, 255, 255)));
    EXPECT_TRUE(PixelIs(*pixels, 0, 0, Rgb(VELStateColors::NormalFrame)));
    EXPECT_TRUE(PixelIs(*pixels, client.right - 1, client.bottom / 2, Rgb(VELStateColors::NormalFrame)));
    EXPECT_TRUE(PixelIs(*pixels, client.right / 2, client.bottom - 1, Rgb(VELStateColors::NormalFrame)));
    stage.edit->SetCustomedHintText(L"错误");
    pixels = ClientPixels(hwnd);
    EXPECT_TRUE(PixelIs(*pixels, client.right / 2, 0, Rgb(VELStateColors::ErrorFrame)));
    EXPECT_TRUE(PixelIs(*pixels, 0, client.bottom / 2, RGB(255, 255, 255)));
}

TEST(VELEditLook, TextIsGreyUntilTheBoxIsHotAndBackgroundsFollowEnabledAndReadOnly) {
    NumberStage stage(TInputStyle::ISText);
    HWND hwnd = stage.Hwnd();
    const auto textColor = [&] {
        const WindowDc dc(hwnd);
        SendMessageW(stage.GetForm().Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.Handle()),
                     reinterpret_cast<LPARAM>(hwnd));
        return GetTextColor(dc.Handle());
    };
    EXPECT_EQ(textColor(), 0x999999u);
    stage.Enter();
    EXPECT_EQ(textColor(), 0x333333u);
    stage.edit->SetEnabled(false);
    EXPECT_EQ(stage.edit->GetColor(), 0xF5F2F0u);
    stage.edit->SetEnabled(true);
    EXPECT_EQ(stage.edit->GetColor(), colors::Window);
    stage.edit->SetReadOnly(true);
    EXPECT_EQ(stage.edit->GetColor(), 0xF5F2F0u);
}

namespace {

// The error bubble the edit owns, or nothing.
TControlMsgHint* BubbleOf(Component& edit) {
    for (Component* c : edit.Components())
        if (auto* bubble = dynamic_cast<TControlMsgHint*>(c)) return bubble;
    return nullptr;
}

}  // namespace

TEST(VELEditHint, TheErrorBubbleShowsWhileTheBoxHasTheFocus) {
    NumberStage stage(TInputStyle::ISText);
    stage.Enter();
    stage.Leave();
    EXPECT_EQ(BubbleOf(*stage.edit), nullptr) << "no error text, no bubble";

    stage.edit->SetCustomedHintText(L"姓名不能为空");
    stage.Enter();
    TControlMsgHint* bubble = BubbleOf(*stage.edit);
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(bubble->Lines().size(), 1u);
    EXPECT_EQ(bubble->Lines()[0].text, L"姓名不能为空");
    EXPECT_TRUE(IsWindowVisible(bubble->Handle()));
    RECT window, shown;
    GetWindowRect(stage.Hwnd(), &window);
    GetWindowRect(bubble->Handle(), &shown);
    EXPECT_TRUE(shown.top >= window.bottom || shown.bottom <= window.top) << "beside the edit, not over it";

    // The input method moving asks the bubble to follow; it stays up.
    SendMessageW(stage.Hwnd(), WM_IME_NOTIFY, IMN_SETCOMPOSITIONWINDOW, 0);
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(bubble->Handle()));

    stage.Leave();
    PumpMessages();
    EXPECT_EQ(BubbleOf(*stage.edit), nullptr) << "released on leaving, freed after the message";
    stage.edit->SetCustomedHintType(THintType::htNull);
    stage.Enter();
    EXPECT_EQ(BubbleOf(*stage.edit), nullptr) << "no bubble without an error type";
}
