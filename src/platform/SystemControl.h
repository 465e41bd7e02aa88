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
//         LRESULT WmCommand(const CommandMessage& m) override {
//             if (m.Code() == CBN_SELCHANGE) ...;
//             return 0;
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
//   the control's. The reflected WM_COMMAND goes to WmCommand, the
//   WM_CTLCOLOR* ones to CtlColor; other reflected notices the control does
//   not handle in its WndProc answer 0.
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

    // A notice of the window to its parent (EN_CHANGE, CBN_SELCHANGE...),
    // reflected back; answers 0 in the base.
    virtual LRESULT WmCommand(const CommandMessage& m) { return 0; }
    // Colours for the WM_CTLCOLOR* notice `kind` (WM_CTLCOLOREDIT...); answers
    // the background brush.
    virtual HBRUSH CtlColor(HDC dc, UINT kind);
    // A solid brush of the control's colour, kept until the colour changes.
    HBRUSH ColorBrush();
    // The class's own procedure.
    using WinControl::DefaultHandler;
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) override;

    LRESULT WmPaint(const PaintMessage& m) override;
    LRESULT WmEraseBkgnd(const EraseBkgndMessage& m) override;
    LRESULT WmNcCalcSize(const NcCalcSizeMessage& m) override;
    LRESULT WmNcPaint(const NcPaintMessage& m) override;
    LRESULT WmSetCursor(const SetCursorMessage& m) override;
    LRESULT WmCaptureChanged(const CaptureChangedMessage& m) override;
    // The class handles the mouse first; the mouse events fire after it.
    LRESULT WmMouse(const MouseMessage& m) override;
    LRESULT WmMouseLeave(const WindowMessage& m) override;
    // The control's own PopupMenu, or the class's menu.
    LRESULT WmContextMenu(const ContextMenuMessage& m) override;

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void Attach(HWND hwnd);
    // Gives the window its class procedure back and forgets it.
    void Detach();
    LRESULT ReflectedNotice(const WindowMessage& m);
    void MouseEvents(const MouseMessage& m);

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
