/*
 * Gathers the host's interfaces into one SheetServices value and reads from such a value the row
 * and tax-burden codes. FromHost fills it from the host's accessors, while Load takes whichever
 * value it is given, so it tests each code list before use.
 */
#include "grid/SheetServices.h"

#include "frame/ServiceAccess.h"
#include "platform/BstrText.h"

SheetServices SheetServices::FromHost() {
    SheetServices services;
    services.taxManager = KESTRALOTaxMgr();
    services.rowCodes = ItemCodeDict().As<IItemCodeList>();
    services.taxBurdens = TaxBurdenDict().As<ITaxBurdenList>();
    services.donationRatios = DonationRatioDict();
    services.ui = UIService();
    services.currentPeriod = CurrentPeriod();
    return services;
}

void SheetServices::ShowMessage(const std::wstring& text) const {
    if (ui && !text.empty()) ui->ShowMsg(text.c_str(), 0);
}

std::wstring SheetServices::CurrentPeriodText() const {
    // Without a period service the text is empty, the same answer a caller gets when the service
    // returns no text.
    if (!currentPeriod) return {};
    return BstrText([&](BSTR* out) { return currentPeriod->GetCurrentPeriod(out); });
}

SheetCodes SheetCodes::Load(const SheetServices& services) {
    SheetCodes codes;
    // The two lists are tested apart: without this one the four row texts stay empty, yet the
    // burden codes below are still read.
    if (IItemCodeList* rows = services.rowCodes.Get()) {
        codes.normalRow = BstrText([&](BSTR* out) { return rows->GetNormalWageRowCode(out); });
        codes.normalRowName = BstrText([&](BSTR* out) { return rows->GetNormalWageRowName(out); });
        codes.bonusRow = BstrText([&](BSTR* out) { return rows->GetAnnualBonusRowCode(out); });
        codes.bonusRowName = BstrText([&](BSTR* out) { return rows->GetAnnualBonusRowName(out); });
    }
    if (ITaxBurdenList* burdens = services.taxBurdens.Get()) {
        codes.amountBurden = BstrText([&](BSTR* out) { return burdens->GetAmountBurdenCode(out); });
        codes.ratioBurden = BstrText([&](BSTR* out) { return burdens->GetRatioBurdenCode(out); });
    }
    return codes;
}
