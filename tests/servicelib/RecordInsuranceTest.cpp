// A saved annual record keeps the insurance details its rows hold: what the
// pre-tax deductions sheet and its dialogs find for the record's months the
// next time, through a manager made afresh.
#include <functional>

#include "AnnualFixture.h"
#include "InsuranceFixture.h"

namespace {

HRESULT Attach(IKESTRALOTaxDetailItem* row, ISYJKBXSummaryItem* summary) { return row->SetSYJKBXSummary(summary); }
HRESULT Attach(IKESTRALOTaxDetailItem* row, ISYYLBXSummaryItem* summary) { return row->SetSYYLBXSummary(summary); }

class RecordInsurance : public AnnualTax {
protected:
    // A summary of the person's month as the sheet attaches one to a row, with
    // details of these identities (each deducting 100.00), attached to the
    // record's normal wage row of that month.
    template <class Kind>
    ComPtr<typename Kind::Summary> AttachSummary(const ComPtr<IKESTRALOTaxSummaryItem>& record, INsrItem* person,
                                                 const wchar_t* month, std::vector<std::wstring> identities) {
        ComPtr<typename Kind::Manager> insurance = ManagerOf<Kind>(manager);
        ComPtr<typename Kind::Summary> summary;
        EXPECT_EQ(insurance->NewInsuranceSummary(KeyOf(record).c_str(), person, month, L"01", summary.Put()), S_OK);
        if (!summary) return summary;
        summary->SetRowCode(L"0101");
        ComPtr<typename Kind::List> details;
        summary->GetInsuranceDetails(details.Put());
        for (const std::wstring& identity : identities) {
            ComPtr<typename Kind::Detail> detail;
            EXPECT_EQ(insurance->NewInsuranceDetail(detail.Put()), S_OK);
            SetField(detail.Get(), Kind::kIdentity, identity);
            SetField(detail.Get(), L"BQKCJE", L"100.00");
            details->AddItem(detail.Get());
        }
        EXPECT_EQ(Attach(RowOf(record, month).Get(), summary.Get()), S_OK) << month;
        return summary;
    }

    // The identities of the details a new manager's load finds saved for the
    // person's month.
    template <class Kind>
    std::vector<std::wstring> SavedIdentities(const wchar_t* person, const wchar_t* month) {
        ComPtr<IKESTRALOTaxManager> fresh = Create<IKESTRALOTaxManager>();
        ComPtr<typename Kind::Manager> insurance = ManagerOf<Kind>(fresh);
        ComPtr<typename Kind::Summary> summary;
        EXPECT_EQ(insurance->NewInsuranceSummary(L"", PersonOf(person).Get(), month, L"01", summary.Put()), S_OK);
        EXPECT_EQ(insurance->LoadInsuranceSummary(month, summary.Get(), 0), 0);
        ComPtr<typename Kind::List> details;
        summary->GetInsuranceDetails(details.Put());
        std::vector<std::wstring> found;
        for (LONG i = 0; details && i < details->GetCount(); ++i) {
            ComPtr<IBusinessObject> item;
            details->GetItem(i, item.Put());
            found.push_back(FieldText(item.Get(), Kind::kIdentity));
        }
        return found;
    }

    template <class Kind>
    static ComPtr<typename Kind::Manager> ManagerOf(const ComPtr<IKESTRALOTaxManager>& taxes) {
        ComPtr<typename Kind::Manager> insurance;
        EXPECT_EQ((taxes.Get()->*Kind::kGetter)(insurance.Put()), S_OK);
        return insurance;
    }

    using Identities = std::vector<std::wstring>;
};

}  // namespace

TEST_F(RecordInsurance, AnUpdatedRecordsRowSummariesAreWhatTheNextLoadOfTheirMonthsFinds) {
    ASSERT_EQ(SavedIdentities<Health>(L"P001", L"202301"), (Identities{L"HK3101202200017", L"HK3101202200018"}));
    ComPtr<IKESTRALOTaxSummaryItem> copy = CopyOf(Stored(L"R001"));
    const ComPtr<INsrItem> person = PersonOf(L"P001");
    AttachSummary<Health>(copy, person.Get(), L"202305", {L"HK-NEW-1", L"HK-NEW-2"});
    // A month whose policies were all removed forgets the saved ones.
    AttachSummary<Health>(copy, person.Get(), L"202301", {});
    AttachSummary<Pension>(copy, person.Get(), L"202303", {L"YL-NEW-1"});
    ASSERT_EQ(manager->SaveSummaryItems(ListOf({copy.Get()}).Get(), kSaveUpdate, nullptr), 0) << LastText();

    EXPECT_EQ(SavedIdentities<Health>(L"P001", L"202305"), (Identities{L"HK-NEW-1", L"HK-NEW-2"}));
    EXPECT_EQ(SavedIdentities<Health>(L"P001", L"202301"), Identities{});
    EXPECT_EQ(SavedIdentities<Pension>(L"P001", L"202303"), Identities{L"YL-NEW-1"});
    // Months without a summary on their row keep what was saved.
    EXPECT_EQ(SavedIdentities<Health>(L"P001", L"202302"), Identities{L"HK3101202200017"});
    EXPECT_EQ(SavedIdentities<Pension>(L"P001", L"202301"), Identities{L"YL31000020190315"});
    // The stored record's row holds the summary too, for a sheet opened on it.
    ComPtr<ISYJKBXSummaryItem> stored;
    ASSERT_EQ(RowOf(Stored(L"R001"), L"202305")->GetSYJKBXSummary(stored.Put()), S_OK);
    ComPtr<ISYJKBXDetailInfos> details;
    ASSERT_EQ(stored->GetInsuranceDetails(details.Put()), S_OK);
    EXPECT_EQ(details->GetCount(), 2);
}

TEST_F(RecordInsurance, AnInsertedRecordKeepsItsRowSummaries) {
    const ComPtr<INsrItem> person = PersonOf(L"P003");
    ComPtr<IKESTRALOTaxSummaryItem> built;
    ASSERT_EQ(manager->BuildSummaryItem(person.Get(), L"202403", L"01", L"2023", built.Put()), S_OK);
    AttachSummary<Health>(built, person.Get(), L"202306", {L"HK-P003"});
    AttachSummary<Pension>(built, person.Get(), L"202306", {L"YL-P003"});
    ASSERT_EQ(manager->SaveSummaryItems(ListOf({built.Get()}).Get(), kSaveInsert, nullptr), 0) << LastText();
    EXPECT_EQ(SavedIdentities<Health>(L"P003", L"202306"), Identities{L"HK-P003"});
    EXPECT_EQ(SavedIdentities<Pension>(L"P003", L"202306"), Identities{L"YL-P003"});
    // What was kept and stored, for a test that drives the module to read.
    EXPECT_EQ(Calls({L"SaveSummaryItems", L"KeepInsuranceDetails"}),
              (std::vector<std::wstring>{
                  L"KeepInsuranceDetails\tIWJRSYJKBXManager\tP003\t202306\tHK-P003:100.00",
                  L"KeepInsuranceDetails\tIWJRSYYLBXManager\tP003\t202306\tYL-P003:100.00",
                  std::wstring(L"SaveSummaryItems\t") + kSaveInsert + L"\t" + KeyOf(built)}));
}

// A summary that can't be kept refuses the save whole: neither the record nor
// the summaries of its other months are kept.
TEST_F(RecordInsurance, ASummaryThatCannotBeKeptRefusesTheWholeSave) {
    const ComPtr<INsrItem> person = PersonOf(L"P001");
    const struct {
        const char* name;
        std::function<void(const ComPtr<IKESTRALOTaxSummaryItem>&)> spoil;
        const wchar_t* expected;
    } cases[] = {
        {"six details",
         [&](auto& record) {
             AttachSummary<Pension>(record, person.Get(), L"202306", {L"1", L"2", L"3", L"4", L"5", L"6"});
         },
         L"第1条记录：所得月份202306的税延养老保险：明细超过5条。"},
        {"no person", [&](auto& record) { AttachSummary<Health>(record, nullptr, L"202307", {L"HK-NOBODY"}); },
         L"第1条记录：所得月份202307的商业健康保险：汇总没有纳税人。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComPtr<IKESTRALOTaxSummaryItem> copy = CopyOf(Stored(L"R001"));
        ASSERT_EQ(copy->SetSeniorFlag(0), S_OK);
        AttachSummary<Health>(copy, person.Get(), L"202305", {L"HK-NEW-1"});
        c.spoil(copy);
        EXPECT_EQ(manager->SaveSummaryItems(ListOf({copy.Get()}).Get(), kSaveUpdate, nullptr), -1);
        EXPECT_EQ(LastText(), c.expected);
        EXPECT_EQ(SavedIdentities<Health>(L"P001", L"202305"), Identities{});
        EXPECT_EQ(Stored(L"R001")->GetSeniorFlag(), 1);
        EXPECT_EQ(Calls({L"SaveSummaryItems", L"KeepInsuranceDetails"}), std::vector<std::wstring>{});
    }
}
