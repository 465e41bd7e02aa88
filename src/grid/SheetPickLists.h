#pragma once
// The settlement sheet's pick lists: what each offers and which item it
// starts on, worked out without a window, and the combo box filled from it.
#include <string>
#include <vector>

#include "contracts/CodeLists.h"

class TXPTillerComboBox;

struct PickList {
    std::vector<std::wstring> items;
    // The item chosen at the start; -1 for none.
    int index = -1;
};

// Methods 1 and 2, on a normal wage row 3 and 4 too; the row's own method
// (`method`, a code of the list) is chosen, matched by code, else the first.
PickList TaxBurdenPickList(ITaxBurdenList& list, bool normalRow, int method);
// "01" to "12", the income month's own chosen (GetSDYFMonth).
PickList BonusMonthPickList(const std::wstring& incomeMonth);
// The list's names in its order, the one of `code` chosen.
PickList DonationRatioPickList(ICodeList& list, const std::wstring& code);

// Replaces the combo box's items and chooses as the list says.
void FillPickList(TXPTillerComboBox& combo, const PickList& list);
