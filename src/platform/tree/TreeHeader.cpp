#include "platform/tree/TreeHeader.h"

namespace {
// How close to a column's right edge the resize grip reaches.
constexpr int kEdgeGrip = 3;
}

TreeColumn& TreeHeader::Add() { return *columns_.emplace_back(std::make_unique<TreeColumn>()); }

TreeColumn* TreeHeader::Column(int index) const {
    return index >= 0 && index < Count() ? columns_[static_cast<std::size_t>(index)].get() : nullptr;
}

bool TreeHeader::IsFixed(int index) const {
    for (int i = 0; i <= index && i < Count(); ++i)
        if (!columns_[static_cast<std::size_t>(i)]->options.fixed) return false;
    return index >= 0 && index < Count();
}

int TreeHeader::ContentWidth() const {
    int width = 0;
    for (const auto& c : columns_)
        if (c->options.visible) width += c->width;
    return width;
}

int TreeHeader::FixedWidth() const {
    int width = 0;
    for (int i = 0; i < Count() && IsFixed(i); ++i)
        if (columns_[static_cast<std::size_t>(i)]->options.visible) width += columns_[static_cast<std::size_t>(i)]->width;
    return width;
}

int TreeHeader::ColumnLeft(int index) const {
    int left = 0;
    for (int i = 0; i < index && i < Count(); ++i)
        if (columns_[static_cast<std::size_t>(i)]->options.visible) left += columns_[static_cast<std::size_t>(i)]->width;
    return left;
}

int TreeHeader::ColumnLeftOnClient(int index, int offsetX) const {
    return IsFixed(index) ? ColumnLeft(index) : ColumnLeft(index) + offsetX;
}

std::vector<int> TreeHeader::VisibleColumns() const {
    std::vector<int> shown;
    for (int i = 0; i < Count(); ++i)
        if (columns_[static_cast<std::size_t>(i)]->options.visible) shown.push_back(i);
    return shown;
}

int TreeHeader::ColumnAt(int x, int offsetX) const {
    // The fixed run lies over the scrolled columns, so it is asked first.
    const int fixedWidth = FixedWidth();
    for (int i : VisibleColumns()) {
        const bool fixed = IsFixed(i);
        if (!fixed && x < fixedWidth) continue;
        const int left = ColumnLeftOnClient(i, offsetX);
        if (x >= left && x < left + columns_[static_cast<std::size_t>(i)]->width) return i;
    }
    return NoColumn;
}

int TreeHeader::ColumnEdgeAt(int x, int offsetX) const {
    const int fixedWidth = FixedWidth();
    for (int i : VisibleColumns()) {
        const TreeColumn& c = *columns_[static_cast<std::size_t>(i)];
        const int right = ColumnLeftOnClient(i, offsetX) + c.width;
        if (!IsFixed(i) && right < fixedWidth) continue;
        if (c.options.resizable && x >= right - kEdgeGrip && x <= right + kEdgeGrip) return i;
    }
    return NoColumn;
}
