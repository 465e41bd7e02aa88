// The validated commit of the sheets' cells, against the fakes: where a
// value goes, which checks refuse it and with which message, what the host's
// recompute decides.
#include <gtest/gtest.h>

#include "SheetWorld.h"

using namespace testcolumns;
using CommitTest = SheetWorld;

// One case for each part of a row: working period, wage, exempt income, deductions and settlement.
// The remark is a text column and shares the deductions' record with the pension amount.
TEST_F(CommitTest, AValueGoesIntoTheSubRecordThatHasItsKeyAndOnlyThere) {
    struct Case {
        int column;
        std::wstring text;
        // Reads the value straight from the sub-record expected to hold it, so a value that landed
        // in another one reads as missing.
        std::function<std::wstring(FakeDetailRow&)> stored;
    };
    const Case cases[] = {
        {DaysInChina, L"12", [](FakeDetailRow& r) { return r.workPeriod->Text(L"JNJZTS"); }},
        {WageInChina, L"5000.5", [](FakeDetailRow& r) { return r.wage->Text(L"JNSDJNZF"); }},
        {Education, L"300", [](FakeDetailRow& r) { return r.exempt->Text(L"ZNJYFBT"); }},
        {Pension, L"120", [](FakeDetailRow& r) { return r.deductions->Text(L"YLBX"); }},
        {Donation, L"50", [](FakeDetailRow& r) { return r.settlement->Text(L"SJJZE"); }},
        {Remark, L"补发", [](FakeDetailRow& r) { return r.deductions->Text(L"BZ"); }},
    };
    for (const Case& c : cases) {
        Journal().clear();
        // A new row for each case, so that no earlier value can pass for the one just stored.
        FakeDetailRow& row = Normal(L"202401");
        EXPECT_EQ(Type(row, c.column, c.text), CommitOutcome::Accepted) << c.column;
        EXPECT_EQ(c.stored(row), c.text) << c.column;
        // The row took the work copy after the recompute, never before.
        const auto& journal = Journal();
        // The search for Assign starts at the recompute. An edit also assigns the row into the
        // work copy before that, and this earlier call must not satisfy the check.
        const auto calculated = std::find(journal.begin(), journal.end(), L"CalculateTax");
        ASSERT_NE(calculated, journal.end());
        EXPECT_NE(std::find(calculated, journal.end(), L"Assign"), journal.end()) << c.column;
        EXPECT_TRUE(Messages().empty());
    }
}

// The host hears of the row's reference first, then of its work copy, on
// every sheet: a working-period count as well as an amount.
TEST_F(CommitTest, TheReferenceRowIsAskedForBeforeTheWorkCopyIsMade) {
    // The wage row that the March bonus below needs: a bonus without one for its month is refused.
    Normal(L"202403");
    const struct {
        FakeDetailRow* row;
        int column;
        const wchar_t* asked;
    } cases[] = {
        {&Normal(L"202404"), DaysInChina, L"GetReferenceRow"},
        {&Normal(L"202405"), Donation, L"GetReferenceRow"},
        {&Bonus(L"202403"), WageInChina, L"GetBonusReferenceRow"},
    };
    for (const auto& c : cases) {
        Journal().clear();
        EXPECT_EQ(Type(*c.row, c.column, L"12"), CommitOutcome::Accepted) << c.column;
        // Takes at most three entries, so a journal that came out shorter fails the comparison
        // instead of being read past its end.
        const std::vector<std::wstring> start(Journal().begin(), Journal().begin() + std::min<std::size_t>(3, Journal().size()));
        EXPECT_EQ(start, (std::vector<std::wstring>{c.asked, L"NewDetailRow", L"Assign"})) << c.column;
    }
}

TEST_F(CommitTest, NothingIsStoredForTheSameTextNoDetailRowOrNoPerson) {
    FakeDetailRow& row = Normal(L"202401", {{L"BZ", L"abc"}});
    // The old text is "abc", and the comparison ignores case. The empty journal shows that the
    // host wasn't asked for anything.
    EXPECT_EQ(Type(row, Remark, L"ABC", L"abc"), CommitOutcome::Unchanged);
    EXPECT_TRUE(Journal().empty());

    // Built by hand because the fixture's Type takes a detail row, and this case passes an object
    // that is none.
    SheetCellCommit commit(services, SheetCodes::Load(services), ComPtr<IKESTRALOTaxSummaryItem>(record.Get()), infos);
    ComPtr<FakePerson> stranger = Make<FakePerson>();
    EXPECT_EQ(commit.CommitText(static_cast<INsrItem*>(stranger.Get()), DaysInChina, L"0.0", L"3"),
              CommitOutcome::Unchanged);
    EXPECT_TRUE(Journal().empty());

    record->person = nullptr;
    EXPECT_EQ(Type(row, DaysInChina, L"3"), CommitOutcome::Unchanged);
    // The prompt is the only entry, so the person is checked before a reference row or a work copy
    // is asked for. Unlike the two cases above, this one tells the user why nothing happened.
    EXPECT_EQ(Journal(), std::vector<std::wstring>{Msg(L"请先选择人员！")});
}

TEST_F(CommitTest, ANumberColumnRefusesATextThatIsNoNumberNamingTheColumn) {
    FakeDetailRow& row = Normal(L"202401");
    struct Case {
        int column;
        std::wstring text;
        std::wstring message;
    };
    const Case refused[] = {
        {DaysInChina, L"1.2.3", L"【境内居住天数】必须填写数字！"},
        {DaysInChina, L".", L"【境内居住天数】必须填写数字！"},
        {WageInChina, L"12元", L"【境内所得-境内支付】必须填写数字！"},
        // No message caption: the header caption names it.
        {Share, L"abc", L"【雇主负担税款金额或比例】必须填写数字！"},
    };
    for (const Case& c : refused) {
        Journal().clear();
        EXPECT_EQ(Type(row, c.column, c.text), CommitOutcome::Refused) << c.text;
        // The whole journal is compared, not just the messages: a text that is no number is
        // refused before the host is involved.
        EXPECT_EQ(Journal(), std::vector<std::wstring>{Msg(c.message)}) << c.text;
    }
    // Day counts have halves; a text column takes any text.
    EXPECT_EQ(Type(row, DaysInChina, L"15.5"), CommitOutcome::Accepted);
    // Stored as typed; the display form with its fixed decimals belongs to the grid.
    EXPECT_EQ(row.workPeriod->Text(L"JNJZTS"), L"15.5");
    // The very text that the employer's share refused above.
    EXPECT_EQ(Type(row, Remark, L"abc", L""), CommitOutcome::Accepted);
}

TEST_F(CommitTest, AValueTheHostDoesNotTakeIsRefusedNotReportedAsTaken) {
    FakeDetailRow& row = Normal(L"202401", {{L"SJJZE", L"5"}});
    // A number, but past what the host's amounts hold.
    EXPECT_EQ(Type(row, Donation, L"99999999999999999999"), CommitOutcome::Refused);
    // Not the "must be a number" text: the user has to learn that the value is at fault, not its
    // form.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(L"【实际捐赠额】的值不正确！")});
    EXPECT_TRUE(JournalWith(L"CalculateTax").empty());
    EXPECT_EQ(row.settlement->Text(L"SJJZE"), L"5");
}

TEST_F(CommitTest, AKeyNoPartOfTheRowHasIsRefusedNotReportedAsTaken) {
    FakeDetailRow& row = Normal(L"202401");
    // The text is a good number; only the place for it is missing. Reporting it as accepted would
    // lose the user's entry without a word.
    EXPECT_EQ(Type(row, Nowhere, L"5"), CommitOutcome::Refused);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(L"【无此项】不能在本行填写！")});
    EXPECT_TRUE(NothingStored());

    // The employer's share on an annual bonus row is such a key.
    Normal(L"202402");
    FakeDetailRow& bonus = Bonus(L"202402");
    Journal().clear();
    // The month has its wage row, so the missing field is the only reason left for the refusal.
    EXPECT_EQ(Type(bonus, Share, L"100"), CommitOutcome::Refused);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(L"【雇主负担税款金额或比例】不能在本行填写！")});
    EXPECT_TRUE(NothingStored());
}

// One column serves two fields. Method 3 sends the entry to GZFDSE as an amount, method 4 to
// GZFDBL as a ratio, and the other field must stay empty.
TEST_F(CommitTest, TheEmployersShareGoesToTheAmountOrTheRatioByTheRowsMethod) {
    FakeDetailRow& amount = Normal(L"202401", {{L"SKFDFS", L"3"}});
    FakeDetailRow& ratio = Normal(L"202402", {{L"SKFDFS", L"4"}});
    EXPECT_EQ(Type(amount, Share, L"800"), CommitOutcome::Accepted);
    EXPECT_EQ(Type(ratio, Share, L"20"), CommitOutcome::Accepted);
    EXPECT_EQ(amount.settlement->Text(L"GZFDSE"), L"800");
    EXPECT_EQ(amount.settlement->Text(L"GZFDBL"), L"");
    EXPECT_EQ(ratio.settlement->Text(L"GZFDBL"), L"20");
    EXPECT_EQ(ratio.settlement->Text(L"GZFDSE"), L"");
}

TEST_F(CommitTest, TheReferenceRowBoundsWageExemptAndDeductionValues) {
    // The wage has a lower bound of 5000; the education allowance and the pension have upper
    // bounds of 800 and 500. The bounds themselves are allowed: 5000 and 800 pass, while 4999.99
    // and 800.01 are refused.
    record->reference = Reference(L"202403", {{L"JNSDJNZF", L"5000"}, {L"ZNJYFBT", L"800"}, {L"YLBX", L"500"}});
    FakeDetailRow& row = Normal(L"202403");
    struct Case {
        int column;
        std::wstring text;
        std::wstring message;  // empty: accepted
    };
    const Case cases[] = {
        {WageInChina, L"4999.99",
         L"【工资薪金所得确认书】3月申报的【境内所得-境内支付】不能小于【正常工资薪金】申报的【境内所得-境内支付】"},
        {WageInChina, L"5000", L""},
        {Education, L"800.01", L"【免税所得确认书】3月申报的【子女教育补贴】不能大于【正常工资薪金】申报的【子女教育补贴】。"},
        {Education, L"800", L""},
        {Pension, L"501",
         L"【税前扣除项目所得确认书】3月申报的【基本养老保险费】不能大于【正常工资薪金】申报的【基本养老保险费】。"},
        {Pension, L"499", L""},
    };
    // The row is the same throughout, so an accepted value stays in it for the cases that follow.
    for (const Case& c : cases) {
        Journal().clear();
        const CommitOutcome outcome = Type(row, c.column, c.text);
        if (c.message.empty()) {
            EXPECT_EQ(outcome, CommitOutcome::Accepted) << c.text;
            EXPECT_TRUE(Messages().empty()) << c.text;
        } else {
            EXPECT_EQ(outcome, CommitOutcome::Refused) << c.text;
            EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(c.message)});
            // A value past a bound must leave the row as the previous case left it.
            EXPECT_TRUE(NothingStored()) << c.text;
        }
    }
    // With a reference row the education allowance is stored under its other key.
    Journal().clear();
    Type(row, Education, L"700");
    // One write, and under ZNJYF. Reading ZNJYFBT afterwards still finds the 700, so both keys
    // lead to the same value in the fake.
    EXPECT_EQ(JournalWith(L"Set\t"), std::vector<std::wstring>{L"Set\tZNJYF\t700"});
    EXPECT_EQ(row.exempt->Text(L"ZNJYFBT"), L"700");
}

TEST_F(CommitTest, AReferenceRowWithoutIncomeBoundsNothing) {
    record->reference = Reference(L"202403", {{L"JNSDJNZF", L"5000"}});
    // The reference row is there and still has its wage of 5000, but a zero amount takes away its
    // say: a wage of 10 is accepted.
    record->reference->amount.int64 = 0;
    FakeDetailRow& row = Normal(L"202403");
    EXPECT_EQ(Type(row, WageInChina, L"10"), CommitOutcome::Accepted);
    EXPECT_EQ(Type(row, Education, L"10"), CommitOutcome::Accepted);
    EXPECT_EQ(row.exempt->Text(L"ZNJYFBT"), L"10");
    // The other key goes with a reference that counts; without one the allowance is stored under
    // its usual key.
    EXPECT_TRUE(JournalWith(L"Set\tZNJYF\t").empty());
}

TEST_F(CommitTest, AnAnnualBonusRowIsBoundedByTheBonusReference) {
    // A bonus has its own reference. The entered income is held against SRE, so 9000 is refused
    // and 10000 passes, and the pension of 150 is over the limit of 100.
    record->bonusReference = Reference(L"202403", {{L"SRE", L"10000"}, {L"YLBX", L"100"}});
    // Without this wage row the accepted case below would be refused for lack of one.
    Normal(L"202403");
    FakeDetailRow& bonus = Bonus(L"202403");
    EXPECT_EQ(Type(bonus, WageInChina, L"9000"), CommitOutcome::Refused);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(L"【工资薪金所得确认书】的【全年一次性奖金】收入额不能改小。")});
    Journal().clear();
    EXPECT_EQ(Type(bonus, WageInChina, L"10000"), CommitOutcome::Accepted);
    Journal().clear();
    EXPECT_EQ(Type(bonus, Pension, L"150"), CommitOutcome::Refused);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(
                              L"【税前扣除项目所得确认书】3月申报的【基本养老保险费】不能大于【全年一次性奖金收入】申报的【基本养老保险费】。")});
}

TEST_F(CommitTest, ABonusRowAppliesItsFormulaWithTheWageRowOfItsMonth) {
    // A bonus in a month that has no wage row yet.
    FakeDetailRow& lonely = Bonus(L"202405");
    EXPECT_EQ(Type(lonely, Donation, L"10"), CommitOutcome::Refused);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(L"对应的全年奖金发放月份无工资信息！")});
    // Only the work copy had the value.
    EXPECT_EQ(lonely.settlement->Text(L"SJJZE"), L"");
    EXPECT_TRUE(JournalWith(L"CalculateTax").empty());

    Normal(L"202405");
    Journal().clear();
    EXPECT_EQ(Type(lonely, Donation, L"10"), CommitOutcome::Accepted);
    // The same edit passes once the wage row exists, and the month shows which row the formula was
    // given.
    EXPECT_EQ(JournalWith(L"ApplyFormula"), std::vector<std::wstring>{L"ApplyFormula\t202405"});

    FakeDetailRow& normal = Normal(L"202406");
    Journal().clear();
    Type(normal, Donation, L"10");
    // The dash stands for no partner row: an ordinary row applies its formula alone.
    EXPECT_EQ(JournalWith(L"ApplyFormula"), std::vector<std::wstring>{L"ApplyFormula\t-"});

    // A formula that fails refuses without a word and before the recompute.
    normal.formulaAnswer = 1;
    Journal().clear();
    EXPECT_EQ(Type(normal, Donation, L"20"), CommitOutcome::Refused);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(JournalWith(L"CalculateTax").empty());
    // Still the 10 of the edit accepted before, since the 20 got no further than the work copy.
    EXPECT_EQ(normal.settlement->Text(L"SJJZE"), L"10");
}

TEST_F(CommitTest, TheHostsRecomputeRefusesOrAcceptsWithItsMessage) {
    FakeDetailRow& row = Normal(L"202401", {{L"JNJZTS", L"3"}});
    struct Case {
        CalculateAnswer answer;
        CommitOutcome outcome;
        std::vector<std::wstring> messages;
    };
    // The answer's sign decides: -1 refuses, 0 and 1 accept. The message of an accepted edit
    // appears only if its field is the edited one, so the note about QTTS stays unseen.
    const Case cases[] = {
        {{-1, L"JNJZTS", L"居住天数不能超过当月天数"}, CommitOutcome::Refused, {Msg(L"居住天数不能超过当月天数")}},
        {{1, L"JNJZTS", L"请核对境外天数"}, CommitOutcome::Accepted, {Msg(L"请核对境外天数")}},
        // A message about another field is not this edit's business.
        {{1, L"QTTS", L"其他天数已调整"}, CommitOutcome::Accepted, {}},
        {{0, L"", L""}, CommitOutcome::Accepted, {}},
    };
    // A different number for each case: 10 is refused and leaves the 3, then 11, 12 and 13 are
    // stored in turn. A value left over from the case before can't pass for the new one.
    int value = 10;
    for (const Case& c : cases) {
        Journal().clear();
        record->calculate = c.answer;
        const std::wstring text = std::to_wstring(value++);
        // Read just before the edit, because the cases share one row and its value changes as they
        // go.
        const std::wstring before = row.workPeriod->Text(L"JNJZTS");
        EXPECT_EQ(Type(row, DaysInChina, text), c.outcome) << c.answer.answer;
        EXPECT_EQ(Messages(), c.messages) << c.answer.answer;
        EXPECT_EQ(row.workPeriod->Text(L"JNJZTS"), c.outcome == CommitOutcome::Accepted ? text : before);
    }
}

TEST_F(CommitTest, APickListChoiceSetsTheMethodTheBonusMonthOrTheDonationRatio) {
    FakeDetailRow& row = Normal(L"202403", {{L"SKFDFS", L"1"}, {L"JZBL", L"1"}});
    // The message is about QTTS, a field this choice doesn't touch; for a typed value it would
    // have been held back.
    record->calculate = {1, L"QTTS", L"税款已重算"};
    // The new choice comes first, then the one shown so far. The row stores the method's code,
    // here 3, and not its caption.
    EXPECT_EQ(Choose(row, Burden, L"雇主定额负担", L"雇员自行负担"), CommitOutcome::Accepted);
    EXPECT_EQ(row.settlement->Text(L"SKFDFS"), L"3");
    // A pick list's recompute message is always shown.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(L"税款已重算")});

    // Back to a recompute without objections, so the earlier message doesn't turn up in the steps
    // below.
    record->calculate = {};
    EXPECT_EQ(Choose(row, Ratio, L"全额扣除", L"30%"), CommitOutcome::Accepted);
    EXPECT_EQ(row.settlement->Text(L"JZBL"), L"2");

    // The wage row of the month about to be chosen, which the bonus formula needs.
    Normal(L"202405");
    FakeDetailRow& bonus = Bonus(L"202403");
    Journal().clear();
    EXPECT_EQ(Choose(bonus, BonusMonth, L"05", L"03"), CommitOutcome::Accepted);
    // The list shows only the month; the year comes from the row, so "05" on a 2024 bonus becomes
    // 202405.
    EXPECT_EQ(bonus.Text(L"MXSDYF"), L"202405");
    // March has a wage row too, so 202405 here shows that the formula goes by the newly chosen
    // month and not by the bonus row's own.
    EXPECT_EQ(JournalWith(L"ApplyFormula"), std::vector<std::wstring>{L"ApplyFormula\t202405"});

    Journal().clear();
    // Choosing the same entry again ends before the host hears of it, as with a typed text that
    // stays the same.
    EXPECT_EQ(Choose(row, Burden, L"雇主定额负担", L"雇主定额负担"), CommitOutcome::Unchanged);
    EXPECT_TRUE(Journal().empty());
}

// Takes the month from the last two digits of a yyyymm text: "03" loses its zero, "12" stays
// whole.
TEST(CommitMessages, TheMonthOfAMessageHasNoLeadingZero) {
    EXPECT_EQ(MonthInMessage(L"202403"), L"3月");
    EXPECT_EQ(MonthInMessage(L"202412"), L"12月");
}
