#include "host/servicelib/managers/ManagerOperation.h"

#include "host/servicelib/data/Values.h"

namespace standin {

void RequirePeriod(const std::wstring& text) {
    int year = 0, month = 0;
    if (!values::ParsePeriod(text, year, month)) throw Refused(L"所属期“" + text + L"”无效");
}

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += (text.empty() ? L"" : L"\r\n") + line;
    return text;
}

DATE LocalNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    DATE moment = 0;
    SystemTimeToVariantTime(&now, &moment);
    return moment;
}

std::wstring MonthText(const std::wstring& period) {
    int year = 0, month = 0;
    if (!values::ParsePeriod(period, year, month)) return period;
    return values::PeriodInFormat(year, month, L"yyyy年MM月");
}

}  // namespace standin
