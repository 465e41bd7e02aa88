#include "platform/SystemControl.h"

#include "platform/Application.h"
#include "platform/Guarded.h"
#include "platform/Menu.h"
#include "platform/ModuleError.h"
#include "platform/ModuleWindow.h"

namespace {

// The object of a subclassed system window: the class's extra bytes are the
// class's own, and GWLP_USERDATA may be the host's, so it lives in a property.
constexpr wchar_t kControlProperty[] = L"Kestral.SystemControl";

// Child window identifiers, so that a WM_MEASUREITEM (which names no window)
// finds its control.
UINT nextControlId = 0x4000;

// The control whose window CreateWindowEx is making: an owner-drawn combo box
// asks its parent for item sizes before the call has returned.
SystemControl* creatingControl = nullptr;
UINT creatingId = 0;

bool IsCtlColor(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// The child window a parent's notice comes from; menus' owner-draw notices
// come from no window.
HWND NoticeSender(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: return reinterpret_cast<HWND>(lParam);
        case WM_NOTIFY: return lParam ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : nullptr;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            return item && item->CtlType != ODT_MENU ? item->hwndItem : nullptr;
        }
        case WM_MEASUREITEM: {
            const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
            return item && item->CtlType != ODT_MENU ? GetDlgItem(parent, static_cast<int>(item->CtlID)) : nullptr;
        }
        case WM_DELETEITEM: return lParam ? reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem : nullptr;
        case WM_COMPAREITEM: return lParam ? reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem : nullptr;
        default: return IsCtlColor(message) ? reinterpret_cast<HWND>(lParam) : nullptr;
    }
}

bool IsNotice(UINT message) {
    switch (message) {
        case WM_COMMAND: case WM_NOTIFY: case WM_DRAWITEM: case WM_MEASUREITEM: case WM_DELETEITEM:
        case WM_COMPAREITEM:
            return true;
        default: return IsCtlColor(message);
    }
}

}  // namespace

SystemControl::SystemControl(Component* owner, const wchar_t* className) : WinControl(owner), className_(className) {}

SystemControl::~SystemControl() {
    if (hwnd_) {
        HandleDestroying();
        HWND hwnd = hwnd_;
        // No message may reach an object that is half gone.
        Detach();
        DestroyWindow(hwnd);
    }
}

SystemControl* SystemControl::FromSystemHandle(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd)) return nullptr;
    // Another process with the module loaded marks its windows alike; their
    // property is an address over there.
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process != GetCurrentProcessId()) return nullptr;
    return static_cast<SystemControl*>(GetPropW(hwnd, kControlProperty));
}

bool SystemControl::ReflectNotification(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!IsNotice(message)) return false;
    HWND sender = NoticeSender(parent, message, wParam, lParam);
    SystemControl* control = FromSystemHandle(sender);
    if (!control && message == WM_MEASUREITEM && creatingControl &&
        reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->CtlID == creatingId)
        control = creatingControl;
    if (!control) return false;
    // The answer travels back through the parent's own guard; the control's
    // handling runs in the same try as the parent's message.
    result = control->WndProc(ReflectedMessage(message), wParam, lParam);
    return true;
}

void SystemControl::FillCreateParams(CreateParams& params) {
    WinControl::FillCreateParams(params);
    params.style &= ~WS_CLIPCHILDREN;
}

void SystemControl::CreateWindowHandle(const CreateParams& params) {
    const RECT b = BoundsRect();
    const UINT id = nextControlId++;
    if (nextControlId >= 0xF000) nextControlId = 0x4000;
    SystemControl* outerCreating = creatingControl;
    const UINT outerId = creatingId;
    creatingControl = this;
    creatingId = id;
    HWND hwnd = CreateWindowExW(params.exStyle, className_.c_str(), params.caption.c_str(), params.style, b.left,
                                b.top, b.right - b.left, b.bottom - b.top, params.parentWindow,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), ModuleInstance(), nullptr);
    creatingControl = outerCreating;
    creatingId = outerId;
    if (!hwnd) return;
    Attach(hwnd);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont().Handle()), FALSE);
}

void SystemControl::Attach(HWND hwnd) {
    hwnd_ = hwnd;
    SetPropW(hwnd, kControlProperty, this);
    classProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SystemControl::SubclassProc)));
}

void SystemControl::Detach() {
    if (!hwnd_) return;
    if (classProc_) SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc_));
    RemovePropW(hwnd_, kControlProperty);
    hwnd_ = nullptr;
    trackingLeave_ = false;
    leftDown_ = false;
}

LRESULT CALLBACK SystemControl::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    SystemControl* self = FromSystemHandle(hwnd);
    if (!self || self->hwnd_ != hwnd) return DefWindowProcW(hwnd, message, wParam, lParam);
    struct DispatchScope {
        DispatchScope() { EnterDispatch(); }
        ~DispatchScope() { LeaveDispatch(); }
    } scope;
    if (message == WM_NCDESTROY) {
        const WNDPROC classProc = self->classProc_;
        self->Detach();
        return CallWindowProcW(classProc, hwnd, message, wParam, lParam);
    }
    return Guarded(L"WndProc", LRESULT{0}, [&] { return self->WndProc(message, wParam, lParam); });
}

LRESULT SystemControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hwnd_ || !classProc_) return 0;
    return CallWindowProcW(classProc_, hwnd_, message, wParam, lParam);
}

void SystemControl::RecreateWindow() {
    if (!hwnd_ || recreating_) return;
    recreating_ = true;
    const bool focused = Focused();
    HandleDestroying();
    HWND old = hwnd_;
    // Detached first, so that the old window's last messages (the focus
    // leaving, the destroy) reach none of our handlers.
    Detach();
    DestroyWindow(old);
    try {
        Handle();
    } catch (...) {
        recreating_ = false;
        throw;
    }
    recreating_ = false;
    if (focused && hwnd_) ::SetFocus(hwnd_);
}

void SystemControl::FontChanged() {
    WinControl::FontChanged();
    if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont().Handle()), TRUE);
}

void SystemControl::ColorChanged() {
    WinControl::ColorChanged();
    Invalidate();
}

HBRUSH SystemControl::ColorBrush() {
    if (!brush_ || brushColor_ != GetColor()) {
        brushColor_ = GetColor();
        brush_.Reset(CreateSolidBrush(ColorToRGB(brushColor_)));
    }
    return brush_.Get();
}

HBRUSH SystemControl::CtlColor(HDC dc, UINT) {
    SetTextColor(dc, ColorToRGB(GetFont().TextColor()));
    SetBkColor(dc, ColorToRGB(GetColor()));
    return ColorBrush();
}

// The class has handled the message: the events fire after it.
void SystemControl::MouseEvents(const MouseMessage& m) {
    const ShiftState shift = m.Shift();
    const POINT p = m.Point();
    const bool left = m.Button() == MouseButton::Left;
    if (!IsEnabledWithParents(this)) return;
    switch (m.Action()) {
        case MouseAction::Move:
            if (!trackingLeave_) {
                TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, hwnd_, 0};
                trackingLeave_ = TrackMouseEvent(&tme) != 0;
                if (!Hovered()) MouseEnter();
            }
            MouseMove(shift, p.x, p.y);
            break;
        case MouseAction::Press:
            if (left) leftDown_ = true;
            MouseDown(m.Button(), shift, p.x, p.y);
            break;
        case MouseAction::DoubleClick:
            if (left) {
                leftDown_ = true;
                DblClick(p.x, p.y);
            }
            MouseDown(m.Button(), shift, p.x, p.y);
            break;
        case MouseAction::Release: {
            MouseUp(m.Button(), shift, p.x, p.y);
            const bool pressed = leftDown_;
            if (left) leftDown_ = false;
            const RECT inside = ClientRect();
            if (left && pressed && PtInRect(&inside, p)) Click();
            break;
        }
    }
}

LRESULT SystemControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowMessage m{message, wParam, lParam};
    if (message == ReflectedMessage(WM_COMMAND)) return WmCommand(CommandMessage{m});
    // Reflected notices nobody handled answer 0, but the colours.
    if (message >= kReflectBase && message < kReflectBase + 0x400) return ReflectedNotice(m);
    return WinControl::WndProc(message, wParam, lParam);
}

LRESULT SystemControl::ReflectedNotice(const WindowMessage& m) {
    const UINT notice = m.message - kReflectBase;
    if (!IsCtlColor(notice)) return 0;
    return reinterpret_cast<LRESULT>(CtlColor(CtlColorMessage{m}.Dc(), notice));
}

// Painting, erasing, the frame and the cursor are the class's.
LRESULT SystemControl::WmPaint(const PaintMessage& m) { return DefaultHandler(m); }
LRESULT SystemControl::WmEraseBkgnd(const EraseBkgndMessage& m) { return DefaultHandler(m); }
LRESULT SystemControl::WmNcCalcSize(const NcCalcSizeMessage& m) { return DefaultHandler(m); }
LRESULT SystemControl::WmNcPaint(const NcPaintMessage& m) { return DefaultHandler(m); }
LRESULT SystemControl::WmSetCursor(const SetCursorMessage& m) { return DefaultHandler(m); }
LRESULT SystemControl::WmCaptureChanged(const CaptureChangedMessage& m) { return DefaultHandler(m); }

LRESULT SystemControl::WmMouse(const MouseMessage& m) {
    const LRESULT result = DefaultHandler(m);
    if (hwnd_) MouseEvents(m);
    return result;
}

LRESULT SystemControl::WmMouseLeave(const WindowMessage& m) {
    const LRESULT result = DefaultHandler(m);
    trackingLeave_ = false;
    if (Hovered()) MouseLeave();
    return result;
}

LRESULT SystemControl::WmContextMenu(const ContextMenuMessage& m) {
    PopupMenu* menu = GetPopupMenu();
    if (!menu) return DefaultHandler(m);
    const POINT at = m.ScreenPoint();
    menu->Popup(at.x, at.y);
    return 0;
}
