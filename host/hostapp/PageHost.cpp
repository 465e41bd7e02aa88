#include "host/hostapp/PageHost.h"

#include "contracts/PageDestroyedText.h"

namespace {

// A page arrives as a window of its own, often with a caption and a frame;
// inside the main frame it is a plain child that fills the client area.
constexpr LONG_PTR kFrameStyles =
    WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr LONG_PTR kFrameExStyles =
    WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_APPWINDOW | WS_EX_TOOLWINDOW;
constexpr LONG_PTR kChildStyles = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

void Fit(HWND frame, HWND page, UINT extraFlags) {
    RECT client{};
    GetClientRect(frame, &client);
    SetWindowPos(page, HWND_TOP, 0, 0, client.right - client.left, client.bottom - client.top,
                 SWP_NOACTIVATE | extraFlags);
}

// SetParent leaves WS_CHILD and WS_POPUP as they were, and a top-level window
// that gets a parent while it still says WS_POPUP keeps behaving as one: the
// styles change first, then the parent, then SWP_FRAMECHANGED makes Windows
// measure the non-client area again without the caption.
void Embed(HWND frame, HWND page) {
    const LONG_PTR style = GetWindowLongPtrW(page, GWL_STYLE);
    SetWindowLongPtrW(page, GWL_STYLE, (style & ~kFrameStyles) | kChildStyles);
    const LONG_PTR exStyle = GetWindowLongPtrW(page, GWL_EXSTYLE);
    SetWindowLongPtrW(page, GWL_EXSTYLE, exStyle & ~kFrameExStyles);
    if (GetParent(page) != frame) SetParent(page, frame);
    Fit(frame, page, SWP_FRAMECHANGED);
    ShowWindow(page, SW_SHOW);
}

PageNotice Notice(PageNoticeKind kind, WPARAM wParam, LPARAM lParam, const std::string& text) {
    PageNotice notice{};
    notice.kind = kind;
    notice.wParam = wParam;
    notice.lParam = lParam;
    notice.text = text;
    return notice;
}

}  // namespace

BOOL PageHost::Show(HWND frame, LONG_PTR hostValue, ModulePageForm* form, const char* paramText) {
    HWND window = form ? form->window : nullptr;
    const bool usable = window && IsWindow(window);
    const bool again = open_.contains(form);
    shown_.push_back({form, window, hostValue, paramText ? paramText : "", again, usable});
    if (!usable) return FALSE;
    Embed(frame, window);
    if (again) {
        open_[form].window = window;
        return TRUE;
    }
    auto pageObject = std::make_unique<HostPageObject>();
    pageObject->alive = 1;
    HostPageObject* handed = pageObject.get();
    // Recorded before the page hears of it: the page may answer 0x537 by
    // going away at once, and its destroyed notice must find it.
    open_[form] = {window, std::move(pageObject)};
    SendMessageW(window, host_msg::AttachPage, 0, reinterpret_cast<LPARAM>(handed));
    return TRUE;
}

void PageHost::FitAll(HWND frame) const {
    for (const auto& [identity, page] : open_) Fit(frame, page.window, 0);
}

LRESULT PageHost::Send(ModulePageForm* identity, UINT message, WPARAM wParam, LPARAM lParam) const {
    const auto found = open_.find(identity);
    if (found == open_.end()) return 0;
    // The page may be forgotten while it handles the message: the handle is
    // copied out first.
    HWND window = found->second.window;
    return SendMessageW(window, message, wParam, lParam);
}

std::vector<ModulePageForm*> PageHost::OpenPages() const {
    std::vector<ModulePageForm*> pages;
    for (const auto& [identity, page] : open_) pages.push_back(identity);
    return pages;
}

void PageHost::OnHelp(WPARAM wParam, LPARAM lParam) {
    notices_.push_back(Notice(PageNoticeKind::Help, wParam, lParam, {}));
}

void PageHost::OnActivation(WPARAM wParam, LPARAM lParam) {
    notices_.push_back(Notice(PageNoticeKind::Activation, wParam, lParam, {}));
}

void PageHost::OnPageState(const std::string& text) {
    notices_.push_back(Notice(PageNoticeKind::PageState, 0, 0, text));
}

// The page's object is read once more, for the alive flag, and then freed
// with the page's record: after this notice the page must not touch it.
void PageHost::OnPageDestroyed(const std::string& text) {
    PageNotice notice = Notice(PageNoticeKind::Destroyed, 0, 0, text);
    if (const auto parsed = ParsePageDestroyedText(text)) {
        if (const auto found = open_.find(parsed->identity); found != open_.end()) {
            notice.identityKnown = true;
            notice.aliveCleared = found->second.pageObject->alive == 0;
            open_.erase(found);
        }
    }
    notices_.push_back(std::move(notice));
}
