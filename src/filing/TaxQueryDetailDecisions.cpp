#include "filing/TaxQueryDetailDecisions.h"

#include "entry/HostCalls.h"
#include "filing/HostTexts.h"

void TaxQueryDetailDecisions::SetBatch(ComPtr<ITaxPayG3PCItem> batch) {
    batch_ = std::move(batch);
    items_ = {};
    rows_.clear();
    header_ = {};
}

TaxQueryDetailHeader TaxQueryDetailDecisions::LoadHeader() {
    header_ = {};
    if (!batch_) return header_;
    ITaxPayG3PCItem& batch = *batch_.Get();
    ComPtr<ITaxPayG3XYItem> agreement;
    if (batch.GetAgreement(agreement.Put()) == S_OK && agreement) {
        header_.account = ReadText(*agreement.Get(), &ITaxPayG3XYItem::GetAccountName);
        header_.bank = ReadText(*agreement.Get(), &ITaxPayG3XYItem::GetBank);
    }
    BatchReportNames reports;
    reports.Read();
    header_.month = BatchMonthText(batch);
    header_.report = reports.NameOf(batch);
    header_.date = DayText(batch.GetPaymentDate());
    header_.state = BatchStateText(batch);
    header_.paid = MoneyText(batch.GetAmountPaid());
    return header_;
}

void TaxQueryDetailDecisions::LoadItems() {
    rows_.clear();
    items_ = {};
    if (!batch_) return;
    CheckHost(batch_->GetZSPMItems(items_.Put()), L"GetZSPMItems");
    rows_ = PaymentRows(items_.Get());
}

std::wstring TaxQueryDetailDecisions::CellText(IUnknown* row, const std::wstring& key) const {
    const ComPtr<ITaxPayG3ZSPMItem> item = ComPtr<IUnknown>(row).As<ITaxPayG3ZSPMItem>();
    if (!item) return {};
    ITaxPayG3ZSPMItem& i = *item.Get();
    if (key == kItemKey) return ReadText(i, &ITaxPayG3ZSPMItem::GetItemName);
    if (key == kRateKey) return MoneyText(i.GetRate()) + L"%";
    if (key == kPeriodStartKey) return DayText(i.GetPeriodStart());
    if (key == kPeriodEndKey) return DayText(i.GetPeriodEnd());
    if (key == kToPayKey) return MoneyText(i.GetAmountToPay());
    if (key == kPaidKey) return MoneyText(i.GetAmountPaid());
    if (key == kDeadlineKey) return DayText(i.GetDeadline());
    return {};
}

bool TaxQueryDetailDecisions::FooterValue(SummaryKind kind, const std::wstring& key, VariantHolder& value) const {
    return PaymentFooterValue(kind, key, rows_, value);
}

std::wstring TaxQueryDetailDecisions::ExportTitle() const {
    return header_.month + L"[" + header_.report + L"]缴款明细";
}

void TaxQueryDetailDecisions::Export(HWND owner) const {
    ExportPaymentItems(ExportTitle(), L"LSCX_MX", items_.Get(), owner);
}
