#include "host/hostapp/HostRecords.h"

#include <algorithm>

#include "contracts/HostServices.h"
#include "host/modulelib/StandInModuleLib.h"
#include "host/servicelib/StandInServices.h"

std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t from = 0;
    for (size_t at; (at = text.find(L'\n', from)) != std::wstring::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

std::wstring FromAnsi(const std::string& text) {
    const int count = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(count), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), count);
    return wide;
}

std::string ToAnsi(const std::wstring& text) {
    const int count =
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(count), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), ansi.data(), count, nullptr, nullptr);
    return ansi;
}

ServiceRecords::ServiceRecords(const std::wstring& path) : library_(LoadLibraryW(path.c_str())) {}

ServiceRecords::~ServiceRecords() {
    if (library_) FreeLibrary(library_);
}

std::vector<std::wstring> ServiceRecords::Trace() const { return Read("StandIn_ReadTrace"); }
std::vector<std::wstring> ServiceRecords::Calls() const { return Read("StandIn_ReadCalls"); }

bool ServiceRecords::LoadSample(const std::wstring& dataFile, std::wstring& error) const {
    using LoadProc = decltype(&StandIn_LoadData);
    auto load = library_ ? reinterpret_cast<LoadProc>(GetProcAddress(library_, "StandIn_LoadData")) : nullptr;
    auto factoryOf = library_ ? reinterpret_cast<ServiceFactoryProc>(GetProcAddress(library_, "ServiceFactory")) : nullptr;
    if (!load || !factoryOf) {
        error = L"找不到示例服务库 ServiceLibrary.dll";
        return false;
    }
    if (load(dataFile.empty() ? nullptr : dataFile.c_str())) return true;
    error = L"示例数据未能载入";
    IServiceFactory* factory = nullptr;
    if (SUCCEEDED(factoryOf(&factory)) && factory) {
        BSTR text = nullptr;
        if (SUCCEEDED(factory->GetLastErrorText(&text)) && text && SysStringLen(text) > 0)
            error.assign(text, SysStringLen(text));
        SysFreeString(text);
        factory->Release();
    }
    return false;
}

std::vector<std::wstring> ServiceRecords::Read(const char* entry) const {
    using ReadProc = decltype(&StandIn_ReadTrace);
    auto read = library_ ? reinterpret_cast<ReadProc>(GetProcAddress(library_, entry)) : nullptr;
    if (!read) return {};
    const int length = read(nullptr, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int again = read(text.data(), length + 1);
    text.resize(static_cast<size_t>(std::min(length, again)));
    return SplitLines(text);
}

std::vector<std::wstring> HostLibraryLog() {
    const int length = StandIn_ReadLog(nullptr, 0);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    StandIn_ReadLog(text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return SplitLines(FromAnsi(text));
}
