#include "frame/ModuleSettings.h"

#include <windows.h>

#include "platform/Application.h"

std::wstring ModuleSettingsPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(ModuleInstance(), path, MAX_PATH);
    std::wstring folder(path);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return folder + L"vxKESTRALOView.ini";
}

std::string ConfigurationKey() {
    wchar_t key[64] = {};
    GetPrivateProfileStringW(L"ServiceConfig", L"Key", L"", key, 64, ModuleSettingsPath().c_str());
    // The key is ASCII: one byte per character.
    std::string bytes;
    for (const wchar_t* c = key; *c; ++c) bytes += static_cast<char>(*c);
    return bytes;
}
