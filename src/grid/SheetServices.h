#pragma once
// What the monthly sheets and their cell editors ask of the host, handed to
// them whole, so that a test can hand its own: the annual tax manager, the
// code lists of row codes, tax-burden methods and donation ratios, the
// message service and the current period.
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/CodeLists.h"
#include "contracts/ComPtr.h"
#include "contracts/HostServices.h"

struct SheetServices {
    ComPtr<IKESTRALOTaxManager> taxManager;
    ComPtr<IItemCodeList> rowCodes;
    ComPtr<ITaxBurdenList> taxBurdens;
    ComPtr<ICodeList> donationRatios;
    ComPtr<IUIService> ui;
    ComPtr<ICurrentPeriod> currentPeriod;

    // The host's, through the module's cached accessors; raises a ModuleError
    // when the code dictionary or the message service can't be had.
    static SheetServices FromHost();

    // A plain message (ShowMsg(text, 0)); nothing for an empty text.
    void ShowMessage(const std::wstring& text) const;
    // "yyyymm"; empty when the service can't tell.
    std::wstring CurrentPeriodText() const;
};

// The codes and names the sheets compare rows with, read once.
struct SheetCodes {
    std::wstring normalRow;
    std::wstring normalRowName;
    std::wstring bonusRow;
    std::wstring bonusRowName;
    // Tax-burden methods whose employer share is an amount, or a ratio.
    std::wstring amountBurden;
    std::wstring ratioBurden;

    static SheetCodes Load(const SheetServices& services);
};
