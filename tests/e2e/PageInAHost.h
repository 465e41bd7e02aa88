#pragma once
// A page export of the real module in a host of the test's own: the
// sub-application folder with the service library and its configuration, the
// module loaded, the pages the module shows embedded in the test's frame;
// the module stops and unloads after the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/ModuleExports.h"
#include "host/configtool/ConfigWriter.h"
#include "host/modulelib/StandInModuleLib.h"
#include "support/EmbedPage.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"

class PageInAHost : public testing::Test {
protected:
    // `funcCode`: the host's current function code while the page shows.
    explicit PageInAHost(const char* funcCode) : funcCode_(funcCode) {}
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

    TempDir folder;
    TestMainFrame frame;
    std::unique_ptr<StandInServices> services;
    HMODULE module = nullptr;
    // The page the module last handed to the host.
    static inline ModulePageForm* shownPage = nullptr;

private:
    static BOOL __stdcall Embed(LONG_PTR, ModulePageForm* form, const char*) {
        shownPage = form;
        EmbedPage(hostFrame, form->window, 1100, 520);
        return TRUE;
    }
    static std::string Ansi(const std::wstring& text) {
        const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
        std::string out(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
        out.pop_back();
        return out;
    }

    static inline HWND hostFrame = nullptr;
    const char* funcCode_;
};
