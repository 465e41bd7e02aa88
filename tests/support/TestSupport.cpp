#include "support/TestSupport.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "host/modulelib/StandInModuleLib.h"

namespace {

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t from = 0;
    for (size_t at; (at = text.find(L'\n', from)) != std::wstring::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

template <class Read>
std::wstring ReadWide(Read read) {
    int length = read(nullptr, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    read(text.data(), length + 1);
    text.resize(length);
    return text;
}

void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(folder + name + L"\\");
            else
                DeleteFileW((folder + name).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

std::wstring BinDir() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.erase(folder.find_last_of(L'\\') + 1);
}

std::wstring Utf16(const std::string& ansi) {
    int size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), out.data(), size);
    return out;
}

TempDir::TempDir() {
    static std::atomic<int> serial{0};
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    path_ = std::wstring(base) + L"kestral-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++serial) + L"\\";
    CreateDirectoryW(path_.c_str(), nullptr);
}

TempDir::~TempDir() { RemoveTree(path_); }

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write a test file");
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::string BuildConfigKey() {
    wchar_t key[64] = {};
    GetPrivateProfileStringW(L"ServiceConfig", L"Key", L"", key, 64, (BinDir() + L"vxKESTRALOView.ini").c_str());
    std::string bytes;
    for (const wchar_t* c = key; *c; ++c) bytes += static_cast<char>(*c);
    return bytes;
}

StandInServices::StandInServices(const std::wstring& path) : library_(LoadLibraryW(path.c_str())) {
    if (!library_) throw std::runtime_error("the stand-in service library won't load");
}

StandInServices::~StandInServices() { FreeLibrary(library_); }

template <class Proc>
Proc StandInServices::Entry(const char* name) const {
    auto proc = reinterpret_cast<Proc>(GetProcAddress(library_, name));
    if (!proc) throw std::runtime_error(std::string("the stand-in service library lacks ") + name);
    return proc;
}

void StandInServices::FailOn(const std::wstring& operation) const {
    Entry<decltype(&StandIn_FailOn)>("StandIn_FailOn")(operation.c_str());
}
void StandInServices::SetTraceEnabled(bool enabled) const {
    Entry<decltype(&StandIn_SetTraceEnabled)>("StandIn_SetTraceEnabled")(enabled);
}
std::vector<std::wstring> StandInServices::Trace() const {
    return Lines(ReadWide(Entry<decltype(&StandIn_ReadTrace)>("StandIn_ReadTrace")));
}
std::vector<std::wstring> StandInServices::Calls() const {
    return Lines(ReadWide(Entry<decltype(&StandIn_ReadCalls)>("StandIn_ReadCalls")));
}
void StandInServices::ClearRecords() const { Entry<decltype(&StandIn_ClearRecords)>("StandIn_ClearRecords")(); }
void StandInServices::RegisterServiceClass(const std::wstring& name, LONG value) const {
    Entry<decltype(&StandIn_RegisterServiceClass)>("StandIn_RegisterServiceClass")(name.c_str(), value);
}
void StandInServices::SetChannelVisible(bool visible) const {
    Entry<decltype(&StandIn_SetChannelVisible)>("StandIn_SetChannelVisible")(visible);
}
void StandInServices::SetLastErrorText(const std::wstring& text) const {
    Entry<decltype(&StandIn_SetLastErrorText)>("StandIn_SetLastErrorText")(text.c_str());
}
bool StandInServices::RegisterInstance(REFGUID id) const {
    return Entry<decltype(&StandIn_RegisterInstance)>("StandIn_RegisterInstance")(id);
}
int StandInServices::RegisteredRefCount() const {
    return Entry<decltype(&StandIn_RegisteredRefCount)>("StandIn_RegisteredRefCount")();
}
void StandInServices::QueueAnswer(int answer) const {
    Entry<decltype(&StandIn_QueueAnswer)>("StandIn_QueueAnswer")(answer);
}
int StandInServices::PendingAnswers() const {
    return Entry<decltype(&StandIn_PendingAnswers)>("StandIn_PendingAnswers")();
}
void StandInServices::ClearAnswers() const {
    Entry<decltype(&StandIn_ClearAnswers)>("StandIn_ClearAnswers")();
}
bool StandInServices::SetSetting(const std::wstring& name, const std::wstring& value) const {
    return Entry<decltype(&StandIn_SetSetting)>("StandIn_SetSetting")(name.c_str(), value.c_str());
}
bool StandInServices::LoadData(const std::wstring& path) const {
    return Entry<decltype(&StandIn_LoadData)>("StandIn_LoadData")(path.c_str());
}
int StandInServices::GeneratePersons(int count) const {
    return Entry<decltype(&StandIn_GeneratePersons)>("StandIn_GeneratePersons")(count);
}
void StandInServices::Reset() const { Entry<decltype(&StandIn_Reset)>("StandIn_Reset")(); }

std::vector<std::wstring> HostLog() {
    int length = StandIn_ReadLog(nullptr, 0);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    StandIn_ReadLog(text.data(), length + 1);
    text.resize(length);
    return Lines(Utf16(text));
}

std::vector<std::wstring> WithPrefix(const std::vector<std::wstring>& records, const std::wstring& prefix) {
    std::vector<std::wstring> out;
    for (const auto& r : records)
        if (r.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
}
