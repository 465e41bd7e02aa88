// The annual records as the declaration pages meet them: the records of the
// current period's report to send, found the way the send checks their
// persons, and whether a record is part of a filed declaration, which follows
// the reports of its period and kind: what the list page and the editor read
// of a record after the declaration pages sent, fed back, voided, corrected or
// undid its report.
#include <algorithm>
#include <functional>

#include "AnnualFixture.h"
#include "FilingFixture.h"

namespace {

class ReportRecords : public AnnualTax {
protected:
    void SetUp() override {
        AnnualTax::SetUp();
        declare = Create<IKESTRALODeclareManager>();
        ASSERT_TRUE(declare);
    }

    ComPtr<IKESTRALODeclareInfo> Report(const wchar_t* key) {
        ComPtr<IKESTRALODeclareInfos> all;
        ComPtr<IKESTRALODeclareInfo> report;
        EXPECT_EQ(declare->GetDeclareInfos(all.Put()), S_OK);
        if (all) {
            EXPECT_EQ(all->FindInfo(key, report.Put()), S_OK) << key;
        }
        return report;
    }

    ComPtr<IKESTRALODeclareInfos> Listed(const wchar_t* key) {
        ComPtr<IKESTRALODeclareInfos> list;
        EXPECT_EQ(declare->NewDeclareInfos(list.Put()), S_OK);
        list->AddItem(Report(key).Get());
        return list;
    }

    // The keys of the stored records that answer IsDeclared, as a query reads
    // them now.
    std::vector<std::wstring> DeclaredKeys() {
        std::vector<std::wstring> keys;
        const ComPtr<IKESTRALOTaxSummaryItems> all = Query();
        for (LONG i = 0; all && i < all->GetCount(); ++i)
            if (ComPtr<IKESTRALOTaxSummaryItem> record = At(all, i); record->IsDeclared())
                keys.push_back(KeyOf(record));
        return keys;
    }

    int Delete(const wchar_t* key) {
        return manager->SaveSummaryItems(ListOf({Stored(key).Get()}).Get(), kSaveDelete, nullptr);
    }

    // Sends the current period's annual report and fetches the bureau's
    // feedback, which declares it.
    void FileCurrentAnnualReport() {
        ASSERT_EQ(declare->SendDeclaration(Listed(L"R202403-01").Get(), nullptr), 0) << LastOf(declare).text;
        ASSERT_EQ(declare->FetchFeedback(Listed(L"R202403-01").Get(), nullptr), 0) << LastOf(declare).text;
        DeleteFileW(LastOf(declare).text.c_str());
        ASSERT_TRUE(Report(L"R202403-01")->CanUndo());
    }

    ComPtr<IKESTRALODeclareManager> declare;
};

const std::vector<std::wstring> kCurrentAnnual = {L"R001", L"R002", L"R004", L"R005", L"R006"};

bool Ineligible(INsrItem* person) {
    return !person->IsOverseasPerson() || person->IsAbnormal() || !person->IsEmployee();
}

}  // namespace

// Before sending, the page asks for each report the records of its kind and
// period and holds back the send when a person may not be declared: the
// current period's annual report has such records, as many in all as the
// report counts taxpayers, none of them declared yet.
TEST_F(ReportRecords, TheReportToSendHasItsTaxpayersRecordsAndTheIneligibleAmongThem) {
    ComPtr<IKESTRALODeclareInfos> current;
    ASSERT_EQ(declare->QueryDeclareInfos(current.Put(), 1, 0, -1, -1, -1, 0, L"202403"), 0);
    std::vector<std::wstring> sendable, ineligible;
    for (const auto& report : Elements<IKESTRALODeclareInfo>(current.Get())) {
        if (!report->CanDeclare()) continue;
        const std::wstring key = AskText([&](BSTR* t) { return report->GetReportKey(t); }).text;
        sendable.push_back(key);
        ComPtr<IKESTRALOQueryCondition> condition;
        ASSERT_EQ(manager->NewQueryCondition(condition.Put()), S_OK);
        const std::wstring kind = AskText([&](BSTR* t) { return report->GetKindCode(t); }).text;
        const std::wstring month = AskText([&](BSTR* t) { return report->GetIncomeMonth(t); }).text;
        condition->SetCondKindCode(kind.c_str());
        condition->SetMonthFrom(month.c_str());
        condition->SetMonthTo(month.c_str());
        const ComPtr<IKESTRALOTaxSummaryItems> records = Query(condition.Get());
        EXPECT_EQ(records->GetCount(), report->GetTaxpayerCount()) << key;
        for (LONG i = 0; i < records->GetCount(); ++i) {
            const ComPtr<IKESTRALOTaxSummaryItem> record = At(records, i);
            EXPECT_FALSE(record->IsDeclared()) << KeyOf(record);
            ComPtr<INsrItem> person;
            ASSERT_EQ(record->GetNsrItem(person.Put()), S_OK);
            if (Ineligible(person.Get())) ineligible.push_back(KeyOf(record));
        }
    }
    EXPECT_EQ(sendable, std::vector<std::wstring>{L"R202403-01"});
    EXPECT_EQ(ineligible, (std::vector<std::wstring>{L"R004", L"R005", L"R006"}));
}

TEST_F(ReportRecords, FeedbackDeclaresThePeriodsRecordsOfTheKindWhichCanThenNotBeDeletedOrChanged) {
    EXPECT_EQ(DeclaredKeys(), std::vector<std::wstring>{L"R003"});
    ASSERT_EQ(declare->SendDeclaration(Listed(L"R202403-01").Get(), nullptr), 0);
    // Sent is not yet declared: the bureau has not answered.
    EXPECT_EQ(DeclaredKeys(), std::vector<std::wstring>{L"R003"});
    EXPECT_EQ(Delete(L"R004"), 0) << LastText();
    ASSERT_EQ(declare->FetchFeedback(Listed(L"R202403-01").Get(), nullptr), 0);
    DeleteFileW(LastOf(declare).text.c_str());

    EXPECT_EQ(DeclaredKeys(), (std::vector<std::wstring>{L"R001", L"R002", L"R003", L"R005", L"R006"}));
    EXPECT_EQ(Delete(L"R001"), -1);
    EXPECT_EQ(LastText(), L"第1条记录：【John Smith】2023年度的年度申报记录已经申报，不允许删除。");
    ComPtr<IKESTRALOTaxSummaryItem> copy = CopyOf(Stored(L"R002"));
    ASSERT_EQ(copy->SetSeniorFlag(1), S_OK);
    EXPECT_EQ(manager->SaveSummaryItems(ListOf({copy.Get()}).Get(), kSaveUpdate, nullptr), -1);
    EXPECT_TRUE(Contains(LastText(), L"已经申报，不能修改")) << LastText();
    EXPECT_EQ(Stored(L"R002")->GetSeniorFlag(), 0);
}

// Every way a filed declaration is taken back releases the records of its
// period and kind, and only those.
TEST_F(ReportRecords, TakingTheDeclarationBackReleasesItsRecords) {
    using Step = std::function<void()>;
    const struct {
        const char* name;
        Step file;
        Step takeBack;
        std::vector<std::wstring> released;
        std::vector<std::wstring> stillDeclared;
    } cases[] = {
        {"undo",
         [&] { FileCurrentAnnualReport(); },
         [&] { ASSERT_EQ(declare->UndoDeclaration(Report(L"R202403-01").Get(), nullptr), 0); },
         kCurrentAnnual,
         {L"R003"}},
        {"void and its feedback",
         [&] { FileCurrentAnnualReport(); },
         [&] {
             ASSERT_EQ(declare->VoidDeclaration(Report(L"R202403-01").Get(), nullptr), 0);
             // Until the bureau answers, the declaration stands.
             EXPECT_TRUE(Stored(L"R001")->IsDeclared());
             ASSERT_EQ(declare->FetchFeedback(Listed(L"R202403-01").Get(), nullptr), 0);
             DeleteFileW(LastOf(declare).text.c_str());
         },
         kCurrentAnnual,
         {L"R003"}},
        {"undo of an earlier period",
         [] {},
         [&] { ASSERT_EQ(declare->UndoDeclaration(Report(L"R202402-01").Get(), nullptr), 0); },
         {L"R003"},
         {}},
        {"correction",
         [] {},
         [&] { ASSERT_EQ(declare->StartCorrection(Report(L"R202402-01").Get(), nullptr), 0); },
         {L"R003"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.Reset();
        c.file();
        std::vector<std::wstring> filed = c.released;
        filed.insert(filed.end(), c.stillDeclared.begin(), c.stillDeclared.end());
        std::sort(filed.begin(), filed.end());
        ASSERT_EQ(DeclaredKeys(), filed);
        c.takeBack();
        EXPECT_EQ(DeclaredKeys(), c.stillDeclared);
        for (const std::wstring& key : c.released) EXPECT_EQ(Delete(key.c_str()), 0) << key << LastText();
        for (const std::wstring& key : c.stillDeclared) EXPECT_EQ(Delete(key.c_str()), -1) << key;
    }
}
