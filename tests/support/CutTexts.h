#pragma once
// Texts measured apart from a grid, in a "微软雅黑" font of the given pixel
// height, to tell which of them their column is too narrow to show whole.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/GdiHandles.h"
#include "platform/tree/VirtualTree.h"

// Whether `text` fits `column` of `grid` with its margins.
inline bool ShowsWhole(VirtualTree& grid, int column, const std::wstring& text, int fontPixels) {
    const OwnedFont font(CreateFontW(-fontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                     L"微软雅黑"));
    const WindowDc dc(grid.Handle());
    const SelectionScope selected(dc.Handle(), font.Get());
    SIZE extent{};
    GetTextExtentPoint32W(dc.Handle(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx + 2 * grid.textMargin <= grid.Header().Column(column)->width;
}

// The texts of the grid's `columns` (as its OnGetText gives them) that don't
// show whole in its rows' font, 13 pixels.
inline std::vector<std::wstring> CutTexts(VirtualTree& grid, std::initializer_list<int> columns) {
    std::vector<std::wstring> cut;
    for (unsigned row = 0; row < grid.RootNodeCount(); ++row)
        for (int column : columns) {
            std::wstring text;
            grid.OnGetText(grid, grid.RootChild(row), column, TextType::Normal, text);
            if (!ShowsWhole(grid, column, text, 13)) cut.push_back(text);
        }
    return cut;
}
