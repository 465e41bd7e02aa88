// The correction page's decisions without a window, on the stand-in's sample
// employer: its current period 202403, its declared reports of 2023 and 2024,
// and the host's functions recorded as they are asked for.
#include "filing/CorrectDecisions.h"

#include <functional>

#include "common/ServicesFixture.h"
#include "filing/HostTexts.h"
#include "frame/ServiceAccess.h"

namespace {

using Texts = std::vector<std::wstring>;

// The combos' first item, for no month chosen. CorrectView starts with it at both ends, so a fresh
// view asks for no range and LoadData lists every month.
constexpr wchar_t kNone[] = L"－请选择－";
const wchar_t kDepartmentRefusal[] =
    L"ShowMsg\t当前[分部门申报]功能已失效，暂不支持已按部门申报报表进行更正，请至税局大厅进行申报更正。\t0";
// The sample's reports with taxpayers and a flag, in the sample's order.
const wchar_t kAllListed[] =
    L"R202403-02-YF,R202403-02,R202402-01,R202402-02,R202401-02,R202312-02,R202311-02-SC,R202310-02,R202303-01";

// The page as the decisions see it: what it was told, in order.
class CorrectView : public CorrectPageView {
public:
    // Notes the chosen item's text instead of its index, so a test reads which month was picked.
    // The checked at() throws on an index outside the list, which makes a wrong index fail the
    // test rather than read past the items.
    void ShowMonths(const std::vector<std::wstring>& items, int index) override {
        months = items;
        told.push_back(L"months at " + items.at(static_cast<std::size_t>(index)));
    }
    std::wstring MonthFromText() override { return from; }
    std::wstring MonthToText() override { return to; }
    void FocusMonthFrom() override { told.push_back(L"focus from"); }
    void FocusMonthTo() override { told.push_back(L"focus to"); }
    void ClickSearch() override { told.push_back(L"search"); }
    void RefreshGrid() override { told.push_back(L"refresh"); }
    // The hook runs before the handle is given back. That is the one moment between the prepared
    // function and the target function where a test can change how the host behaves. The handle
    // belongs to no real window; 4660 is just the number expected back in the text Handle=4660;.
    HWND PageHandle() override {
        if (onHandle) onHandle();
        return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(4660));
    }
    void ClosePage() override { told.push_back(L"close"); }

    std::wstring from = kNone;
    std::wstring to = kNone;
    std::vector<std::wstring> months;
    // Kept in the order of the calls, so comparing the whole list also checks that the combos are
    // filled before the search and that nothing else was told.
    Texts told;
    // Runs when the hand-over asks for the page's window.
    std::function<void()> onHandle;
};

class CorrectDecisionsTest : public WithServices {
protected:
    void SetUp() override {
        WithServices::SetUp();
        services.Reset();
        decisions.Create();
        services.ClearRecords();
    }
    void TearDown() override {
        ClearServiceCaches();
        services.Reset();
    }

    // The rows' report keys, comma separated.
    std::wstring Keys() const {
        // Keys come in row order, so a comparison checks the sorting as well as the selection. No
        // rows give an empty text, and the comma is written only once a key is already there.
        std::wstring keys;
        for (unsigned row = 0; row < decisions.RowCount(); ++row)
            keys += (keys.empty() ? L"" : L",") + ReadText(*decisions.Row(row).Get(), &IKESTRALODeclareInfo::GetReportKey);
        return keys;
    }
    // Answers -1 for a report that isn't listed. Tests that cast the result to unsigned for IconOf
    // or Flags therefore need a key that the last load has kept.
    int RowOf(const std::wstring& key) const {
        for (unsigned row = 0; row < decisions.RowCount(); ++row)
            if (ReadText(*decisions.Row(row).Get(), &IKESTRALODeclareInfo::GetReportKey) == key)
                return static_cast<int>(row);
        return -1;
    }
    // An unlisted key gives an empty pointer, so a test that calls through the result needs the
    // report loaded. In Report(key).Get() the temporary pointer holds its reference until the
    // whole call has ended, long enough for the decision it is passed to.
    ComPtr<IKESTRALODeclareInfo> Report(const std::wstring& key) const {
        const int row = RowOf(key);
        return row < 0 ? ComPtr<IKESTRALODeclareInfo>() : decisions.Row(static_cast<unsigned>(row));
    }
    // Loads without a range and then drops the records, so that Asked() begins with the test's own
    // action and not with the reading of the reports.
    void LoadAll() {
        view.from = view.to = kNone;
        decisions.LoadData();
        services.ClearRecords();
    }
    // The pointer on the icon of `key`'s row, after the first icon was painted.
    void HoverIconOf(const std::wstring& key) {
        // A click is told its row but no point, so what it does depends on the hover left by
        // PointerMoved, and that needs PlaceIcon first. A 50 by 25 picture in this cell lies from
        // 27 to 77 and from 5 to 30, which holds the point 52, 18.
        const RECT cell{0, 0, 105, 36};
        decisions.PlaceIcon(cell, SIZE{50, 25});
        decisions.PointerMoved(CorrectDecisions::kOperationColumn, RowOf(key), cell, POINT{52, 18});
    }
    // What the clerk was shown or asked and what the host was asked to do.
    Texts Asked() const {
        // Calls that merely read from the host are left out, so a test doesn't break when more is
        // read. The test on rfind at position 0 means "starts with", and no prefix begins another
        // one, so a call is taken once at most.
        Texts asked;
        for (const std::wstring& call : services.Calls())
            for (const wchar_t* prefix : {L"ShowMsg", L"ConfirmMsg", L"BeginWait", L"EndWait", L"StartCorrection",
                                          L"PreparePeriod", L"ExecuteFunction", L"UndoDeclaration"})
                if (call.rfind(prefix, 0) == 0) asked.push_back(call);
        return asked;
    }

    // Must stay declared before the decisions: members are built in this order and destroyed in
    // reverse, and the decisions are given this view when they are built.
    CorrectView view;
    CorrectDecisions decisions{view};
};

}  // namespace

// ---- the month range ------------------------------------------------------------------------------------

TEST_F(CorrectDecisionsTest, BothCombosOfferTheIncomeMonthsAfterNoMonthWithTheCurrentPeriodChosenThenTheQueryRuns) {
    decisions.InitData();
    EXPECT_EQ(view.told, (Texts{L"months at 2024年03月", L"search"}));
    ASSERT_GE(view.months.size(), 3u);
    // The size is asserted first because the checks here index into the list; a failed ASSERT
    // leaves the test before they run.
    EXPECT_EQ(view.months.front(), kNone);
    EXPECT_EQ(view.months[1], L"2023年01月");
    EXPECT_EQ(view.months.back(), L"2024年03月");
}

TEST_F(CorrectDecisionsTest, ACurrentPeriodTheCombosDontHoldLeavesNoMonthChosen) {
    // The period's text can't be made, so no item is the current period.
    services.FailOn(L"FormatPeriod");
    decisions.InitData();
    // The choice falls back to item 0, and the months are still shown and the search still asked
    // for. An index of -1 would have thrown in ShowMonths.
    EXPECT_EQ(view.told, (Texts{L"months at －请选择－", L"search"}));
}

TEST_F(CorrectDecisionsTest, AMonthListTheHostRefusesIsLoggedAndNothingIsQueried) {
    services.FailOn(L"GetIncomeMonths");
    decisions.InitData();
    // Neither the combos nor the search are reached, so the failure leaves the view untouched and
    // shows in the trace alone.
    EXPECT_EQ(view.told, Texts{});
    const Texts errors = WithPrefix(services.Trace(), L"TraceErrorW");
    ASSERT_EQ(errors.size(), 1u);
    // Only the start of the line is compared, which names the place of the failure. The rest of
    // its text is left open and printed if the check fails.
    EXPECT_EQ(errors[0].rfind(L"TraceErrorW\t[TfrmKESTRALOCorrect.InitData]", 0), 0u) << errors[0];
}

TEST_F(CorrectDecisionsTest, TheRangeIsCheckedBeforeAnythingIsQueried) {
    struct Case {
        const wchar_t* from;
        const wchar_t* to;
        bool accepted;
        Texts told;
        const wchar_t* message;
    };
    // An end chosen alone is refused and the focus goes to the missing one; a reversed range goes
    // back to the month from. The last case crosses a year on purpose: compared by month number
    // alone, 3 against 12 would pass, but 202403 against 202312 must not.
    const Case cases[] = {
        {kNone, kNone, true, {}, nullptr},
        {L"2024年02月", L"2024年03月", true, {}, nullptr},
        {L"2024年03月", L"2024年03月", true, {}, nullptr},
        {kNone, L"2024年03月", false, {L"focus from"}, L"ShowMsg\t请输入起始月份。\t0"},
        {L"2024年02月", kNone, false, {L"focus to"}, L"ShowMsg\t请输入终止月份。\t0"},
        {L"2024年03月", L"2023年12月", false, {L"focus from"}, L"ShowMsg\t所得月份起不能大于所得月份止。\t0"},
    };
    for (const Case& c : cases) {
        view.from = c.from;
        view.to = c.to;
        view.told.clear();
        services.ClearRecords();
        EXPECT_EQ(decisions.GetQueryCondition(), c.accepted) << c.from << L" " << c.to;
        EXPECT_EQ(view.told, c.told) << c.from << L" " << c.to;
        EXPECT_EQ(WithPrefix(services.Calls(), L"ShowMsg"), c.message ? Texts{c.message} : Texts{}) << c.from;
    }
    // The months can be read once GetQueryCondition has accepted the range, in the form of the
    // host's periods: 2024年02月 becomes 202402.
    view.from = L"2024年02月";
    view.to = L"2024年03月";
    decisions.GetQueryCondition();
    EXPECT_EQ(decisions.MonthFrom(), L"202402");
    EXPECT_EQ(decisions.MonthTo(), L"202403");
}

// ---- which reports are listed ------------------------------------------------------------------------

TEST_F(CorrectDecisionsTest, WithoutARangeEveryReportWithTaxpayersAndAFlagIsListed) {
    LoadAll();
    EXPECT_EQ(Keys(), kAllListed);
    // The one with only another action of the host's open offers no icon.
    EXPECT_EQ(decisions.IconOf(static_cast<unsigned>(RowOf(L"R202310-02"))), CorrectIcon::None);
    // This flag is what keeps the report in the list although it can be neither corrected nor
    // undone from here.
    EXPECT_TRUE(decisions.Flags(static_cast<unsigned>(RowOf(L"R202310-02"))).canOther);
}

TEST_F(CorrectDecisionsTest, ARangeKeepsTheReportsOfItsMonthsBothEndsIncluded) {
    view.from = L"2023年12月";
    view.to = L"2024年02月";
    decisions.LoadData();
    // Both 202312 and 202402 are in, while their neighbours 202311 and 202403, which the sample
    // also has, are out.
    EXPECT_EQ(Keys(), L"R202402-01,R202402-02,R202401-02,R202312-02");
}

TEST_F(CorrectDecisionsTest, AMonthFromAfterTheMonthToEmptiesTheRows) {
    LoadAll();
    // Rows have to be there first, or the empty list at the end would prove nothing. LoadData
    // checks the range itself, and a refused one must not leave the former rows standing under
    // months they don't belong to.
    ASSERT_GT(decisions.RowCount(), 0u);
    view.from = L"2024年03月";
    view.to = L"2024年01月";
    decisions.LoadData();
    EXPECT_EQ(decisions.RowCount(), 0u);
    EXPECT_EQ(WithPrefix(services.Calls(), L"ShowMsg"), (Texts{L"ShowMsg\t所得月份起不能大于所得月份止。\t0"}));
}

TEST_F(CorrectDecisionsTest, TheIconsGoByTheFlagsOfTheLoadAndModifyWinsOverUndo) {
    LoadAll();
    // Corrected only (paid), both (an earlier period, nothing paid), undone
    // only (voidable in the current period).
    EXPECT_EQ(decisions.IconOf(static_cast<unsigned>(RowOf(L"R202403-02"))), CorrectIcon::Modify);
    // Both flags are checked before the icon, since the icon alone can't tell a report that allows
    // both from one that can just be corrected.
    const CorrectRowFlags both = decisions.Flags(static_cast<unsigned>(RowOf(L"R202402-01")));
    EXPECT_TRUE(both.canCorrect && both.canUndo);
    EXPECT_EQ(decisions.IconOf(static_cast<unsigned>(RowOf(L"R202402-01"))), CorrectIcon::Modify);
    EXPECT_EQ(decisions.IconOf(static_cast<unsigned>(RowOf(L"R202403-02-YF"))), CorrectIcon::Undo);

    // A later current period makes the voidable report correctable for the
    // host's object, not for the row loaded before.
    ASSERT_TRUE(services.SetSetting(L"CurrentPeriod", L"202404"));
    EXPECT_TRUE(Report(L"R202403-02-YF")->CanCorrect());
    EXPECT_EQ(decisions.IconOf(static_cast<unsigned>(RowOf(L"R202403-02-YF"))), CorrectIcon::Undo);
}

TEST_F(CorrectDecisionsTest, TheCellsShowTheReportAsTheClerkReadsIt) {
    LoadAll();
    ComPtr<IKESTRALODeclareInfo> corrected = Report(L"R202401-02");
    ASSERT_TRUE(corrected);
    // One text for each column, in column order. The loop runs to kColumnCount and indexes this
    // list unchecked, so a new column needs its text here too.
    const Texts cells{L"2024年01月", L"境外人员离职离境清算申报表", L"2024-01-01", L"2024-01-31", L"1",
                      L"365000.00", L"74350.00", L"3150.00", L"更正申报", L"350.00", L""};
    for (int column = 0; column < CorrectDecisions::kColumnCount; ++column)
        EXPECT_EQ(decisions.CellText(*corrected.Get(), column), cells[static_cast<std::size_t>(column)]) << column;
    // Filed under 202402 but covering the whole of 2023, so the two date cells must come from the
    // report's own dates and can't be worked out from its month.
    ComPtr<IKESTRALODeclareInfo> annual = Report(L"R202402-01");
    EXPECT_EQ(decisions.CellText(*annual.Get(), 2), L"2023-01-01");
    EXPECT_EQ(decisions.CellText(*annual.Get(), 3), L"2023-12-31");
    EXPECT_EQ(decisions.CellText(*annual.Get(), 8), L"正常申报");
}

// ---- hovering -------------------------------------------------------------------------------------------

TEST_F(CorrectDecisionsTest, ThePointerIsOnAnIconOnlyInsideItsPlaceOnARowThatOffersOne) {
    LoadAll();
    const RECT cell{0, 0, 105, 36};
    const int modify = RowOf(L"R202403-02"), undo = RowOf(L"R202403-02-YF"), other = RowOf(L"R202310-02");
    const POINT middle{52, 18};
    // Nothing was painted yet: no icon has a place.
    EXPECT_FALSE(decisions.PointerMoved(CorrectDecisions::kOperationColumn, modify, cell, middle));
    // Centred with whole numbers: (105 - 50) / 2 gives 27 and (36 - 25) / 2 gives 5, so the
    // picture ends at 77 and 30. In the next row the top moves down by 36 to 41, yet IconRect
    // keeps the place from the first cell painted.
    EXPECT_EQ(decisions.PlaceIcon(cell, SIZE{50, 25}), (RECT{27, 5, 77, 30}));
    EXPECT_EQ(decisions.PlaceIcon(RECT{0, 36, 105, 72}, SIZE{50, 25}), (RECT{27, 41, 77, 66}));
    EXPECT_EQ(decisions.IconRect(), (RECT{27, 5, 77, 30}));

    struct Case {
        int column;
        int row;
        POINT point;
        bool modifyHover;
        bool undoHover;
    };
    // The cases run on one object, so each also checks that the hover left by the one before is
    // gone: the undo row must clear the modify hover, and the row without an icon must clear both.
    // The point at 10 lies left of the icon, which begins at 27.
    const Case cases[] = {
        {CorrectDecisions::kOperationColumn, modify, middle, true, false},
        {CorrectDecisions::kOperationColumn, undo, middle, false, true},
        {CorrectDecisions::kOperationColumn, other, middle, false, false},
        {CorrectDecisions::kOperationColumn, modify, POINT{10, 18}, false, false},
        {CorrectDecisions::kOperationColumn, -1, middle, false, false},
        {9, modify, middle, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decisions.PointerMoved(c.column, c.row, cell, c.point), c.modifyHover || c.undoHover) << c.row;
        EXPECT_EQ(decisions.ModifyHover(), c.modifyHover) << c.row;
        EXPECT_EQ(decisions.UndoHover(), c.undoHover) << c.row;
    }
}

// ---- starting a correction ----------------------------------------------------------------------------

TEST_F(CorrectDecisionsTest, TheDepartmentRule) {
    struct Case {
        int mode;
        bool on;
        const wchar_t* department;
        const wchar_t* agentDepartment;
        bool allowed;
    };
    // Mode 0 refuses a report with a department even where it matches the agent's. Mode 1 with the
    // setting on takes the agent's own department and refuses another, and mode 2 with it on takes
    // another one as well. With the setting off, a named department is refused in all three modes.
    const Case cases[] = {
        {0, false, L"", L"", true},          {0, false, L"市场部", L"", false},
        {0, true, L"市场部", L"市场部", false}, {1, false, L"市场部", L"市场部", false},
        {1, false, L"", L"市场部", true},     {1, true, L"市场部", L"市场部", true},
        {1, true, L"研发部", L"市场部", false}, {1, true, L"", L"市场部", false},
        {2, true, L"研发部", L"市场部", true},  {2, false, L"研发部", L"市场部", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CorrectDecisions::DepartmentAllows(c.mode, c.on, c.department, c.agentDepartment), c.allowed)
            << c.mode << " " << c.on << " " << c.department << "|" << c.agentDepartment;
}

TEST_F(CorrectDecisionsTest, AReportDeclaredByDepartmentWhileTheSettingIsOffIsNotCorrected) {
    LoadAll();
    // The answer is 0 for a correction that was started and -1 for one that wasn't. The department
    // is checked before the question, so the clerk isn't asked to confirm something that is then
    // refused.
    EXPECT_EQ(decisions.DoModifyAction(Report(L"R202311-02-SC").Get()), -1);
    EXPECT_EQ(Asked(), (Texts{kDepartmentRefusal}));

    // Declared by the agent's own department with the setting on, it is.
    services.ClearRecords();
    // The rows were loaded before these settings changed, yet the outcome changes with them: the
    // department settings count as they are when the correction is asked for.
    ASSERT_TRUE(services.SetSetting(L"DeptMode", L"1"));
    ASSERT_TRUE(services.SetSetting(L"DeptDeclareOn", L"1"));
    ASSERT_TRUE(services.SetSetting(L"DeptName", L"市场部"));
    EXPECT_EQ(decisions.DoModifyAction(Report(L"R202311-02-SC").Get()), 0);
    EXPECT_EQ(WithPrefix(services.Calls(), L"StartCorrection"), (Texts{L"StartCorrection\tR202311-02-SC"}));
}

TEST_F(CorrectDecisionsTest, ACorrectionOfTheCurrentPeriodStartsInsideTheWaitAndRunsThePreparedFunction) {
    LoadAll();
    EXPECT_EQ(decisions.DoModifyAction(Report(L"R202403-02").Get()), 0);
    EXPECT_EQ(Asked(), (Texts{L"ConfirmMsg\t确定要对[2024年03月]进行更正申报吗？\t0\t1", L"BeginWait\t1",
                              L"StartCorrection\tR202403-02", L"EndWait\t0", L"ExecuteFunction\t\t"}));
}

TEST_F(CorrectDecisionsTest, ACorrectionOfAnEarlierPeriodReadiesThatPeriodInsideTheWait) {
    LoadAll();
    EXPECT_EQ(decisions.DoModifyAction(Report(L"R202402-02").Get()), 0);
    // 202402 lies before the current period 202403, so the period is prepared as well, after the
    // start and before the wait ends. The current period's own report needs no such call.
    EXPECT_EQ(Asked(), (Texts{L"ConfirmMsg\t确定要对[2024年02月]进行更正申报吗？\t0\t1", L"BeginWait\t1",
                              L"StartCorrection\tR202402-02", L"PreparePeriod\t202402\tSB0603", L"EndWait\t0",
                              L"ExecuteFunction\t\t"}));
}

TEST_F(CorrectDecisionsTest, WhatStopsACorrection) {
    LoadAll();
    // A report that can't be corrected, or a question answered no: nothing.
    EXPECT_EQ(decisions.DoModifyAction(Report(L"R202403-02-YF").Get()), -1);
    EXPECT_EQ(decisions.DoModifyAction(nullptr), -1);
    EXPECT_EQ(Asked(), Texts{});
    // Queued for the next question, which the host then answers with no. The record ends in 0 and
    // nothing after the question is asked of the host, not even a wait.
    services.QueueAnswer(0);
    EXPECT_EQ(decisions.DoModifyAction(Report(L"R202402-02").Get()), -1);
    EXPECT_EQ(Asked(), (Texts{L"ConfirmMsg\t确定要对[2024年02月]进行更正申报吗？\t0\t0"}));

    // A refused start or period: the wait ends, then the host's reason shows.
    struct Case {
        const wchar_t* failing;
        Texts asked;
    };
    // A call that fails leaves no record of its own, so a refused StartCorrection shows as a wait
    // begun and ended with nothing between. EndWait has to come on these paths too, and before the
    // message, or the clerk would read it under the wait.
    const Case cases[] = {
        {L"StartCorrection",
         {L"BeginWait\t1", L"EndWait\t0", L"ShowMsg\tStartCorrection失败（测试设定）\t0"}},
        {L"PreparePeriod",
         {L"BeginWait\t1", L"StartCorrection\tR202402-02", L"EndWait\t0",
          L"ShowMsg\tPreparePeriod失败（测试设定）\t0"}},
    };
    for (const Case& c : cases) {
        services.ClearRecords();
        services.FailOn(L"");
        services.FailOn(c.failing);
        EXPECT_EQ(decisions.DoModifyAction(Report(L"R202402-02").Get()), -1) << c.failing;
        Texts asked = Asked();
        // Both cases begin with the same ConfirmMsg, so it is dropped and the table lists what
        // follows it.
        asked.erase(asked.begin());  // the question
        EXPECT_EQ(asked, c.asked) << c.failing;
    }
}

TEST_F(CorrectDecisionsTest, AFailingPreparedFunctionSaysWhyAndTheCorrectionStandsStarted) {
    LoadAll();
    services.FailOn(L"ExecuteFunction");
    // Still 0, because the host has already started the correction by then. The result speaks of
    // the start and not of the function run after it, and GridClicked closes the page by it.
    EXPECT_EQ(decisions.DoModifyAction(Report(L"R202403-02").Get()), 0);
    EXPECT_EQ(WithPrefix(services.Calls(), L"ShowMsg"), (Texts{L"ShowMsg\tExecuteFunction失败（测试设定）\t0"}));
}

// ---- what a click on an icon does ----------------------------------------------------------------------

TEST_F(CorrectDecisionsTest, AStartedCorrectionOpensTheTargetFunctionForThisPageAndClosesIt) {
    LoadAll();
    HoverIconOf(L"R202403-02");
    decisions.GridClicked(RowOf(L"R202403-02"));
    // Two separate runs: first the function the host prepared, then the target function, which is
    // given the page's handle as a decimal number.
    EXPECT_EQ(WithPrefix(services.Calls(), L"ExecuteFunction"),
              (Texts{L"ExecuteFunction\t\t", L"ExecuteFunction\t93100-04-02-00-00\tHandle=4660;"}));
    EXPECT_EQ(view.told, (Texts{L"close"}));
}

TEST_F(CorrectDecisionsTest, AFailingPreparedFunctionStillHandsOverAndCloses) {
    LoadAll();
    services.FailOn(L"ExecuteFunction");
    // The host's target function works where the prepared one failed.
    view.onHandle = [&] { services.FailOn(L""); };
    HoverIconOf(L"R202403-02");
    decisions.GridClicked(RowOf(L"R202403-02"));
    EXPECT_EQ(WithPrefix(services.Calls(), L"ShowMsg"), (Texts{L"ShowMsg\tExecuteFunction失败（测试设定）\t0"}));
    // The prepared run failed and so left no record; this one line is the target function's.
    EXPECT_EQ(WithPrefix(services.Calls(), L"ExecuteFunction"),
              (Texts{L"ExecuteFunction\t93100-04-02-00-00\tHandle=4660;"}));
    EXPECT_EQ(view.told, (Texts{L"close"}));
}

TEST_F(CorrectDecisionsTest, ACorrectionThatDidntStartKeepsThePageOpen) {
    LoadAll();
    services.FailOn(L"StartCorrection");
    HoverIconOf(L"R202403-02");
    decisions.GridClicked(RowOf(L"R202403-02"));
    // A result of -1 stops the click there: nothing is handed over and the page isn't closed.
    EXPECT_EQ(WithPrefix(services.Calls(), L"ExecuteFunction"), Texts{});
    EXPECT_EQ(view.told, Texts{});
}

TEST_F(CorrectDecisionsTest, ARowThatAllowsBothIsCorrectedNotUndone) {
    LoadAll();
    HoverIconOf(L"R202402-01");
    decisions.GridClicked(RowOf(L"R202402-01"));
    EXPECT_EQ(WithPrefix(services.Calls(), L"StartCorrection"), (Texts{L"StartCorrection\tR202402-01"}));
    EXPECT_EQ(WithPrefix(services.Calls(), L"UndoDeclaration"), Texts{});
}

TEST_F(CorrectDecisionsTest, AClickOffTheIconsDoesNothing) {
    LoadAll();
    const RECT cell{0, 0, 105, 36};
    decisions.PlaceIcon(cell, SIZE{50, 25});
    // A valid row but a point left of the icon, so no hover is set and the click has nothing to
    // act on. The second click is the reverse: the hover is set, but -1 is no row.
    decisions.PointerMoved(CorrectDecisions::kOperationColumn, RowOf(L"R202403-02"), cell, POINT{3, 18});
    decisions.GridClicked(RowOf(L"R202403-02"));
    HoverIconOf(L"R202403-02");
    decisions.GridClicked(-1);
    EXPECT_EQ(Asked(), Texts{});
    EXPECT_EQ(view.told, Texts{});
}

TEST_F(CorrectDecisionsTest, AnUndoIsAskedDoneSaidAndTheRowsAreReadAgain) {
    LoadAll();
    HoverIconOf(L"R202403-02-YF");
    decisions.GridClicked(RowOf(L"R202403-02-YF"));
    // The success message comes after the host has done the undo, and the view is then told to
    // refresh. Unlike a correction, an undo begins no wait.
    EXPECT_EQ(Asked(), (Texts{L"ConfirmMsg\t您确定要撤消[2024年03月]的申报数据吗？\t0\t1",
                              L"UndoDeclaration\tR202403-02-YF", L"ShowMsg\t撤销成功！\t0"}));
    EXPECT_EQ(view.told, (Texts{L"refresh"}));

    // Answered no, or refused by the host.
    struct Case {
        int answer;
        const wchar_t* failing;
        Texts asked;
    };
    const Case cases[] = {
        {0, L"", {L"ConfirmMsg\t您确定要撤消[2023年12月]的申报数据吗？\t0\t0"}},
        {1, L"UndoDeclaration",
         {L"ConfirmMsg\t您确定要撤消[2023年12月]的申报数据吗？\t0\t1", L"ShowMsg\tUndoDeclaration失败（测试设定）\t0"}},
    };
    for (const Case& c : cases) {
        services.ClearRecords();
        view.told.clear();
        // The answer is queued again for each case because a question uses it up. DoUndoAction is
        // called directly here, so no hover is needed.
        services.QueueAnswer(c.answer);
        services.FailOn(L"");
        services.FailOn(c.failing);
        decisions.DoUndoAction(Report(L"R202312-02").Get());
        EXPECT_EQ(Asked(), c.asked) << c.failing;
    }
    // A report that can't be undone is never asked about.
    services.ClearRecords();
    decisions.DoUndoAction(Report(L"R202403-02").Get());
    EXPECT_EQ(Asked(), Texts{});
}
