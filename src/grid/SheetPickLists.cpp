/*
 * Builds three pick lists as plain data, the texts together with the index of the one to start on,
 * and loads such a list into a combo box. The two code lists are asked through their interfaces,
 * while the months are counted out here.
 */
#include "grid/SheetPickLists.h"

#include "grid/SheetTexts.h"
#include "platform/BstrText.h"
#include "platform/xp/XPTillerComboBox.h"

PickList TaxBurdenPickList(ITaxBurdenList& list, bool normalRow, int method) {
    PickList pick;
    const std::wstring wanted = std::to_wstring(method);
    for (int n = 1; n <= (normalRow ? 4 : 2); ++n) {
        const std::wstring text = BstrText([&](BSTR* out) { return list.BurdenMethodText(n, out); });
        if (text.empty()) continue;
        // Items are names; the row holds a code. The two are matched through
        // the list, never by comparing a code with a name.
        BstrOut code;
        // The index is the item's place among those kept: if text 2 is empty and text 3 matches,
        // it is 1, not 2. The first match wins.
        if (pick.index < 0 && list.CodeOfName(text.c_str(), code.Put()) == S_OK && code.Text() == wanted)
            pick.index = static_cast<int>(pick.items.size());
        pick.items.push_back(text);
    }
    if (pick.index < 0 && !pick.items.empty()) pick.index = 0;
    return pick;
}

PickList BonusMonthPickList(const std::wstring& incomeMonth) {
    PickList pick;
    const std::wstring month = GetSDYFMonth(incomeMonth);
    for (int m = 1; m <= 12; ++m) {
        const std::wstring text = (m < 10 ? L"0" : L"") + std::to_wstring(m);
        // Income month "03" gives index 2; a month that matches none of the twelve leaves -1.
        if (text == month) pick.index = m - 1;
        pick.items.push_back(text);
    }
    return pick;
}

PickList DonationRatioPickList(ICodeList& list, const std::wstring& code) {
    PickList pick;
    const std::wstring text = BstrText([&](BSTR* out) { return list.GetListText(out); });
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        const std::size_t end = text.find(L"\r\n", start);
        // Blank lines stay as items, because IndexOfCode's position is used directly as an index
        // into them.
        pick.items.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) break;
        start = end + 2;
    }
    const int index = list.IndexOfCode(code.c_str());
    pick.index = index >= 0 && index < static_cast<int>(pick.items.size()) ? index : -1;
    return pick;
}

void FillPickList(TXPTillerComboBox& combo, const PickList& list) {
    combo.ClearItems();
    // The items go in first, since the index refers to them.
    combo.SetItems(list.items);
    combo.SetItemIndex(list.index);
}
