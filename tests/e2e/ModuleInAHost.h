#pragma once
// The real module loaded into a host as the host loads it: sub-application
// "93" with the stand-in service library and its enciphered configuration in
// a scratch folder, a stand-in main frame that embeds the pages it is handed,
// and a current function code. The module is unloaded after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/ModuleExports.h"
#include "host/configtool/ConfigWriter.h"
#include "host/modulelib/StandInModuleLib.h"
#include "support/EmbedPage.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"

class ModuleInAHost : public testing::Test {
protected:
    explicit ModuleInAHost(const char* funcCode) : funcCode_(funcCode) {}

    void SetUp() override {
        StandIn_Reset();
        StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame.window));
        StandIn_SetText("CurFuncCode", funcCode_);
        StandIn_SetShowProc(Embed);
        hostFrame = frame.window;
        shownPage = nullptr;
        const std::wstring subApp = folder.Path() + L"93\\";
        CreateDirectoryW(subApp.c_str(), nullptr);
        StandIn_SetText("SubAppPath:93", Ansi(subApp).c_str());
        ASSERT_TRUE(CopyFileW((BinDir() + L"ServiceLibrary.dll").c_str(), (subApp + L"ServiceLibrary.dll").c_str(),
                              FALSE));
        WriteBytes(subApp + L"ServiceConfig.app",
                   EncipherServiceConfig("[Services]\r\nGlobalAccess=1\r\n", BuildConfigKey()));
        services = std::make_unique<StandInServices>(subApp + L"ServiceLibrary.dll");
        module = LoadLibraryW((BinDir() + L"vxKESTRALOView.dll").c_str());
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override {
        if (!module) return;
        Proc<FreeDLLProcProc>("FreeDLLProc")(0, 0);
        FreeLibrary(module);
    }
    template <class P>
    P Proc(const char* name) const {
        return reinterpret_cast<P>(GetProcAddress(module, name));
    }

    // A UTF-16 text file as the host's exports write it, whole.
    static std::wstring ReadUtf16File(const std::wstring& path) {
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return L"";
        std::wstring content(GetFileSize(file, nullptr) / sizeof(wchar_t), L'\0');
        DWORD read = 0;
        ReadFile(file, content.data(), static_cast<DWORD>(content.size() * sizeof(wchar_t)), &read, nullptr);
        CloseHandle(file);
        content.resize(read / sizeof(wchar_t));
        return content;
    }

    // The page the host was handed last.
    static inline ModulePageForm* shownPage = nullptr;

    TempDir folder;
    TestMainFrame frame;
    std::unique_ptr<StandInServices> services;
    HMODULE module = nullptr;

private:
    static std::string Ansi(const std::wstring& text) {
        const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
        std::string out(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
        out.pop_back();
        return out;
    }
    static BOOL __stdcall Embed(LONG_PTR, ModulePageForm* form, const char*) {
        shownPage = form;
        EmbedPage(hostFrame, form->window, 1100, 520);
        return TRUE;
    }
    static inline HWND hostFrame = nullptr;
    const char* funcCode_;
};
