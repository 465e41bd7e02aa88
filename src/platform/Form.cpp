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

int Form::ShowModal() {
    if (modal_ || Visible()) throw ModuleError(L"窗口已显示，不能再以模式方式显示");
    HWND owner = ownerWindow_ ? ownerWindow_ : App().Handle();
    modal_ = true;
    modalResult_ = modal::None;
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (owner) EnableWindow(owner, FALSE);
    ShowForm();
    if (CanFocus()) ::SetFocus(hwnd_);
    const std::weak_ptr<char> alive = alive_;
    MSG msg;
    while (!alive.expired() && modal_ && hwnd_ && modalResult_ == modal::None) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The quit belongs to the host's loop: hand it back.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (owner && ownerWasEnabled) EnableWindow(owner, TRUE);
    // Freed by someone while it was shown: nothing of it is left to read.
    if (alive.expired()) return modal::Cancel;
    const int result = modalResult_;
    if (modal_) EndModal();
    return result;
}

void Form::EndModal() {
    modal_ = false;
    if (hwnd_) {
        CloseAction action = CloseAction::Hide;
        DoClose(action);
        if (action == CloseAction::Free) Release();
        else if (action != CloseAction::None) ShowWindow(hwnd_, SW_HIDE);
        SetVisible(false);
    }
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
    if (m.Showing()) DoShow();
    return WinControl::WmShowWindow(m);
}
