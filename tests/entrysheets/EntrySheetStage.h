#pragma once
// The tax-exempt income and settlement sheets on the editor's sheet stage,
// with what their tests do besides typing: paste, pick from a list, and see
// whether a click opens an editor at all.
#include <algorithm>
#include <string>

#include "support/EditorSheetStage.h"

template <class Sheet, std::uint8_t Tag>
class EntrySheetStage : public EditorSheetStage {
protected:
    Sheet& Open(const std::wstring& key) { return EditorSheetStage::Open<Sheet>(key, Tag); }

    // A pasted text: the editor's key filter sees no typed keys.
    void Paste(const std::wstring& text) { SetWindowTextW(Hand().Editor(), text.c_str()); }
    // The open pick list's item of that text is chosen, and Enter pressed.
    void Choose(const std::wstring& item) {
        TXPTillerComboBox* list = Hand().PickList();
        ASSERT_NE(list, nullptr);
        const auto& items = list->Items();
        const auto found = std::find(items.begin(), items.end(), item);
        ASSERT_NE(found, items.end());
        list->SetItemIndex(static_cast<int>(found - items.begin()));
        Hand().Press(VK_RETURN);
    }
    bool OpensAnEditor(unsigned row, int column) {
        Hand().ClickCell(row, column);
        const bool editing = Tree().IsEditing();
        if (editing) Tree().CancelEditNode();
        PumpMessages();
        return editing;
    }
};
