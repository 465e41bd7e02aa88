#include "platform/WinControl.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "platform/Guarded.h"
#include "platform/Menu.h"
#include "platform/ModuleWindow.h"
#include "platform/ModuleError.h"
#include "platform/SystemControl.h"

namespace {

constexpr wchar_t kWindowClass[] = L"Kestral.Window";
bool classRegistered = false;

// An off-screen picture of the client area, copied on the window at the end.
class BufferedPaint {
public:
    BufferedPaint(HDC target, const RECT& client)
        : target_(target),
          bitmap_(CreateCompatibleBitmap(target, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1))),
          dc_(target),
          selection_(dc_.Handle(), bitmap_.Get()) {}
    HDC Dc() const { return dc_.Handle(); }
    void CopyOut(const RECT& part) const {
        BitBlt(target_, part.left, part.top, part.right - part.left, part.bottom - part.top, dc_.Handle(), part.left,
               part.top, SRCCOPY);
    }

private:
    HDC target_;
    OwnedBitmap bitmap_;
    MemoryDc dc_;
    SelectionScope selection_;
};

}  // namespace

LRESULT CALLBACK KestralWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<WinControl*>(GetWindowLongPtrW(hwnd, 0));
    if (message == WM_NCCREATE) {
        self = static_cast<WinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(self));
        if (self) self->hwnd_ = hwnd;
    }
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    struct DispatchScope {
        DispatchScope() { EnterDispatch(); }
        ~DispatchScope() { LeaveDispatch(); }
    } scope;
    const LRESULT result =
        Guarded(L"WndProc", LRESULT{0}, [&] { return self->HandleMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, 0, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}

const wchar_t* KestralWindowClass() {
    if (!classRegistered) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = KestralWindowProc;
        wc.cbWndExtra = sizeof(void*);
        wc.hInstance = ModuleInstance();
        wc.lpszClassName = kWindowClass;
        if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            throw ModuleError(L"无法注册窗口类");
        classRegistered = true;
    }
    return kWindowClass;
}

void UnregisterKestralWindowClasses() {
    if (classRegistered) UnregisterClassW(kWindowClass, ModuleInstance());
    classRegistered = false;
}

WinControl::WinControl(Component* owner) : Control(owner) {}

WinControl::~WinControl() {
    for (Control* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    if (hwnd_) {
        HandleDestroying();
        // No message may reach an object that is half gone.
        SetWindowLongPtrW(hwnd_, 0, 0);
        DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
}

WinControl* WinControl::FromHandle(HWND hwnd) {
    if (!hwnd || GetClassLongPtrW(hwnd, GCW_ATOM) == 0) return nullptr;
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    if (lstrcmpW(name, kWindowClass) != 0) return SystemControl::FromSystemHandle(hwnd);
    if (GetWindowLongPtrW(hwnd, GWLP_HINSTANCE) == 0) return nullptr;
    if (reinterpret_cast<HINSTANCE>(GetClassLongPtrW(hwnd, GCLP_HMODULE)) != ModuleInstance()) return nullptr;
    return reinterpret_cast<WinControl*>(GetWindowLongPtrW(hwnd, 0));
}

HWND WinControl::Handle() {
    if (!hwnd_) {
        CreateParams params;
        params.caption = Caption();
        FillCreateParams(params);
        if (Parent()) params.parentWindow = Parent()->Handle();
        // Making the parent's window makes its children's, this one's too.
        if (hwnd_) return hwnd_;
        CreateWindowHandle(params);
        if (!hwnd_) throw ModuleError(L"无法创建窗口");
        HandleCreated();
        for (Control* child : controls_)
            if (child->IsWindowed()) static_cast<WinControl*>(child)->Handle();
        Realign();
    }
    return hwnd_;
}

void WinControl::FillCreateParams(CreateParams& params) {
    if (Visible()) params.style |= WS_VISIBLE;
    if (!Enabled()) params.style |= WS_DISABLED;
}

void WinControl::CreateWindowHandle(const CreateParams& params) {
    const RECT b = BoundsRect();
    CreateWindowExW(params.exStyle, KestralWindowClass(), params.caption.c_str(), params.style, b.left, b.top,
                    b.right - b.left, b.bottom - b.top, params.parentWindow, nullptr, ModuleInstance(), this);
}

LRESULT WinControl::Perform(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(Handle(), message, wParam, lParam);
}

LRESULT WinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void WinControl::SetBorderWidth(int width) {
    if (width == borderWidth_) return;
    borderWidth_ = width;
    if (hwnd_)
        SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Realign();
}

RECT WinControl::ClientRect() const {
    RECT r{0, 0, Width(), Height()};
    if (hwnd_) {
        GetClientRect(hwnd_, &r);
    } else {
        InflateRect(&r, -borderWidth_, -borderWidth_);
        OffsetRect(&r, -r.left, -r.top);
    }
    return r;
}

void WinControl::SetBounds(int left, int top, int width, int height) { Control::SetBounds(left, top, width, height); }

void WinControl::Invalidate() {
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

bool WinControl::CanFocus() const {
    return hwnd_ && Showing() && IsEnabledWithParents(this) && IsWindowVisible(hwnd_);
}

void WinControl::SetFocus() { ::SetFocus(Handle()); }
bool WinControl::Focused() const { return hwnd_ && GetFocus() == hwnd_; }

void WinControl::InsertControl(Control* control) {
    controls_.push_back(control);
    if (hwnd_ && control->IsWindowed()) static_cast<WinControl*>(control)->Handle();
}

void WinControl::RemoveControl(Control* control) {
    std::erase(controls_, control);
    if (hoverChild_ == control) hoverChild_ = nullptr;
    if (captureChild_ == control) captureChild_ = nullptr;
    if (!aligning_ && control->GetAlign() != Align::None) Realign();
}

Control* WinControl::ControlAtPos(POINT p) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        if (c->IsWindowed() || !c->Visible()) continue;
        const RECT b = c->BoundsRect();
        if (PtInRect(&b, p)) return c;
    }
    return nullptr;
}

void WinControl::Realign() {
    if (aligning_) return;
    aligning_ = true;
    try {
        RECT r = ClientRect();
        AdjustClientRect(r);
        AlignControls(r);
    } catch (...) {
        aligning_ = false;
        throw;
    }
    aligning_ = false;
}

void WinControl::AlignControls(RECT& r) {
    const RECT client = ClientRect();
    static const Align order[] = {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client};
    for (Align kind : order) {
        std::vector<Control*> list;
        for (Control* c : controls_)
            if (c->GetAlign() == kind && c->Visible()) list.push_back(c);
        // Among controls of one alignment, the one nearer the edge goes first.
        std::stable_sort(list.begin(), list.end(), [kind](Control* a, Control* b) {
            switch (kind) {
                case Align::Top: return a->Top() < b->Top();
                case Align::Bottom: return a->Top() + a->Height() > b->Top() + b->Height();
                case Align::Left: return a->Left() < b->Left();
                case Align::Right: return a->Left() + a->Width() > b->Left() + b->Width();
                default: return false;
            }
        });
        for (Control* c : list) {
            const int w = r.right - r.left, h = r.bottom - r.top;
            switch (kind) {
                case Align::Top:
                    c->SetBounds(r.left, r.top, w, c->Height());
                    r.top += c->Height();
                    break;
                case Align::Bottom:
                    c->SetBounds(r.left, r.bottom - c->Height(), w, c->Height());
                    r.bottom -= c->Height();
                    break;
                case Align::Left:
                    c->SetBounds(r.left, r.top, c->Width(), h);
                    r.left += c->Width();
                    break;
                case Align::Right:
                    c->SetBounds(r.right - c->Width(), r.top, c->Width(), h);
                    r.right -= c->Width();
                    break;
                default:
                    c->SetBounds(r.left, r.top, std::max(w, 0), std::max(h, 0));
                    break;
            }
        }
    }
    for (Control* c : controls_)
        if (c->GetAlign() == Align::None) KeepAnchors(c, client);
}

void WinControl::KeepAnchors(Control* c, const RECT& client) {
    Control::AnchorRule& rule = c->Anchoring();
    const Anchors& a = c->GetAnchors();
    if (!rule.known) {
        rule.right = client.right - (c->Left() + c->Width());
        rule.bottom = client.bottom - (c->Top() + c->Height());
        rule.known = true;
        return;
    }
    int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
    if (a.right) {
        if (a.left) width = client.right - rule.right - left;
        else left = client.right - rule.right - width;
    }
    if (a.bottom) {
        if (a.top) height = client.bottom - rule.bottom - top;
        else top = client.bottom - rule.bottom - height;
    }
    const Control::AnchorRule kept = rule;
    c->SetBounds(left, top, width, height);
    c->Anchoring() = kept;
}

void WinControl::UpdateWindowBounds() {
    if (hwnd_) {
        const RECT b = BoundsRect();
        SetWindowPos(hwnd_, nullptr, b.left, b.top, b.right - b.left, b.bottom - b.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void WinControl::TakeWindowVisibility(bool visible) { visible_ = visible; }

void WinControl::UpdateWindowVisible() {
    if (hwnd_) ShowWindow(hwnd_, Visible() ? SW_SHOWNA : SW_HIDE);
}

void WinControl::UpdateWindowEnabled() {
    if (hwnd_) EnableWindow(hwnd_, Enabled());
}

void WinControl::ColorChanged() {
    Control::ColorChanged();
    for (Control* c : std::vector<Control*>(controls_)) c->ParentColorChanged();
}

void WinControl::FontChanged() {
    Control::FontChanged();
    for (Control* c : std::vector<Control*>(controls_)) c->ParentFontChanged();
}

void WinControl::TextChanged() {
    if (hwnd_) SetWindowTextW(hwnd_, Caption().c_str());
    Control::TextChanged();
}

void WinControl::Resized() {
    Realign();
    Control::Resized();
}

void WinControl::EraseBackground(HDC dc) {
    RECT r;
    GetClientRect(hwnd_, &r);
    const OwnedBrush brush(CreateSolidBrush(ColorToRGB(GetColor())));
    FillRect(dc, &r, brush.Get());
}

void WinControl::PaintWindow(HDC dc) {
    // The erase goes through the window procedure, so that a control that
    // handles WM_ERASEBKGND itself draws its own background here too; lParam
    // equal to wParam marks the buffered pass.
    WndProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dc));
    PaintContent(dc);
}

void WinControl::PaintContent(HDC dc) {
    {
        Canvas canvas(dc);
        canvas.SetFont(GetFont());
        Paint(canvas);
    }
    PaintControls(dc);
}

void WinControl::PaintControls(HDC dc) {
    for (Control* c : controls_) {
        if (c->IsWindowed() || !c->Visible()) continue;
        const RECT b = c->BoundsRect();
        if (!RectVisible(dc, &b)) continue;
        const SavedDc saved(dc);
        IntersectClipRect(dc, b.left, b.top, b.right, b.bottom);
        POINT origin;
        GetViewportOrgEx(dc, &origin);
        SetViewportOrgEx(dc, origin.x + b.left, origin.y + b.top, nullptr);
        Canvas canvas(dc);
        canvas.SetFont(c->GetFont());
        c->Paint(canvas);
    }
}

void WinControl::PaintInvalid() {
    const PaintDc paint(hwnd_);
    const RECT& part = paint.PaintRect();
    if (doubleBuffered_) {
        RECT client;
        GetClientRect(hwnd_, &client);
        BufferedPaint buffer(paint.Handle(), client);
        IntersectClipRect(buffer.Dc(), part.left, part.top, part.right, part.bottom);
        PaintWindow(buffer.Dc());
        buffer.CopyOut(part);
    } else {
        Canvas canvas(paint.Handle());
        canvas.SetFont(GetFont());
        Paint(canvas);
        PaintControls(paint.Handle());
    }
}

void WinControl::TrackHover(Control* target) {
    if (target == hoverChild_) return;
    Control* left = hoverChild_;
    hoverChild_ = target;
    if (left && IsEnabledWithParents(left)) left->MouseLeave();
    if (target && IsEnabledWithParents(target)) target->MouseEnter();
}

void WinControl::KeyDown(WORD& key, ShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

bool WinControl::DialogChar(wchar_t ch) {
    for (Control* c : controls_)
        if (c->IsWindowed() && static_cast<WinControl*>(c)->DialogChar(ch)) return true;
    return false;
}

bool WinControl::TakesCharacters() {
    // Asked of the window's own procedure: ours answers WM_GETDLGCODE with
    // every key, for the host's dialog navigation, and says nothing here.
    return (DefaultHandler(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) != 0;
}

bool WinControl::RouteDialogChar(wchar_t ch) {
    // The outermost form: a form laid inside another one shares the
    // accelerators of the window the user sees.
    Form* form = nullptr;
    for (Control* c = this; c; c = c->Parent())
        if (auto* f = dynamic_cast<Form*>(c)) form = f;
    return form && form->DialogChar(ch);
}

LRESULT WinControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A system window's notices are its own business: hand them back to it.
    LRESULT reflected = 0;
    if (SystemControl::ReflectNotification(hwnd_, message, wParam, lParam, reflected)) return reflected;
    return WndProc(message, wParam, lParam);
}

LRESULT WinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowMessage m{message, wParam, lParam};
    if (MouseMessage::Is(message)) return WmMouse(MouseMessage{m});
    switch (message) {
        case WM_PAINT: return WmPaint(PaintMessage{m});
        case WM_ERASEBKGND: return WmEraseBkgnd(EraseBkgndMessage{m});
        case WM_NCCALCSIZE: return WmNcCalcSize(NcCalcSizeMessage{m});
        case WM_NCPAINT: return WmNcPaint(NcPaintMessage{m});
        case WM_WINDOWPOSCHANGED: return WmWindowPosChanged(WindowPosMessage{m});
        case WM_MOUSELEAVE: return WmMouseLeave(m);
        case WM_MOUSEWHEEL: return WmMouseWheel(WheelMessage{m});
        case WM_CAPTURECHANGED: return WmCaptureChanged(CaptureChangedMessage{m});
        case WM_CANCELMODE: return WmCancelMode(m);
        case WM_SETCURSOR: return WmSetCursor(SetCursorMessage{m});
        case WM_CONTEXTMENU: return WmContextMenu(ContextMenuMessage{m});
        // The host's dialog navigation must not take our keys: pages move
        // the focus themselves.
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
        case WM_SETFOCUS: return WmSetFocus(FocusMessage{m});
        case WM_KILLFOCUS: return WmKillFocus(FocusMessage{m});
        case WM_KEYDOWN: return WmKeyDown(KeyMessage{m});
        case WM_SYSKEYDOWN: return RouteKeyDown(KeyMessage{m});
        case WM_KEYUP: return WmKeyUp(KeyMessage{m});
        case WM_SYSCHAR: return WmSysChar(CharMessage{m});
        case WM_CHAR: return WmChar(CharMessage{m});
        case WM_SHOWWINDOW: return WmShowWindow(ShowWindowMessage{m});
        case WM_ACTIVATE: return WmActivate(ActivateMessage{m});
        case WM_MOUSEACTIVATE: return WmMouseActivate(m);
        default: return DefaultHandler(m);
    }
}

// ---- typed handlers ------------------------------------------------------------------------

LRESULT WinControl::WmPaint(const PaintMessage& m) {
    if (HDC given = m.GivenDc()) PaintContent(given);
    else PaintInvalid();
    return 0;
}

LRESULT WinControl::WmEraseBkgnd(const EraseBkgndMessage& m) {
    if (!doubleBuffered_ || m.BufferedPass()) EraseBackground(m.Dc());
    return 1;
}

LRESULT WinControl::WmNcCalcSize(const NcCalcSizeMessage& m) {
    const LRESULT result = DefaultHandler(m);
    if (borderWidth_ > 0) InflateRect(m.Proposed(), -borderWidth_, -borderWidth_);
    return result;
}

LRESULT WinControl::WmNcPaint(const NcPaintMessage& m) {
    const LRESULT result = DefaultHandler(m);
    if (borderWidth_ > 0) {
        const WindowDc dc = WindowDc::WithFrame(hwnd_);
        RECT outer{0, 0, Width(), Height()};
        RECT inner = outer;
        InflateRect(&inner, -borderWidth_, -borderWidth_);
        ExcludeClipRect(dc.Handle(), inner.left, inner.top, inner.right, inner.bottom);
        const OwnedBrush brush(CreateSolidBrush(ColorToRGB(GetColor())));
        FillRect(dc.Handle(), &outer, brush.Get());
    }
    return result;
}

LRESULT WinControl::WmWindowPosChanged(const WindowPosMessage& m) {
    const WINDOWPOS& pos = m.Pos();
    if (!(pos.flags & SWP_NOSIZE) || !(pos.flags & SWP_NOMOVE)) {
        RECT r;
        GetWindowRect(hwnd_, &r);
        if (HWND parent = GetAncestor(hwnd_, GA_PARENT); parent && (GetWindowLongW(hwnd_, GWL_STYLE) & WS_CHILD))
            MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
        if (!EqualRect(&r, &bounds_)) {
            // Moved or sized from outside (the host, the user).
            const bool sized = r.right - r.left != Width() || r.bottom - r.top != Height();
            bounds_ = r;
            if (sized) Resized();
        }
    }
    return DefaultHandler(m);
}

LRESULT WinControl::WmMouse(const MouseMessage& m) {
    const POINT p = m.Point();
    const ShiftState shift = m.Shift();
    Control* child = captureChild_ ? captureChild_ : ControlAtPos(p);
    Control* target = child ? child : this;
    const int x = p.x - (child ? child->Left() : 0), y = p.y - (child ? child->Top() : 0);

    switch (m.Action()) {
        case MouseAction::Move:
            if (!trackingLeave_) {
                TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, hwnd_, 0};
                trackingLeave_ = TrackMouseEvent(&tme) != 0;
            }
            if (!selfHovered_) {
                selfHovered_ = true;
                MouseEnter();
            }
            if (!captureChild_) TrackHover(child);
            if (IsEnabledWithParents(target)) target->MouseMove(shift, x, y);
            break;
        case MouseAction::Press:
        case MouseAction::DoubleClick:
            if (!IsEnabledWithParents(target)) break;
            if (m.Action() == MouseAction::DoubleClick && m.Button() == MouseButton::Left) {
                target->DblClick(x, y);
                // A double click that opened a modal dialog: the dialog took
                // the release, and a press begun now would keep the mouse.
                if (GetKeyState(VK_LBUTTON) >= 0) break;
            }
            SetCapture(hwnd_);
            captureChild_ = child;
            target->MouseDown(m.Button(), shift, x, y);
            break;
        case MouseAction::Release: {
            const bool captured = GetCapture() == hwnd_;
            captureChild_ = nullptr;
            if (captured) ReleaseCapture();
            if (!IsEnabledWithParents(target)) break;
            target->MouseUp(m.Button(), shift, x, y);
            // A click is a press and a release over the same control.
            const RECT inside = target == this ? ClientRect() : RECT{0, 0, target->Width(), target->Height()};
            if (m.Button() == MouseButton::Left && captured && PtInRect(&inside, POINT{x, y})) target->Click();
            if (!captureChild_) TrackHover(ControlAtPos(p));
            break;
        }
    }
    return 0;
}

LRESULT WinControl::WmMouseLeave(const WindowMessage&) {
    trackingLeave_ = false;
    if (!captureChild_) TrackHover(nullptr);
    if (selfHovered_) {
        selfHovered_ = false;
        MouseLeave();
    }
    return 0;
}

LRESULT WinControl::WmMouseWheel(const WheelMessage& m) { return DefaultHandler(m); }

LRESULT WinControl::WmCaptureChanged(const CaptureChangedMessage&) {
    captureChild_ = nullptr;
    return 0;
}

LRESULT WinControl::WmCancelMode(const WindowMessage& m) { return DefaultHandler(m); }

LRESULT WinControl::WmSetCursor(const SetCursorMessage& m) {
    if (!m.InClientOf(hwnd_)) return DefaultHandler(m);
    POINT p;
    GetCursorPos(&p);
    ::ScreenToClient(hwnd_, &p);
    Control* child = ControlAtPos(p);
    ::SetCursor(LoadCursorW(nullptr, (child ? child : this)->Cursor()));
    return TRUE;
}

LRESULT WinControl::WmContextMenu(const ContextMenuMessage& m) {
    const POINT at = m.ScreenPoint();
    POINT inside = at;
    ::ScreenToClient(hwnd_, &inside);
    Control* child = ControlAtPos(inside);
    PopupMenu* menu = (child ? child : this)->GetPopupMenu();
    if (!menu) return DefaultHandler(m);
    menu->Popup(at.x, at.y);
    return 0;
}

LRESULT WinControl::WmSetFocus(const FocusMessage& m) {
    if (Form* form = ParentForm()) form->ControlFocused(this);
    const LRESULT result = DefaultHandler(m);
    FocusChanged(true);
    return result;
}

LRESULT WinControl::WmKillFocus(const FocusMessage& m) {
    const LRESULT result = DefaultHandler(m);
    FocusChanged(false);
    return result;
}

LRESULT WinControl::WmKeyDown(const KeyMessage& m) { return RouteKeyDown(m); }

LRESULT WinControl::RouteKeyDown(const KeyMessage& m) {
    WORD key = m.Key();
    const ShiftState shift = ShiftState::Current();
    if (Form* form = ParentForm(); form && form->KeyPreviewFor(this, key, shift)) return 0;
    if (key == VK_TAB && m.message == WM_KEYDOWN && !wantTabs_) {
        if (Form* form = ParentForm()) form->SelectNext(this, !shift.shift);
        return 0;
    }
    KeyDown(key, shift);
    if (key == 0) return 0;
    return DefaultHandler(m);
}

LRESULT WinControl::WmKeyUp(const KeyMessage& m) { return DefaultHandler(m); }

LRESULT WinControl::WmChar(const CharMessage& m) {
    wchar_t key = m.Char();
    KeyPress(key);
    if (key == 0) return 0;
    if (!TakesCharacters() && RouteDialogChar(key)) return 0;
    return DefaultHandler(m.WithChar(key));
}

LRESULT WinControl::WmSysChar(const CharMessage& m) {
    if (RouteDialogChar(m.Char())) return 0;
    return DefaultHandler(m);
}

LRESULT WinControl::WmShowWindow(const ShowWindowMessage& m) { return DefaultHandler(m); }
LRESULT WinControl::WmActivate(const ActivateMessage& m) { return DefaultHandler(m); }
LRESULT WinControl::WmMouseActivate(const WindowMessage& m) { return DefaultHandler(m); }
