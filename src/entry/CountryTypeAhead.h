#pragma once
// The country type-ahead of the list page, apart from its windows: the
// names it offers as the clerk types, and how the arrows move in them.
#include <string>
#include <vector>

class CountryTypeAhead {
public:
    // The country list's names, sorted as the user's locale sorts text
    // without regard to case.
    void SetNames(std::vector<std::wstring> names);
    const std::vector<std::wstring>& Names() const { return names_; }

    // The names that contain `typed` as it is typed, in their sorted order;
    // every name for a text of blanks.
    std::vector<std::wstring> Matching(const std::wstring& typed) const;

    // The entry an arrow moves `current` to among `count` entries: one step,
    // never past the first or the last.
    static int Moved(int current, int step, int count);

private:
    std::vector<std::wstring> names_;
};
