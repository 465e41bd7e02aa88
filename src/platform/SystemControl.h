#pragma once
// A control whose window is of a system class ("EDIT", "COMBOBOX"...).
//
// How to use it:
//
//     class Combo : public SystemControl {
//     public:
//         explicit Combo(Component* owner) : SystemControl(owner, L"COMBOBOX") {}
//     protected:
//         void FillCreateParams(CreateParams& params) override {
//             SystemControl::FillCreateParams(params);
//             params.style |= CBS_DROPDOWNLIST | WS_VSCROLL;
//         }
//         LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
//             if (message == ReflectedMessage(WM_COMMAND) && HIWORD(wParam) == CBN_SELCHANGE) {
//                 ...;
//                 return 0;
//             }
//             return SystemControl::WndProc(message, wParam, lParam);
//         }
//     };
//
// - The window is created with the class named in the constructor (as a
//   Unicode window) and subclassed at once: from then on every message goes
//   through the same guarded dispatch as our own windows into WndProc, and
//   DefaultHandler hands a message to the class's own procedure. Messages
//   sent during CreateWindowEx itself (WM_NCCREATE, WM_CREATE...) reach only
//   the class procedure.
// - The notices a system window sends its parent (WM_COMMAND, WM_NOTIFY,
//   WM_CTLCOLOR*, WM_DRAWITEM, WM_MEASUREITEM, WM_DELETEITEM, WM_COMPAREITEM)
//   come back to the control itself as ReflectedMessage(message) with the same
//   parameters, when the parent is one of our windows; the parent's answer is
//   the control's. Reflected notices the control does not handle answer 0,
//   except the WM_CTLCOLOR* ones, which call CtlColor.
// - CtlColor: by default the font's colour on the control's Color, and a
//   brush of Color (owned by the control). Override it to choose colours.
// - Painting, erasing, the cursor and the mouse belong to the class
//   procedure; the mouse events (OnMouseDown, OnMouseUp, OnClick, OnDblClick,
//   OnMouseMove, MouseEnter/MouseLeave) fire after it has handled the message.
//   Keys go through WinControl as for our own windows: the form's preview,
//   Tab moving the focus, KeyDown/OnKeyDown, then the class procedure.
// - Changing the font sends it to the window (WM_SETFONT).
// - RecreateWindow remakes the window (for styles a class reads only at
//   creation); HandleDestroying is where a control saves what only its window
//   holds, HandleCreated where it puts it back.
// - WinControl::FromHandle finds these controls too. Main thread only, as
//   every window of the module.
#include "platform/GdiHandles.h"
#include "platform/WinControl.h"

class SystemControl : public WinControl {
public:
    SystemControl(Component* owner, const wchar_t* className);
    ~SystemControl() override;

    const std::wstring& ClassName() const { return className_; }

    // The control of a subclassed system window, or nothing.
    static SystemControl* FromSystemHandle(HWND hwnd);
    // Called by the parent's window procedure with a notice from a child
    // window: when the child is one of these controls, hands it the notice as
    // ReflectedMessage(message) and answers true with the child's answer.
    static bool ReflectNotification(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Destroys the window and makes it again with the present settings;
    // keeps the focus when the window had it.
    void RecreateWindow();

protected:
    void FillCreateParams(CreateParams& params) override;
    void CreateWindowHandle(const CreateParams& params) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FontChanged() override;
    void ColorChanged() override;

    // Colours for the WM_CTLCOLOR* notice `kind` (WM_CTLCOLOREDIT...); answers
    // the background brush.
    virtual HBRUSH CtlColor(HDC dc, UINT kind);
    // A solid brush of the control's colour, kept until the colour changes.
    HBRUSH ColorBrush();
    // The class's own procedure.
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void Attach(HWND hwnd);
    // Gives the window its class procedure back and forgets it.
    void Detach();
    void Mouse(UINT message, WPARAM wParam, LPARAM lParam);

    std::wstring className_;
    WNDPROC classProc_ = nullptr;
    OwnedBrush brush_;
    Color brushColor_ = colors::None;
    bool trackingLeave_ = false;
    bool leftDown_ = false;
    bool recreating_ = false;
};

// The message a parent hands back to the system control that sent `message`.
constexpr UINT kReflectBase = WM_USER + 0x1C00;
constexpr UINT ReflectedMessage(UINT message) { return kReflectBase + message; }
