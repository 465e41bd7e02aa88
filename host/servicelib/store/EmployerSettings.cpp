/*
 * Fills the employer's settings and the agent's data from two Name/Value sections of the data
 * file. ReadNamedValues hands each pair to ApplySetting, which checks the name against a fixed
 * list before Take parses and stores the value. The answer is 1 for stored, 0 for a refused value
 * and -1 for an unknown name; loading reports the last two as an error at the row. Required
 * settings are checked after the rows have been read.
 */
#include "host/servicelib/store/EmployerSettings.h"

#include "host/servicelib/data/Values.h"

namespace standin {
namespace {

const StorePartRegistration<EmployerSettings> settingsRegistered(0);
const StorePartRegistration<Agent> agentRegistered(0);

// `least` itself is allowed: with 0, "0" is taken and "-1" refused. A refused value leaves `into`
// untouched.
bool TakeInteger(const std::wstring& value, int& into, int least) {
    LONG number = 0;
    if (!values::ParseInteger(value, number) || number < least) return false;
    into = static_cast<int>(number);
    return true;
}

// Strict on purpose of a clear file format: "true" or an empty value is refused, not read as
// false.
bool TakeFlag(const std::wstring& value, bool& into) {
    if (value != L"0" && value != L"1") return false;
    into = value == L"1";
    return true;
}

// Reads a Name/Value section through `take`; a name it doesn't know or a value
// it refuses is an error at that row.
template <class Take>
void ReadNamedValues(const DataTable& table, Take take) {
    table.RequireColumns({L"Name", L"Value"});
    table.NamedValues();  // each name once
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::wstring name = table.Text(row, L"Name");
        const std::wstring value = table.Text(row, L"Value");
        const int answer = take(name, value);
        if (answer < 0) table.Fail(row, L"未知的设置 " + name);
        if (answer == 0) table.Fail(row, name + L" 的值“" + value + L"”无效");
    }
}

}  // namespace

bool EmployerSettings::Take(const std::wstring& name, const std::wstring& value) {
    if (name == L"CurrentPeriod") {
        int year = 0, month = 0;
        if (!values::ParsePeriod(value, year, month)) return false;
        // Kept as text once it has parsed; CurrentYear and CurrentMonth cut it up by position and
        // rely on this check.
        currentPeriod_ = value;
        return true;
    }
    if (name == L"SendCountdown") return TakeInteger(value, sendCountdown_, 0);
    if (name == L"FeedbackTicks") return TakeInteger(value, feedbackTicks_, 0);
    if (name == L"PaymentMode") return TakeInteger(value, paymentMode_, 0);
    if (name == L"PensionColumnVisible") return TakeFlag(value, pensionColumnVisible_);
    // Whatever name gets this far is stored as TargetFuncCode. A new setting therefore needs its
    // own branch above as well as an entry in ApplySetting's list.
    targetFuncCode_ = value;
    return true;
}

int EmployerSettings::ApplySetting(const std::wstring& name, const std::wstring& value) {
    static const wchar_t* const names[] = {L"CurrentPeriod", L"SendCountdown", L"FeedbackTicks",
                                           L"PaymentMode",   L"PensionColumnVisible", L"TargetFuncCode"};
    for (const wchar_t* known : names)
        if (name == known) return Take(name, value) ? 1 : 0;
    return -1;
}

void EmployerSettings::Load(const DataFile& file, Store&) {
    const DataTable& table = file.Require(L"Settings");
    ReadNamedValues(table, [&](const std::wstring& name, const std::wstring& value) { return ApplySetting(name, value); });
    // Row -1 because a missing setting belongs to no row. The other settings may be absent and
    // then keep their initial values.
    if (currentPeriod_.empty()) table.Fail(-1, L"缺少设置 CurrentPeriod");
}

// "202403" gives 2024 here and 3 for the month. Both calls throw while no period has been set.
int EmployerSettings::CurrentYear() const { return std::stoi(currentPeriod_.substr(0, 4)); }
int EmployerSettings::CurrentMonth() const { return std::stoi(currentPeriod_.substr(4, 2)); }

bool Agent::Take(const std::wstring& name, const std::wstring& value) {
    if (name == L"AnnuityAllowed") return TakeInteger(value, annuityAllowed_, 0);
    if (name == L"DeptMode") return TakeInteger(value, deptMode_, 0);
    if (name == L"DeptDeclareOn") return TakeFlag(value, deptDeclareOn_);
    // Only these two must have text; MatchKey and DeptName may be empty.
    if ((name == L"Name" || name == L"TaxNo") && value.empty()) return false;
    // DeptName is the remainder of the chain, so a new text setting left out here would overwrite
    // it.
    std::wstring& text = name == L"Name" ? name_ : name == L"TaxNo" ? taxNo_ : name == L"MatchKey" ? matchKey_ : deptName_;
    text = value;
    return true;
}

int Agent::ApplySetting(const std::wstring& name, const std::wstring& value) {
    static const wchar_t* const names[] = {L"Name",     L"TaxNo",         L"MatchKey", L"AnnuityAllowed",
                                           L"DeptMode", L"DeptDeclareOn", L"DeptName"};
    for (const wchar_t* known : names)
        if (name == known) return Take(name, value) ? 1 : 0;
    return -1;
}

void Agent::Load(const DataFile& file, Store&) {
    const DataTable& table = file.Require(L"Agent");
    ReadNamedValues(table, [&](const std::wstring& name, const std::wstring& value) { return ApplySetting(name, value); });
    // Take refuses an empty Name or TaxNo, so an empty field at this point means the row was
    // absent.
    if (name_.empty()) table.Fail(-1, L"缺少设置 Name");
    if (taxNo_.empty()) table.Fail(-1, L"缺少设置 TaxNo");
}

}  // namespace standin
