#include "frame/FileText.h"

#include <windows.h>

#include "platform/ModuleError.h"

namespace {

struct FileHandle {
    HANDLE handle;
    ~FileHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

}  // namespace

void SaveStringToFile(const std::string& bytes, const std::wstring& fileName) {
    FileHandle file{CreateFileW(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) throw ModuleError(L"无法创建文件" + fileName);
    DWORD written = 0;
    if (!WriteFile(file.handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        throw ModuleError(L"写入文件失败：" + fileName);
}

std::string LoadStringFromFile(const std::wstring& fileName) {
    FileHandle file{CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) throw ModuleError(L"无法打开文件" + fileName);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.handle, &size) || size.QuadPart > 0x7FFFFFFF) throw ModuleError(L"文件过大：" + fileName);
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file.handle, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)))
        throw ModuleError(L"读取文件失败：" + fileName);
    bytes.resize(read);
    return bytes;
}
