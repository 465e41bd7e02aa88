#include "host/servicelib/managers/InsuranceManagers.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/Operation.h"
#include "host/servicelib/managers/InsuranceRecords.h"
#include "host/servicelib/managers/InsuranceValidation.h"
#include "host/servicelib/store/Insurance.h"

namespace standin {
namespace {

// Why an operation failed: its last result.
struct Refusal {
    std::wstring text;
};

std::wstring ValidMonth(const wchar_t* month) {
    const std::wstring text = Wide(month);
    int year = 0, number = 0;
    if (!values::ParsePeriod(text, year, number)) throw Refusal{L"所得月份“" + text + L"”无效，应为六位年月（yyyymm）"};
    return text;
}

InsuranceBook& Book() { return CurrentStore().Get<InsuranceBook>(); }

template <class Kind>
class InsuranceManager final : public ComObject<typename Kind::Manager> {
    using SummaryObject = typename Kind::SummaryObject;
    using ListObject = typename Kind::ListObject;
    using DetailObject = typename Kind::DetailObject;

public:
    HRESULT __stdcall NewInsuranceSummary(const wchar_t* recordKey, INsrItem* person, const wchar_t* incomeMonth,
                                          const wchar_t* kindCode, typename Kind::Summary** summary) override {
        ClearOut(summary);
        if (!summary) return E_POINTER;
        return Run<HRESULT>(L"NewInsuranceSummary", E_FAIL, [&] {
            std::wstring personKey;
            if (person) {
                BSTR key = nullptr;
                if (FAILED(person->GetNsrKey(&key))) throw Refusal{L"读取纳税人标识失败"};
                personKey.assign(key ? key : L"", key ? SysStringLen(key) : 0);
                SysFreeString(key);
            }
            auto made = ComPtr<SummaryObject>::Attach(new SummaryObject);
            made->Made(Wide(recordKey), person, personKey, Wide(incomeMonth), Wide(kindCode));
            Record(L"NewInsuranceSummary\t" + Wide(recordKey) + L"\t" + personKey + L"\t" + Wide(incomeMonth) + L"\t" +
                   Wide(kindCode));
            *summary = made.Detach();
            return S_OK;
        });
    }

    int __stdcall LoadInsuranceSummary(const wchar_t* incomeMonth, typename Kind::Summary* summary, int) override {
        return Run<int>(L"LoadInsuranceSummary", -1, [&] {
            SummaryObject& own = Own(summary);
            const std::wstring month = ValidMonth(incomeMonth);
            const std::wstring person = own.Data().Text(L"NSRKEY");
            const InsuranceBook::Details* saved =
                person.empty() ? nullptr : Book().Find(Kind::kKind, InsuranceSource::Saved, person, month);
            if (saved) own.Fill(*saved, month);
            Record(L"LoadInsuranceSummary\t" + month + L"\t" + person + L"\t" + Count(saved));
            return 0;
        });
    }

    HRESULT __stdcall NewInsuranceDetailList(typename Kind::List** details) override {
        return HandNew<ListObject>(L"NewInsuranceDetailList", details);
    }

    int __stdcall FetchOtherSourceDetails(const wchar_t* rowId, const wchar_t* incomeMonth,
                                          typename Kind::List** details, const wchar_t* nsrKey, int) override {
        return Run<int>(L"FetchOtherSourceDetails", -1, [&] {
            if (!details) throw Refusal{L"没有接收明细的列表"};
            const std::wstring month = ValidMonth(incomeMonth);
            const std::wstring person = Wide(nsrKey);
            const InsuranceBook::Details* found =
                person.empty() ? nullptr : Book().Find(Kind::kKind, InsuranceSource::Other, person, month);
            const std::vector<ComPtr<DetailObject>> made =
                found ? MadeDetails<DetailObject>(*found, nullptr, month) : std::vector<ComPtr<DetailObject>>{};
            ListObject* list = InOutList<ListObject>(details);
            if (!list) throw Refusal{std::wstring(L"接收明细的列表不是") + Kind::kCaption + L"明细列表"};
            for (const auto& detail : made) list->Add(detail.Get());
            Record(L"FetchOtherSourceDetails\t" + Wide(rowId) + L"\t" + month + L"\t" + person + L"\t" + Count(found));
            return 0;
        });
    }

    HRESULT __stdcall NewInsuranceDetail(typename Kind::Detail** detail) override {
        return HandNew<DetailObject>(L"NewInsuranceDetail", detail);
    }

    int __stdcall ValidateInsuranceSummary(typename Kind::Summary* summary, BSTR* fieldKey, BSTR* message,
                                           BSTR* further) override {
        ClearOut(fieldKey);
        ClearOut(message);
        ClearOut(further);
        const wchar_t* method = L"ValidateInsuranceSummary";
        ValidationAnswer answer{kValidateRefused, L"", L"", L""};
        if (MadeToFail(Kind::kManagerName, method)) {
            answer.message = MadeFailureText(method);
        } else {
            answer = Guarded<ValidationAnswer>({kValidateRefused, L"", std::wstring(method) + L"执行出错", L""}, [&] {
                try {
                    SummaryObject& own = Own(summary);
                    ValidationAnswer found =
                        ValidateInsuranceDetails(Kind::kKind, own.DetailFields(), own.Data().Text(L"SDYF"),
                                                 own.RowAmount(), own.MonthValue());
                    Record(std::wstring(method) + L"\t" + std::to_wstring(found.answer) + L"\t" + found.key + L"\t" +
                           found.message);
                    return found;
                } catch (const Refusal& refusal) {
                    return ValidationAnswer{kValidateRefused, L"", refusal.text, L""};
                }
            });
        }
        Guarded([&] {
            result_.Message(answer.message);
            if (fieldKey) PutText(fieldKey, answer.key);
            if (message) PutText(message, answer.message);
            if (further) PutText(further, answer.further);
        });
        return answer.answer;
    }

    HRESULT __stdcall GetLastResult(IOperationResult** result) override {
        return result_.Answer(Kind::kManagerName, result);
    }

private:
    // One operation: the failure a test asked for, its last result, and no
    // exception out.
    template <class R, class Work>
    R Run(const wchar_t* method, R failure, Work work) {
        if (MadeToFail(Kind::kManagerName, method)) {
            Guarded([&] { result_.Message(MadeFailureText(method)); });
            return failure;
        }
        return Guarded<R>(failure, [&]() -> R {
            try {
                result_.Message(L"");
                return work();
            } catch (const Refusal& refusal) {
                result_.Message(refusal.text);
            } catch (const StoreUnavailable&) {
                result_.Message(StoreError());
            } catch (...) {
                result_.Message(std::wstring(method) + L"执行出错");
            }
            return failure;
        });
    }

    // A new empty object of the stand-in's, handed out.
    template <class Object, class I>
    HRESULT HandNew(const wchar_t* method, I** out) {
        ClearOut(out);
        if (!out) return E_POINTER;
        return Run<HRESULT>(method, E_FAIL, [&] {
            auto made = ComPtr<Object>::Attach(new Object);
            Record(method);
            *out = made.Detach();
            return S_OK;
        });
    }

    SummaryObject& Own(typename Kind::Summary* summary) {
        SummaryObject* own = StandInObjectOf<SummaryObject>(summary);
        if (!own) throw Refusal{std::wstring(L"没有") + Kind::kCaption + L"汇总"};
        return *own;
    }

    static std::wstring Count(const InsuranceBook::Details* details) {
        return std::to_wstring(details ? details->size() : 0);
    }

    static void Record(const std::wstring& call) {
        CallRecords().Add(std::wstring(Kind::kManagerName) + L"." + call);
    }

    LastResult result_;
};

template <class Kind, class I>
HRESULT Hand(LastResult& result, const wchar_t* method, I** manager) {
    ClearOut(manager);
    if (!manager) return E_POINTER;
    return Guarded<HRESULT>(E_FAIL, [&] {
        if (MadeToFail(L"IKESTRALOTaxManager", method)) {
            result.Message(MadeFailureText(method));
            return E_FAIL;
        }
        result.Message(L"");
        *manager = new InsuranceManager<Kind>;
        return S_OK;
    });
}

// Why the summary can't be kept (empty when it can); when it can and `keep`
// asks, its details become the saved ones of its person's month.
template <class Kind>
std::wstring CheckAndKeep(typename Kind::SummaryObject& summary, bool keep) {
    const std::wstring person = summary.Data().Text(L"NSRKEY");
    const std::wstring month = summary.Data().Text(L"SDYF");
    int year = 0, number = 0;
    if (person.empty()) return L"汇总没有纳税人";
    if (!values::ParsePeriod(month, year, number)) return L"汇总的所得月份“" + month + L"”无效";
    const std::vector<const Fields*> details = summary.DetailFields();
    if (static_cast<int>(details.size()) > kInsuranceDetailLimit)
        return L"明细超过" + std::to_wstring(kInsuranceDetailLimit) + L"条";
    if (!keep) return {};
    InsuranceBook::Details kept;
    std::wstring policies;
    for (const Fields* fields : details) {
        kept.push_back(*fields);
        policies += (policies.empty() ? L"" : L",") + fields->Text(Kind::kDetailKey) + L":" +
                    values::MoneyFixed(fields->Money(L"BQKCJE"), 2);
    }
    Book().Keep(Kind::kKind, person, month, std::move(kept));
    CallRecords().Add(std::wstring(L"KeepInsuranceDetails\t") + Kind::kManagerName + L"\t" + person + L"\t" + month +
                      L"\t" + policies);
    return {};
}

bool CheckOrKeep(IUnknown* summary, std::wstring& error, bool keep) {
    error.clear();
    try {
        if (HealthSummary* health = StandInObjectOf<HealthSummary>(summary))
            error = CheckAndKeep<HealthInsurance>(*health, keep);
        else if (PensionSummary* pension = StandInObjectOf<PensionSummary>(summary))
            error = CheckAndKeep<PensionInsurance>(*pension, keep);
        else
            error = L"不是示例服务的保险汇总";
    } catch (const StoreUnavailable&) {
        error = StoreError();
    } catch (...) {
        error = L"保存保险汇总出错";
    }
    return error.empty();
}

}  // namespace

IWJRSYJKBXManager* NewSYJKBXManager() { return new InsuranceManager<HealthInsurance>; }
IWJRSYYLBXManager* NewSYYLBXManager() { return new InsuranceManager<PensionInsurance>; }

HRESULT HandSYJKBXManager(LastResult& result, IWJRSYJKBXManager** manager) {
    return Hand<HealthInsurance>(result, L"GetSYJKBXManager", manager);
}

HRESULT HandSYYLBXManager(LastResult& result, IWJRSYYLBXManager** manager) {
    return Hand<PensionInsurance>(result, L"GetSYYLBXManager", manager);
}

bool CanKeepInsuranceSummary(IUnknown* summary, std::wstring& error) { return CheckOrKeep(summary, error, false); }

bool KeepInsuranceSummary(IUnknown* summary, std::wstring& error) { return CheckOrKeep(summary, error, true); }

}  // namespace standin
