// The list page's show as the clerk meets it: the first query, the offer to
// generate the missing records with its question, and the ineligible records
// in the check-results list.
#include "ListPageStage.h"
#include "entry/HostCalls.h"
#include "frame/ServiceAccess.h"

namespace {

// The sample's period 202403 misses the records of six eligible persons
// (P003 to P007 and P009); P010 is abnormal, P011 no employee, P012 not an
// overseas person, and each of them has a record.
constexpr wchar_t kAskWithCount[] =
    L"系统发现存在6个纳税人没有填写年度申报数据。点击【确定】按钮将根据当年工资薪金数据自动为您生成年度申报数据";
constexpr wchar_t kAskFromWages[] =
    L"年度申报数据来自于各月外籍人正常工资薪金收入，点击【确定】按钮将根据当年工资薪金数据自动为您生成年度申报数据。";

class ListPageShow : public ListPageStage {};

}  // namespace

TEST_F(ListPageShow, TheFirstShowListsEveryRecordAndAsksWhichQuestionTheCaseCalls) {
    const struct {
        const char* name;
        std::vector<const wchar_t*> failures;
        const wchar_t* question;
        std::size_t rows;
    } cases[] = {
        {"records listed", {}, kAskWithCount, 6},
        // A failed first query leaves the list empty and the check runs on.
        {"no records, persons known", {L"QuerySummaryItems"}, kAskFromWages, 0},
        {"no records, no persons counted", {L"QuerySummaryItems", L"GetNsrCount"}, kAskWithCount, 0},
    };
    for (const auto& c : cases) {
        services.Reset();
        for (const wchar_t* failure : c.failures) services.FailOn(failure);
        services.QueueAnswer(0);
        ModalHand<Tfrm_KESTSBErrList> close([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); });
        Tfrm_KESTRALOView& page = OpenPage();
        EXPECT_EQ(Questions(), std::vector<std::wstring>{c.question}) << c.name;
        EXPECT_EQ(page.Grid().Rows.size(), c.rows) << c.name;
        EXPECT_EQ(page.lblPageRecCount->Caption(), L"共" + std::to_wstring(c.rows) + L"条记录") << c.name;
        EXPECT_EQ(page.btn_Modify->Enabled(), c.rows > 0) << c.name;
        EXPECT_EQ(page.btn_Export->Enabled(), c.rows > 0) << c.name;
        if (c.rows == 0) {
            // The host's result is shown instead of an empty page in silence.
            ASSERT_FALSE(Messages().empty()) << c.name;
            EXPECT_NE(Messages().front().find(L"QuerySummaryItems"), std::wstring::npos) << Messages().front();
        }
        App().FreeForms();
        PumpMessages();
    }
}

TEST_F(ListPageShow, RowsShowThePersonsColumnsByTheirNames) {
    services.QueueAnswer(0);
    ModalHand<Tfrm_KESTSBErrList> close([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); });
    Tfrm_KESTRALOView& page = OpenPage();
    EXPECT_EQ(page.lbl_NY->Caption(), L"2024年03月");
    const std::vector<std::wstring> names = Column(page, 4);
    ASSERT_EQ(names.size(), 6u);
    const auto at = std::find(names.begin(), names.end(), L"John Smith");
    ASSERT_NE(at, names.end());
    const unsigned row = static_cast<unsigned>(at - names.begin());
    std::vector<std::wstring> texts;
    for (int column = 1; column <= 8; ++column) texts.push_back(Column(page, column)[row]);
    EXPECT_EQ(texts, (std::vector<std::wstring>{std::to_wstring(row + 1), L"年度申报", L"2023", L"John Smith",
                                                 L"外国护照", L"US5501234", L"美国", L"2019-03-15"}));
}

TEST_F(ListPageShow, WithoutGenerationTheIneligibleRecordsAreListedWithTheirReasons) {
    services.QueueAnswer(0);
    ShownErrList shown;
    ModalHand<Tfrm_KESTSBErrList> hand([&](Tfrm_KESTSBErrList& dialog) {
        shown = ReadErrList(dialog);
        dialog.VELSpeedButton1->Click();
    });
    Tfrm_KESTRALOView& page = OpenPage();
    ASSERT_TRUE(hand.Done());
    ASSERT_EQ(shown.rows.size(), 3u);
    std::map<std::wstring, std::vector<std::wstring>> byWorkNo;
    for (const auto& row : shown.rows) byWorkNo[row[0]] = row;
    EXPECT_EQ(byWorkNo[L"E010"][1], L"Liam Tremblay");
    EXPECT_EQ(byWorkNo[L"E010"][2], L"年度申报");
    EXPECT_EQ(byWorkNo[L"E010"][5], L"纳税人[Liam Tremblay]证照号码[CA9989012]状态不能为[非正常]");
    EXPECT_EQ(byWorkNo[L"E011"][5], L"纳税人[Noah Johnson]证照号码[US5590123]状态不能为[非雇员]");
    EXPECT_EQ(byWorkNo[L"E012"][5], L"纳税人需为[境外人员]。");
    EXPECT_EQ(shown.footer, L"记录数：3");
    // Closed without clearing: no second query.
    EXPECT_EQ(Ended(L"Tfrm_KESTRALOView.CheckAnnualData"), 1u);
    EXPECT_EQ(WithPrefix(services.Calls(), L"SaveSummaryItems").size(), 0u);
    EXPECT_EQ(page.Grid().Rows.size(), 6u);
}

TEST_F(ListPageShow, AfterAGenerationNothingIsListedAndTheRecordsAreQueriedAgain) {
    ModalHand<Tfrm_KESTSBErrList> hand([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); });
    Tfrm_KESTRALOView& page = OpenPage();
    EXPECT_EQ(Questions(), std::vector<std::wstring>{kAskWithCount});
    EXPECT_FALSE(hand.Done());
    EXPECT_EQ(page.Grid().Rows.size(), 12u);
    EXPECT_EQ(page.lblPageRecCount->Caption(), L"共12条记录");

    // Shown again (the clerk comes back): nothing is missing now, and the
    // ineligible records are listed.
    ShowWindow(page.Handle(), SW_HIDE);
    ShowWindow(page.Handle(), SW_SHOW);
    WaitForChecks(2);
    EXPECT_TRUE(hand.Done());
    EXPECT_EQ(Questions().size(), 1u);
}

TEST_F(ListPageShow, AGenerationTheHostRefusesShowsItsResult) {
    services.FailOn(L"GenerateAnnualData");
    ModalHand<Tfrm_KESTSBErrList> hand([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); });
    OpenPage();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(L"GenerateAnnualData"), std::wstring::npos) << Messages()[0];
    // Nothing was generated: the ineligible records are listed.
    EXPECT_TRUE(hand.Done());
}

TEST_F(ListPageShow, ClearingTheListDeletesTheRecordsAndQueriesAgain) {
    services.QueueAnswer(0);
    ModalHand<Tfrm_KESTSBErrList> hand([](Tfrm_KESTSBErrList& dialog) { ClearThenClose(dialog); });
    Tfrm_KESTRALOView& page = OpenPage();
    ASSERT_TRUE(hand.Done());
    EXPECT_EQ(Questions(), (std::vector<std::wstring>{kAskWithCount, KESTSBErrListDecisions::kClearQuestion}));
    EXPECT_EQ(page.Grid().Rows.size(), 3u);
    const std::vector<std::wstring> names = Column(page, 4);
    EXPECT_EQ(std::count(names.begin(), names.end(), L"Liam Tremblay"), 0);
}

TEST_F(ListPageShow, AFiledPeriodSkipsTheWholeCheckSilently) {
    ASSERT_TRUE(services.SetSetting(L"CurrentPeriod", L"202303"));
    ModalHand<Tfrm_KESTSBErrList> hand([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); });
    OpenPage();
    EXPECT_TRUE(Questions().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(hand.Done());
}

TEST_F(ListPageShow, ACheckArrivingWhileOneLetsMessagesThroughIsDropped) {
    services.QueueAnswer(0);
    ModalHand<Tfrm_KESTSBErrList> first([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); });
    Tfrm_KESTRALOView& page = OpenPage();
    ASSERT_TRUE(first.Done());
    services.ClearRecords();
    services.QueueAnswer(0);
    services.QueueAnswer(0);
    ModalHand<Tfrm_KESTSBErrList> second([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); },
                                         true);
    PostMessageW(page.Handle(), WM_CHECKANNUALDATA, 0, 0);
    PostMessageW(page.Handle(), WM_CHECKANNUALDATA, 0, 0);
    PumpMessagesFor(300);
    WaitForChecks(1);
    PumpMessagesFor(300);
    EXPECT_EQ(Questions().size(), 1u);
    EXPECT_EQ(services.PendingAnswers(), 1);
    EXPECT_EQ(second.Times(), 1);
}

TEST_F(ListPageShow, ARecordWithoutAPersonIsListedWithEmptyPersonColumns) {
    // The host hands out a stored record whose person went away.
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    ComPtr<IKESTRALOTaxSummaryItems> stored;
    ASSERT_EQ(manager->QuerySummaryItems(stored.Put(), nullptr, 0, nullptr), 0);
    for (LONG i = 0; i < stored->GetCount(); ++i) {
        const ComPtr<IKESTRALOTaxSummaryItem> record = ItemAs<IKESTRALOTaxSummaryItem>(*stored.Get(), i);
        const ComPtr<INsrItem> person = PersonOf(*record.Get());
        if (HostTextOf(*person.Get(), &INsrItem::GetNsrKey, L"GetNsrKey") == L"P001") {
            ASSERT_EQ(record->SetNsrItem(nullptr), S_OK);
        }
    }
    services.ClearRecords();
    services.QueueAnswer(0);
    ShownErrList shown;
    ModalHand<Tfrm_KESTSBErrList> hand([&](Tfrm_KESTSBErrList& dialog) {
        shown = ReadErrList(dialog);
        dialog.VELSpeedButton1->Click();
    });
    OpenPage();
    ASSERT_TRUE(hand.Done());
    ASSERT_EQ(shown.rows.size(), 4u);
    const auto personless = std::find_if(shown.rows.begin(), shown.rows.end(),
                                         [](const std::vector<std::wstring>& row) { return row[0].empty(); });
    ASSERT_NE(personless, shown.rows.end());
    EXPECT_EQ(*personless, (std::vector<std::wstring>{L"", L"", L"年度申报", (*personless)[3], (*personless)[4], L""}));
    EXPECT_EQ(shown.footer, L"记录数：4");
}
