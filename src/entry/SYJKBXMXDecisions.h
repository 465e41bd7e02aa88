#pragma once
// What the commercial health insurance dialog decides, without its windows:
// which policies it opens with, what a policy panel's values become, the
// limit of five, the host's validation and where its refusal points, and the
// save into the month row.
#include <string>
#include <vector>

#include "entry/InsuranceWork.h"

// What one policy panel holds.
struct PolicyValues {
    std::wstring code;    // SYSBM, trimmed when collected
    DATE effective = 0;   // BDSXRQ, 0 for none
    CY annual{};          // NDBF
    CY monthly{};         // YDBF
    CY deducted{};        // BQKCJE

    bool operator==(const PolicyValues& other) const {
        return code == other.code && effective == other.effective && annual.int64 == other.annual.int64 &&
               monthly.int64 == other.monthly.int64 && deducted.int64 == other.deducted.int64;
    }
};

// Where the host's services come from; a test hands its own.
struct InsuranceDialogServices {
    ComPtr<IKESTRALOTaxManager> taxManager;
    ComPtr<IBaseFuncs> baseFuncs;
    ComPtr<ICodeList> certTypes;
    ComPtr<IUIService> ui;

    // The module's cached accessors; raises when the message service or the
    // annual tax manager can't be had.
    static InsuranceDialogServices FromHost();
};

class SYJKBXMXDecisions {
public:
    static constexpr wchar_t kTooMany[] = L"添加失败，最多允许添加5条保单明细。";
    static constexpr int kReadOnlyMode = 2;

    // Raises when the health insurance manager can't be had.
    SYJKBXMXDecisions(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row, int mode,
                      const InsuranceDialogServices& services);

    // The load order: a new working summary of the row's month, the row's own
    // summary, the saved month, the other source, and one blank policy when
    // none of them has any.
    void LoadPolicies();

    std::vector<PolicyValues> Policies() const;
    // The working summary's policies become these, in this order, each a new
    // detail stamped with the record, person, month, kind, row and the
    // month's deduction period.
    void CollectPolicies(const std::vector<PolicyValues>& policies);
    // False (nothing added) when there are five already.
    bool AddBlankPolicy();
    // Removes policy `index` (0 first); nothing for an index out of range.
    void RemovePolicy(int index);

    // The panels' policies collected, the row's amount handed over, and the
    // host's answer.
    InsuranceVerdict Validate(const std::vector<PolicyValues>& policies);
    // The working summary into the row's.
    void SaveIntoRow() { work_.SaveIntoRow(); }

    bool ReadOnly() const { return mode_ == kReadOnlyMode; }
    PersonHeader Header() const;
    // The month row's commercial health insurance amount, two decimals.
    std::wstring TotalText() const;
    ISYJKBXSummaryItem* WorkingSummary() const { return work_.WorkingSummary(); }

    // The dialog's height for that many policy panels.
    static int DialogHeight(int policies) { return 40 * policies + 180; }
    // The index in `names` (panel order) of the first name that contains
    // `fieldKey`; -1 for none or an empty key.
    static int FirstNamedFor(const std::vector<std::wstring>& names, const std::wstring& fieldKey);

private:
    void AddPolicy(const PolicyValues& values);
    void Stamp(ISYJKBXDetailInfo& detail) const;

    InsuranceWork<HealthInsurance> work_;
    int mode_;
    InsuranceDialogServices services_;
};
