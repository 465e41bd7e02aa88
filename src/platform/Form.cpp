#include "platform/Form.h"

#include <algorithm>
#include <exception>

#include "platform/Application.h"
#include "platform/Guarded.h"
#include "platform/ModuleError.h"
#include "platform/ModuleWindow.h"

namespace {

// Tab order: depth first through the windowed children, each level sorted by
// TabOrder (creation order among equals).
void CollectTabStops(WinControl* parent, std::vector<WinControl*>& out) {
    std::vector<WinControl*> level;
    for (Control* c : parent->Controls())
        if (c->IsWindowed()) level.push_back(static_cast<WinControl*>(c));
    std::stable_sort(level.begin(), level.end(), [](WinControl* a, WinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (WinControl* c : level) {
        if (!c->Visible() || !c->Enabled()) continue;
        if (c->TabStop()) out.push_back(c);
        CollectTabStops(c, out);
    }
}

}  // namespace

Form::Form(Component* owner) : WinControl(owner) {
    SetVisible(false);
    SetBounds(0, 0, 542, 373);
}

Form::~Form() {
    // Nothing leaves a destructor: a failing destroy handler is reported.
    if (!destroying_) Guarded(L"Form", [this] { BeforeDestruction(); });
}

void Form::Create() {
    if (created_) return;
    created_ = true;
    CreateComponents();
    DoCreate();
}

void Form::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void Form::DoShow() {
    if (OnShow) OnShow(this);
}

void Form::DoClose(CloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void Form::DoDestroy() {
    if (OnDestroy) OnDestroy(this);
}

void Form::BeforeDestruction() {
    if (destroying_) return;
    destroying_ = true;
    releasing_ = true;
    // Freed while shown modally: the loop ends with the window; the close
    // handlers do not run again for a form that is already going.
    modal_ = false;
    // Whatever the destroy handlers or the parts raise, the rest still runs
    // and the window goes with the form: left behind, it would hold the
    // address of a freed object, and after unload of freed code. The first
    // failure passes on once all is done.
    std::exception_ptr failure;
    const auto step = [&failure](auto&& work) {
        try {
            work();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    if (created_) step([this] { DoDestroy(); });
    step([this] { FreeOwnedComponents(); });
    if (hwnd_) {
        step([this] { HandleDestroying(); });
        HWND hwnd = hwnd_;
        SetWindowLongPtrW(hwnd, 0, 0);
        hwnd_ = nullptr;
        DestroyWindow(hwnd);
    }
    if (failure) std::rethrow_exception(failure);
}

void Form::FillCreateParams(CreateParams& params) {
    params.parentWindow = ownerWindow_ ? ownerWindow_ : App().Handle();
    params.style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    switch (borderStyle_) {
        case BorderStyle::None: params.style |= WS_POPUP; break;
        case BorderStyle::Single: params.style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX; break;
        case BorderStyle::Dialog: params.style |= WS_POPUP | WS_CAPTION | WS_SYSMENU; params.exStyle |= WS_EX_DLGMODALFRAME; break;
        case BorderStyle::Sizeable: params.style |= WS_OVERLAPPEDWINDOW; break;
    }
    if (Visible()) params.style |= WS_VISIBLE;
}

void Form::ShowForm() {
    Handle();
    SetVisible(true);
    ShowWindow(hwnd_, SW_SHOW);
}

namespace {

// Keeps the owner disabled while a form is modal and gives it back enabled on
// every way out, also when a close handler raises: a host window left
// disabled can't be used again.
class OwnerDisabled {
public:
    explicit OwnerDisabled(HWND owner) : owner_(owner), wasEnabled_(owner && IsWindowEnabled(owner)) {
        if (owner_) EnableWindow(owner_, FALSE);
    }
    ~OwnerDisabled() {
        if (owner_ && wasEnabled_) EnableWindow(owner_, TRUE);
    }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

private:
    HWND owner_;
    bool wasEnabled_;
};

}  // namespace

int Form::ShowModal() {
    if (modal_ || Visible()) throw ModuleError(L"窗口已显示，不能再以模式方式显示");
    modal_ = true;
    modalResult_ = modal::None;
    const std::weak_ptr<char> alive = alive_;
    CloseAction action = CloseAction::Hide;
    bool closeDecided = false;
    {
        OwnerDisabled ownerDisabled(ownerWindow_ ? ownerWindow_ : App().Handle());
        ShowForm();
        if (CanFocus()) ::SetFocus(hwnd_);
        MSG msg;
        while (!alive.expired() && modal_ && hwnd_) {
            if (modalResult_ != modal::None) {
                // A result asks to close; the close handlers decide. One that
                // refuses (a check failed, the clerk cancelled a question)
                // keeps the form shown and modal, its owner still disabled.
                action = CloseAction::Hide;
                try {
                    DoClose(action);
                } catch (...) {
                    // The failure passes on to the caller, but the show is over.
                    if (!alive.expired()) EndModal(CloseAction::Hide);
                    throw;
                }
                if (alive.expired() || action != CloseAction::None) {
                    closeDecided = true;
                    break;
                }
                modalResult_ = modal::None;
                continue;
            }
            const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
            if (got <= 0) {
                // The quit belongs to the host's loop: hand it back.
                if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // Freed by someone while it was shown: nothing of it is left to read.
    if (alive.expired()) return modal::Cancel;
    const int result = modalResult_;
    if (modal_) {
        // Left without a result (the host is quitting): the close handlers
        // still run once, but the loop is over whatever they answer.
        if (!closeDecided) DoClose(action);
        EndModal(action);
    }
    return result;
}

void Form::EndModal(CloseAction action) {
    modal_ = false;
    if (!hwnd_) return;
    if (action == CloseAction::Free) Release();
    else Hide();
}

void Form::Close() {
    if (modal_) {
        if (modalResult_ == modal::None) modalResult_ = modal::Cancel;
        return;
    }
    CloseAction action = CloseAction::Hide;
    DoClose(action);
    switch (action) {
        case CloseAction::Hide: Hide(); break;
        case CloseAction::Free: Release(); break;
        case CloseAction::Minimize: if (hwnd_) ShowWindow(hwnd_, SW_MINIMIZE); break;
        case CloseAction::None: break;
    }
}

void Form::Release() {
    if (releasing_) return;
    releasing_ = true;
    Hide();
    PostToModule([this, alive = std::weak_ptr<char>(alive_)] {
        if (alive.expired()) return;
        if (Owner()) Owner()->FreeComponent(this);
        else delete this;
    });
}

void Form::SelectNext(WinControl* from, bool forward) {
    std::vector<WinControl*> stops;
    CollectTabStops(this, stops);
    std::erase_if(stops, [](WinControl* c) { return !c->CanFocus(); });
    if (stops.empty()) return;
    auto at = std::find(stops.begin(), stops.end(), from);
    size_t index;
    if (at == stops.end()) index = forward ? 0 : stops.size() - 1;
    else {
        const size_t i = static_cast<size_t>(at - stops.begin());
        index = forward ? (i + 1) % stops.size() : (i + stops.size() - 1) % stops.size();
    }
    stops[index]->SetFocus();
}

bool Form::KeyPreviewFor(WinControl* from, WORD& key, ShiftState shift) {
    if (!keyPreview_ || from == this) return false;
    KeyDown(key, shift);
    return key == 0;
}

LRESULT Form::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Close();
            return 0;
        default:
            return WinControl::WndProc(message, wParam, lParam);
    }
}

LRESULT Form::WmShowWindow(const ShowWindowMessage& m) {
    // lParam 0: a ShowWindow call on this window, ours or the host's. A form
    // the host shows is visible for its controls too (they can take the
    // focus), and one it hides is not.
    if (m.lParam == 0) TakeWindowVisibility(m.Showing());
    if (m.Showing()) DoShow();
    return WinControl::WmShowWindow(m);
}
