#pragma once
// The list grid's columns as the screens define them in code, their footer
// definitions, and the footer pass over all rows. Plain data: the grid reads
// them when it lays out, paints and sorts, and nothing here draws.
//
// Setters made by code fire the collection's OnChange (when the value really
// changed), so the grid can lay out again; plain fields (colour, display kind,
// cursor, editable) fire nothing, the grid reads them at paint time.
#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridFormat.h"
#include "grid/PropValueObject.h"
#include "grid/VariantHolder.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/StdControls.h"

class TVSTColumn;
class TVSTColumns;

// How the footer row summarises one column.
class TVSTFooterColumn {
public:
    virtual ~TVSTFooterColumn() = default;

    const std::wstring& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::wstring& format) { displayFormat_ = format; }
    // The column this footer belongs to; the collection links it at Add.
    TVSTColumn* Column() const { return column_; }
    void SetColumn(TVSTColumn* column) { column_ = column; }
    SummaryKind GetSummaryKind() const { return summaryKind_; }
    void SetSummaryKind(SummaryKind kind) { summaryKind_ = kind; }
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment) { alignment_ = alignment; }

    // Null gives an empty text; an empty DisplayFormat falls back to
    // GetDefaultFormat of the value's type.
    virtual std::wstring FormatValue(const VARIANT& value) const;
    virtual std::wstring GetDefaultFormat(VARTYPE type) const;

private:
    std::wstring displayFormat_;
    TVSTColumn* column_ = nullptr;
    SummaryKind summaryKind_ = SummaryKind::None;
    TextAlign alignment_ = TextAlign::Left;
};

// How a column sorts: 3 and above don't sort at all.
namespace sortkinds {
constexpr std::uint8_t Numeric = 0;
constexpr std::uint8_t TextIgnoringCase = 1;
constexpr std::uint8_t ByScreen = 2;
constexpr std::uint8_t NotSortable = 3;
}  // namespace sortkinds

// Display kind 3 shows the value as "是" or "否".
namespace displaykinds {
constexpr std::uint8_t Plain = 0;
constexpr std::uint8_t YesNo = 3;
}  // namespace displaykinds

class TVSTColumn {
public:
    explicit TVSTColumn(TVSTColumns* owner = nullptr);
    TVSTColumn(const TVSTColumn&) = delete;
    TVSTColumn& operator=(const TVSTColumn&) = delete;

    // Only the leading run of fixed columns stays fixed in the grid.
    bool Fixed() const { return fixed_; }
    void SetFixed(bool fixed);
    int Width() const { return width_; }
    void SetWidth(int width);
    // The key handed to the value object, and the header's hint; empty: the
    // column shows nothing and doesn't sort.
    const std::wstring& FieldName() const { return fieldName_; }
    void SetFieldName(const std::wstring& name);
    // The header text, and the footer column's text too.
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption);
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    std::uint8_t SortKind() const { return sortKind_; }
    void SetSortKind(std::uint8_t kind);
    bool Sortable() const { return !fieldName_.empty() && sortKind_ < sortkinds::NotSortable; }

    TVSTFooterColumn& GetFooterColumn() { return *footer_; }
    const TVSTFooterColumn& GetFooterColumn() const { return *footer_; }
    // Made on first use: most columns paint with the grid's own font.
    Font& GetFont();
    bool HasFont() const { return font_ != nullptr; }

    // Cell background in the plain style.
    Color color = colors::Window;
    std::uint8_t displayKind = displaykinds::Plain;
    // A cursor resource name (IDC_HAND and the like); nothing: the grid's own.
    LPCWSTR cursor = nullptr;
    // A click opens the cell editor while the grid's edit flag is on.
    bool editable = false;

private:
    void Changed();

    TVSTColumns* owner_;
    bool fixed_ = false;
    int width_ = 120;
    std::wstring fieldName_;
    std::wstring caption_;
    TextAlign alignment_ = TextAlign::Left;
    std::unique_ptr<TVSTFooterColumn> footer_;
    bool visible_ = true;
    std::unique_ptr<Font> font_;
    std::uint8_t sortKind_ = sortkinds::Numeric;
};

// Owns its columns; the footer list borrows their footer columns, in the same
// order.
class TVSTColumns {
public:
    TVSTColumns() = default;
    TVSTColumns(const TVSTColumns&) = delete;
    TVSTColumns& operator=(const TVSTColumns&) = delete;

    TVSTColumn& Add();
    void Clear();
    std::size_t Count() const { return columns_.size(); }
    // Nothing past the end.
    TVSTColumn* GetItem(std::size_t index) const;
    // The first column with that field key; nothing when none has it.
    TVSTColumn* FindByFieldName(const std::wstring& fieldName) const;
    // Negative when the column isn't one of these.
    int IndexOf(const TVSTColumn* column) const;
    const std::vector<TVSTFooterColumn*>& FooterColumns() const { return footerColumns_; }

    std::function<void(TVSTColumn&)> OnChange;

private:
    friend class TVSTColumn;
    void Changed(TVSTColumn& column);

    std::vector<std::unique_ptr<TVSTColumn>> columns_;
    std::vector<TVSTFooterColumn*> footerColumns_;
};

// The footer pass. The grid hands in its rows, columns and value object
// afresh at every Refresh, so the pass keeps nothing but its results.
class TVSTDataSummary {
public:
    // A screen's own value for one footer cell; setting `handled` replaces the
    // built-in summary of that column only.
    using FooterValueEvent = std::function<void(TVSTFooterColumn& column, VariantHolder& value, bool& handled)>;

    // One text per column, all empty without rows. Failures of the handler,
    // the minimum, the maximum and the average pass to the caller; a row the
    // sum can't read is logged and skipped.
    void Execute(const std::vector<RowRef>& rows, const TVSTColumns& columns, IPropValueObject& values);
    const std::vector<std::wstring>& FooterValues() const { return footerValues_; }

    FooterValueEvent OnGetFooterValue;

private:
    std::vector<std::wstring> footerValues_;
};
