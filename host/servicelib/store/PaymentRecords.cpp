#include "host/servicelib/store/PaymentRecords.h"

#include "contracts/Declaration.h"

namespace standin {
namespace {

constexpr wchar_t kItem[] = L"ITaxPayG3ZSPMItem";
constexpr wchar_t kAgreement[] = L"ITaxPayG3XYItem";
constexpr wchar_t kBatch[] = L"ITaxPayG3PCItem";

}  // namespace

HRESULT __stdcall CollectionItem::GetItemName(BSTR* name) {
    return AnswerText(kItem, L"GetItemName", name, [&] { return fields_.Text(L"ZSPM"); });
}
CY __stdcall CollectionItem::GetRate() {
    return AnswerValue(kItem, L"GetRate", CY{}, [&] { return fields_.Money(L"SL"); });
}
DATE __stdcall CollectionItem::GetPeriodStart() {
    return AnswerValue<DATE>(kItem, L"GetPeriodStart", 0, [&] { return fields_.Date(L"SKSSQ_Q"); });
}
DATE __stdcall CollectionItem::GetPeriodEnd() {
    return AnswerValue<DATE>(kItem, L"GetPeriodEnd", 0, [&] { return fields_.Date(L"SKSSQ_Z"); });
}
CY __stdcall CollectionItem::GetAmountToPay() {
    return AnswerValue(kItem, L"GetAmountToPay", CY{}, [&] { return fields_.Money(L"YBTSE"); });
}
DATE __stdcall CollectionItem::GetDeadline() {
    return AnswerValue<DATE>(kItem, L"GetDeadline", 0, [&] { return fields_.Date(L"JKQX"); });
}
CY __stdcall CollectionItem::GetAmountPaid() {
    return AnswerValue(kItem, L"GetAmountPaid", CY{}, [&] { return fields_.Money(L"SJSE"); });
}

ComPtr<CollectionItem> CollectionItem::Copy() const {
    auto copy = ComPtr<CollectionItem>::Attach(new CollectionItem);
    copy->Data().CopyFrom(fields_);
    return copy;
}

BOOL __stdcall Agreement::IsValid() {
    return AnswerValue<BOOL>(kAgreement, L"IsValid", FALSE, [&] { return Valid() ? TRUE : FALSE; });
}
HRESULT __stdcall Agreement::GetAgreementNo(BSTR* number) {
    return AnswerText(kAgreement, L"GetAgreementNo", number, [&] { return Number(); });
}
HRESULT __stdcall Agreement::GetBank(BSTR* bank) {
    return AnswerText(kAgreement, L"GetBank", bank, [&] { return fields_.Text(L"KHYH"); });
}
HRESULT __stdcall Agreement::GetAccountName(BSTR* name) {
    return AnswerText(kAgreement, L"GetAccountName", name, [&] { return fields_.Text(L"ZHMC"); });
}
HRESULT __stdcall Agreement::GetAccount(BSTR* account) {
    return AnswerText(kAgreement, L"GetAccount", account, [&] { return fields_.Text(L"JKZH"); });
}
HRESULT __stdcall Agreement::GetMatchKey(BSTR* key) {
    return AnswerText(kAgreement, L"GetMatchKey", key, [&] { return fields_.Text(L"PPM"); });
}

ComPtr<Agreement> Agreement::Copy() const {
    auto copy = ComPtr<Agreement>::Attach(new Agreement);
    copy->Data().CopyFrom(fields_);
    return copy;
}

std::wstring PaymentStateText(int state) {
    switch (state) {
    case kPaymentNone: return L"未缴款";
    case kPaymentDone: return L"缴款成功";
    case kPaymentFailed: return L"缴款失败";
    case kPaymentUnconfirmed: return L"已缴款未反馈";
    default: return L"";
    }
}

PaymentBatch::PaymentBatch()
    : BusinessObjectOf(kBatchFields), items_(ComPtr<CollectionItems>::Attach(new CollectionItems)) {}

HRESULT __stdcall PaymentBatch::GetIncomeMonth(BSTR* period) {
    return AnswerText(kBatch, L"GetIncomeMonth", period, [&] { return Period(); });
}
HRESULT __stdcall PaymentBatch::GetReportKey(BSTR* key) {
    return AnswerText(kBatch, L"GetReportKey", key, [&] { return ReportKey(); });
}
CY __stdcall PaymentBatch::GetAmountToPay() {
    return AnswerValue(kBatch, L"GetAmountToPay", CY{}, [&] { return fields_.Money(L"YBTSE"); });
}
DATE __stdcall PaymentBatch::GetDeadline() {
    return AnswerValue<DATE>(kBatch, L"GetDeadline", 0, [&] { return fields_.Date(L"JKQX"); });
}
HRESULT __stdcall PaymentBatch::GetZSPMItems(ITaxPayG3ZSPMItems** items) {
    ClearOut(items);
    if (!items) return E_POINTER;
    if (MadeToFail(kBatch, L"GetZSPMItems")) return E_FAIL;
    return PutInterface<ITaxPayG3ZSPMItems>(items, items_.Get());
}
CY __stdcall PaymentBatch::GetDeductAmount() {
    return AnswerValue(kBatch, L"GetDeductAmount", CY{}, [&] { return fields_.Money(L"KKJE"); });
}
CY __stdcall PaymentBatch::GetAmountPaid() {
    return AnswerValue(kBatch, L"GetAmountPaid", CY{}, [&] { return fields_.Money(L"SJSE"); });
}
CY __stdcall PaymentBatch::GetFeedbackAmount() {
    return AnswerValue(kBatch, L"GetFeedbackAmount", CY{}, [&] { return fields_.Money(L"FKJE"); });
}
BOOL __stdcall PaymentBatch::IsSettled() {
    return AnswerValue<BOOL>(kBatch, L"IsSettled", FALSE, [&] { return settled_ ? TRUE : FALSE; });
}
DATE __stdcall PaymentBatch::GetPaymentDate() {
    return AnswerValue<DATE>(kBatch, L"GetPaymentDate", 0, [&] { return fields_.Date(L"JKRQ"); });
}
int __stdcall PaymentBatch::GetPaymentState() {
    return AnswerValue(kBatch, L"GetPaymentState", 0, [&] { return State(); });
}
HRESULT __stdcall PaymentBatch::GetPaymentStateText(int state, BSTR* text) {
    return AnswerText(kBatch, L"GetPaymentStateText", text, [&] { return PaymentStateText(state); });
}
HRESULT __stdcall PaymentBatch::GetAgreement(ITaxPayG3XYItem** agreement) {
    ClearOut(agreement);
    if (!agreement) return E_POINTER;
    if (MadeToFail(kBatch, L"GetAgreement")) return E_FAIL;
    return PutInterface<ITaxPayG3XYItem>(agreement, agreement_.Get());
}

void PaymentBatch::SetAgreement(const Agreement* agreement) {
    agreement_ = agreement ? agreement->Copy() : ComPtr<Agreement>();
}

void PaymentBatch::CopyFrom(const FieldHolder& source) {
    FieldHolder::CopyFrom(source);
    const auto& other = static_cast<const PaymentBatch&>(source);
    key_ = other.key_;
    settled_ = other.settled_;
    items_ = ComPtr<CollectionItems>::Attach(new CollectionItems);
    for (const ComPtr<ITaxPayG3ZSPMItem>& item : other.items_->Items())
        if (auto* own = StandInObjectOf<CollectionItem>(item.Get())) items_->Add(own->Copy().Get());
    SetAgreement(other.agreement_.Get());
}

ComPtr<PaymentBatch> PaymentBatch::Copy() const {
    auto copy = ComPtr<PaymentBatch>::Attach(new PaymentBatch);
    copy->CopyFrom(*this);
    return copy;
}

}  // namespace standin
