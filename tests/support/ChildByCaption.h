#pragma once
// The window a clerk finds by what it says: the last child (at any depth)
// of `parent` whose text is `caption`, or nothing.
#include <windows.h>

#include <string>

struct ChildCaptionSearch {
    const std::wstring* caption;
    HWND found;
};

inline BOOL CALLBACK MatchChildCaption(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<ChildCaptionSearch*>(param);
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    if (*search->caption == text) search->found = window;
    return TRUE;
}

inline HWND ChildByCaption(HWND parent, const std::wstring& caption) {
    ChildCaptionSearch search{&caption, nullptr};
    EnumChildWindows(parent, MatchChildCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
