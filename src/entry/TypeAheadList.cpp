/*
 * Shows suggestions in a panel below an edit and lets the edit's keys move through them, pick one
 * or hide the panel.
 */
#include "entry/TypeAheadList.h"

#include "entry/CountryTypeAhead.h"

void TypeAheadList::Show(std::vector<std::wstring> lines, int width, int height) const {
    if (lines.empty()) {
        panel->Hide();
        return;
    }
    list->SetItems(std::move(lines));
    list->SetItemIndex(0);
    // The edit's corner goes through screen coordinates because the two may have different
    // parents.
    const POINT at = owner->ScreenToClient(edit->ClientToScreen(POINT{0, 0}));
    panel->SetBounds(at.x, at.y + edit->Height() - 2, width, height);
    panel->Show();
    panel->BringToFront();
}

bool TypeAheadList::EditKeyDown(WORD& key, const std::function<void()>& pick) const {
    switch (key) {
        case VK_DOWN:
        case VK_UP:
            list->SetItemIndex(CountryTypeAhead::Moved(list->ItemIndex(), key == VK_DOWN ? 1 : -1, list->Count()));
            key = 0;
            return false;
        case VK_ESCAPE:
            panel->Hide();
            return false;
        case VK_RETURN:
            // With the panel hidden, Enter keeps its value and picks nothing.
            if (!panel->Visible()) return false;
            pick();
            key = 0;
            return true;
        default:
            return false;
    }
}
