#pragma once
// The drop-down list the type-aheads show under their edit (the list page's
// country, the editor's person): where it stands, and what the edit's keys
// do to it.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/QuorPanel.h"
#include "platform/ListBox.h"

struct TypeAheadList {
    Control* owner;       // the form the panel stands on
    WinControl* edit;     // the edit the clerk types into
    TQuorPanel* panel;    // the drop-down, holding `list`
    ListBox* list;

    // The lines with the first chosen, under the edit overlapping its lower
    // edge, `width` wide; hidden when there are none.
    void Show(std::vector<std::wstring> lines, int width, int height) const;
    // Down and Up move the choice one step within the list, Esc hides it,
    // Enter picks from a list the clerk sees. True when Enter picked: the
    // key is spent.
    bool EditKeyDown(WORD& key, const std::function<void()>& pick) const;
};
