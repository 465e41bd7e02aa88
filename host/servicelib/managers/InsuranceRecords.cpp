#include "host/servicelib/managers/InsuranceRecords.h"

namespace standin {

bool MonthBounds(const std::wstring& month, DATE& first, DATE& last) {
    int year = 0, number = 0;
    if (!values::ParsePeriod(month, year, number)) return false;
    first = values::MakeDate(year, number, 1);
    last = values::MakeDate(year, number, values::DaysInMonth(year, number));
    return true;
}

void StampDetail(Fields& detail, const Fields* summary, const std::wstring& month) {
    if (summary)
        for (const wchar_t* key : {L"RECORDKEY", L"NSRKEY", L"SBLB", L"SDXM"})
            if (detail.Has(key)) detail.SetText(key, summary->Text(key));
    detail.SetText(L"SDYF", month);
    DATE first = 0, last = 0;
    if (detail.Has(L"KCQJQ") && MonthBounds(month, first, last)) {
        detail.SetDate(L"KCQJQ", first);
        detail.SetDate(L"KCQJZ", last);
    }
}

}  // namespace standin
