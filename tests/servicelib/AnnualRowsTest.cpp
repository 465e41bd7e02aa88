// An annual record's own answers as the editor and its sheets use them: the
// header, the service units, the rows with their sub-records, the reference
// rows, and the settlement CalculateTax and ApplyFormula work out.
#include <functional>
#include <map>

#include "AnnualFixture.h"

namespace {

using AnnualRows = AnnualTax;

using Settled = std::map<std::wstring, std::wstring>;

// Checks the listed fields alone, as text with two decimals. An empty map asks for no more than
// that there is a settlement. A failed assert leaves this helper but not the test that called it.
void ExpectSettlement(const ComPtr<IKESTRALOTaxDetailItem>& row, const Settled& expected, const std::wstring& which) {
    const ComPtr<IGRSDInfo> settlement = SettlementOf(row);
    ASSERT_TRUE(settlement) << which;
    for (const auto& [key, value] : expected) EXPECT_EQ(ValueOf(settlement.Get(), key.c_str()), value) << which << key;
}

// A sub-record of a row by its sheet: 0 working period to 4 settlement.
ComPtr<IBusinessObject> SheetOf(const ComPtr<IKESTRALOTaxDetailItem>& row, int sheet) {
    // The numbers are those that the export of a single sheet uses. Any number outside 0 to 3
    // gives the settlement.
    ComPtr<IBusinessObject> part;
    switch (sheet) {
    case 0: { ComPtr<IGZTSInfo> info; row->GetGZTSInfo(info.Put()); part = info.As<IBusinessObject>(); break; }
    case 1: { ComPtr<ISDQRSInfo> info; row->GetSDQRSInfo(info.Put()); part = info.As<IBusinessObject>(); break; }
    case 2: { ComPtr<IMSSDInfo> info; row->GetMSSDInfo(info.Put()); part = info.As<IBusinessObject>(); break; }
    case 3: { ComPtr<ISQKCItemInfo> info; row->GetSQKCItemInfo(info.Put()); part = info.As<IBusinessObject>(); break; }
    default: { ComPtr<IGRSDInfo> info; row->GetGRSDInfo(info.Put()); part = info.As<IBusinessObject>(); }
    }
    return part;
}

// What CalculateTax said: code 0 for a plain success, a code for success with a warning, one for a
// refusal and -1 for a failure. The key names the field to look at and is empty when there is
// nothing to point out.
struct Answer {
    int code;
    std::wstring key, message;
};

Answer Calculate(const ComPtr<IKESTRALOTaxSummaryItem>& record, const ComPtr<IKESTRALOTaxDetailItem>& row) {
    // Null to begin with, so both hold a defined value even if the call leaves them alone.
    BSTR key = nullptr, message = nullptr;
    const int code = record->CalculateTax(row.Get(), &key, &message);
    return {code, Taken(key), Taken(message)};
}

// The index counts from 0 while the record's field names count from 1: index 2 is the unit of
// JNWFWZW3.
std::wstring UnitText(const ComPtr<IKESTRALOTaxSummaryItem>& record, LONG index,
                      HRESULT (__stdcall IServiceUnitItem::*getter)(BSTR*)) {
    ComPtr<IServiceUnitItems> units;
    record->GetServiceUnits(units.Put());
    ComPtr<IBusinessObject> unit;
    units->GetItem(index, unit.Put());
    const ComPtr<IServiceUnitItem> own = unit.As<IServiceUnitItem>();
    return AskText([&](BSTR* t) { return (own.Get()->*getter)(t); }).text;
}

}  // namespace

// The sample's John Smith: formula 3 counts income from China and income
// from abroad paid in China; the bonus row of December is taxed at the rate
// of a twelfth of it; June's donation is allowed up to 30%.
TEST_F(AnnualRows, LoadedRowsAreSettledByTheMonthlyTable) {
    // January worked through: 28800.00 at 25% is 7200.00, less 2660.00 gives 4540.00. As nothing
    // is left to pay, that much was paid already. June has the same wages and a donation of
    // 3000.00: 25800.00 at 25% less 2660.00 is 3790.00, which is 750.00 below what was paid.
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R001");
    ASSERT_TRUE(record);
    EXPECT_EQ(RowCount(record), 13);
    const ComPtr<IKESTRALOTaxDetailItem> january = RowOf(record, L"202301");
    EXPECT_EQ(january->GetMonthDays(), 31);
    EXPECT_EQ(january->GetFormula(), 3);
    // The days in and outside China add up to the month: 29 + 2 = 31.
    EXPECT_EQ(ValueOf(SheetOf(january, 0).Get(), L"JNGZTS"), L"29.00");
    EXPECT_EQ(ValueOf(SheetOf(january, 0).Get(), L"JWGZTS"), L"2.00");
    EXPECT_EQ(ValueOf(SheetOf(january, 1).Get(), L"JNSD"), L"48000.00");
    EXPECT_EQ(ValueOf(SheetOf(january, 2).Get(), L"MSSD"), L"15500.00");
    const struct {
        const wchar_t* month;
        const wchar_t* code;
        Settled expected;
    } rows[] = {
        {L"202301", L"0101",
         {{L"SRE", L"49500.00"}, {L"SRE_CJ", L"57500.00"}, {L"FYKCBZ", L"5000.00"}, {L"YNSSDE", L"28800.00"},
          {L"SL", L"25.00"}, {L"SSKCS", L"2660.00"}, {L"YNSE", L"4540.00"}, {L"YBTSE", L"0.00"}}},
        {L"202306", L"0101",
         {{L"ZYKCJZE", L"3000.00"}, {L"YNSSDE", L"25800.00"}, {L"YNSE", L"3790.00"}, {L"YBTSE", L"-750.00"}}},
        {L"202312", L"0103",
         {{L"SRE", L"150000.00"}, {L"FYKCBZ", L"0.00"}, {L"YNSSDE", L"150000.00"}, {L"SL", L"20.00"},
          {L"SSKCS", L"1410.00"}, {L"YNSE", L"28590.00"}, {L"YBTSE", L"0.00"}}},
    };
    // A twelfth of the bonus is 12500.00, which sets the rate at 20%. The rate then applies to the
    // whole amount and the deduction is taken once: 30000.00 - 1410.00 = 28590.00.
    for (const auto& row : rows) ExpectSettlement(RowOf(record, row.month, row.code), row.expected, row.month);
    // The bonus is no month of work: no days in or outside China.
    const ComPtr<IKESTRALOTaxDetailItem> bonus = RowOf(record, L"202312", L"0103");
    EXPECT_EQ(ValueOf(SheetOf(bonus, 0).Get(), L"JNGZTS"), L"0.00");
    EXPECT_EQ(ValueOf(SheetOf(bonus, 0).Get(), L"JWGZTS"), L"0.00");
    // The header sums all rows, bonus included: 12 x 49500.00 + 150000.00 = 744000.00.
    EXPECT_EQ(ValueOf(record.Get(), L"SRE"), L"744000.00");
    // June's refund is what remains of the year's difference.
    EXPECT_EQ(ValueOf(record.Get(), L"YBTSE"), L"-750.00");
}

// Emma Brown's January: 36000 income, 7000 exempt, 6750 deductions.
TEST_F(AnnualRows, CalculateTaxRecomputesTheWorkCopyRefusesOrWarns) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R002");
    const ComPtr<IKESTRALOTaxDetailItem> row = RowOf(record, L"202301");
    // Before any edit the base is 36000 - 7000 - 6750 - 5000 = 17250, and 20% less 1410 gives
    // 2040.00. With wages of 46000 it is 27250 at 25% less 2660, or 4152.50, of which 2112.50 is
    // still to pay. Insurance of 300 counts as 200, so deductions rise to 6950 and the tax falls
    // to 2000.00.
    const struct {
        int sheet;
        const wchar_t* key;
        const wchar_t* text;
        Answer answer;
        Settled expected;
        const wchar_t* totalKey;
        const wchar_t* total;
    } cases[] = {
        {1, L"JNSDJNZF", L"46000", {0, L"", L""}, {{L"YNSSDE", L"27250.00"}, {L"YNSE", L"4152.50"}, {L"YBTSE", L"2112.50"}},
         L"JNSD", L"46000.00"},
        {2, L"ZNJYF", L"1000", {0, L"", L""}, {{L"YNSE", L"1840.00"}}, L"MSSD", L"8000.00"},
        {3, L"QTSYJKBX", L"300",
         {kCalculateWithMessage, L"QTSYJKBX", L"【商业健康保险费】超过每月200.00元的扣除限额，超出部分未计入税前扣除合计。"},
         {{L"YNSE", L"2000.00"}}, L"SQKCXMHJ", L"6950.00"},
        {4, L"YKJSE", L"0", {0, L"", L""}, {{L"YNSE", L"2040.00"}, {L"YBTSE", L"2040.00"}}, nullptr, nullptr},
        {1, L"JNSDJNZF", L"-1", {kCalculateRefused, L"JNSDJNZF", L"【境内所得-境内支付】不能为负数。"}, {}, nullptr, nullptr},
        {0, L"JNJZTS", L"40", {kCalculateRefused, L"JNJZTS", L"【境内居住天数】不能大于当月天数31天。"}, {}, nullptr, nullptr},
        // 29 days in China and 5 of training abroad pass January's 31.
        {0, L"JWPXTS", L"5",
         {kCalculateWithMessage, L"JWPXTS",
          L"中国境内工作天数各项合计34.0天，超过当月天数31天，【当月实际中国境内工作天数】按31天计。"},
         {}, L"JNGZTS", L"31.00"},
        {4, L"JZBL", L"9", {kCalculateRefused, L"JZBL", L"【允许列支捐赠比例】“9”不在捐赠比例代码表中。"}, {}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Edits go into a work copy, as in the editor. Each case starts from the stored row again,
        // so the changes don't add up.
        ComPtr<IKESTRALOTaxDetailItem> work;
        ASSERT_EQ(manager->NewDetailRow(work.Put()), S_OK);
        ASSERT_EQ(work->Assign(row.Get()), S_OK);
        // Writing a negative amount or too many days succeeds, as both are numbers; it is
        // CalculateTax that refuses them.
        ASSERT_EQ(SetText(SheetOf(work, c.sheet).Get(), c.key, c.text), S_OK) << c.key;
        const Answer answer = Calculate(record, work);
        EXPECT_EQ(answer.code, c.answer.code) << c.key << c.text;
        EXPECT_EQ(answer.key, c.answer.key) << c.key << c.text;
        EXPECT_EQ(answer.message, c.answer.message) << c.key << c.text;
        // For refusals the map is empty, so no amounts are compared.
        ExpectSettlement(work, c.expected, c.key);
        // The total belongs to the edited sheet, not to the settlement: CalculateTax has to renew
        // the sums there too.
        if (c.totalKey) {
            ComPtr<IBusinessObject> part = SheetOf(work, c.sheet);
            EXPECT_EQ(ValueOf(part.Get(), c.totalKey), c.total) << c.key;
        }
        // The record's own row is left alone: the editor assigns the copy back.
        ExpectSettlement(row, {{L"YNSE", L"2040.00"}, {L"YBTSE", L"0.00"}}, c.key);
    }
}

// John Smith's June: a donation ratio of 30% allows 8640.00 of the 28800.00
// left before donations.
TEST_F(AnnualRows, DonationsAboveTheRatioAreAcceptedWithAWarningAboutThem) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> june = RowOf(record, L"202306");
    // 30% of 28800.00 is 8640.00. A donation of exactly that much passes without a warning, and
    // 50000 is cut down to it but still accepted.
    const struct {
        const wchar_t* ratio;
        const wchar_t* donated;
        Answer answer;
        const wchar_t* allowed;
    } cases[] = {
        {L"1", L"50000", {kCalculateWithMessage, L"SJJZE", L"【实际捐赠额】超过允许列支的捐赠比例，超出部分本月不予扣除。"},
         L"8640.00"},
        {L"1", L"8640", {0, L"", L""}, L"8640.00"},
        // No ratio to go by: nothing is allowed, and that is no surprise.
        {L"3", L"50000", {0, L"", L""}, L"0.00"},
        {L"", L"50000", {0, L"", L""}, L"0.00"},
    };
    for (const auto& c : cases) {
        ComPtr<IKESTRALOTaxDetailItem> work;
        ASSERT_EQ(manager->NewDetailRow(work.Put()), S_OK);
        ASSERT_EQ(work->Assign(june.Get()), S_OK);
        // Ratio and donation both belong to the settlement sheet. The ratio is a code: 1 is the
        // one for 30%.
        const ComPtr<IBusinessObject> settlement = SheetOf(work, 4);
        ASSERT_EQ(SetText(settlement.Get(), L"JZBL", c.ratio), S_OK);
        ASSERT_EQ(SetText(settlement.Get(), L"SJJZE", c.donated), S_OK);
        const Answer answer = Calculate(record, work);
        EXPECT_EQ(answer.code, c.answer.code) << c.ratio << c.donated;
        EXPECT_EQ(answer.key, c.answer.key) << c.ratio << c.donated;
        EXPECT_EQ(answer.message, c.answer.message) << c.ratio << c.donated;
        // The allowed part is what lowers the base, whatever was donated.
        ExpectSettlement(work, {{L"ZYKCJZE", c.allowed}}, c.ratio);
    }
}

TEST_F(AnnualRows, ANormalRowsEditResettlesTheBonusRowOfItsMonth) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R001");
    ComPtr<IKESTRALOTaxDetailItem> work;
    manager->NewDetailRow(work.Put());
    // December has two rows, and this takes the normal one, as RowOf asks for code 0101 by
    // default.
    work->Assign(RowOf(record, L"202312").Get());
    const ComPtr<IBusinessObject> wages = SheetOf(work, 1);
    // All four kinds of wage go to zero, so the month no longer uses its standard deduction of
    // 5000.00.
    for (const wchar_t* key : {L"JNSDJNZF", L"JNSDJWZF", L"JWSDJNZF", L"JWSDJWZF"}) SetText(wages.Get(), key, L"0");
    EXPECT_EQ(Calculate(record, work).code, 0);
    // The bonus row takes over the unused deduction: 150000.00 - 5000.00 = 145000.00, and 20% less
    // 1410.00 is 27590.00. The change is in the record's own bonus row at once, although the work
    // copy has not been assigned back.
    ExpectSettlement(RowOf(record, L"202312", L"0103"),
                     {{L"FYKCBZ", L"5000.00"}, {L"YNSSDE", L"145000.00"}, {L"YNSE", L"27590.00"}}, L"bonus");
}

TEST_F(AnnualRows, ApplyFormulaSettlesTheRowByItsFormula) {
    const ComPtr<IKESTRALOTaxDetailItem> row = RowOf(Stored(L"R001"), L"202301");
    // Each formula takes in more than the one before: 42000 earned and paid in China, 6000 earned
    // there but paid abroad, 1500 earned abroad but paid in China, and at last 8000 earned and
    // paid abroad.
    const struct {
        int formula;
        const wchar_t* income;
    } cases[] = {{1, L"42000.00"}, {2, L"48000.00"}, {3, L"49500.00"}, {4, L"57500.00"}};
    for (const auto& c : cases) {
        ASSERT_EQ(row->SetFormula(c.formula), S_OK);
        // A caller with no interest in field and message may pass null for both.
        EXPECT_EQ(row->ApplyFormula(nullptr, nullptr), 0);
        ExpectSettlement(row, {{L"SRE", c.income}}, std::to_wstring(c.formula));
    }
    EXPECT_EQ(row->SetFormula(7), E_INVALIDARG);
    // The refused formula leaves the one set by the last case.
    EXPECT_EQ(row->GetFormula(), 4);
    // The month is taken as text when written by name; the calculations are what stumble over it.
    ASSERT_EQ(SetText(row.Get(), L"MXSDYF", L"Jan."), S_OK);
    EXPECT_EQ(row->ApplyFormula(nullptr, nullptr), -1);
    const Answer answer = Calculate(Stored(L"R001"), row);
    EXPECT_EQ(answer.code, kCalculateRefused);
    // The refusal names the month field, so the editor can lead the user to it.
    EXPECT_EQ(answer.key, L"MXSDYF");
}

TEST_F(AnnualRows, FieldsTakeOnlyValuesOfTheirType) {
    const ComPtr<IKESTRALOTaxDetailItem> row = RowOf(Stored(L"R002"), L"202302");
    const ComPtr<IBusinessObject> wages = SheetOf(row, 1);
    // A thousands separator is not accepted, so 36,000 is refused and not cut down to 36.
    EXPECT_EQ(SetText(wages.Get(), L"JNSDJNZF", L"36,000"), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(SetText(wages.Get(), L"JNSDJNZF", L"abc"), DISP_E_TYPEMISMATCH);
    // The refused texts leave the amount as it was.
    EXPECT_EQ(ValueOf(wages.Get(), L"JNSDJNZF"), L"36000.00");
    // A field that the sheet does not have is E_INVALIDARG, unlike a bad value for one it has.
    EXPECT_EQ(SetText(wages.Get(), L"SRE", L"1"), E_INVALIDARG);
    EXPECT_EQ(SetText(row.Get(), L"MXSDYF", L"202304"), S_OK);
    // The number of days follows the row's month: April has 30.
    EXPECT_EQ(row->GetMonthDays(), 30);
    // Moves the row to that month, as the next two checks show; February 2023 has 28 days.
    EXPECT_EQ(row->SetBonusMonth(L"202302"), S_OK);
    EXPECT_EQ(AskText([&](BSTR* t) { return row->GetRowIncomeMonth(t); }).text, L"202302");
    EXPECT_EQ(row->GetMonthDays(), 28);
    EXPECT_EQ(row->SetBonusMonth(L"2023"), E_INVALIDARG);
    const ComPtr<IGRSDInfo> settlement = SettlementOf(row);
    // The kind must be one the list knows. A good one is then read back through two getters, which
    // have to agree.
    EXPECT_EQ(settlement->SetTaxBurdenKind(9), E_INVALIDARG);
    EXPECT_EQ(settlement->SetTaxBurdenKind(3), S_OK);
    EXPECT_EQ(settlement->GetTaxBurdenKind(), 3);
    EXPECT_EQ(settlement->GetSKFDFS(), 3);
    EXPECT_EQ(settlement->SetDonationRatio(L"9"), E_INVALIDARG);
    EXPECT_EQ(settlement->SetDonationRatio(L"2"), S_OK);
    EXPECT_EQ(AskText([&](BSTR* t) { return settlement->GetJZBL(t); }).text, L"2");
    // The constant is a second name for a field of the sheet: what is written under it appears
    // under ZNJYFBT, brought to two decimals.
    const ComPtr<IBusinessObject> exempt = SheetOf(row, 2);
    EXPECT_TRUE(exempt->HasField(kMSSDEducationAlias));
    EXPECT_EQ(SetText(exempt.Get(), kMSSDEducationAlias, L"123.4"), S_OK);
    EXPECT_EQ(ValueOf(exempt.Get(), L"ZNJYFBT"), L"123.40");
}

TEST_F(AnnualRows, TheHeaderRefusesCodesTheListsDoNotHave) {
    ComPtr<IKESTRALOTaxSummaryItem> record;
    manager->NewSummaryItem(record.Put());
    // The cases share one record and run in order. After a refusal the field must still hold what
    // the accepted case before it wrote: kind 02 survives the attempt with 99.
    const struct {
        const wchar_t* name;
        std::function<HRESULT()> set;
        HRESULT result;
        const wchar_t* key;
        const wchar_t* after;
    } cases[] = {
        {L"kind", [&] { return record->SetRecordKindCode(L"02"); }, S_OK, L"SBLB", L"02"},
        {L"unknown kind", [&] { return record->SetRecordKindCode(L"99"); }, E_INVALIDARG, L"SBLB", L"02"},
        {L"year", [&] { return record->SetYear(L"2024"); }, S_OK, L"SBND", L"2024"},
        {L"no year", [&] { return record->SetYear(L"24年"); }, E_INVALIDARG, L"SBND", L"2024"},
        {L"senior", [&] { return record->SetSeniorFlag(1); }, S_OK, L"SFGG", L"1"},
        {L"no flag", [&] { return record->SetSeniorFlag(2); }, E_INVALIDARG, L"SFGG", L"1"},
        {L"formula", [&] { return record->SetFormula(4); }, S_OK, L"ZHNS", L"4"},
        {L"unknown formula", [&] { return record->SetFormula(0); }, E_INVALIDARG, L"ZHNS", L"4"},
        {L"start", [&] { return record->SetPeriodStart(45292); }, S_OK, L"SBQJQ", L"2024-01-01"},
    };
    // Setters and fields are two ways to the same data, so each setter is checked through the
    // field's text.
    for (const auto& c : cases) {
        EXPECT_EQ(c.set(), c.result) << c.name;
        EXPECT_EQ(ValueOf(record.Get(), c.key), c.after) << c.name;
    }
    EXPECT_EQ(AskText([&](BSTR* t) { return record->GetRecordKindCode(t); }).text, L"02");
    EXPECT_EQ(AskText([&](BSTR* t) { return record->GetYear(t); }).text, L"2024");
    // The period start is a day number that counts from 30 December 1899, as Automation dates do:
    // 45292 is 1 January 2024.
    EXPECT_EQ(record->GetPeriodStart(), 45292);
}

TEST_F(AnnualRows, ServiceUnitsAreTheRecordsUnitFields) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R001");
    EXPECT_EQ(ValueOf(record.Get(), L"JNWFWDW1"), L"示例外资科技（上海）有限公司");
    EXPECT_EQ(UnitText(record, 1, &IServiceUnitItem::GetPosition), L"区域财务负责人");
    EXPECT_EQ(UnitText(record, 1, &IServiceUnitItem::GetPlace), L"美国纽约");
    // Written through the record's field and read through the unit, so both must share one value.
    ASSERT_EQ(SetText(record.Get(), L"JNWFWZW3", L"顾问"), S_OK);
    EXPECT_EQ(UnitText(record, 2, &IServiceUnitItem::GetPosition), L"顾问");
    // The third unit exists though its place was not filled in, so it reads as empty text.
    EXPECT_EQ(ValueOf(record.Get(), L"JNWFWDD3"), L"");
    // There is no fourth unit: the text is the code of E_INVALIDARG, not an empty value.
    EXPECT_EQ(ValueOf(record.Get(), L"JNWFWDW4"), L"<-2147024809>");
}

TEST_F(AnnualRows, ARecordAnswersItsPersonsFieldsAndItsSumsReadOnly) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R001");
    // Name, staff number, certificate and country come from the person, kind and year from the
    // record itself. BBLB gives the kind as text for display.
    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } cases[] = {{L"XM", L"John Smith"}, {L"GH", L"E001"},     {L"ZZLX", L"208"},         {L"ZZHM", L"US5501234"},
                 {L"GJ", L"840"},        {L"LHSJ", L"2019-03-15"}, {L"BBLB", L"年度申报"}, {L"SBND", L"2023"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(record->HasField(c.key)) << c.key;
        EXPECT_EQ(ValueOf(record.Get(), c.key), c.value) << c.key;
    }
    // The name can be read through the record but not changed there.
    EXPECT_EQ(SetText(record.Get(), L"XM", L"Jane"), E_INVALIDARG);
    EXPECT_FALSE(record->HasField(L"NOSUCH"));
}

TEST_F(AnnualRows, AnIneligiblePersonsRecordCarriesTheReason) {
    const struct {
        const wchar_t* key;
        HRESULT result;
        const wchar_t* reason;
    } cases[] = {
        {L"R001", S_FALSE, L""},
        {L"R004", S_OK, L"纳税人[Liam Tremblay]证照号码[CA9989012]状态不能为[非正常]"},
        {L"R005", S_OK, L"纳税人[Noah Johnson]证照号码[US5590123]状态不能为[非雇员]"},
        {L"R006", S_OK, L"纳税人需为[境外人员]。"},
    };
    for (const auto& c : cases) {
        // New for each case, so that a reason from the case before can't be read again.
        ComPtr<ICheckErrorInfo> info;
        EXPECT_EQ(Stored(c.key).As<ITaxItemBase>()->GetErrorInfo(info.Put()), c.result) << c.key;
        // R001 has no reason and so no error object, which counts as empty text.
        EXPECT_EQ(info ? AskText([&](BSTR* t) { return info->GetErrorText(t); }).text : L"", c.reason) << c.key;
    }
}

TEST_F(AnnualRows, ReferenceRowsAreTheMonthlyDeclarations) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R002");
    ComPtr<IKESTRALOTaxDetailItem> reference;
    ASSERT_EQ(record->GetReferenceRow(RowOf(record, L"202301").Get(), reference.Put()), S_OK);
    // A currency value holds ten-thousandths in its int64, so 41000.00 is 41000 x 10000.
    EXPECT_EQ(reference->GetRowAmount().int64, 41000LL * 10000);
    EXPECT_EQ(ValueOf(SheetOf(reference, 3).Get(), L"ZFGJJ"), L"3600.00");
    // A copy: what the caller does to it stays with it.
    SetText(SheetOf(reference, 3).Get(), L"ZFGJJ", L"1");
    // Asked for a second time to see the original value and not the 1 just written into the first
    // answer.
    ComPtr<IKESTRALOTaxDetailItem> again;
    record->GetReferenceRow(RowOf(record, L"202301").Get(), again.Put());
    EXPECT_EQ(ValueOf(SheetOf(again, 3).Get(), L"ZFGJJ"), L"3600.00");
    // Emma Brown has no bonus. The pointer held a row before, and the check below it makes sure
    // that row is not left in place to be taken for an answer.
    EXPECT_EQ(record->GetBonusReferenceRow(reference.Put()), S_FALSE);
    EXPECT_FALSE(reference);

    const ComPtr<IKESTRALOTaxSummaryItem> smith = Stored(L"R001");
    ASSERT_EQ(smith->GetBonusReferenceRow(reference.Put()), S_OK);
    EXPECT_EQ(AskText([&](BSTR* t) { return reference->GetRowCode(t); }).text, L"0103");
    EXPECT_EQ(ValueOf(SettlementOf(reference).Get(), L"SRE"), L"150000.00");
    // Two rows of the same month: the tax burden is fixed for the bonus row and open for the
    // normal one.
    EXPECT_TRUE(RowOf(smith, L"202312", L"0103")->IsTaxBurdenFixed());
    EXPECT_FALSE(RowOf(smith, L"202312")->IsTaxBurdenFixed());

    ComPtr<IKESTRALOTaxSummaryItem> fresh;
    manager->NewSummaryItem(fresh.Put());
    // The new record has no person, so no declarations to refer to, even when it is given a good
    // row of another record.
    EXPECT_EQ(fresh->GetReferenceRow(RowOf(record, L"202301").Get(), reference.Put()), S_FALSE);
    ComPtr<IKESTRALOTaxDetailItems> rows;
    record->GetDetailItems(rows.Put());
    ComPtr<IKESTRALOTaxDetailItem> none;
    // Month 13 does not exist, yet a search with it just finds nothing and is no error.
    EXPECT_EQ(rows->FindDetailItem(L"202313", L"0101", none.Put()), S_FALSE);
    EXPECT_FALSE(none);
}

TEST_F(AnnualRows, ThePensionMonthValueIsSixPercentOfTheWageUpTo1000) {
    ComPtr<IKESTRALOTaxSummaryItem> record;
    manager->NewSummaryItem(record.Put());
    ComPtr<IKESTRALOTaxDetailItem> row;
    manager->NewDetailRow(row.Put());
    // The month and the code 0101 make this the normal row of January 2023, the month asked for
    // below.
    SetText(row.Get(), L"MXSDYF", L"202301");
    SetText(row.Get(), L"SDXM", L"0101");
    SetText(SheetOf(row, 1).Get(), L"JNSDJNZF", L"10000");
    ComPtr<IKESTRALOTaxDetailItems> rows;
    record->GetDetailItems(rows.Put());
    rows->AddItem(row.Get());
    // 6% of 10000.00 is 600.00, below the limit of 1000.00.
    EXPECT_EQ(record->GetSYYLBXMonthValue(L"202301").int64, 600LL * 10000);
    // A month without a row gives zero and no failure.
    EXPECT_EQ(record->GetSYYLBXMonthValue(L"202302").int64, 0);
    // This person's wages would give more, or just as much, and the value stops at 1000.00.
    EXPECT_EQ(Stored(L"R003")->GetSYYLBXMonthValue(L"202301").int64, 1000LL * 10000);
}

TEST_F(AnnualRows, AssignMakesAnIndependentCopy) {
    const ComPtr<IKESTRALOTaxSummaryItem> stored = Stored(L"R001");
    const ComPtr<IKESTRALOTaxSummaryItem> copy = CopyOf(stored);
    EXPECT_EQ(KeyOf(copy), L"R001");
    EXPECT_EQ(RowCount(copy), 13);
    EXPECT_EQ(ValueOf(copy.Get(), L"JNWFWDW2"), L"Sample Holdings Inc.");
    // The rows themselves are copied, not shared.
    EXPECT_NE(RowOf(copy, L"202301").Get(), RowOf(stored, L"202301").Get());
    // Changes one value deep in a row and one in the header, to show that neither level is shared
    // with the stored record.
    SetText(SheetOf(RowOf(copy, L"202301"), 1).Get(), L"JNSDJNZF", L"1");
    SetText(copy.Get(), L"JNWFWDW2", L"Other");
    EXPECT_EQ(ValueOf(SheetOf(RowOf(stored, L"202301"), 1).Get(), L"JNSDJNZF"), L"42000.00");
    EXPECT_EQ(ValueOf(stored.Get(), L"JNWFWDW2"), L"Sample Holdings Inc.");
    ComPtr<INsrItem> person;
    // The copy keeps its person, which a later save needs.
    ASSERT_EQ(copy->GetNsrItem(person.Put()), S_OK);
    EXPECT_EQ(ValueOf(person.Get(), L"NSRKEY"), L"P001");

    // Assigned again, the copy keeps the rows, sub-records and units it
    // handed out (an open sheet holds them) and they hold the new content.
    const ComPtr<IKESTRALOTaxDetailItem> held = RowOf(copy, L"202301");
    const ComPtr<IBusinessObject> heldWages = SheetOf(held, 1);
    ASSERT_EQ(copy->Assign(stored.Get()), S_OK);
    // Pointers are compared here: a new row with equal content would leave an open sheet with an
    // object the record no longer uses.
    EXPECT_EQ(RowOf(copy, L"202301").Get(), held.Get());
    EXPECT_EQ(SheetOf(held, 1).Get(), heldWages.Get());
    // The 1 written above is replaced by the stored amount, seen through the sheet held since
    // before.
    EXPECT_EQ(ValueOf(heldWages.Get(), L"JNSDJNZF"), L"42000.00");
    EXPECT_EQ(ValueOf(copy.Get(), L"JNWFWDW2"), L"Sample Holdings Inc.");
}

TEST_F(AnnualRows, EditPreparationsAreRecorded) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R001");
    services.ClearRecords();
    EXPECT_EQ(record->PrepareEdit(0, 0), 0);
    EXPECT_EQ(record->PrepareEditEx(0, 0), 0);
    ComPtr<IKESTRALOTaxSummaryItem> fresh;
    manager->NewSummaryItem(fresh.Put());
    EXPECT_EQ(fresh->InitNewRecord(0, 0), 0);
    // The name PrepareEdit catches the call of PrepareEditEx as well. The new record has no key,
    // so its place between the tabs is empty.
    EXPECT_EQ(Calls({L"PrepareEdit", L"InitNewRecord"}),
              (std::vector<std::wstring>{L"PrepareEdit\tR001\t0\t0", L"PrepareEditEx\tR001\t0\t0", L"InitNewRecord\t\t0\t0"}));
}

// Records, rows, sub-records, units, lists and the condition fail by name
// with their failure answer and do nothing else.
TEST_F(AnnualRows, EveryOperationOfTheRecordsFailsByName) {
    // These objects are fetched before any failure is set, because most cases go on using them
    // while one operation fails.
    const ComPtr<IKESTRALOTaxSummaryItem> record = Stored(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> row = RowOf(record, L"202301");
    ComPtr<IKESTRALOTaxDetailItems> rows;
    record->GetDetailItems(rows.Put());
    ComPtr<IKESTRALOQueryCondition> condition;
    manager->NewQueryCondition(condition.Put());
    const struct {
        const wchar_t* operation;
        // Each case judges its own failure, as the answers differ: a code, an empty pointer, false
        // or zero. R003 is declared, for example, so false for it can come from the failure alone.
        std::function<bool()> failed;
    } cases[] = {
        {L"IKESTRALOTaxSummaryItem.CalculateTax",
         [&] { const Answer a = Calculate(record, row); return a.code == -1 && a.message == L"CalculateTax失败（测试设定）"; }},
        {L"PrepareEdit",
         [&] { services.ClearRecords(); return record->PrepareEdit(0, 0) == -1 && Calls({L"Prepare"}).empty(); }},
        {L"IsDeclared", [&] { return !Stored(L"R003")->IsDeclared(); }},
        {L"GetDetailItems",
         [&] { ComPtr<IKESTRALOTaxDetailItems> r; return record->GetDetailItems(r.Put()) == E_FAIL && !r; }},
        {L"GetNsrItem", [&] { ComPtr<INsrItem> p; return record->GetNsrItem(p.Put()) == E_FAIL && !p; }},
        {L"GetReferenceRow",
         [&] { ComPtr<IKESTRALOTaxDetailItem> r; return record->GetReferenceRow(row.Get(), r.Put()) == E_FAIL; }},
        {L"IKESTRALOTaxDetailItems.FindDetailItem",
         [&] { ComPtr<IKESTRALOTaxDetailItem> r; return rows->FindDetailItem(L"202301", L"0101", r.Put()) == E_FAIL; }},
        {L"IKESTRALOTaxDetailItem.GetGRSDInfo", [&] { return !SettlementOf(row); }},
        {L"ApplyFormula", [&] { return row->ApplyFormula(nullptr, nullptr) == -1; }},
        {L"IGRSDInfo.GetYNSE", [&] { return SettlementOf(row)->GetYNSE().int64 == 0; }},
        {L"IServiceUnitItem.GetUnitName", [&] {
             ComPtr<IServiceUnitItems> units;
             record->GetServiceUnits(units.Put());
             ComPtr<IBusinessObject> unit;
             units->GetItem(0, unit.Put());
             // Fetching the units and picking the first still works, so E_FAIL has to come from
             // the getter of the name.
             return AskText([&](BSTR* t) { return unit.As<IServiceUnitItem>()->GetUnitName(t); }).result == E_FAIL;
         }},
        {L"ITaxItemBase.GetErrorInfo",
         [&] { ComPtr<ICheckErrorInfo> i; return Stored(L"R004").As<ITaxItemBase>()->GetErrorInfo(i.Put()) == E_FAIL; }},
        {L"IKESTRALOQueryCondition.SetCondName", [&] { return condition->SetCondName(L"x") == E_FAIL; }},
        {L"IBusinessObject.GetValueByName", [&] { return ValueOf(record.Get(), L"XM") == L"<-2147467259>"; }},
    };
    for (const auto& c : cases) {
        // An operation can be named with its interface or by the method alone. The one named here
        // fails until the call below.
        services.FailOn(c.operation);
        EXPECT_TRUE(c.failed()) << c.operation;
        // Lifted after each case, since the next ones depend on operations that failed before,
        // such as GetDetailItems.
        services.FailOn(L"");
    }
    // Still January's loaded tax: the failed CalculateTax and ApplyFormula left the row unchanged.
    EXPECT_EQ(ValueOf(SettlementOf(row).Get(), L"YNSE"), L"4540.00");
}
