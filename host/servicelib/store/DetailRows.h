#pragma once
// One month's row of an annual record, with its five sub-records, and the
// record's list of rows.
//
// A row keeps beside its fields (MXSDYF income month, SDXM row code, DYTS days
// of the month) its settlement formula, whether its tax-burden method is fixed,
// the key of the record it belongs to (its row id names both) and the two
// insurance summaries the pre-tax deductions sheet attaches. Assign of one row
// of the stand-in to another copies all of that into the row's own
// sub-records, with copies of the summaries, so a work copy is independent
// and a sub-record once handed out stays the row's.
//
// A total row (a row without a row code) that a list of rows holds carries
// the sums of the amounts the stand-in derives on the list's other rows
// (ComputeTotalRow): they are made again whenever one of its sub-records is
// handed out, so they follow every edit accepted into those rows.
#include <memory>
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "host/servicelib/data/BusinessObject.h"
#include "host/servicelib/data/ItemList.h"
#include "host/servicelib/store/SubRecords.h"

namespace standin {

class DetailRows;

class DetailRow final : public FieldRecord<IKESTRALOTaxDetailItem, IFieldRecord, IBusinessObject> {
public:
    DetailRow();

    // A change of MXSDYF to a month also sets DYTS to the month's days.
    HRESULT __stdcall SetValueByName(const wchar_t* name, const VARIANT* value) override;

    HRESULT __stdcall GetRowIncomeMonth(BSTR* month) override;
    HRESULT __stdcall GetRowCode(BSTR* code) override;
    CY __stdcall GetRowAmount() override;
    HRESULT __stdcall GetGZTSInfo(IGZTSInfo** info) override;
    HRESULT __stdcall GetSDQRSInfo(ISDQRSInfo** info) override;
    HRESULT __stdcall GetMSSDInfo(IMSSDInfo** info) override;
    HRESULT __stdcall GetSQKCItemInfo(ISQKCItemInfo** info) override;
    HRESULT __stdcall GetGRSDInfo(IGRSDInfo** info) override;
    HRESULT __stdcall SetBonusMonth(const wchar_t* month) override;
    int __stdcall ApplyFormula(IUnknown* reserved, IKESTRALOTaxDetailItem* linkedRow) override;
    int __stdcall GetFormula() override;
    HRESULT __stdcall SetFormula(int formula) override;
    int __stdcall GetMonthDays() override;
    HRESULT __stdcall GetSYJKBXSummary(ISYJKBXSummaryItem** summary) override;
    HRESULT __stdcall SetSYJKBXSummary(ISYJKBXSummaryItem* summary) override;
    HRESULT __stdcall GetSYYLBXSummary(ISYYLBXSummaryItem** summary) override;
    HRESULT __stdcall SetSYYLBXSummary(ISYYLBXSummaryItem* summary) override;
    BOOL __stdcall IsTaxBurdenFixed() override;
    HRESULT __stdcall GetRowId(BSTR* id) override;

    // For the stand-in itself.
    std::wstring IncomeMonth() const { return fields_.Text(L"MXSDYF"); }
    std::wstring RowCode() const { return fields_.Text(L"SDXM"); }
    // Sets MXSDYF and, for a month, DYTS.
    void SetIncomeMonth(const std::wstring& month);
    void SetRowCode(const std::wstring& code) { fields_.SetText(L"SDXM", code); }
    int Formula() const { return formula_; }
    void SetFormulaCode(int formula) { formula_ = formula; }
    void SetTaxBurdenFixed(bool fixed) { taxBurdenFixed_ = fixed; }
    void SetRecordKey(const std::wstring& key) { recordKey_ = key; }
    Fields& WorkPeriod() { return gzts_->Data(); }
    Fields& Wages() { return sdqrs_->Data(); }
    Fields& Exempt() { return mssd_->Data(); }
    Fields& Deductions() { return sqkc_->Data(); }
    Fields& Settlement() { return grsd_->Data(); }
    const Fields& WorkPeriod() const { return gzts_->Data(); }
    const Fields& Wages() const { return sdqrs_->Data(); }
    const Fields& Exempt() const { return mssd_->Data(); }
    const Fields& Deductions() const { return sqkc_->Data(); }
    const Fields& Settlement() const { return grsd_->Data(); }
    // The insurance summaries attached to the row; nothing for none.
    ISYJKBXSummaryItem* HealthSummaryItem() const { return health_.Get(); }
    ISYYLBXSummaryItem* PensionSummaryItem() const { return pension_.Get(); }
    // A new row of this class holding a copy of everything this one holds.
    ComPtr<DetailRow> Copy() const;
    // Takes over everything `source` holds, as Assign does.
    void ReplaceWith(const DetailRow& source) {
        if (&source != this) CopyFrom(source);
    }
    // The list that took this row in last; its sums are the row's while the
    // row has no row code and the list still holds it.
    void SetHoldingList(std::weak_ptr<const DetailRows* const> list) { holder_ = std::move(list); }

protected:
    void CopyFrom(const FieldHolder& source) override;

private:
    // A total row's sums, made again before a sub-record is handed out.
    void RefreshTotals();
    template <class Part>
    Part* Summed(const ComPtr<Part>& part) {
        RefreshTotals();
        return part.Get();
    }

    ComPtr<GZTSInfo> gzts_;
    ComPtr<SDQRSInfo> sdqrs_;
    ComPtr<MSSDInfo> mssd_;
    ComPtr<SQKCItemInfo> sqkc_;
    ComPtr<GRSDInfo> grsd_;
    int formula_ = 0;
    bool taxBurdenFixed_ = false;
    std::wstring recordKey_;
    ComPtr<ISYJKBXSummaryItem> health_;
    ComPtr<ISYYLBXSummaryItem> pension_;
    std::weak_ptr<const DetailRows* const> holder_;
};

// The income month and row code of any row, ours or the module's.
struct RowIdentity {
    std::wstring month;
    std::wstring code;
};
RowIdentity IdentityOf(IKESTRALOTaxDetailItem* row);

class DetailRows final : public ItemList<IKESTRALOTaxDetailItems, IKESTRALOTaxDetailItem> {
public:
    // A row of the stand-in taken in learns of the list, for the sums a total
    // row carries.
    HRESULT __stdcall AddItem(IBusinessObject* item) override;
    HRESULT __stdcall FindDetailItem(const wchar_t* incomeMonth, const wchar_t* rowCode,
                                     IKESTRALOTaxDetailItem** row) override;

    // The first row of that month and code, nothing when none.
    IKESTRALOTaxDetailItem* Find(const std::wstring& month, const std::wstring& code) const;
    bool Holds(const DetailRow& row) const;

private:
    // What the rows taken in keep of the list: gone with the list, so a row
    // that outlives it reads no list.
    std::shared_ptr<const DetailRows* const> self_ = std::make_shared<const DetailRows* const>(this);
};

}  // namespace standin
