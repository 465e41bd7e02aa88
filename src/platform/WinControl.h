#pragma once
// A control with a window of its own. One object owns one HWND, created when
// first needed; the object travels in lpCreateParams and lives in the window's
// extra bytes. Every message goes through one window procedure that catches
// every exception (a C++ exception must never unwind into user32 or the host).
//
// WndProc hands each message the controls extend to a typed handler (WmPaint,
// WmNcCalcSize, WmSetCursor...) with the message's reader: a control extends
// a message by overriding its handler and calling the base's, and keeps a
// WndProc of its own only for messages no other control handles, each case
// one call.
#include <vector>

#include "platform/Control.h"
#include "platform/WindowMessages.h"

struct CreateParams {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    std::wstring caption;
    // A window outside our objects to create the window in (a top-level form's
    // owner, or the host's frame); the parent control's window otherwise.
    HWND parentWindow = nullptr;
};

class WinControl : public Control {
public:
    explicit WinControl(Component* owner);
    ~WinControl() override;

    bool IsWindowed() const override { return true; }
    HWND Handle();
    bool HandleAllocated() const { return hwnd_ != nullptr; }
    // The object of one of our windows (system windows of SystemControl
    // included), or nothing.
    static WinControl* FromHandle(HWND hwnd);

    const std::vector<Control*>& Controls() const { return controls_; }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    bool DoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool value) { doubleBuffered_ = value; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value) { tabStop_ = value; }
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    // Tab reaches KeyDown (and OnKeyDown) instead of moving the focus to the
    // next control: an in-cell editor moves on to the next cell itself.
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool value) { wantTabs_ = value; }

    RECT ClientRect() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void Invalidate() override;

    bool CanFocus() const;
    void SetFocus();
    bool Focused() const;

    // Lays out the children by their Align and Anchors.
    void Realign();
    // The windowless child under a point of the client area, topmost first.
    Control* ControlAtPos(POINT clientPoint) const;

    // Sends a message to the window (creating it when needed).
    LRESULT Perform(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    KeyEvent OnKeyDown;
    // A key pressed while this control has the focus, after the form's preview.
    virtual void KeyDown(WORD& key, ShiftState shift);
    // A dialog character: Alt with a letter, or a letter typed where the
    // focused window takes no characters. It goes to the form, which asks
    // its windowed children in turn (each its own children) whether it is
    // their accelerator; true when one took it.
    virtual bool DialogChar(wchar_t ch);

protected:
    // The window was shown or hidden by a ShowWindow call from outside (the
    // host showing a page): Visible follows without showing it again.
    void TakeWindowVisibility(bool visible);
    virtual void FillCreateParams(CreateParams& params);
    // The message handling of this kind of control; DefaultHandler for the
    // rest. Runs inside the one catch site.
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    // What the window does with a message when the control does nothing
    // (DefWindowProc; a system window's class procedure).
    virtual LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);
    // Whether the window wants typed characters for itself, so that they are
    // no dialog characters: as its window procedure answers WM_GETDLGCODE
    // (none of our own windows does; an edit of the system's does).
    virtual bool TakesCharacters();
    LRESULT DefaultHandler(const WindowMessage& m) { return DefaultHandler(m.message, m.wParam, m.lParam); }

    // The typed handlers. What the base does; a system window's class does
    // most of it instead (SystemControl).
    // The picture: Paint and the windowless children, buffered when asked.
    virtual LRESULT WmPaint(const PaintMessage& m);
    // EraseBackground; a buffered control erases in its off-screen pass.
    virtual LRESULT WmEraseBkgnd(const EraseBkgndMessage& m);
    // The BorderWidth comes off every side of the client area...
    virtual LRESULT WmNcCalcSize(const NcCalcSizeMessage& m);
    // ...and is painted in Color.
    virtual LRESULT WmNcPaint(const NcPaintMessage& m);
    // A move or size from outside (the host, the user) reaches the bounds.
    virtual LRESULT WmWindowPosChanged(const WindowPosMessage& m);
    // Moves, presses, double clicks and releases go to the windowless child
    // under the mouse (the one that has it captured), or to the control.
    virtual LRESULT WmMouse(const MouseMessage& m);
    virtual LRESULT WmMouseLeave(const WindowMessage& m);
    virtual LRESULT WmMouseWheel(const WheelMessage& m);
    virtual LRESULT WmCaptureChanged(const CaptureChangedMessage& m);
    virtual LRESULT WmCancelMode(const WindowMessage& m);
    // The Cursor of the windowless child under the mouse, or the control's.
    virtual LRESULT WmSetCursor(const SetCursorMessage& m);
    // The PopupMenu of the windowless child under the point, or the control's.
    virtual LRESULT WmContextMenu(const ContextMenuMessage& m);
    // Tells the form which control is active, then FocusChanged.
    virtual LRESULT WmSetFocus(const FocusMessage& m);
    virtual LRESULT WmKillFocus(const FocusMessage& m);
    // The focus came to the window (true) or left it, after the window
    // has handled that; for the looks that follow the focus.
    virtual void FocusChanged(bool focused) {}
    // The form's preview, Tab moving the focus, KeyDown, then the window.
    virtual LRESULT WmKeyDown(const KeyMessage& m);
    virtual LRESULT WmKeyUp(const KeyMessage& m);
    // A character typed, before the window sees it; a control may change it
    // or set it to 0 to drop it. Nothing in the base.
    virtual void KeyPress(wchar_t& key) {}
    virtual LRESULT WmShowWindow(const ShowWindowMessage& m);
    virtual LRESULT WmActivate(const ActivateMessage& m);
    virtual LRESULT WmMouseActivate(const WindowMessage& m);
    // Builds the window; the base makes one of our own class.
    virtual void CreateWindowHandle(const CreateParams& params);
    virtual void HandleCreated() {}
    virtual void HandleDestroying() {}

    // The rectangle children are aligned in (client coordinates).
    virtual void AlignControls(RECT& rect);
    virtual void AdjustClientRect(RECT& rect) {}

    // Background of the client area; the base fills it with the colour.
    virtual void EraseBackground(HDC dc);
    // Erase, Paint and the windowless children into one DC.
    void PaintWindow(HDC dc);
    void PaintControls(HDC dc);

    void UpdateWindowBounds() override;
    void UpdateWindowVisible() override;
    void UpdateWindowEnabled() override;
    void ColorChanged() override;
    void FontChanged() override;
    void TextChanged() override;
    void Resized() override;

    HWND hwnd_ = nullptr;

private:
    friend class Control;
    friend LRESULT CALLBACK KestralWindowProc(HWND, UINT, WPARAM, LPARAM) noexcept;
    void InsertControl(Control* control);
    void RemoveControl(Control* control);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void PaintInvalid();
    // Paint and the windowless children, without the erase.
    void PaintContent(HDC dc);
    LRESULT RouteKeyDown(const KeyMessage& m);
    LRESULT WmChar(const CharMessage& m);
    LRESULT WmSysChar(const CharMessage& m);
    void TrackHover(Control* target);
    void KeepAnchors(Control* control, const RECT& client);
    // Hands a dialog character to the form this window sits on.
    bool RouteDialogChar(wchar_t ch);

    std::vector<Control*> controls_;
    int borderWidth_ = 0;
    bool doubleBuffered_ = false;
    bool tabStop_ = false;
    int tabOrder_ = 0;
    bool wantTabs_ = false;
    bool aligning_ = false;
    bool trackingLeave_ = false;
    Control* hoverChild_ = nullptr;
    Control* captureChild_ = nullptr;
    bool selfHovered_ = false;
};

// Window class registration on the module's own instance, and its removal at
// unload.
const wchar_t* KestralWindowClass();
void UnregisterKestralWindowClasses();
