#include "entry/CountryTypeAhead.h"

#include <windows.h>

#include <algorithm>

#include "entry/KESTRALOViewDecisions.h"

void CountryTypeAhead::SetNames(std::vector<std::wstring> names) {
    names_ = std::move(names);
    std::stable_sort(names_.begin(), names_.end(), [](const std::wstring& a, const std::wstring& b) {
        return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size())) == CSTR_LESS_THAN;
    });
}

std::vector<std::wstring> CountryTypeAhead::Matching(const std::wstring& typed) const {
    const std::wstring text = Trimmed(typed);
    if (text.empty()) return names_;
    std::vector<std::wstring> found;
    for (const std::wstring& name : names_)
        if (name.find(text) != std::wstring::npos) found.push_back(name);
    return found;
}

int CountryTypeAhead::Moved(int current, int step, int count) {
    if (count <= 0) return -1;
    return std::clamp(current + step, 0, count - 1);
}
