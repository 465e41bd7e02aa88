#include "host/servicelib/managers/InsuranceValidation.h"

#include "contracts/Insurance.h"
#include "host/servicelib/data/Values.h"

namespace standin {
namespace {

constexpr LONGLONG kUnit = 10000;  // CY's units of one yuan
constexpr LONGLONG kHealthMonthLimit = 200 * kUnit;
constexpr LONGLONG kPensionMonthLimit = 1000 * kUnit;

std::wstring Money(LONGLONG units) {
    CY value;
    value.int64 = units;
    return values::MoneyFixed(value, 2);
}

// The faults and notes found, in the order they were found.
class Findings {
public:
    void Refuse(const std::wstring& key, const std::wstring& text) {
        if (answer_.answer != kValidateRefused) {
            answer_.answer = kValidateRefused;
            answer_.key = key;
            answer_.message = text;
        }
        Line(text);
    }
    void Note(const std::wstring& key, const std::wstring& text) {
        if (answer_.answer == 0) {
            answer_.answer = kValidateWithMessage;
            answer_.key = key;
            answer_.message = text;
        }
        Line(text);
    }
    bool Refused() const { return answer_.answer == kValidateRefused; }
    ValidationAnswer Answer() const { return answer_; }

private:
    void Line(const std::wstring& text) {
        if (!answer_.further.empty()) answer_.further += L"\n";
        answer_.further += text;
    }
    ValidationAnswer answer_;
};

const wchar_t* NameOf(const Fields& fields, const wchar_t* key) { return fields.Info(fields.IndexOf(key)).name; }

bool Blank(const Fields& detail, std::initializer_list<const wchar_t*> keys) {
    for (const wchar_t* key : keys) {
        switch (detail.Info(detail.IndexOf(key)).type) {
        case FieldType::Currency:
            if (detail.Money(key).int64 != 0) return false;
            break;
        case FieldType::Date:
            if (detail.Date(key) != 0) return false;
            break;
        default:
            if (!detail.Text(key).empty()) return false;
        }
    }
    return true;
}

void NoNegativeAmounts(const Fields& detail, const std::wstring& prefix, Findings& findings) {
    for (const wchar_t* key : {L"NDBF", L"YDBF", L"BQKCJE"})
        if (detail.Money(key).int64 < 0) findings.Refuse(key, prefix + NameOf(detail, key) + L"不能为负数。");
}

bool AllDigits(const std::wstring& text) {
    if (text.empty()) return false;
    for (wchar_t c : text)
        if (c < L'0' || c > L'9') return false;
    return true;
}

void CheckHealthPolicy(const std::vector<const Fields*>& details, size_t index, DATE monthEnd, Findings& findings) {
    const Fields& policy = *details[index];
    const std::wstring prefix = L"第" + std::to_wstring(index + 1) + L"条保单：";
    const std::wstring code = policy.Text(L"SYSBM");
    if (code.empty()) findings.Refuse(L"SYSBM", prefix + L"税优识别码不能为空。");
    for (size_t earlier = 0; !code.empty() && earlier < index; ++earlier)
        if (details[earlier]->Text(L"SYSBM") == code) {
            findings.Refuse(L"SYSBM", prefix + L"税优识别码与第" + std::to_wstring(earlier + 1) + L"条保单相同。");
            break;
        }
    NoNegativeAmounts(policy, prefix, findings);
    if (policy.Date(L"BDSXRQ") > monthEnd)
        findings.Refuse(L"BDSXRQ", prefix + L"保单生效日期不能晚于所得月份的最后一天（" + values::DateText(monthEnd) +
                                       L"）。");
}

void CheckPensionDeduction(const Fields& deduction, size_t index, const std::wstring& month, Findings& findings) {
    const std::wstring prefix = L"明细" + std::to_wstring(index + 1) + L"：";
    if (deduction.Text(L"SYYLZHBH").empty()) findings.Refuse(L"SYYLZHBH", prefix + L"税延养老账号编号不能为空。");
    const std::wstring declared = deduction.Text(L"SBKCYF");
    int year = 0, number = 0;
    if (!values::ParsePeriod(declared, year, number))
        findings.Refuse(L"SBKCYF", prefix + L"申报扣除月份“" + declared + L"”应为六位年月（yyyymm）。");
    else if (declared > month)
        findings.Refuse(L"SBKCYF", prefix + L"申报扣除月份不能晚于所得月份" + month + L"。");
    if (!AllDigits(deduction.Text(L"BSJYM"))) findings.Refuse(L"BSJYM", prefix + L"报税校验码应为数字。");
    NoNegativeAmounts(deduction, prefix, findings);
}

}  // namespace

ValidationAnswer ValidateInsuranceDetails(InsuranceKind kind, const std::vector<const Fields*>& details,
                                          const std::wstring& month, CY rowAmount, CY monthValue) {
    const bool health = kind == InsuranceKind::Health;
    Findings findings;
    if (static_cast<int>(details.size()) > kInsuranceDetailLimit) {
        const std::wstring limit = std::to_wstring(kInsuranceDetailLimit);
        findings.Refuse(health ? L"SYSBM" : L"SYYLZHBH",
                        health ? L"保单明细不能超过" + limit + L"条。" : L"扣除明细不能超过" + limit + L"条。");
        return findings.Answer();
    }
    int year = 0, number = 0;
    if (!values::ParsePeriod(month, year, number)) {
        findings.Refuse(L"SDYF", L"所得月份“" + month + L"”无效。");
        return findings.Answer();
    }
    const DATE monthEnd = values::MakeDate(year, number, values::DaysInMonth(year, number));
    LONGLONG total = 0;
    for (size_t i = 0; i < details.size(); ++i) {
        const Fields& detail = *details[i];
        total += detail.Money(L"BQKCJE").int64;
        if (health) {
            if (!Blank(detail, {L"SYSBM", L"BDSXRQ", L"NDBF", L"YDBF", L"BQKCJE"}))
                CheckHealthPolicy(details, i, monthEnd, findings);
        } else if (!Blank(detail, {L"SYYLZHBH", L"BSJYM", L"NDBF", L"YDBF", L"BQKCJE"})) {
            CheckPensionDeduction(detail, i, month, findings);
        }
    }
    const LONGLONG limit = health ? kHealthMonthLimit : kPensionMonthLimit;
    if (total > limit)
        findings.Refuse(L"BQKCJE", L"本期扣除金额合计" + Money(total) + L"超过每月限额" + Money(limit) + L"元。");
    if (!health && monthValue.int64 > 0 && total > monthValue.int64)
        findings.Refuse(L"BQKCJE",
                        L"本期扣除金额合计" + Money(total) + L"超过本月可扣除额" + Money(monthValue.int64) + L"。");
    if (!findings.Refused() && total != rowAmount.int64)
        findings.Note(L"BQKCJE", std::wstring(health ? L"保单" : L"扣除明细") + L"的本期扣除金额合计" + Money(total) +
                                     L"与本月" + (health ? L"商业健康保险费" : L"税延养老保险费") +
                                     Money(rowAmount.int64) + L"不一致。");
    return findings.Answer();
}

}  // namespace standin
