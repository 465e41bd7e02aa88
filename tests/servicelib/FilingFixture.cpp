/*
 * Turns a text file's bytes into wide lines for comparison, telling UTF-16 from ANSI by the first
 * two bytes and then cutting at CR LF.
 */
#include "FilingFixture.h"

FileLines ReadLines(const std::wstring& path) {
    FileLines read;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        read.ends = false;
        return read;
    }
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD done = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
    CloseHandle(file);
    std::wstring text;
    // The mark's two bytes are skipped and an odd last byte is dropped: 7 bytes give (7 - 2) / 2 =
    // 2 characters.
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        text.assign(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
    } else {
        const int count = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
        text.assign(static_cast<size_t>(count > 0 ? count : 0), L'\0');
        if (count > 0) MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), count);
    }
    size_t start = 0;
    for (size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        read.lines.push_back(text.substr(start, end - start));
    // Only a tail without CR LF gets here: "a\r\nb" gives "a" and "b" with ends false.
    if (start < text.size()) {
        read.lines.push_back(text.substr(start));
        read.ends = false;
    }
    return read;
}
