#include "filing/PayTaxChooseDecisions.h"

#include "entry/HostCalls.h"
#include "filing/HostTexts.h"
#include "frame/ServiceAccess.h"
#include "grid/OperationResult.h"

PayTaxChooseDecisions::PayTaxChooseDecisions(ComPtr<ITaxPayG3XYItems> agreements, ComPtr<ITaxPayG3PCItems>& batches)
    : agreements_(std::move(agreements)), batches_(batches) {
    for (LONG i = 0, count = agreements_ ? agreements_->GetCount() : 0; i < count; ++i)
        rows_.push_back(ItemAs<ITaxPayG3XYItem>(*agreements_.Get(), i));
    if (const ComPtr<IKjywrInfo> agent = KjywrInfo()) agentKey_ = ReadText(*agent.Get(), &IKjywrInfo::GetMatchKey);
}

bool PayTaxChooseDecisions::IsAgentsOwn(ITaxPayG3XYItem& agreement) const {
    return ReadText(agreement, &ITaxPayG3XYItem::GetMatchKey) == agentKey_;
}

std::wstring PayTaxChooseDecisions::CellText(IUnknown* row, const std::wstring& key) {
    const ComPtr<ITaxPayG3XYItem> agreement = RowAs<ITaxPayG3XYItem>(row);
    if (!agreement) return {};
    ITaxPayG3XYItem& a = *agreement.Get();
    if (key == L"SFXYH") return ReadText(a, &ITaxPayG3XYItem::GetAgreementNo);
    if (key == L"KHYH") return ReadText(a, &ITaxPayG3XYItem::GetBank);
    if (key == L"ZHMC") return ReadText(a, &ITaxPayG3XYItem::GetAccountName);
    if (key == L"JKZH") return ReadText(a, &ITaxPayG3XYItem::GetAccount);
    return {};
}

std::wstring PayTaxChooseDecisions::AmountText() const {
    if (!batches_ || batches_->GetCount() == 0) return {};
    return MoneyText(ItemAs<ITaxPayG3PCItem>(*batches_.Get(), 0)->GetDeductAmount()) + L"元";
}

std::wstring PayTaxChooseDecisions::ConfirmRefusal(std::size_t ticked) {
    if (ticked >= 2) return L"一次缴款只能勾选一条三方协议。";
    if (ticked == 0) return L"请选择一条三方协议。";
    return {};
}

bool PayTaxChooseDecisions::Pay(ITaxPayG3XYItem* agreement) {
    ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager) return false;
    // The list the host leaves is the one the page fetches feedback for.
    const int answer = CallWithOwnList(batches_, [&](ITaxPayG3PCItems** batches) {
        return manager->PayTax(agreement, batches, HostErrorSink().Get());
    });
    if (answer != -1) return true;
    ComPtr<IOperationResult> result;
    manager->GetLastResult(result.Put());
    ShowOperationResult(L"缴款结果", result.Get(), L"关闭");
    return false;
}
