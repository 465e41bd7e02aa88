#pragma once
// The texts of a grid's columns that their column is too narrow to show whole,
// measured apart from the grid in its rows' font (13 pixels "微软雅黑").
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/GdiHandles.h"
#include "platform/tree/VirtualTree.h"

inline std::vector<std::wstring> CutTexts(VirtualTree& grid, std::initializer_list<int> columns) {
    const OwnedFont rowFont(CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                        L"微软雅黑"));
    const WindowDc dc(grid.Handle());
    const SelectionScope font(dc.Handle(), rowFont.Get());
    std::vector<std::wstring> cut;
    for (unsigned row = 0; row < grid.RootNodeCount(); ++row)
        for (int column : columns) {
            std::wstring text;
            grid.OnGetText(grid, grid.RootChild(row), column, TextType::Normal, text);
            SIZE extent{};
            GetTextExtentPoint32W(dc.Handle(), text.c_str(), static_cast<int>(text.size()), &extent);
            if (extent.cx + 2 * grid.textMargin > grid.Header().Column(column)->width) cut.push_back(text);
        }
    return cut;
}
