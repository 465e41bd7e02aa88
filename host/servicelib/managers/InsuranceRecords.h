#pragma once
// The insurance records of the stand-in: the details of both kinds, their
// lists, and the summaries of one month that hold them. A summary owns its
// list; Assign copies the details, so a dialog's working summary is
// independent of the row's.
#include <oaidl.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "contracts/Insurance.h"
#include "host/servicelib/data/BusinessObject.h"
#include "host/servicelib/data/ItemList.h"
#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/Insurance.h"

namespace standin {

// What a summary keeps besides its details, as fields; HJ is the total of the
// details' BQKCJE as RecalcTotal last made it.
inline constexpr FieldInfo kInsuranceSummaryFields[] = {
    {L"RECORDKEY", L"记录标识", FieldType::Text}, {L"NSRKEY", L"纳税人标识", FieldType::Text},
    {L"SDYF", L"所得月份", FieldType::Text},      {L"SBLB", L"申报种类", FieldType::Text},
    {L"SDXM", L"所得项目", FieldType::Text},      {L"HJ", L"本期扣除金额合计", FieldType::Currency},
};

// The typed getters and setters of a detail's interface over its fields; a
// test makes each fail by "<Interface>.<Method>". Both kinds share these.
// Like many a host's objects, a detail also answers ISupportErrorInfo, and
// that interface comes first: its identity (what IUnknown answers) is not
// its detail interface's pointer, so only a caller that compares identities,
// as COM asks, finds the detail it handed out.
template <class I>
class InsuranceDetailOf : public BusinessObjectOf<Interfaces<ISupportErrorInfo, I>, Interfaces<IBusinessObject>> {
    using Base = BusinessObjectOf<Interfaces<ISupportErrorInfo, I>, Interfaces<IBusinessObject>>;

public:
    HRESULT __stdcall InterfaceSupportsErrorInfo(REFIID) override { return S_FALSE; }
    HRESULT __stdcall SetNsrKey(const wchar_t* key) override { return PutField(L"SetNsrKey", L"NSRKEY", key); }
    HRESULT __stdcall SetIncomeMonth(const wchar_t* month) override {
        return PutField(L"SetIncomeMonth", L"SDYF", month);
    }
    HRESULT __stdcall SetKindCode(const wchar_t* code) override { return PutField(L"SetKindCode", L"SBLB", code); }
    HRESULT __stdcall SetRowCode(const wchar_t* code) override { return PutField(L"SetRowCode", L"SDXM", code); }
    CY __stdcall GetNDBF() override { return MoneyField(L"GetNDBF", L"NDBF"); }
    HRESULT __stdcall SetNDBF(CY amount) override { return PutMoney(L"SetNDBF", L"NDBF", amount); }
    CY __stdcall GetYDBF() override { return MoneyField(L"GetYDBF", L"YDBF"); }
    HRESULT __stdcall SetYDBF(CY amount) override { return PutMoney(L"SetYDBF", L"YDBF", amount); }
    CY __stdcall GetBQKCJE() override { return MoneyField(L"GetBQKCJE", L"BQKCJE"); }
    HRESULT __stdcall SetBQKCJE(CY amount) override { return PutMoney(L"SetBQKCJE", L"BQKCJE", amount); }

protected:
    template <unsigned N>
    InsuranceDetailOf(const FieldInfo (&table)[N], const wchar_t* interfaceName)
        : Base(table), interfaceName_(interfaceName) {}

    HRESULT PutField(const wchar_t* method, const wchar_t* key, const wchar_t* text) {
        if (MadeToFail(interfaceName_, method)) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            this->fields_.SetText(key, Wide(text));
            return S_OK;
        });
    }
    HRESULT ReadField(const wchar_t* method, const wchar_t* key, BSTR* out) {
        ClearOut(out);
        if (!out) return E_POINTER;
        if (MadeToFail(interfaceName_, method)) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] { return PutText(out, this->fields_.Text(key)); });
    }
    CY MoneyField(const wchar_t* method, const wchar_t* key) {
        if (MadeToFail(interfaceName_, method)) return CY{};
        return Guarded<CY>(CY{}, [&] { return this->fields_.Money(key); });
    }
    HRESULT PutMoney(const wchar_t* method, const wchar_t* key, CY amount) {
        if (MadeToFail(interfaceName_, method)) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            this->fields_.SetMoney(key, amount);
            return S_OK;
        });
    }
    DATE DateField(const wchar_t* method, const wchar_t* key) {
        if (MadeToFail(interfaceName_, method)) return 0;
        return Guarded<DATE>(0, [&] { return this->fields_.Date(key); });
    }
    HRESULT PutDate(const wchar_t* method, const wchar_t* key, DATE day) {
        if (MadeToFail(interfaceName_, method)) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            this->fields_.SetDate(key, day);
            return S_OK;
        });
    }

private:
    const wchar_t* interfaceName_;
};

class HealthDetail final : public InsuranceDetailOf<ISYJKBXDetailInfo> {
public:
    HealthDetail() : InsuranceDetailOf(kSYJKBXDetailFields, L"ISYJKBXDetailInfo") {}

    HRESULT __stdcall SetRecordKey(const wchar_t* key) override { return PutField(L"SetRecordKey", L"RECORDKEY", key); }
    HRESULT __stdcall SetDeductionPeriod(DATE start, DATE end) override {
        const HRESULT first = PutDate(L"SetDeductionPeriod", L"KCQJQ", start);
        return FAILED(first) ? first : PutDate(L"SetDeductionPeriod", L"KCQJZ", end);
    }
    HRESULT __stdcall GetSYSBM(BSTR* code) override { return ReadField(L"GetSYSBM", L"SYSBM", code); }
    HRESULT __stdcall SetSYSBM(const wchar_t* code) override { return PutField(L"SetSYSBM", L"SYSBM", code); }
    DATE __stdcall GetBDSXRQ() override { return DateField(L"GetBDSXRQ", L"BDSXRQ"); }
    HRESULT __stdcall SetBDSXRQ(DATE day) override { return PutDate(L"SetBDSXRQ", L"BDSXRQ", day); }
};

class PensionDetail final : public InsuranceDetailOf<ISYYLBXDetailInfo> {
public:
    PensionDetail() : InsuranceDetailOf(kSYYLBXDetailFields, L"ISYYLBXDetailInfo") {}

    HRESULT __stdcall GetSYYLZHBH(BSTR* number) override { return ReadField(L"GetSYYLZHBH", L"SYYLZHBH", number); }
    HRESULT __stdcall SetSYYLZHBH(const wchar_t* number) override {
        return PutField(L"SetSYYLZHBH", L"SYYLZHBH", number);
    }
    HRESULT __stdcall GetSBKCYF(BSTR* month) override { return ReadField(L"GetSBKCYF", L"SBKCYF", month); }
    HRESULT __stdcall SetSBKCYF(const wchar_t* month) override { return PutField(L"SetSBKCYF", L"SBKCYF", month); }
    HRESULT __stdcall GetBSJYM(BSTR* code) override { return ReadField(L"GetBSJYM", L"BSJYM", code); }
    HRESULT __stdcall SetBSJYM(const wchar_t* code) override { return PutField(L"SetBSJYM", L"BSJYM", code); }
};

class HealthDetails final : public ItemList<ISYJKBXDetailInfos, ISYJKBXDetailInfo> {};
class PensionDetails final : public ItemList<ISYYLBXDetailInfos, ISYYLBXDetailInfo> {};

class HealthSummary;
class PensionSummary;

// The types and names of one kind, for the templates below and the managers.
struct HealthInsurance {
    using Manager = IWJRSYJKBXManager;
    using Summary = ISYJKBXSummaryItem;
    using List = ISYJKBXDetailInfos;
    using Detail = ISYJKBXDetailInfo;
    using SummaryObject = HealthSummary;
    using ListObject = HealthDetails;
    using DetailObject = HealthDetail;
    static constexpr InsuranceKind kKind = InsuranceKind::Health;
    static constexpr const wchar_t* kManagerName = L"IWJRSYJKBXManager";
    static constexpr const wchar_t* kSummaryName = L"ISYJKBXSummaryItem";
    static constexpr const wchar_t* kCaption = L"商业健康保险";
    // The field that names one of its details.
    static constexpr const wchar_t* kDetailKey = L"SYSBM";
};

struct PensionInsurance {
    using Manager = IWJRSYYLBXManager;
    using Summary = ISYYLBXSummaryItem;
    using List = ISYYLBXDetailInfos;
    using Detail = ISYYLBXDetailInfo;
    using SummaryObject = PensionSummary;
    using ListObject = PensionDetails;
    using DetailObject = PensionDetail;
    static constexpr InsuranceKind kKind = InsuranceKind::Pension;
    static constexpr const wchar_t* kManagerName = L"IWJRSYYLBXManager";
    static constexpr const wchar_t* kSummaryName = L"ISYYLBXSummaryItem";
    static constexpr const wchar_t* kCaption = L"税延养老保险";
    static constexpr const wchar_t* kDetailKey = L"SYYLZHBH";
};

// The first and the last day of a month "yyyymm"; false for a text that is no
// month.
bool MonthBounds(const std::wstring& month, DATE& first, DATE& last);

// Stamps a detail's fields with what its summary (or, for another source's
// detail, nothing but its person) says of it: the record key, person, kind
// and row code where the detail has those fields, the income month, and the
// deduction period of that month.
void StampDetail(Fields& detail, const Fields* summary, const std::wstring& month);

// New detail objects of the stored fields, stamped.
template <class DetailObject>
std::vector<ComPtr<DetailObject>> MadeDetails(const InsuranceBook::Details& stored, const Fields* summary,
                                              const std::wstring& month) {
    std::vector<ComPtr<DetailObject>> made;
    for (const Fields& fields : stored) {
        auto detail = ComPtr<DetailObject>::Attach(new DetailObject);
        detail->Data().CopyFrom(fields);
        StampDetail(detail->Data(), summary, month);
        made.push_back(detail);
    }
    return made;
}

template <class Kind>
class InsuranceSummaryOf : public BusinessObject<typename Kind::Summary, IBusinessObject> {
    using Base = BusinessObject<typename Kind::Summary, IBusinessObject>;
    using DetailObject = typename Kind::DetailObject;
    using ListObject = typename Kind::ListObject;

public:
    InsuranceSummaryOf() : Base(kInsuranceSummaryFields), details_(ComPtr<ListObject>::Attach(new ListObject)) {}

    HRESULT __stdcall RecalcTotal() override {
        if (Fails(L"RecalcTotal")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            Recalc();
            return S_OK;
        });
    }
    CY __stdcall GetTotal() override {
        if (Fails(L"GetTotal")) return CY{};
        return Guarded<CY>(CY{}, [&] { return this->fields_.Money(L"HJ"); });
    }
    HRESULT __stdcall SetRowCode(const wchar_t* code) override {
        if (Fails(L"SetRowCode")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            this->fields_.SetText(L"SDXM", Wide(code));
            return S_OK;
        });
    }
    HRESULT __stdcall GetSummaryNsrItem(INsrItem** person) override {
        ClearOut(person);
        if (!person) return E_POINTER;
        if (Fails(L"GetSummaryNsrItem")) return E_FAIL;
        return PutInterface<INsrItem>(person, person_.Get());
    }
    HRESULT __stdcall GetSummaryIncomeMonth(BSTR* month) override {
        return Read(L"GetSummaryIncomeMonth", L"SDYF", month);
    }
    HRESULT __stdcall GetInsuranceDetails(typename Kind::List** details) override {
        ClearOut(details);
        if (!details) return E_POINTER;
        if (Fails(L"GetInsuranceDetails")) return E_FAIL;
        return PutInterface<typename Kind::List>(details, details_.Get());
    }
    // All of them or, when one is no detail of this kind, none.
    HRESULT __stdcall AddInsuranceDetails(typename Kind::List* details) override {
        if (!details) return E_POINTER;
        if (Fails(L"AddInsuranceDetails")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            std::vector<ComPtr<typename Kind::Detail>> taken;
            const LONG count = details->GetCount();
            for (LONG i = 0; i < count; ++i) {
                ComPtr<IBusinessObject> item;
                if (FAILED(details->GetItem(i, item.Put()))) return E_FAIL;
                ComPtr<typename Kind::Detail> detail = item.template As<typename Kind::Detail>();
                if (!detail) return E_NOINTERFACE;
                taken.push_back(detail);
            }
            for (const auto& detail : taken) details_->Add(detail.Get());
            return S_OK;
        });
    }
    HRESULT __stdcall SetRowAmount(CY amount) override {
        if (Fails(L"SetRowAmount")) return E_FAIL;
        rowAmount_ = amount;
        return S_OK;
    }
    HRESULT __stdcall GetSummaryRecordKey(BSTR* key) override {
        return Read(L"GetSummaryRecordKey", L"RECORDKEY", key);
    }
    HRESULT __stdcall GetSummaryKindCode(BSTR* code) override { return Read(L"GetSummaryKindCode", L"SBLB", code); }
    HRESULT __stdcall GetSummaryRowCode(BSTR* code) override { return Read(L"GetSummaryRowCode", L"SDXM", code); }

    // For the managers.
    void Made(const std::wstring& recordKey, INsrItem* person, const std::wstring& personKey,
              const std::wstring& month, const std::wstring& kindCode) {
        this->fields_.SetText(L"RECORDKEY", recordKey);
        this->fields_.SetText(L"NSRKEY", personKey);
        this->fields_.SetText(L"SDYF", month);
        this->fields_.SetText(L"SBLB", kindCode);
        person_ = ComPtr<INsrItem>(person);
    }
    // The details become new ones made from `stored`, stamped with this
    // summary; the month becomes `month`.
    void Fill(const InsuranceBook::Details& stored, const std::wstring& month) {
        const std::vector<ComPtr<DetailObject>> made = MadeDetails<DetailObject>(stored, &this->fields_, month);
        details_->Clear();
        for (const auto& detail : made) details_->Add(detail.Get());
        this->fields_.SetText(L"SDYF", month);
        Recalc();
    }
    // The fields of every detail; raises when one is not the stand-in's own.
    std::vector<const Fields*> DetailFields() const {
        std::vector<const Fields*> found;
        for (const auto& item : details_->Items()) {
            DetailObject* own = StandInObjectOf<DetailObject>(item.Get());
            if (!own) throw std::runtime_error("a detail of another library");
            found.push_back(&own->Data());
        }
        return found;
    }
    CY RowAmount() const { return rowAmount_; }
    CY MonthValue() const { return monthValue_; }

protected:
    bool Fails(const wchar_t* method) const { return MadeToFail(Kind::kSummaryName, method); }

    HRESULT Read(const wchar_t* method, const wchar_t* key, BSTR* out) {
        ClearOut(out);
        if (!out) return E_POINTER;
        if (Fails(method)) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] { return PutText(out, this->fields_.Text(key)); });
    }

    void CopyFrom(const FieldHolder& source) override {
        const auto& other = static_cast<const InsuranceSummaryOf&>(source);
        std::vector<ComPtr<DetailObject>> copies;
        for (const auto& item : other.details_->Items()) {
            auto copy = ComPtr<DetailObject>::Attach(new DetailObject);
            if (DetailObject* own = StandInObjectOf<DetailObject>(item.Get()))
                copy->Data().CopyFrom(own->Data());
            else
                copy->Assign(item.Get());
            copies.push_back(copy);
        }
        this->fields_.CopyFrom(other.fields_);
        person_ = other.person_;
        rowAmount_ = other.rowAmount_;
        monthValue_ = other.monthValue_;
        // The list object stays: a caller holding it sees the copied details.
        details_->Clear();
        for (const auto& copy : copies) details_->Add(copy.Get());
    }

    void Recalc() {
        CY total{};
        for (const Fields* fields : DetailFields()) total.int64 += fields->Money(L"BQKCJE").int64;
        this->fields_.SetMoney(L"HJ", total);
    }

    ComPtr<ListObject> details_;
    ComPtr<INsrItem> person_;
    CY rowAmount_{};
    CY monthValue_{};
};

class HealthSummary final : public InsuranceSummaryOf<HealthInsurance> {};

class PensionSummary final : public InsuranceSummaryOf<PensionInsurance> {
public:
    HRESULT __stdcall SetMonthValue(CY amount) override {
        if (Fails(L"SetMonthValue")) return E_FAIL;
        monthValue_ = amount;
        return S_OK;
    }
    HRESULT __stdcall NewInsuranceDetail(ISYYLBXDetailInfo** detail) override {
        ClearOut(detail);
        if (!detail) return E_POINTER;
        if (Fails(L"NewInsuranceDetail")) return E_FAIL;
        return Guarded<HRESULT>(E_OUTOFMEMORY, [&] {
            *detail = new PensionDetail;
            return S_OK;
        });
    }
};

}  // namespace standin
