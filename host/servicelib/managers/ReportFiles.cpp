#include "host/servicelib/managers/ReportFiles.h"

#include <windows.h>

#include <atomic>
#include <string_view>

#include "host/servicelib/managers/ManagerOperation.h"

namespace standin {
namespace {

std::atomic<unsigned> reportCounter{0};

void WriteBytes(const std::wstring& path, std::string_view bytes, DWORD disposition) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw Refused(L"文件无法写入：" + path);
    DWORD done = 0;
    const bool written = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
                         done == bytes.size();
    CloseHandle(file);
    if (!written) {
        DeleteFileW(path.c_str());
        throw Refused(L"文件无法写入：" + path);
    }
}

std::string Ansi(const std::wstring& text) {
    if (text.empty()) return {};
    const int count = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                          nullptr);
    std::string bytes(static_cast<size_t>(count > 0 ? count : 0), '\0');
    if (count > 0)
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), count, nullptr,
                            nullptr);
    return bytes;
}

// A cell keeps to its row and column whatever text it holds.
std::wstring Cell(const std::wstring& text) {
    std::wstring cell = text;
    for (wchar_t& c : cell)
        if (c == L'\t' || c == L'\r' || c == L'\n') c = L' ';
    return cell;
}

}  // namespace

std::wstring WriteTempReport(const std::vector<std::wstring>& lines) {
    wchar_t folder[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH, folder)) throw Refused(L"找不到临时文件夹，反馈报告无法写入");
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L"\r\n";
    const std::string bytes = Ansi(text);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring path = folder + std::wstring(L"kstfk") + std::to_wstring(GetCurrentProcessId()) + L"_" +
                                  std::to_wstring(++reportCounter) + L".txt";
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
        WriteBytes(path, bytes, CREATE_NEW);
        return path;
    }
    throw Refused(L"临时文件夹中无法建立反馈报告");
}

void WriteSheet(const std::wstring& path, const std::vector<std::vector<std::wstring>>& rows) {
    std::wstring text = L"\xFEFF";
    for (const std::vector<std::wstring>& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? L"\t" : L"") + Cell(row[i]);
        text += L"\r\n";
    }
    WriteBytes(path, std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)),
               CREATE_ALWAYS);
}

}  // namespace standin
