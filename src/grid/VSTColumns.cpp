/*
 * Holds the grid's column definitions, reports real changes to them and works out the footer
 * texts. A setter goes through Assign to the column's Changed and from there to the collection's
 * OnChange. Execute walks the columns in order, takes each value from the handler or from
 * SummaryOfRows, and lets the footer turn it into text.
 */
#include "grid/VSTColumns.h"

#include <algorithm>

namespace {

// Setters notify only on a real change: screens set every property while
// building, and a relayout per unchanged value would be wasted.
template <class T>
bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

std::wstring TVSTFooterColumn::FormatValue(const VARIANT& value) const {
    // Tested before the summary kind, so a null is empty for a column without a summary too.
    if (value.vt == VT_NULL) return {};
    if (summaryKind_ == SummaryKind::None) return VariantToText(value);
    // The default goes through the virtual, so a footer of a screen's own
    // kind can bring its own mask; GridFormat then takes it as given.
    const std::wstring format = displayFormat_.empty() ? GetDefaultFormat(value.vt) : displayFormat_;
    return FormatFooterValue(summaryKind_, format, value);
}

std::wstring TVSTFooterColumn::GetDefaultFormat(VARTYPE type) const {
    return DefaultFooterFormat(summaryKind_, type);
}

TVSTColumn::TVSTColumn(TVSTColumns* owner) : owner_(owner), footer_(std::make_unique<TVSTFooterColumn>()) {
    footer_->SetColumn(this);
}

void TVSTColumn::Changed() {
    // A column made without an owner, which is the constructor's default, changes without telling
    // anyone.
    if (owner_) owner_->Changed(*this);
}

void TVSTColumn::SetFixed(bool fixed) {
    if (Assign(fixed_, fixed)) Changed();
}

void TVSTColumn::SetWidth(int width) {
    if (Assign(width_, width)) Changed();
}

void TVSTColumn::SetFieldName(const std::wstring& name) {
    if (Assign(fieldName_, name)) Changed();
}

void TVSTColumn::SetCaption(const std::wstring& caption) {
    if (Assign(caption_, caption)) Changed();
}

void TVSTColumn::SetAlignment(TextAlign alignment) {
    if (Assign(alignment_, alignment)) Changed();
}

void TVSTColumn::SetVisible(bool visible) {
    if (Assign(visible_, visible)) Changed();
}

void TVSTColumn::SetSortKind(std::uint8_t kind) {
    if (Assign(sortKind_, kind)) Changed();
}

Font& TVSTColumn::GetFont() {
    // Calling this is enough to make HasFont true, and OnChange isn't fired. Code that only wants
    // to know whether the column has its own font should ask HasFont.
    if (!font_) font_ = std::make_unique<Font>();
    return *font_;
}

TVSTColumn& TVSTColumns::Add() {
    auto column = std::make_unique<TVSTColumn>(this);
    // The footer is a heap object of its own, so this pointer stays good when the column is moved
    // into the list and when the list grows. Neither Add nor Clear fires OnChange; the setters
    // called on the new column do.
    footerColumns_.push_back(&column->GetFooterColumn());
    columns_.push_back(std::move(column));
    return *columns_.back();
}

void TVSTColumns::Clear() {
    // The footer list borrows from the columns: empty it first so it never
    // holds a freed footer.
    footerColumns_.clear();
    columns_.clear();
}

TVSTColumn* TVSTColumns::GetItem(std::size_t index) const {
    return index < columns_.size() ? columns_[index].get() : nullptr;
}

TVSTColumn* TVSTColumns::FindByFieldName(const std::wstring& fieldName) const {
    // The match is exact, upper and lower case included.
    const auto found = std::find_if(columns_.begin(), columns_.end(),
                                    [&](const auto& column) { return column->FieldName() == fieldName; });
    return found == columns_.end() ? nullptr : found->get();
}

int TVSTColumns::IndexOf(const TVSTColumn* column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].get() == column) return static_cast<int>(i);
    return -1;
}

void TVSTColumns::Changed(TVSTColumn& column) {
    if (OnChange) OnChange(column);
}

void TVSTDataSummary::Execute(const std::vector<RowRef>& rows, const TVSTColumns& columns,
                              IPropValueObject& values) {
    // Done before the early return, so texts of an earlier run are gone and there is one entry per
    // column even without rows.
    footerValues_.assign(columns.Count(), std::wstring());
    if (rows.empty()) return;
    for (std::size_t i = 0; i < columns.Count(); ++i) {
        TVSTColumn& column = *columns.GetItem(i);
        TVSTFooterColumn& footer = column.GetFooterColumn();
        // A column without a summary kind never reaches the handler, and its text stays empty.
        if (footer.GetSummaryKind() == SummaryKind::None) continue;
        VariantHolder value;
        bool handled = false;
        if (OnGetFooterValue) OnGetFooterValue(footer, value, handled);
        // A value the handler leaves without setting `handled` is overwritten here.
        if (!handled) value = SummaryOfRows(footer.GetSummaryKind(), rows, column.FieldName(), values);
        // Stored by column index, so skipped columns don't shift the texts after them.
        footerValues_[i] = footer.FormatValue(value.Get());
    }
}
