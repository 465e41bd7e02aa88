#include "host/servicelib/data/DataFile.h"

#include "host/servicelib/data/Values.h"

namespace standin {
namespace {

std::wstring Quoted(const std::wstring& text) { return L"“" + text + L"”"; }

// Bytes to UTF-16, refusing anything that isn't UTF-8.
bool FromUtf8(std::string_view bytes, std::wstring& text) {
    if (bytes.empty()) {
        text.clear();
        return true;
    }
    const int count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                          static_cast<int>(bytes.size()), nullptr, 0);
    if (count <= 0) return false;
    text.assign(static_cast<size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                        count);
    return true;
}

std::wstring Unescaped(std::wstring_view field) {
    std::wstring text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == L'\\' && i + 1 < field.size()) {
            const wchar_t next = field[i + 1];
            if (next == L'n' || next == L't' || next == L'\\') {
                text += next == L'n' ? L'\n' : next == L't' ? L'\t' : L'\\';
                ++i;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

std::vector<std::wstring> Fields(std::wstring_view line) {
    std::vector<std::wstring> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find(L'\t', start);
        fields.push_back(Unescaped(values::Trimmed(line.substr(start, tab == std::wstring_view::npos ? tab : tab - start))));
        if (tab == std::wstring_view::npos) return fields;
        start = tab + 1;
    }
}

bool IsSectionName(std::wstring_view name) {
    if (name.empty()) return false;
    for (wchar_t c : name)
        if (!((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'.' ||
              c == L'_'))
            return false;
    return true;
}

std::wstring FileNameOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

DataTable::DataTable(std::wstring fileName, std::wstring name, int line)
    : fileName_(std::move(fileName)), name_(std::move(name)), line_(line) {}

void DataTable::Fail(int row, const std::wstring& message) const {
    const int line = row < 0 || row >= RowCount() ? line_ : lines_[static_cast<size_t>(row)];
    throw DataError(L"示例数据文件" + Quoted(fileName_) + L"第" + std::to_wstring(line) + L"行（[" + name_ +
                    L"]）：" + message);
}

bool DataTable::HasColumn(std::wstring_view column) const {
    for (const std::wstring& name : columns_)
        if (name == column) return true;
    return false;
}

void DataTable::RequireColumns(std::initializer_list<const wchar_t*> columns) const {
    for (const wchar_t* column : columns)
        if (!HasColumn(column)) Fail(-1, L"缺少列 " + std::wstring(column));
}

int DataTable::ColumnIndex(std::wstring_view column, int row) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == column) return static_cast<int>(i);
    Fail(row, L"缺少列 " + std::wstring(column));
}

std::wstring DataTable::Text(int row, std::wstring_view column) const {
    if (row < 0 || row >= RowCount()) Fail(-1, L"没有第" + std::to_wstring(row + 1) + L"条数据");
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(ColumnIndex(column, row))];
}

std::wstring DataTable::Required(int row, std::wstring_view column) const {
    std::wstring text = Text(row, column);
    if (text.empty()) Fail(row, std::wstring(column) + L" 列不能为空");
    return text;
}

LONG DataTable::Integer(int row, std::wstring_view column) const {
    const std::wstring text = Text(row, column);
    LONG value = 0;
    if (!values::ParseInteger(text, value)) Fail(row, std::wstring(column) + L" 列" + Quoted(text) + L"不是整数");
    return value;
}

CY DataTable::Money(int row, std::wstring_view column) const {
    const std::wstring text = Text(row, column);
    CY value{};
    if (!values::ParseMoney(text, value)) Fail(row, std::wstring(column) + L" 列" + Quoted(text) + L"不是金额");
    return value;
}

DATE DataTable::Date(int row, std::wstring_view column) const {
    const std::wstring text = Text(row, column);
    DATE value = 0;
    if (!text.empty() && !values::ParseDate(text, value))
        Fail(row, std::wstring(column) + L" 列" + Quoted(text) + L"不是日期（yyyy-mm-dd）");
    return value;
}

bool DataTable::Flag(int row, std::wstring_view column) const {
    const std::wstring text = Text(row, column);
    if (text != L"0" && text != L"1") Fail(row, std::wstring(column) + L" 列" + Quoted(text) + L"应为 0 或 1");
    return text == L"1";
}

std::wstring DataTable::Period(int row, std::wstring_view column) const {
    const std::wstring text = Text(row, column);
    int year = 0, month = 0;
    if (!values::ParsePeriod(text, year, month))
        Fail(row, std::wstring(column) + L" 列" + Quoted(text) + L"不是所属期（yyyymm）");
    return text;
}

std::map<std::wstring, std::wstring> DataTable::NamedValues() const {
    RequireColumns({L"Name", L"Value"});
    std::map<std::wstring, std::wstring> values;
    for (int row = 0; row < RowCount(); ++row) {
        const std::wstring name = Required(row, L"Name");
        if (!values.emplace(name, Text(row, L"Value")).second) Fail(row, name + L" 重复");
    }
    return values;
}

DataFile DataFile::Parse(std::string_view bytes, const std::wstring& fileName) {
    DataFile file;
    file.fileName_ = fileName;
    const std::wstring quotedName = Quoted(fileName);
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::wstring text;
    if (!FromUtf8(bytes, text)) throw DataError(L"示例数据文件" + quotedName + L"不是 UTF-8 文本");
    auto fail = [&](int line, const std::wstring& message) {
        throw DataError(L"示例数据文件" + quotedName + L"第" + std::to_wstring(line) + L"行：" + message);
    };
    DataTable* table = nullptr;
    int lineNumber = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring_view line(text.data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        const std::wstring trimmed = values::Trimmed(line);
        if (trimmed.empty() || trimmed[0] == L'#' || trimmed[0] == L';') continue;
        if (trimmed[0] == L'[') {
            const std::wstring name = trimmed.size() > 2 && trimmed.back() == L']' ? trimmed.substr(1, trimmed.size() - 2)
                                                                                  : std::wstring();
            if (!IsSectionName(name)) fail(lineNumber, L"段名" + Quoted(trimmed) + L"无效");
            if (file.Find(name)) fail(lineNumber, L"段 [" + name + L"] 重复");
            file.tables_.emplace_back(fileName, name, lineNumber);
            table = &file.tables_.back();
            continue;
        }
        if (!table) fail(lineNumber, L"第一段之前不能有数据");
        std::vector<std::wstring> fields = Fields(line);
        if (table->columns_.empty()) {
            for (size_t i = 0; i < fields.size(); ++i) {
                if (fields[i].empty()) fail(lineNumber, L"列名不能为空");
                for (size_t j = 0; j < i; ++j)
                    if (fields[j] == fields[i]) fail(lineNumber, L"列 " + fields[i] + L" 重复");
            }
            table->columns_ = std::move(fields);
            table->line_ = lineNumber;
            continue;
        }
        if (fields.size() != table->columns_.size())
            fail(lineNumber, L"[" + table->name_ + L"] 每行应有" + std::to_wstring(table->columns_.size()) +
                                 L"列，这一行有" + std::to_wstring(fields.size()) + L"列");
        table->rows_.push_back(std::move(fields));
        table->lines_.push_back(lineNumber);
    }
    if (file.tables_.empty()) throw DataError(L"示例数据文件" + quotedName + L"为空");
    return file;
}

DataFile DataFile::Read(const std::wstring& path) {
    const std::wstring name = FileNameOf(path);
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            throw DataError(L"找不到示例数据文件：" + path);
        throw DataError(L"无法读取示例数据文件：" + path);
    }
    std::string bytes;
    LARGE_INTEGER size{};
    bool read = GetFileSizeEx(handle, &size) && size.QuadPart < 64 * 1024 * 1024;
    if (read) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD done = 0;
        read = bytes.empty() || (ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
                                 done == bytes.size());
    }
    CloseHandle(handle);
    if (!read) throw DataError(L"无法读取示例数据文件：" + path);
    return Parse(bytes, name);
}

const DataTable* DataFile::Find(std::wstring_view section) const {
    for (const DataTable& table : tables_)
        if (table.Name() == section) return &table;
    return nullptr;
}

const DataTable& DataFile::Require(std::wstring_view section) const {
    if (const DataTable* table = Find(section)) return *table;
    throw DataError(L"示例数据文件" + Quoted(fileName_) + L"缺少段 [" + std::wstring(section) + L"]");
}

}  // namespace standin
