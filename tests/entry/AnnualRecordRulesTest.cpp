// The annual record's rules, driven against small host objects of the test's
// own: eligibility and its reasons, the save commands, the filed test, the
// header written into a record and the formula change on its rows.
#include "entry/AnnualRecordRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/ModuleError.h"
#include "RecordFakes.h"

namespace {

// The tests run the annual record's rules on fakes and check the answers as well as the calls
// made. A fixture owns one Journal, and its fake record and rows append their setter and
// ApplyFormula calls to it, so comparing it with an expected list proves order, values and the
// absence of extra calls. Persons, reports and lists keep no journal; the declaration fakes log
// their queries and lookups, and reference counts show whether the rules released what they were
// given. Shown makes texts printable for failure output, with a question mark for each character
// from 128 up.
std::string Shown(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// One output line per journal entry, so a failed comparison shows where the order went wrong.
std::string Shown(const Journal& journal) {
    std::string out;
    for (const std::wstring& line : journal) out += Shown(line) + "\n";
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Eligibility

TEST(PersonEligibility, ReasonsAreLookedForInTheirOrder) {
    // The name and certificate number are the defaults of FakePerson's constructor; changing them
    // there breaks these texts.
    const std::wstring abnormal = L"纳税人[John Smith]证照号码[US5501234]状态不能为[非正常]";
    const std::wstring notEmployee = L"纳税人[John Smith]证照号码[US5501234]状态不能为[非雇员]";
    const struct {
        bool overseas, abnormal, employee;
        PersonStanding standing;
        std::wstring reason;
    } cases[] = {
        {true, false, true, PersonStanding::Eligible, L""},
        {false, false, true, PersonStanding::NotOverseas, L"纳税人需为[境外人员]。"},
        {false, true, false, PersonStanding::NotOverseas, L"纳税人需为[境外人员]。"},  // also abnormal, no employee
        {false, true, true, PersonStanding::NotOverseas, L"纳税人需为[境外人员]。"},
        {true, true, true, PersonStanding::Abnormal, abnormal},
        {true, true, false, PersonStanding::Abnormal, abnormal},  // also no employee: only the first reason
        {true, false, false, PersonStanding::NotEmployee, notEmployee},
        {false, false, false, PersonStanding::NotOverseas, L"纳税人需为[境外人员]。"},
    };
    // The eight cases are all combinations of the three flags. They fix the precedence: not
    // overseas beats abnormal, and abnormal beats not being an employee, so a person with several
    // faults gets one reason.
    for (const auto& c : cases) {
        FakePerson person(c.overseas, c.abnormal, c.employee);
        SCOPED_TRACE(testing::Message() << "overseas " << c.overseas << ", abnormal " << c.abnormal
                                        << ", employee " << c.employee);
        EXPECT_EQ(StandingOf(person), c.standing);
        // The yes/no answer must agree with the standing in each case, so the two functions can't
        // drift apart.
        EXPECT_EQ(IsEligiblePerson(person), c.standing == PersonStanding::Eligible);
        EXPECT_EQ(IneligibleReason(person), c.reason);
    }
}

TEST(PersonEligibility, ReasonNamesThePersonAndItsCertificate) {
    FakePerson person(true, false, false, L"王小明", L"E12345678");
    EXPECT_EQ(IneligibleReason(person), L"纳税人[王小明]证照号码[E12345678]状态不能为[非雇员]");
}

// ---------------------------------------------------------------------------
// Save commands

TEST(SaveCommands, AreTheHostsTextsByMode) {
    EXPECT_STREQ(SaveCommandOf(RecordEditMode::Add), L"SAVETYPE=INSERT;");
    EXPECT_STREQ(SaveCommandOf(RecordEditMode::Modify), L"SAVETYPE=UPDATE;");
    EXPECT_STREQ(kSaveDelete, L"SAVETYPE=DELETE;");
    EXPECT_EQ(static_cast<int>(RecordEditMode::Add), 0);
    EXPECT_EQ(static_cast<int>(RecordEditMode::Modify), 1);
}

// ---------------------------------------------------------------------------
// The filed test

TEST(PeriodFiled, FiledExactlyWhenThePeriodsReportOfTheKindWasSent) {
    // An empty state means that no such report is listed, which is a different case from a report
    // listed as not sent. Only kReportSent makes the period filed: a failed send or a withdrawn
    // report leaves it open, and a sent report of the other kind doesn't count.
    const struct {
        const char* name;
        int queryAnswer;
        std::optional<int> annualState;     // the current period's annual report, when there is one
        std::optional<int> departureState;  // its departure report
        bool otherPeriodSent;               // an annual report of another period, sent
        int kindEntry;
        bool filed;
    } cases[] = {
        {"query failed", -1, kReportSent, kReportSent, false, kAnnualKindEntry, false},
        {"no report", 0, {}, {}, true, kAnnualKindEntry, false},
        {"not sent", 0, kReportNotSent, {}, false, kAnnualKindEntry, false},
        {"send failed", 0, kReportSendFailed, {}, false, kAnnualKindEntry, false},
        {"sent", 0, kReportSent, {}, false, kAnnualKindEntry, true},
        {"withdrawn", 0, kReportWithdrawn, {}, false, kAnnualKindEntry, false},
        {"departure sent, annual asked", 0, kReportNotSent, kReportSent, false, kAnnualKindEntry, false},
        {"departure sent, departure asked", 0, kReportNotSent, kReportSent, false, kDepartureKindEntry, true},
        {"annual sent, departure asked", 0, kReportSent, {}, false, kDepartureKindEntry, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDeclareManager manager;
        manager.queryAnswer = c.queryAnswer;
        // Without a state the fake is still built, with 0, but it is never put into the list, so
        // that 0 is never looked at.
        FakeDeclareInfo annual(c.annualState.value_or(0));
        FakeDeclareInfo departure(c.departureState.value_or(0));
        FakeDeclareInfo elsewhere(kReportSent);
        if (c.annualState) manager.infos.entries.push_back({L"202403", L"01", &annual});
        if (c.departureState) manager.infos.entries.push_back({L"202403", L"02", &departure});
        // This sent report belongs to 202402; in the "no report" case it must not make 202403
        // count as filed.
        if (c.otherPeriodSent) manager.infos.entries.push_back({L"202402", L"01", &elsewhere});
        FakeKindList kinds;

        EXPECT_EQ(IsPeriodFiled(&manager, kinds, L"202403", c.kindEntry), c.filed);

        ASSERT_EQ(manager.queries.size(), 1u);
        // The six options are fixed here exactly, and the period is passed as null. The query
        // therefore isn't narrowed to the month; the month is picked afterwards by the lookup in
        // the returned list.
        EXPECT_EQ(manager.queries[0], (std::vector<int>{1, 0, -1, -1, -1, 0}));
        EXPECT_EQ(manager.queriedPeriod, L"(nothing)");
        // After a failed query the list must not be consulted. In that case it does hold a sent
        // report for the period, so a rule that ignored the answer would wrongly give true.
        if (c.queryAnswer == -1) {
            EXPECT_TRUE(manager.infos.asked.empty());
        } else {
            const std::wstring kind = c.kindEntry == kAnnualKindEntry ? L"01" : L"02";
            // One lookup, with period and kind together: for the departure entry it is
            // "202403/02".
            EXPECT_EQ(manager.infos.asked, (std::vector<std::wstring>{L"202403/" + kind}));
        }
        // Every reference handed out was given back.
        EXPECT_EQ(manager.infos.References(), 1u);
        EXPECT_EQ(annual.References(), 1u);
        EXPECT_EQ(departure.References(), 1u);
    }
}

TEST(PeriodFiled, WithoutADeclarationManagerNothingIsAskedAndThePeriodIsOpen) {
    FakeKindList kinds;
    // A null manager is a valid input that means "not filed", not an error.
    EXPECT_FALSE(IsPeriodFiled(nullptr, kinds, L"202403", kAnnualKindEntry));
}

TEST(PeriodFiled, AKindEntryThatIsNeitherRaises) {
    FakeDeclareManager manager;
    FakeKindList kinds;
    // Entries other than the annual and the departure one raise instead of falling back to a kind;
    // -1 and 2 try both sides of the range.
    EXPECT_THROW(IsPeriodFiled(&manager, kinds, L"202403", -1), ModuleError);
    EXPECT_THROW(DeclareKindCode(kinds, 2), ModuleError);
    EXPECT_EQ(DeclareKindCode(kinds, kAnnualKindEntry), L"01");
    EXPECT_EQ(DeclareKindCode(kinds, kDepartureKindEntry), L"02");
}

// ---------------------------------------------------------------------------
// The header written into a record

class RecordHeader : public testing::Test {
protected:
    // The last entry has a name that can be found but a code that isn't a number, so the lookup
    // succeeds and the conversion after it fails.
    RecordHeader() {
        formulas.entries = {{L"1", L"不超过90天"}, {L"2", L"超过90天不满一年"}, {L"3", L"满一年不超过五年"},
                            {L"4", L"超过五年"}, {L"x", L"代码不是数字"}};
    }
    // Each call builds a fresh input without a person, so a test can change fields without
    // touching the next case.
    RecordHeaderInput Input() const {
        RecordHeaderInput input;
        input.kindEntry = kDepartureKindEntry;
        input.year = L"2023";
        // A DATE counts days from 30 December 1899. The two values are 364 apart, the first and
        // the last day of a 365-day year.
        input.periodStart = 44927;  // 2023-01-01
        input.periodEnd = 45291;    // 2023-12-31
        input.seniorFlag = 1;
        input.formulaName = L"满一年不超过五年";
        return input;
    }

    Journal journal;
    FakeSummaryRecord record{journal};
    FakeKindList kinds;
    FakeCodeTable<ICodeList> formulas;
    FakePerson person{true, false, true};
};

TEST_F(RecordHeader, WritesEachFieldInOrderWithTheChosenPerson) {
    RecordHeaderInput input = Input();
    input.person = &person;
    WriteRecordHeader(record, input, kinds, formulas);
    // The kind entry became code 02 and the formula name became 3, each through its list. The
    // person comes right after the kind and before the dates.
    EXPECT_EQ(journal, (Journal{L"SetRecordKindCode 02", L"SetNsrItem person", L"SetYear 2023", L"SetPeriodStart 44927",
                                L"SetPeriodEnd 45291", L"SetSeniorFlag 1", L"SetFormula 3"}))
        << Shown(journal);
    EXPECT_EQ(record.person, &person);
}

TEST_F(RecordHeader, WithoutAChosenPersonTheRecordKeepsItsOwn) {
    FakePerson own(true, false, true);
    record.person = &own;
    RecordHeaderInput input = Input();
    input.kindEntry = kAnnualKindEntry;
    input.seniorFlag = 0;
    input.formulaName = L"不超过90天";
    WriteRecordHeader(record, input, kinds, formulas);
    // There is no SetNsrItem line at all: a missing person must leave the record's own in place,
    // not overwrite it with null.
    EXPECT_EQ(journal, (Journal{L"SetRecordKindCode 01", L"SetYear 2023", L"SetPeriodStart 44927", L"SetPeriodEnd 45291",
                                L"SetSeniorFlag 0", L"SetFormula 1"}))
        << Shown(journal);
    EXPECT_EQ(record.person, &own);
}

TEST_F(RecordHeader, AFormulaOrKindTheListsDontKnowRaisesBeforeTheRecordChanged) {
    const struct {
        const char* name;
        int kindEntry;
        std::wstring formulaName;
    } cases[] = {
        {"formula name not in the list", kAnnualKindEntry, L"居住满六年"},
        {"no formula chosen", kAnnualKindEntry, L""},
        {"formula code no integer", kAnnualKindEntry, L"代码不是数字"},
        {"no kind chosen", -1, L"超过五年"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        RecordHeaderInput input = Input();
        // With a valid person given, any setter called too early would show up in the journal.
        input.person = &person;
        input.kindEntry = c.kindEntry;
        input.formulaName = c.formulaName;
        EXPECT_THROW(WriteRecordHeader(record, input, kinds, formulas), ModuleError);
        // The empty journal proves that kind and formula are both resolved before the first
        // setter. Resolving them in between would leave a half-written record when one lookup
        // raises.
        EXPECT_TRUE(journal.empty()) << Shown(journal);
    }
}

TEST_F(RecordHeader, ASetterTheRecordRefusesRaises) {
    // The fake doesn't examine the year's text; this answer alone makes the setter fail, so the
    // test shows that the HRESULT is checked.
    record.yearAnswer = DISP_E_TYPEMISMATCH;
    RecordHeaderInput input = Input();
    input.year = L"20x3";
    EXPECT_THROW(WriteRecordHeader(record, input, kinds, formulas), ModuleError);
}

TEST_F(RecordHeader, FormulaCodesAreTheListsCodesAsIntegers) {
    EXPECT_EQ(FormulaCodeOfName(formulas, L"超过五年"), 4);
    EXPECT_EQ(FormulaCodeOfName(formulas, L"不超过90天"), 1);
    EXPECT_THROW(FormulaCodeOfName(formulas, L"代码不是数字"), ModuleError);
}

// ---------------------------------------------------------------------------
// The formula change

class FormulaChange : public testing::Test {
protected:
    // The order of this list is the order in which the rows must appear in the journal.
    FormulaChange() {
        record.rows = &rows;
        rows.rows = {&januaryWage, &januaryBonus, &februaryWage, &februaryMonthsBonus, &decemberBonus};
    }
    // The callback writes into the same journal as the rows, which puts each refresh in its place
    // between the calls.
    void Change(int formula) {
        ChangeRecordFormula(record, formula, rowCodes, [this] { journal.push_back(L"refresh"); });
    }

    Journal journal;
    FakeSummaryRecord record{journal};
    FakeDetailRows rows;
    FakeRowCodes rowCodes;
    FakePerson person{true, false, true};
    FakeDetailRow januaryWage{journal, L"202301", kWageRowCode};
    FakeDetailRow januaryBonus{journal, L"202301", kBonusRowCode};
    FakeDetailRow februaryWage{journal, L"202302", kWageRowCode};
    FakeDetailRow februaryMonthsBonus{journal, L"202302", kMonthsBonusRowCode};
    FakeDetailRow decemberBonus{journal, L"202312", kBonusRowCode};  // its month has no wage row
};

TEST_F(FormulaChange, WithAPersonBonusRowsApplyItWithTheirMonthsWageRowOthersAlone) {
    record.person = &person;
    Change(2);
    // Only code 0103 gets a linked row, and only from its own month: January's bonus row receives
    // 202301/0101, December's receives nothing because that month has no wage row. February's 0102
    // row receives nothing although 202302/0101 exists. The record takes the formula before its
    // rows, and a refresh follows each row.
    EXPECT_EQ(journal, (Journal{
                           L"SetFormula 2",
                           L"202301/0101 SetFormula 2",
                           L"202301/0101 ApplyFormula nothing, nothing",
                           L"refresh",
                           L"202301/0103 SetFormula 2",
                           L"202301/0103 ApplyFormula nothing, 202301/0101",
                           L"refresh",
                           L"202302/0101 SetFormula 2",
                           L"202302/0101 ApplyFormula nothing, nothing",
                           L"refresh",
                           L"202302/0102 SetFormula 2",
                           L"202302/0102 ApplyFormula nothing, nothing",
                           L"refresh",
                           L"202312/0103 SetFormula 2",
                           L"202312/0103 ApplyFormula nothing, nothing",
                           L"refresh",
                       }))
        << Shown(journal);
    // Rows are handed out with an added reference both by index and by month lookup; a count above
    // one would mean that a reference was kept.
    for (FakeDetailRow* row : rows.rows) EXPECT_EQ(row->References(), 1u) << Shown(row->Label());
    EXPECT_EQ(rows.References(), 1u);
}

TEST_F(FormulaChange, WithoutAPersonTheRowsOnlyTakeTheFormula) {
    // No person is set, so no ApplyFormula line may appear, while SetFormula and the refresh still
    // happen for each row.
    Change(4);
    Journal expected{L"SetFormula 4"};
    for (FakeDetailRow* row : rows.rows) {
        expected.push_back(row->Label() + L" SetFormula 4");
        expected.push_back(L"refresh");
    }
    EXPECT_EQ(journal, expected) << Shown(journal);
}

TEST_F(FormulaChange, ARefusingRowDoesNotStopTheOthers) {
    record.person = &person;
    // The first row refuses, so a loop that stopped at a failure would leave the other four at
    // formula 0.
    januaryWage.applyAnswer = -1;
    Change(3);
    for (FakeDetailRow* row : rows.rows) EXPECT_EQ(row->formula, 3) << Shown(row->Label());
    // Five refreshes for five rows: the refusing row is refreshed too.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), L"refresh"), 5);
}

TEST_F(FormulaChange, ARecordWithoutDetailRowsTakesTheFormulaAlone) {
    // GetDetailItems now answers S_FALSE with a null list, and the rule must end after the
    // record's own formula. The call also leaves out the refresh callback, which is optional.
    record.rows = nullptr;
    record.person = &person;
    ChangeRecordFormula(record, 1, rowCodes);
    EXPECT_EQ(journal, (Journal{L"SetFormula 1"})) << Shown(journal);
    EXPECT_EQ(record.formula, 1);
}
