#pragma once
// The records of the payments: collection items, three-party agreements and
// payment batches, each over its contract's field table, with their lists.
#include <string>

#include "contracts/ComPtr.h"
#include "contracts/TaxPayment.h"
#include "host/servicelib/data/BusinessObject.h"
#include "host/servicelib/data/ItemList.h"

namespace standin {

class CollectionItem final : public BusinessObject<ITaxPayG3ZSPMItem, IBusinessObject> {
public:
    CollectionItem() : BusinessObjectOf(kZSPMItemFields) {}

    HRESULT __stdcall GetItemName(BSTR* name) override;
    CY __stdcall GetRate() override;
    DATE __stdcall GetPeriodStart() override;
    DATE __stdcall GetPeriodEnd() override;
    CY __stdcall GetAmountToPay() override;
    DATE __stdcall GetDeadline() override;
    CY __stdcall GetAmountPaid() override;

    ComPtr<CollectionItem> Copy() const;
};

class CollectionItems final : public ItemList<ITaxPayG3ZSPMItems, ITaxPayG3ZSPMItem> {};

class Agreement final : public BusinessObject<ITaxPayG3XYItem, IBusinessObject> {
public:
    Agreement() : BusinessObjectOf(kAgreementFields) {}

    BOOL __stdcall IsValid() override;
    HRESULT __stdcall GetAgreementNo(BSTR* number) override;
    HRESULT __stdcall GetBank(BSTR* bank) override;
    HRESULT __stdcall GetAccountName(BSTR* name) override;
    HRESULT __stdcall GetAccount(BSTR* account) override;
    HRESULT __stdcall GetMatchKey(BSTR* key) override;

    std::wstring Number() const { return fields_.Text(L"SFXYH"); }
    bool Valid() const { return fields_.Integer(L"YXBZ") != 0; }
    ComPtr<Agreement> Copy() const;
};

class AgreementList final : public ItemList<ITaxPayG3XYItems, ITaxPayG3XYItem> {};

// "缴款成功" and so on; empty for a state no batch has.
std::wstring PaymentStateText(int state);

// A batch: its fields, its collection items, the agreement it was paid under
// and whether the bureau has settled it. Its key names it in the sample.
class PaymentBatch final : public BusinessObject<ITaxPayG3PCItem, IBusinessObject> {
public:
    PaymentBatch();

    HRESULT __stdcall GetIncomeMonth(BSTR* period) override;
    HRESULT __stdcall GetReportKey(BSTR* key) override;
    CY __stdcall GetAmountToPay() override;
    DATE __stdcall GetDeadline() override;
    HRESULT __stdcall GetZSPMItems(ITaxPayG3ZSPMItems** items) override;
    CY __stdcall GetDeductAmount() override;
    CY __stdcall GetAmountPaid() override;
    CY __stdcall GetFeedbackAmount() override;
    BOOL __stdcall IsSettled() override;
    DATE __stdcall GetPaymentDate() override;
    int __stdcall GetPaymentState() override;
    HRESULT __stdcall GetPaymentStateText(int state, BSTR* text) override;
    HRESULT __stdcall GetAgreement(ITaxPayG3XYItem** agreement) override;

    const std::wstring& Key() const { return key_; }
    void SetKey(std::wstring key) { key_ = std::move(key); }
    std::wstring Period() const { return fields_.Text(L"SDYF"); }
    std::wstring ReportKey() const { return fields_.Text(L"BBKEY"); }
    int State() const { return fields_.Integer(L"JKZT"); }
    bool Settled() const { return settled_; }
    void SetSettled(bool settled) { settled_ = settled; }
    CollectionItems& Items() { return *items_.Get(); }
    const CollectionItems& Items() const { return *items_.Get(); }
    // Nothing when paid under no agreement yet.
    const Agreement* AgreementUsed() const { return agreement_.Get(); }
    void SetAgreement(const Agreement* agreement);

    ComPtr<PaymentBatch> Copy() const;

protected:
    void CopyFrom(const FieldHolder& source) override;

private:
    std::wstring key_;
    bool settled_ = false;
    ComPtr<CollectionItems> items_;
    ComPtr<Agreement> agreement_;
};

class BatchList final : public ItemList<ITaxPayG3PCItems, ITaxPayG3PCItem> {};

}  // namespace standin
