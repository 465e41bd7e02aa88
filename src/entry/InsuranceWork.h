#pragma once
// What the two insurance detail dialogs and the pre-tax deductions sheet do
// with one month row's insurance details, for either kind: the commercial
// health insurance policies (HealthInsurance) and the tax-deferred pension
// deductions (PensionInsurance). A working summary is made for the row's
// month, filled in the dialogs' load order, changed, validated by the host
// and handed back into the row only on a save.
//
// Every host call that fails raises a ModuleError naming it; the screens'
// handlers catch and log it.
#include <windows.h>
#include <oleauto.h>

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/CodeLists.h"
#include "contracts/ComPtr.h"
#include "contracts/HostServices.h"
#include "contracts/Insurance.h"

struct HealthInsurance {
    using Manager = IWJRSYJKBXManager;
    using Summary = ISYJKBXSummaryItem;
    using Detail = ISYJKBXDetailInfo;
    using List = ISYJKBXDetailInfos;
    // The deductions sheet's column of the kind.
    static constexpr wchar_t kRowAmountKey[] = L"QTSYJKBX";
    static HRESULT GetManager(IKESTRALOTaxManager& taxManager, Manager** manager) {
        return taxManager.GetSYJKBXManager(manager);
    }
    static HRESULT GetRowSummary(IKESTRALOTaxDetailItem& row, Summary** summary) {
        return row.GetSYJKBXSummary(summary);
    }
    static HRESULT SetRowSummary(IKESTRALOTaxDetailItem& row, Summary* summary) {
        return row.SetSYJKBXSummary(summary);
    }
    static CY RowAmountOf(ISQKCItemInfo& deductions) { return deductions.GetQTSYJKBX(); }
};

struct PensionInsurance {
    using Manager = IWJRSYYLBXManager;
    using Summary = ISYYLBXSummaryItem;
    using Detail = ISYYLBXDetailInfo;
    using List = ISYYLBXDetailInfos;
    static constexpr wchar_t kRowAmountKey[] = L"QTSYYLBX";
    static HRESULT GetManager(IKESTRALOTaxManager& taxManager, Manager** manager) {
        return taxManager.GetSYYLBXManager(manager);
    }
    static HRESULT GetRowSummary(IKESTRALOTaxDetailItem& row, Summary** summary) {
        return row.GetSYYLBXSummary(summary);
    }
    static HRESULT SetRowSummary(IKESTRALOTaxDetailItem& row, Summary* summary) {
        return row.SetSYYLBXSummary(summary);
    }
    static CY RowAmountOf(ISQKCItemInfo& deductions) { return deductions.GetQTSYYLBX(); }
};

// The answer of the host's validation of a summary.
struct InsuranceVerdict {
    int answer = 0;  // kValidateRefused, kValidateWithMessage or another (accepted)
    std::wstring fieldKey;
    std::wstring message;

    bool Refused() const { return answer == kValidateRefused; }
};

// The person's texts a dialog's header shows.
struct PersonHeader {
    std::wstring workNo;
    std::wstring name;
    std::wstring certType;  // the name of the certificate type
    std::wstring certNo;
};
// Empty texts for no person; `certTypes` may be nothing (the code is shown).
PersonHeader PersonHeaderOf(INsrItem* person, ICodeList* certTypes);

// The row's amount of a deductions column (QTSYJKBX, QTSYYLBX); 0 without
// the sub-record.
CY RowDeduction(IKESTRALOTaxDetailItem& row, bool health);

template <class Kind>
class InsuranceWork {
public:
    using Manager = typename Kind::Manager;
    using Summary = typename Kind::Summary;
    using Detail = typename Kind::Detail;
    using List = typename Kind::List;

    InsuranceWork(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row,
                  ComPtr<Manager> manager);

    // A new empty summary of the record's month, with the row's code; it
    // becomes the working one.
    void NewSummary();
    // The working summary takes over the content of the row's own one (when
    // `onlyWithDetails`, only when that one has details). False when the row
    // has none (or an empty one).
    bool TakeRowSummary(bool onlyWithDetails);
    // The saved details of the month (LoadInsuranceSummary).
    void LoadSaved();
    // The other source's details of the row and month, handed to the summary
    // when there are some.
    void FetchOtherSource();
    // The dialogs' load order after NewSummary and TakeRowSummary: the saved
    // month, then the other source, each only while there are no details;
    // true when details were found.
    bool LoadUntilFound();

    Summary* WorkingSummary() const { return summary_.Get(); }
    ComPtr<List> DetailList() const;
    std::vector<ComPtr<Detail>> Details() const;
    int Count() const;

    // A new detail of the manager, not in the summary.
    ComPtr<Detail> NewDetail() const;
    // Appends `detail` to the working summary's list.
    void Append(Detail* detail);
    // Empties the working summary's list.
    void ClearDetails();
    // Removes the details that are these objects, given by any of their
    // interfaces (compared by identity); others stay.
    void Remove(const std::vector<IUnknown*>& details);

    // The host's validation of the working summary, after `prepare` has set
    // what it compares with.
    InsuranceVerdict Validate(const std::function<void(Summary&)>& prepare);
    // The working summary goes into the row: assigned into the row's own one,
    // or attached when the row has none.
    void SaveIntoRow();

    IKESTRALOTaxSummaryItem& Record() const { return *record_.Get(); }
    IKESTRALOTaxDetailItem& Row() const { return *row_.Get(); }
    std::wstring IncomeMonth() const { return month_; }
    std::wstring RowCode() const { return rowCode_; }
    std::wstring KindCode() const { return kindCode_; }
    std::wstring RecordKey() const { return recordKey_; }
    std::wstring PersonKey() const { return personKey_; }
    ComPtr<INsrItem> Person() const { return person_; }
    CY RowAmount() const { return RowDeduction(*row_.Get(), std::is_same_v<Kind, HealthInsurance>); }

private:
    ComPtr<IKESTRALOTaxSummaryItem> record_;
    ComPtr<IKESTRALOTaxDetailItem> row_;
    ComPtr<Manager> manager_;
    ComPtr<Summary> summary_;
    ComPtr<INsrItem> person_;
    std::wstring month_;
    std::wstring rowCode_;
    std::wstring kindCode_;
    std::wstring recordKey_;
    std::wstring personKey_;
};

extern template class InsuranceWork<HealthInsurance>;
extern template class InsuranceWork<PensionInsurance>;

// The manager of the kind from the host's annual tax manager; raises when it
// can't be had.
template <class Kind>
ComPtr<typename Kind::Manager> InsuranceManagerOf(IKESTRALOTaxManager* taxManager);
extern template ComPtr<IWJRSYJKBXManager> InsuranceManagerOf<HealthInsurance>(IKESTRALOTaxManager*);
extern template ComPtr<IWJRSYYLBXManager> InsuranceManagerOf<PensionInsurance>(IKESTRALOTaxManager*);

// The close question both dialogs ask when something changed since the last
// snapshot, and what its answer does.
namespace insuranceclose {
inline constexpr wchar_t kTitle[] = L"提示消息";
inline constexpr wchar_t kQuestion[] = L"您的数据尚未保存,是否保存?";
inline constexpr wchar_t kButtons[] = L"保存;不保存;取消";
enum class Choice { Close, SaveThenClose, Stay };
// 1 saves (and closes when that succeeds), 2 closes unsaved, 3 (or anything
// else the host answers) stays, so that nothing typed is lost.
Choice ChoiceOf(int answer);
// Whether the dialog may close: without a change at once; else after the
// question, `save` deciding for 保存. No message service: it stays.
bool MayClose(IUIService* ui, bool changed, const std::function<bool()>& save);
}  // namespace insuranceclose
