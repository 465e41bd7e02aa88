/*
 * Turns the text name of a frame style into its enumeration value by a search that ignores case.
 */
#include "controls/QuorEnumSets.h"

#include <cwchar>
#include <iterator>

bool FrameStyleFromName(const std::wstring& name, TFrameStyleEx& style) {
    // Entry order must match TFrameStyleEx, because the index itself becomes the value: fsLowered
    // sits at index 4.
    static const wchar_t* const names[] = {L"fsNone",   L"fsFlat",       L"fsGroove", L"fsBump",
                                           L"fsLowered", L"fsButtonDown", L"fsRaised", L"fsButtonUp",
                                           L"fsStatus", L"fsPopup",      L"fsFlatBold", L"fsFlatRounded"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (_wcsicmp(name.c_str(), names[i]) == 0) {
            style = static_cast<TFrameStyleEx>(i);
            return true;
        }
    }
    return false;
}
