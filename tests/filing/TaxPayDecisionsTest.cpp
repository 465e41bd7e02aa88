// The payment page's decisions without a window: the rules of the start,
// the months and the deadline as tables, and the payment road against the
// stand-in's payment manager with a page of the test's own.
#include "filing/TaxPayDecisions.h"

#include "FilingPageStage.h"
#include "entry/HostCalls.h"
#include "filing/AutoFeedback.h"
#include "frame/ServiceAccess.h"

namespace {

using Texts = std::vector<std::wstring>;

// One payable report decides for the whole period: the first case has an unsent and a paid report
// beside it and still starts as Payable. With none payable, a payment that awaits its feedback
// outranks a paid one, and a report without taxpayers counts as paid.
TEST(TaxPayRules, TheStartCheckReadsThePeriodsReports) {
    // reportState, resultState, paymentState, taxpayers
    const PeriodReport payable{2, 3, 0, 2}, failedPayment{2, 3, 2, 1}, paid{2, 3, 1, 1}, waiting{2, 3, 5, 1},
        processing{2, 5, 0, 1}, unsent{0, 0, 0, 3}, noTaxpayers{2, 3, 0, 0};
    const struct {
        const char* name;
        std::vector<PeriodReport> reports;
        PayStart start;
    } cases[] = {
        {"one to pay", {unsent, payable, paid}, PayStart::Payable},
        {"a failed payment pays again", {failedPayment}, PayStart::Payable},
        {"nobody to pay for", {noTaxpayers}, PayStart::Paid},
        {"paid, awaiting feedback", {paid, waiting}, PayStart::AwaitingFeedback},
        {"paid", {paid}, PayStart::Paid},
        {"the last report is not sent", {paid, unsent}, PayStart::NotFiled},
        {"no report at all", {}, PayStart::NotFiled},
        {"sent, the bureau still at it", {processing}, PayStart::NotAccepted},
    };
    for (const auto& c : cases) EXPECT_EQ(TaxPayDecisions::CheckReports(c.reports), c.start) << c.name;
    // Each refusal opens with the month it is given. Payable has nothing to tell the clerk, so its
    // text must stay empty.
    const std::pair<PayStart, const wchar_t*> messages[] = {
        {PayStart::Payable, L""},
        {PayStart::AwaitingFeedback, L"2024年03月缴款未完成，请点击【获取扣款反馈】按钮查询扣款结果。"},
        {PayStart::Paid, L"2024年03月缴款已完成，暂无需缴款。"},
        {PayStart::NotAccepted, L"2024年03月申报尚未成功，暂无法缴款，请先获取申报反馈。"},
        {PayStart::NotFiled, L"2024年03月还没有申报，无需缴款。"},
    };
    for (const auto& [start, text] : messages) EXPECT_EQ(TaxPayDecisions::StartMessage(start, L"2024年03月"), text);
}

TEST(TaxPayRules, MonthsRangesAndTheDeadlineDay) {
    const struct {
        // An index and its text for the start combo, then for the end combo; index 0 is the
        // placeholder line.
        MonthChoice choice;
        const wchar_t* message;
    } ranges[] = {
        {{0, L"－请选择－", 0, L"－请选择－"}, L""},
        {{3, L"2024年01月", 0, L"－请选择－"}, L"所得月份选择不正确，请重新选择。"},
        {{0, L"－请选择－", 2, L"2023年02月"}, L"所得月份选择不正确，请重新选择。"},
        {{3, L"2024年01月", 5, L"2023年12月"}, L"起始所得月份不能大于截止所得月份，请重新输入。"},
        {{3, L"2023年12月", 5, L"2023年12月"}, L""},
    };
    // The order is judged by the months themselves, not by the indexes, because each combo has its
    // own list. January 2024 at index 3 up to December 2023 at index 5 is refused although 3 is
    // below 5, and one month at indexes 3 and 5 is a valid range.
    for (const auto& r : ranges) EXPECT_EQ(TaxPayDecisions::MonthRangeMessage(r.choice), r.message);
    EXPECT_EQ(TaxPayDecisions::MonthOfText(L"2024年03月"), L"202403");
    EXPECT_EQ(TaxPayDecisions::MonthOfText(L"2023年12月"), L"202312");

    // The deadline is a DATE at midnight, so the check has to compare whole days. A plain
    // comparison would call 00:00:01 on 15 April late, though that day still counts up to
    // 23:59:59.
    const DATE deadline = Day(2024, 4, 15);
    EXPECT_FALSE(TaxPayDecisions::Overdue(Day(2024, 4, 15, 0, 0, 1), deadline));
    EXPECT_FALSE(TaxPayDecisions::Overdue(Day(2024, 4, 15, 23, 59, 59), deadline));
    EXPECT_TRUE(TaxPayDecisions::Overdue(Day(2024, 4, 16), deadline));
    EXPECT_TRUE(TaxPayDecisions::Overdue(Day(2024, 5, 2, 9, 0, 0), deadline));

    // The combos each find the current month in their own list.
    const MonthLists lists =
        TaxPayDecisions::MonthListsOf(L"2023年11月\r\n2024年03月\r\n", L"2024年01月\r\n2024年02月\r\n2024年03月", L"2024年03月");
    // The placeholder is put in front of the host's lines, and the line break at the end adds no
    // empty entry. March is therefore index 2 here and index 3 in the longer list below.
    EXPECT_EQ(lists.from, (Texts{L"－请选择－", L"2023年11月", L"2024年03月"}));
    EXPECT_EQ(lists.fromIndex, 2);
    EXPECT_EQ(lists.to.size(), 4u);
    EXPECT_EQ(lists.toIndex, 3);
    // A current month that the list lacks falls back to index 0, the placeholder.
    EXPECT_EQ(TaxPayDecisions::MonthListsOf(L"2023年11月", L"", L"2024年03月").fromIndex, 0);
}

TEST(TaxPayRules, TheWaitCountsToItsTotalAndAnEmptyTotalEndsAtOnce) {
    const struct {
        int total;
        std::vector<int> percents;
    } cases[] = {{3, {0, 33, 66, 100}}, {30, {0, 3, 6}}, {0, {100}}, {-2, {100}}};
    for (const auto& c : cases) {
        FeedbackProgress progress(c.total);
        for (std::size_t i = 0; i < c.percents.size(); ++i) {
            // The first tick reports 0 and later ones the truncated share: with a total of 3, tick
            // 1 gives 100 / 3 = 33 and tick 2 gives 66. A total of 0 or below is done on its first
            // tick.
            const FeedbackProgress::Step step = progress.Tick(367);
            EXPECT_EQ(step.percent, c.percents[i]) << c.total << " tick " << i;
            EXPECT_EQ(step.text, L"请稍后（" + std::to_wstring(c.percents[i]) + L"%）");
            EXPECT_EQ(step.done, c.percents[i] == 100) << c.total << " tick " << i;
            // For a total of 3 the bar runs 0, 122, 244, 367. The full width is taken by the
            // percent first, so the division is never reached with a total of 0.
            EXPECT_EQ(step.barWidth, c.percents[i] == 100 ? 367 : static_cast<int>(i) * 367 / c.total);
        }
    }
}

// The page as the decisions see it: the rows it is told to select, and a
// chooser that does what the test tells it.
class FakePayPage : public TaxPayPageView {
public:
    void ShowPeriod(const std::wstring&) override {}
    void ShowMonths(const MonthLists&) override {}
    MonthChoice ChosenMonths() override { return {}; }
    void ShowBatches() override { ++refreshed; }
    std::vector<ComPtr<ITaxPayG3PCItem>> SelectedBatches() override { return selected; }
    void ShowSelectedAmount(const std::wstring& text) override { amount = text; }
    void ClosePage() override { closed = true; }
    // The list comes by reference, so a test can swap it as a host might. Without a choose
    // function the answer is false, as if no payment had been made.
    bool ChooseAgreementAndPay(ITaxPayG3XYItems*, ComPtr<ITaxPayG3PCItems>& batches) override {
        ++chosen;
        if (choose) return choose(batches);
        return false;
    }
    void WaitForFeedback() override { ++waited; }
    std::optional<std::wstring> ChooseExportPath() override { return std::nullopt; }

    std::vector<ComPtr<ITaxPayG3PCItem>> selected;
    std::function<bool(ComPtr<ITaxPayG3PCItems>&)> choose;
    std::wstring amount;
    int refreshed = 0, chosen = 0, waited = 0;
    bool closed = false;
};

class TaxPayRoad : public WithServices {
protected:
    // The records are cleared last, so that the tests count only the calls made after Create.
    void SetUp() override {
        WithServices::SetUp();
        manager = KESTRALOTaxPayManager();
        ASSERT_TRUE(manager);
        decisions.Create();
        services.ClearRecords();
    }

    // Queries the manager anew on each call, so a state read from the result is the one after the
    // latest payment or feedback.
    std::vector<ComPtr<ITaxPayG3PCItem>> History() {
        ComPtr<ITaxPayG3PCItems> list;
        manager->QueryPaymentHistory(nullptr, list.Put(), nullptr);
        std::vector<ComPtr<ITaxPayG3PCItem>> batches;
        for (LONG i = 0; i < list->GetCount(); ++i) batches.push_back(ItemAs<ITaxPayG3PCItem>(*list.Get(), i));
        return batches;
    }
    // Gives an empty pointer when no payment has this report key; callers that can't rule that out
    // must test it before use.
    ComPtr<ITaxPayG3PCItem> HistoryOf(const std::wstring& reportKey) {
        for (const auto& batch : History())
            if (HostTextOf(*batch.Get(), &ITaxPayG3PCItem::GetReportKey, L"GetReportKey") == reportKey) return batch;
        return {};
    }
    Texts Calls(const std::wstring& prefix) const { return WithPrefix(services.Calls(), prefix); }

    ComPtr<IKESTRALOTaxPayManager> manager;
    // Declared before decisions, which is constructed with it and so must also be destroyed first.
    FakePayPage view;
    TaxPayDecisions decisions{view};
};

TEST_F(TaxPayRoad, ABatchWhoseDeductionAwaitsItsFeedbackIsNotPaidAgain) {
    view.selected = {HistoryOf(L"R202402-02")};
    ASSERT_TRUE(view.selected[0]);
    ASSERT_EQ(view.selected[0]->GetPaymentState(), kPaymentUnconfirmed);
    // The unconfirmed state alone must stop the payment: one message, and neither the chooser nor
    // the wait is reached.
    decisions.Pay();
    EXPECT_EQ(Calls(L"ShowMsg"), (Texts{L"ShowMsg\t2024年02月缴款未完成，请点击【获取扣款反馈】按钮查询扣款结果。\t0"}));
    EXPECT_EQ(view.chosen, 0);
    EXPECT_EQ(view.waited, 0);
}

TEST_F(TaxPayRoad, TheFeedbackIsFetchedForTheListThePaymentLeft) {
    ASSERT_TRUE(decisions.QueryPayables());
    ASSERT_FALSE(decisions.PayableBatches().empty());
    // The page's own choice is a payable batch, so it differs from the history batch that the
    // chooser hands back below.
    view.selected = {decisions.PayableBatches()[0]};
    // A host that answers the payment with a list of its own in place of
    // the page's: the batch it names is the one waiting for feedback.
    view.choose = [&](ComPtr<ITaxPayG3PCItems>& batches) {
        ComPtr<ITaxPayG3PCItems> replaced;
        manager->NewBatchList(replaced.Put());
        replaced->AddItem(HistoryOf(L"R202402-02").Get());
        batches = replaced;
        return true;
    };
    decisions.Pay();
    EXPECT_EQ(view.waited, 1);
    // Only the batch from the replaced list is asked for. Had the decisions kept the pointer they
    // passed in, the key of the page's batch would stand here.
    EXPECT_EQ(Calls(L"FetchPaymentFeedback"), (Texts{L"FetchPaymentFeedback\tPC202402-02"}));
    EXPECT_EQ(decisions.CheckedBatches()->GetCount(), 1);
    // The previous test reads this same batch as kPaymentUnconfirmed; fetching the feedback is
    // what moves it on.
    EXPECT_EQ(HistoryOf(L"R202402-02")->GetPaymentState(), kPaymentDone);
}

TEST_F(TaxPayRoad, AStartCheckThatCannotReadTheReportsIsLoggedAndSaysNothing) {
    services.FailOn(L"GetDeclareInfos");
    EXPECT_FALSE(decisions.InitDeclareInfo());
    const Texts errors = WithPrefix(services.Trace(), L"TraceErrorW");
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 is a prefix test: it returns 0 only if the line begins with this text,
    // so whatever follows the method's name may vary.
    EXPECT_EQ(errors[0].rfind(L"TraceErrorW\t[TfrmKETSRALOTaxPayMain.InitDeclareInfo]", 0), 0u) << errors[0];
    EXPECT_EQ(Calls(L"ShowMsg"), Texts{});
}

}  // namespace
