#include "ui/FormShadow.h"

#include <commctrl.h>

#include "platform/Application.h"
#include "platform/GdiHandles.h"
#include "platform/Guarded.h"
#include "platform/ModuleError.h"
#include "ui/ShadowImage.h"

namespace {

constexpr UINT kShowDelay = 20;
constexpr UINT kComposeDelay = 200;
constexpr UINT kAliveCheck = 5000;
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;

// The shadow's failures never reach the dialog: they go to the debugger
// output, where the dialog's developer looks for them.
constexpr wchar_t kShadowRoutine[] = L"TFormShadow";

UINT_PTR SubclassId(const TFormShadow* shadow) { return reinterpret_cast<UINT_PTR>(shadow); }

}  // namespace

// The dialog's window procedure while a shadow follows it. The shadow is
// dropped at WM_NCDESTROY: a subclass must be gone before its window is.
LRESULT CALLBACK ShadowSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR data) {
    auto* self = reinterpret_cast<TFormShadow*>(data);
    if (message == WM_NCDESTROY) {
        GuardedToDebugger(kShadowRoutine, [self] { self->OwnerWindowGone(); });
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    return self->ShadowWindowProc(message, wParam, lParam);
}

TFormShadow::TFormShadow(Component* owner) : WinControl(owner) {
    SetVisible(false);
    FTimer = Make<Timer>();
    FTimer->SetEnabled(false);
    FTimer->SetInterval(1000);
    FTimer->OnTimer = [this](Timer*) { RunStage(); };
}

TFormShadow::~TFormShadow() {
    Detach();
    FTimer->SetEnabled(false);
}

void TFormShadow::BeforeDestruction() {
    Detach();
    WinControl::BeforeDestruction();
}

void TFormShadow::FillCreateParams(CreateParams& params) {
    params.style = WS_POPUP;
    params.exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    params.parentWindow = nullptr;
}

void TFormShadow::CreateWindowHandle(const CreateParams& params) {
    // Off the screen and empty until the first placement.
    CreateWindowExW(params.exStyle, KestralWindowClass(), L"", params.style, -1000, 0, 0, 0, nullptr, nullptr,
                    ModuleInstance(), this);
}

LRESULT TFormShadow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The mouse goes to whatever lies under the shadow.
        case WM_NCHITTEST: return HTTRANSPARENT;
        default: return WinControl::WndProc(message, wParam, lParam);
    }
}

void TFormShadow::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    WinControl::MouseDown(button, shift, x, y);
    ShowShadowWindow(true);
}

bool TFormShadow::ShadowShown() const { return hwnd_ && IsWindowVisible(hwnd_); }

SIZE TFormShadow::ShadowSize() const {
    // A picture the system could not allocate has no pixels to write to.
    if (!FShadowBitmap || !*FShadowBitmap) return SIZE{0, 0};
    return SIZE{FShadowBitmap->Width(), FShadowBitmap->Height()};
}

std::uint32_t TFormShadow::ShadowPixel(int x, int y) const {
    const SIZE size = ShadowSize();
    if (x < 0 || y < 0 || x >= size.cx || y >= size.cy) return 0;
    GdiFlush();
    return FShadowBitmap->Row(y)[x];
}

void TFormShadow::SetShadowActive(bool active) {
    if (active == FWantActive) return;
    FWantActive = active;
    if (active) {
        Arm(ShadowStage::ShowDelay, kShowDelay);
        return;
    }
    FActive = false;
    FTimer->SetEnabled(false);
    ShowShadowWindow(false);
}

void TFormShadow::SetOwnerForm(Form* form) {
    if (form == FOwnerForm) return;
    Detach();
    if (form) {
        FOwnerForm = form;
        // The shadow copies the dialog's picture from its window: the dialog
        // must paint in one go, not erase first.
        form->SetDoubleBuffered(true);
        FOwnerHandle = form->Handle();
        if (!SetWindowSubclass(FOwnerHandle, ShadowSubclassProc, SubclassId(this), reinterpret_cast<DWORD_PTR>(this))) {
            FOwnerForm = nullptr;
            FOwnerHandle = nullptr;
            throw ModuleError(L"无法跟随对话框窗口");
        }
        FTracking = true;
        const RECT b = form->BoundsRect();
        SetBounds(b.left, b.top, b.right - b.left, b.bottom - b.top);
    }
    FDirty = true;
    RefreshOwnerFrame(0);
}

void TFormShadow::Detach() {
    if (FOwnerHandle) RemoveWindowSubclass(FOwnerHandle, ShadowSubclassProc, SubclassId(this));
    FOwnerForm = nullptr;
    FOwnerHandle = nullptr;
    FTracking = false;
    if (FTimer) FTimer->SetEnabled(false);
}

void TFormShadow::OwnerWindowGone() {
    RemoveWindowSubclass(FOwnerHandle, ShadowSubclassProc, SubclassId(this));
    FOwnerHandle = nullptr;
    FTracking = false;
    ShowShadowWindow(false);
}

void TFormShadow::Notification(Component* gone) {
    WinControl::Notification(gone);
    if (gone && gone == FOwnerForm) {
        ShowShadowWindow(false);
        SetOwnerForm(nullptr);
    }
}

void TFormShadow::SetShadowOffset(int offset) {
    if (offset == FOffset) return;
    FOffset = offset;
    RefreshOwnerFrame(0);
}

void TFormShadow::SetShadowColor(Color color) {
    if (color == FColor) return;
    FColor = color;
    UpdateShadowWindow();
}

void TFormShadow::RefreshOwnerFrame(UINT flags) {
    if (FOwnerHandle && IsWindow(FOwnerHandle))
        SetWindowPos(FOwnerHandle, nullptr, 0, 0, 0, 0, kKeepPlace | SWP_FRAMECHANGED | flags);
}

bool TFormShadow::OwnerShowing() const { return FOwnerHandle && IsWindowVisible(FOwnerHandle); }

bool TFormShadow::OwnerInNormalState() const {
    return FOwnerHandle && !IsZoomed(FOwnerHandle) && !IsIconic(FOwnerHandle);
}

RECT TFormShadow::OwnerRect() const {
    RECT r{};
    if (FOwnerHandle) GetWindowRect(FOwnerHandle, &r);
    return r;
}

void TFormShadow::ShowShadowWindow(bool show) {
    if (!hwnd_ && !show) return;
    // Nothing belongs behind a maximised or minimised dialog: its shadow
    // would stick out at the old place.
    if (show && !OwnerInNormalState()) return;
    HWND after = FOwnerHandle && IsWindow(FOwnerHandle) ? FOwnerHandle : nullptr;
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    if (!after) flags |= SWP_NOZORDER;
    SetWindowPos(Handle(), after, 0, 0, 0, 0, flags);
}

void TFormShadow::PlaceShadow(int x, int y) {
    const SIZE size = ShadowSize();
    HWND after = FOwnerHandle && IsWindow(FOwnerHandle) ? FOwnerHandle : nullptr;
    const int edge = shadow_image::kEdge;
    SetWindowPos(Handle(), after, x + FOffset - edge, y + FOffset - edge, size.cx, size.cy,
                 SWP_NOACTIVATE | (after ? 0 : SWP_NOZORDER));
}

void TFormShadow::ApplyPosFlags() {
    UINT flags = FPosFlags;
    if ((flags & SWP_SHOWWINDOW) && !OwnerInNormalState()) flags &= ~SWP_SHOWWINDOW;
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, flags | kKeepPlace);
}

void TFormShadow::UpdateShadowWindow() {
    if (!FShadowBitmap || !*FShadowBitmap) return;
    // The module's dialogs are opaque: no constant alpha of their own.
    FBlend.SourceConstantAlpha = 255;
    SIZE size = ShadowSize();
    POINT origin{0, 0};
    GdiFlush();
    UpdateLayeredWindow(Handle(), nullptr, nullptr, &size, FShadowBitmap->Dc(), &origin, 0, &FBlend, ULW_ALPHA);
    // Wine brings a window to the top of the order when its layered picture
    // changes: put the shadow back directly below its dialog.
    if (FOwnerHandle && IsWindow(FOwnerHandle))
        SetWindowPos(hwnd_, FOwnerHandle, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT TFormShadow::CallOwnerProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(FOwnerHandle, message, wParam, lParam);
}

LRESULT TFormShadow::ShadowWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!FActive) return CallOwnerProc(message, wParam, lParam);
    if (message == WM_DESTROY) {
        GuardedToDebugger(kShadowRoutine, [&] { ShowShadowWindow(false); });
        return CallOwnerProc(message, wParam, lParam);
    }
    const LRESULT result = CallOwnerProc(message, wParam, lParam);
    GuardedToDebugger(kShadowRoutine, [&] { AfterOwnerMessage(message, wParam, lParam); });
    return result;
}

void TFormShadow::AfterOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!FOwnerHandle) return;
    const WindowMessage m{message, wParam, lParam};
    const bool showing = OwnerShowing();
    switch (message) {
        case WM_SIZE: {
            const WPARAM kind = SizeMessage{m}.Kind();
            if (!showing) ShowShadowWindow(false);
            else if (kind == SIZE_RESTORED) ShowShadowWindow(true);
            else if (kind == SIZE_MINIMIZED || kind == SIZE_MAXIMIZED) ShowShadowWindow(false);
            break;
        }
        case WM_ACTIVATE:
        case WM_SETCURSOR:
            ShowShadowWindow(showing);
            break;
        case WM_WINDOWPOSCHANGING:
            if (showing) OwnerPosChanging(WindowPosMessage{m}.Pos());
            else ShowShadowWindow(false);
            break;
        case WM_WINDOWPOSCHANGED:
            if (showing) OwnerPosChanged(WindowPosMessage{m}.Pos());
            else ShowShadowWindow(false);
            break;
        case WM_SHOWWINDOW:
            // Sent before the dialog appears or goes, with its new state.
            ShowShadowWindow(ShowWindowMessage{m}.Showing());
            break;
        default:
            break;
    }
}

void TFormShadow::OwnerPosChanging(const WINDOWPOS& pos) {
    if (!FActive || !OwnerInNormalState() || (pos.flags & SWP_HIDEWINDOW)) {
        ShowShadowWindow(false);
        return;
    }
    // What the change proposes; the flags say which of its fields count.
    const int cx = (pos.flags & SWP_NOSIZE) ? 0 : pos.cx;
    const int cy = (pos.flags & SWP_NOSIZE) ? 0 : pos.cy;
    const HWND after = (pos.flags & SWP_NOZORDER) ? nullptr : pos.hwndInsertAfter;
    if (!after && cx == 0 && cy == 0) {
        const SIZE size = ShadowSize();
        if (size.cx > 5 && size.cy > 5) {
            ShowShadowWindow(true);
            FTracking = true;
        }
        return;
    }
    const RECT now = OwnerRect();
    if (cx >= now.right - now.left && cy >= now.bottom - now.top) return;  // grows: after the change
    if (cx <= 0 || cy <= 0) return;
    // A shrinking dialog gets its new shadow before it changes.
    RenderShadow(cx, cy);
    PlaceShadow((pos.flags & SWP_NOMOVE) ? now.left : pos.x, (pos.flags & SWP_NOMOVE) ? now.top : pos.y);
    FPosFlags = 0;
    ArmComposeTimer();
    FTracking = true;
}

void TFormShadow::OwnerPosChanged(const WINDOWPOS& pos) {
    const RECT now = OwnerRect();
    const int width = now.right - now.left, height = now.bottom - now.top;
    const SIZE size = ShadowSize();
    const int edges = 2 * shadow_image::kEdge;
    if ((pos.flags & SWP_NOSIZE) && size.cx == width + edges && size.cy == height + edges) {
        // Moved only: the same picture at the new place.
        FPosFlags |= pos.flags & SWP_HIDEWINDOW;
        if (FPosFlags == 0) FPosFlags = SWP_SHOWWINDOW | kKeepPlace;
        PlaceShadow(now.left, now.top);
        ApplyPosFlags();
        FTracking = true;
        FPosFlags = 0;
        return;
    }
    if (width == FLastWidth && height == FLastHeight) return;
    if (OwnerInNormalState()) RenderShadow(width, height);
    FPosFlags |= pos.flags & SWP_HIDEWINDOW;
    if (FPosFlags == 0) FPosFlags = pos.flags & SWP_SHOWWINDOW;
    PlaceShadow(now.left, now.top);
    ApplyPosFlags();
    ArmComposeTimer();
    FTracking = true;
    FPosFlags = 0;
}

void TFormShadow::RenderShadow(int width, int height) {
    if (!FCornerBitmap) {
        FCornerBitmap = shadow_image::MakeCornerTemplate(ColorToRGB(FColor), FBlurPasses);
        FDirty = true;
    }
    if (!FActive || !FOwnerForm || !FOwnerHandle || !IsWindow(FOwnerHandle) || FOwnerForm->Parent()) return;
    const int edges = 2 * shadow_image::kEdge;
    const SIZE size = ShadowSize();
    if (size.cx != width + edges || size.cy != height + edges) {
        FShadowBitmap = std::make_unique<OffscreenBitmap>(nullptr, width + edges, height + edges);
        FDirty = true;
    }
    if (!FDirty || !*FShadowBitmap || !FCornerBitmap || !*FCornerBitmap) return;
    FDirty = false;
    FLastWidth = width;
    FLastHeight = height;
    shadow_image::CopyEdges(*FCornerBitmap, *FShadowBitmap);
    UpdateShadowWindow();
}

void TFormShadow::ComposeOwnerImage() {
    if (!FOwnerForm || !FOwnerHandle || !IsWindow(FOwnerHandle)) return;
    const RECT now = OwnerRect();
    const int width = now.right - now.left, height = now.bottom - now.top;
    if (width <= 0 || height <= 0) return;
    if (FOwnerBitmap && FOwnerBitmap->Width() == width && FOwnerBitmap->Height() == height) return;
    FOwnerBitmap = std::make_unique<OffscreenBitmap>(nullptr, width, height);
    if (!*FOwnerBitmap) return;
    if (const WindowDc dc(FOwnerHandle); dc)
        BitBlt(FOwnerBitmap->Dc(), 0, 0, width, height, dc.Handle(), 0, 0, SRCCOPY);
    const SIZE size = ShadowSize();
    if (size.cx <= width + 17 || size.cy <= height + 17) return;
    shadow_image::CopySnapshot(*FOwnerBitmap, *FShadowBitmap);
    UpdateShadowWindow();
}

void TFormShadow::Arm(ShadowStage stage, UINT interval) {
    FTimer->SetEnabled(false);
    FStage = stage;
    FTimer->SetInterval(interval);
    FTimer->SetEnabled(true);
}

void TFormShadow::RunStage() {
    switch (FStage) {
        case ShadowStage::ShowDelay: ShowDelayTimer(); break;
        case ShadowStage::Compose: ComposeTimer(); break;
        case ShadowStage::CheckOwnerAlive: CheckOwnerAlive(); break;
    }
}

void TFormShadow::ShowDelayTimer() {
    FTimer->SetEnabled(false);
    FActive = FWantActive;
    // Only the show flag: a hide flag here would hide the dialog itself.
    if (FActive && OwnerShowing()) RefreshOwnerFrame(SWP_SHOWWINDOW);
    ArmComposeTimer();
}

void TFormShadow::ArmComposeTimer() { Arm(ShadowStage::Compose, kComposeDelay); }

void TFormShadow::ComposeTimer() {
    FTimer->SetEnabled(false);
    GuardedToDebugger(kShadowRoutine, [&] { ComposeOwnerImage(); });
    Arm(ShadowStage::CheckOwnerAlive, kAliveCheck);
}

// A check that fails stops the timer.
void TFormShadow::CheckOwnerAlive() {
    const bool checked = Guarded(
        kShadowRoutine, false,
        [&] {
            if (FTracking && FOwnerHandle &&
                (!FOwnerForm || !IsWindow(FOwnerHandle) || !IsWindowVisible(FOwnerHandle))) {
                ShowShadowWindow(false);
                FTracking = false;
            }
            return true;
        },
        ReportTo::Debugger);
    if (!checked) FTimer->SetEnabled(false);
}
