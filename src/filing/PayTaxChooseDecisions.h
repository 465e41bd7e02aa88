#pragma once
// What the agreement chooser decides, apart from its window: which agreement
// starts ticked, what each cell and the amount say, what "确认扣款" refuses,
// and the payment itself.
#include <windows.h>

#include <string>
#include <vector>

#include "contracts/ComPtr.h"
#include "contracts/TaxPayment.h"

class PayTaxChooseDecisions {
public:
    static constexpr wchar_t kTitle[] = L"请选择三方协议";

    // `batches`: the payment page's own list (the one batch to pay), which
    // the payment refills or replaces in place.
    PayTaxChooseDecisions(ComPtr<ITaxPayG3XYItems> agreements, ComPtr<ITaxPayG3PCItems>& batches);

    // The agreements in list order.
    const std::vector<ComPtr<ITaxPayG3XYItem>>& Rows() const { return rows_; }
    // Whether the agreement is the agent's own (its key is the agent's).
    bool IsAgentsOwn(ITaxPayG3XYItem& agreement) const;
    static std::wstring CellText(IUnknown* row, const std::wstring& key);
    // The first batch's deduction, "8420.00元"; empty without a batch.
    std::wstring AmountText() const;
    // What "确认扣款" says for so many ticked agreements; empty when it may pay.
    static std::wstring ConfirmRefusal(std::size_t ticked);
    // Pays the batches under the agreement; false (after the host's result
    // was shown) when the payment failed.
    bool Pay(ITaxPayG3XYItem* agreement);

private:
    ComPtr<ITaxPayG3XYItems> agreements_;
    ComPtr<ITaxPayG3PCItems>& batches_;
    std::vector<ComPtr<ITaxPayG3XYItem>> rows_;
    std::wstring agentKey_;
};
