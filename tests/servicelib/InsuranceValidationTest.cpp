// The insurance managers' validation: a refusal names the field (and, for a
// pension deduction, the row in the message's third character), an accepted
// month whose total differs from the row's amount comes with a message.
#include "InsuranceFixture.h"

namespace {

using Details = std::vector<std::map<std::wstring, std::wstring>>;

struct ValidationCase {
    const char* what;
    Details details;
    LONGLONG rowAmount;
    LONGLONG monthValue;  // pension only
    int answer;
    const wchar_t* key;
    const wchar_t* message;
};

template <class Kind>
class Validation : public Insurance<Kind> {
protected:
    // What a summary of P001's month 202301 with these details answers, and
    // the call it records.
    void Expect(const ValidationCase& c) {
        SCOPED_TRACE(c.what);
        auto summary = this->NewSummary(L"P001", L"202301");
        for (const auto& values : c.details) this->AddDetail(summary.Get(), values);
        summary->SetRowAmount(Yuan(c.rowAmount));
        if constexpr (std::is_same_v<Kind, Pension>) summary->SetMonthValue(Yuan(c.monthValue));
        this->services.ClearRecords();
        BSTR key = nullptr, message = nullptr, further = nullptr;
        EXPECT_EQ(this->manager->ValidateInsuranceSummary(summary.Get(), &key, &message, &further), c.answer);
        EXPECT_EQ(Taken(key), c.key);
        EXPECT_EQ(Taken(message), c.message);
        const std::wstring lines = Taken(further);
        EXPECT_EQ(lines.rfind(c.message, 0), 0u) << lines;
        EXPECT_EQ(this->LastResultText(), c.message);
        EXPECT_EQ(this->ManagerCalls(),
                  std::vector<std::wstring>{this->Call(L"ValidateInsuranceSummary\t" + std::to_wstring(c.answer) +
                                                       L"\t" + c.key + L"\t" + c.message)});
    }
};

using HealthValidation = Validation<Health>;
using PensionValidation = Validation<Pension>;

std::map<std::wstring, std::wstring> Policy(const std::wstring& code, const std::wstring& deducted,
                                            std::map<std::wstring, std::wstring> more = {}) {
    more.emplace(L"SYSBM", code);
    more.emplace(L"BDSXRQ", L"2022-06-01");
    more.emplace(L"NDBF", L"1200");
    more.emplace(L"YDBF", L"100");
    more.emplace(L"BQKCJE", deducted);
    return more;
}

std::map<std::wstring, std::wstring> Deduction(const std::wstring& account, const std::wstring& deducted,
                                               std::map<std::wstring, std::wstring> more = {}) {
    more.emplace(L"SYYLZHBH", account);
    more.emplace(L"SBKCYF", L"202301");
    more.emplace(L"BSJYM", L"20230117");
    more.emplace(L"NDBF", L"6000");
    more.emplace(L"YDBF", L"500");
    more.emplace(L"BQKCJE", deducted);
    return more;
}

}  // namespace

TEST_F(HealthValidation, PoliciesAreRefusedByTheirFieldOrAcceptedWithAMessage) {
    const std::map<std::wstring, std::wstring> blank;
    const ValidationCase cases[] = {
        {"one policy matching the row", {Policy(L"HK1", L"100")}, 100, 0, 0, L"", L""},
        {"a wholly blank policy on an empty row", {blank}, 0, 0, 0, L"", L""},
        {"no policy on an empty row", {}, 0, 0, 0, L"", L""},
        {"a total other than the row's",
         {Policy(L"HK1", L"100")},
         150,
         0,
         kValidateWithMessage,
         L"BQKCJE",
         L"保单的本期扣除金额合计100.00与本月商业健康保险费150.00不一致。"},
        {"no code", {Policy(L"", L"100")}, 100, 0, kValidateRefused, L"SYSBM", L"第1条保单：税优识别码不能为空。"},
        {"a code twice",
         {Policy(L"HK1", L"50"), Policy(L"HK1", L"50")},
         100,
         0,
         kValidateRefused,
         L"SYSBM",
         L"第2条保单：税优识别码与第1条保单相同。"},
        {"a negative premium",
         {Policy(L"HK1", L"100", {{L"YDBF", L"-1"}})},
         100,
         0,
         kValidateRefused,
         L"YDBF",
         L"第1条保单：月度保费不能为负数。"},
        {"effective after the month",
         {Policy(L"HK1", L"100"), Policy(L"HK2", L"0", {{L"BDSXRQ", L"2023-02-01"}})},
         100,
         0,
         kValidateRefused,
         L"BDSXRQ",
         L"第2条保单：保单生效日期不能晚于所得月份的最后一天（2023-01-31）。"},
        {"over the monthly limit",
         {Policy(L"HK1", L"150"), Policy(L"HK2", L"50.01")},
         200,
         0,
         kValidateRefused,
         L"BQKCJE",
         L"本期扣除金额合计200.01超过每月限额200.00元。"},
        {"six policies",
         {Policy(L"A", L"1"), Policy(L"B", L"1"), Policy(L"C", L"1"), Policy(L"D", L"1"), Policy(L"E", L"1"),
          Policy(L"F", L"1")},
         6,
         0,
         kValidateRefused,
         L"SYSBM",
         L"保单明细不能超过5条。"},
    };
    for (const ValidationCase& c : cases) Expect(c);
}

TEST_F(PensionValidation, DeductionsNameTheirRowInTheThirdCharacter) {
    const ValidationCase cases[] = {
        {"one deduction matching the row", {Deduction(L"YL1", L"500")}, 500, 0, 0, L"", L""},
        {"a total other than the row's",
         {Deduction(L"YL1", L"500")},
         0,
         0,
         kValidateWithMessage,
         L"BQKCJE",
         L"扣除明细的本期扣除金额合计500.00与本月税延养老保险费0.00不一致。"},
        {"no account in row 2",
         {Deduction(L"YL1", L"100"), Deduction(L"", L"100")},
         200,
         0,
         kValidateRefused,
         L"SYYLZHBH",
         L"明细2：税延养老账号编号不能为空。"},
        {"a declared month that is no month",
         {Deduction(L"YL1", L"100", {{L"SBKCYF", L"2023-1"}})},
         100,
         0,
         kValidateRefused,
         L"SBKCYF",
         L"明细1：申报扣除月份“2023-1”应为六位年月（yyyymm）。"},
        {"a declared month after the income month",
         {Deduction(L"YL1", L"100"), Deduction(L"YL2", L"100"), Deduction(L"YL3", L"100", {{L"SBKCYF", L"202302"}})},
         300,
         0,
         kValidateRefused,
         L"SBKCYF",
         L"明细3：申报扣除月份不能晚于所得月份202301。"},
        {"a check code of letters",
         {Deduction(L"YL1", L"100", {{L"BSJYM", L"12a"}})},
         100,
         0,
         kValidateRefused,
         L"BSJYM",
         L"明细1：报税校验码应为数字。"},
        {"a negative deduction",
         {Deduction(L"YL1", L"-5")},
         0,
         0,
         kValidateRefused,
         L"BQKCJE",
         L"明细1：本期扣除金额不能为负数。"},
        {"over the monthly limit",
         {Deduction(L"YL1", L"600"), Deduction(L"YL2", L"400.5")},
         1000,
         0,
         kValidateRefused,
         L"BQKCJE",
         L"本期扣除金额合计1000.50超过每月限额1000.00元。"},
        {"over the record's value for the month",
         {Deduction(L"YL1", L"500")},
         500,
         480,
         kValidateRefused,
         L"BQKCJE",
         L"本期扣除金额合计500.00超过本月可扣除额480.00。"},
        {"six deductions",
         {Deduction(L"A", L"1"), Deduction(L"B", L"1"), Deduction(L"C", L"1"), Deduction(L"D", L"1"),
          Deduction(L"E", L"1"), Deduction(L"F", L"1")},
         6,
         0,
         kValidateRefused,
         L"SYYLZHBH",
         L"扣除明细不能超过5条。"},
    };
    for (const ValidationCase& c : cases) {
        Expect(c);
        // The dialog reads the failing row from the third character.
        const std::wstring message = c.message;
        const bool namesRow = message.rfind(L"明细", 0) == 0;
        if (c.answer == kValidateRefused && message.size() > 2) {
            EXPECT_EQ(message[2] >= L'1' && message[2] <= L'5', namesRow) << c.what;
        }
    }
}

TEST_F(HealthValidation, TheFirstFaultRefusesAndFurtherListsEveryOne) {
    auto summary = NewSummary(L"P001", L"202301");
    AddDetail(summary.Get(), Policy(L"", L"100"));
    AddDetail(summary.Get(), Policy(L"HK2", L"100", {{L"NDBF", L"-2"}}));
    summary->SetRowAmount(Yuan(200));
    BSTR key = nullptr, message = nullptr, further = nullptr;
    EXPECT_EQ(manager->ValidateInsuranceSummary(summary.Get(), &key, &message, &further), kValidateRefused);
    EXPECT_EQ(Taken(key), L"SYSBM");
    EXPECT_EQ(Taken(message), L"第1条保单：税优识别码不能为空。");
    EXPECT_EQ(Taken(further), L"第1条保单：税优识别码不能为空。\n第2条保单：年度保费不能为负数。");

    // Nothing to validate is refused without a field, and not recorded.
    services.ClearRecords();
    EXPECT_EQ(manager->ValidateInsuranceSummary(nullptr, &key, &message, &further), kValidateRefused);
    EXPECT_EQ(Taken(key), L"");
    EXPECT_EQ(Taken(message), L"没有商业健康保险汇总");
    Taken(further);
    EXPECT_EQ(LastResultText(), L"没有商业健康保险汇总");
    EXPECT_TRUE(ManagerCalls().empty());
    // Slots left out are simply not filled.
    EXPECT_EQ(manager->ValidateInsuranceSummary(summary.Get(), nullptr, nullptr, nullptr), kValidateRefused);
}
