#pragma once
// The sample employer's data file: a UTF-8 text of sections, each a table.
//
//   # a comment (also ";" first); blank lines are ignored
//   [Section]
//   Column1<TAB>Column2<TAB>...       the section's first line: its columns
//   value<TAB>value<TAB>...           every later line: one row, one field a column
//
// Fields are trimmed of blanks; inside one, "\n" stands for a line break, "\t"
// for a TAB and "\\" for a backslash. A section without a column line is an
// empty table. Anything else (a line before the first section, a row with a
// field too many or too few, a section named twice, text that is no UTF-8) is
// an error naming the file and the line, and no data at all is taken from
// the file.
#include <windows.h>
#include <oleauto.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// A fault of the data file; its text is what the user is shown.
class DataError {
public:
    explicit DataError(std::wstring text) : text_(std::move(text)) {}
    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};

class DataTable {
public:
    DataTable(std::wstring fileName, std::wstring name, int line);

    const std::wstring& Name() const { return name_; }
    const std::vector<std::wstring>& Columns() const { return columns_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    bool HasColumn(std::wstring_view column) const;
    // Raises unless the table has every one of these columns.
    void RequireColumns(std::initializer_list<const wchar_t*> columns) const;

    // One cell, read by column name. A missing column, or a cell that is no
    // value of the kind asked for, raises a DataError naming its line.
    std::wstring Text(int row, std::wstring_view column) const;
    // The text, which must not be empty.
    std::wstring Required(int row, std::wstring_view column) const;
    LONG Integer(int row, std::wstring_view column) const;
    CY Money(int row, std::wstring_view column) const;
    // An empty cell is no date (0).
    DATE Date(int row, std::wstring_view column) const;
    // "0" or "1".
    bool Flag(int row, std::wstring_view column) const;
    // "yyyymm".
    std::wstring Period(int row, std::wstring_view column) const;

    // A DataError at the row's line (row -1: the section's header line).
    [[noreturn]] void Fail(int row, const std::wstring& message) const;

    // Tables of the columns "Name" and "Value": the values by name, each name
    // once.
    std::map<std::wstring, std::wstring> NamedValues() const;

private:
    friend class DataFile;
    int ColumnIndex(std::wstring_view column, int row) const;

    std::wstring fileName_;
    std::wstring name_;
    int line_;
    std::vector<std::wstring> columns_;
    std::vector<std::vector<std::wstring>> rows_;
    std::vector<int> lines_;
};

class DataFile {
public:
    // The file's bytes; `fileName` names it in errors.
    static DataFile Parse(std::string_view bytes, const std::wstring& fileName);
    static DataFile Read(const std::wstring& path);

    const std::wstring& FileName() const { return fileName_; }
    // Nothing when the file has no such section.
    const DataTable* Find(std::wstring_view section) const;
    // Raises when the file has no such section.
    const DataTable& Require(std::wstring_view section) const;

private:
    std::wstring fileName_;
    std::vector<DataTable> tables_;
};

}  // namespace standin
