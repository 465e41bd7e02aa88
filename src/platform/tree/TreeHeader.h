#pragma once
// The columns of the virtual tree and the header above them: widths, options,
// the sort glyph, and where each column lies. Geometry only; the tree paints
// and handles the mouse.
//
// Column positions: the leading run of fixed columns stays at the left edge;
// every other visible column follows and moves with the horizontal offset.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/StdControls.h"
#include "platform/tree/TreeNodes.h"

// No column: a tree without columns paints one cell across its width.
constexpr int NoColumn = -1;

struct ColumnOptions {
    bool visible = true;
    bool fixed = false;
    bool clickable = true;
    bool resizable = true;
    bool enabled = true;
};

class TreeColumn {
public:
    std::wstring text;
    std::wstring hint;
    int width = 50;
    int minWidth = 10;
    TextAlign alignment = TextAlign::Left;
    Color color = colors::Window;
    ColumnOptions options;
};

struct HeaderOptions {
    bool visible = true;
    bool columnResize = true;
    bool dblClickResize = true;
    // The header's background comes from the tree's header-draw events.
    bool ownerDraw = false;
    bool showSortGlyphs = true;
    // With ownerDraw: the header-draw event paints the texts as well, and
    // the tree draws neither text nor sort glyph over it.
    bool ownerDrawText = false;
};

class TreeHeader {
public:
    TreeColumn& Add();
    void Clear() { columns_.clear(); }
    int Count() const { return static_cast<int>(columns_.size()); }
    TreeColumn* Column(int index) const;

    int Height() const { return height_; }
    void SetHeight(int height) { height_ = height < 0 ? 0 : height; }
    // Height on screen: nothing while hidden.
    int VisibleHeight() const { return options.visible ? height_ : 0; }

    // Leading fixed columns: only an unbroken run from column 0 counts.
    bool IsFixed(int index) const;
    // Sum of the widths of the visible columns (the content's width).
    int ContentWidth() const;
    // Width of the visible fixed run.
    int FixedWidth() const;
    // Left edge of a column in content coordinates (before any scrolling), or
    // of where it would stand if hidden.
    int ColumnLeft(int index) const;
    // Left edge on the client area with a horizontal offset (0 or negative).
    int ColumnLeftOnClient(int index, int offsetX) const;
    // The visible column under a client x, NoColumn when none.
    int ColumnAt(int x, int offsetX) const;
    // The resizable column whose right edge is within a few pixels of x.
    int ColumnEdgeAt(int x, int offsetX) const;
    // The visible columns in order, fixed ones first.
    std::vector<int> VisibleColumns() const;

    HeaderOptions options;
    Font font;
    Color background = colors::BtnFace;
    int sortColumn = NoColumn;
    SortDirection sortDirection = SortDirection::Ascending;

private:
    std::vector<std::unique_ptr<TreeColumn>> columns_;
    int height_ = 17;
};
