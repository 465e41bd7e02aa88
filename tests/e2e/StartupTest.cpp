// The real module loaded into this process as the host loads it, started
// against the stand-in host library and service library.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "contracts/ModuleExports.h"
#include "host/configtool/ConfigWriter.h"
#include "host/modulelib/StandInModuleLib.h"
#include "support/TestSupport.h"

namespace {

constexpr char kMailbox[] = "_com.dorvane.servcie.servicelibraryclass";
const std::wstring kInstallMessage = L"InfoMsgBox\t初始化服务组件出错，请检查代扣代缴安装环境是否完整。\t0";
const std::wstring kParseMessage = L"InfoMsgBox\t初始化服务组件出错，解析代扣代缴服务配置文件出错。\t0";
const std::wstring kLibraryMessage = L"InfoMsgBox\t初始化服务组件失败，请检查代扣代缴是否正确安装！\t0";
const char kConfigText[] = "[Services]\r\nGlobalAccess=1\r\n";

std::string Ansi(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    out.pop_back();
    return out;
}

bool MailboxExists() {
    WNDCLASSA info{};
    return GetClassInfoA(GetModuleHandleW(nullptr), kMailbox, &info) != 0;
}

// The text of a message box: its static control that has one.
BOOL CALLBACK TakeStaticText(HWND child, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (lstrcmpiW(name, L"Static") != 0 || GetWindowTextLengthW(child) == 0) return TRUE;
    wchar_t text[256] = {};
    GetWindowTextW(child, text, 256);
    *reinterpret_cast<std::wstring*>(found) = text;
    return FALSE;
}
std::wstring MessageBoxText(HWND box) {
    std::wstring text;
    EnumChildWindows(box, TakeStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

// What the host log held when the module showed its last message.
std::vector<std::wstring> traceAtMessage;
StandInServices* servicesForHook = nullptr;
void __stdcall OnMessage(const char*) {
    traceAtMessage = servicesForHook ? servicesForHook->Trace() : std::vector<std::wstring>{};
}

class Startup : public testing::Test {
protected:
    void SetUp() override {
        StandIn_Reset();
        StandIn_SetMessageHook(OnMessage);
        subApp = dir.Path() + L"93\\";
        CreateDirectoryW(subApp.c_str(), nullptr);
        StandIn_SetText("SubAppPath:93", Ansi(subApp).c_str());
    }
    void TearDown() override {
        for (auto it = modules.rbegin(); it != modules.rend(); ++it) UnloadAsTheHost(*it);
        servicesForHook = nullptr;
    }

    void InstallLibrary() {
        ASSERT_TRUE(CopyFileW((BinDir() + L"ServiceLibrary.dll").c_str(), (subApp + L"ServiceLibrary.dll").c_str(), FALSE));
        services = std::make_unique<StandInServices>(subApp + L"ServiceLibrary.dll");
        servicesForHook = services.get();
    }
    void WriteConfig(const std::string& text = kConfigText) {
        WriteBytes(subApp + L"ServiceConfig.app", EncipherServiceConfig(text, BuildConfigKey()));
    }
    HMODULE LoadModule(const std::wstring& path) {
        HMODULE module = LoadLibraryW(path.c_str());
        EXPECT_NE(module, nullptr);
        modules.push_back(module);
        return module;
    }
    HMODULE LoadModule() { return LoadModule(BinDir() + L"vxKESTRALOView.dll"); }
    // As the host unloads a module: FreeDLLProc, then the library goes.
    static void UnloadAsTheHost(HMODULE module) {
        Export<FreeDLLProcProc>(module, "FreeDLLProc")(0, 0);
        FreeLibrary(module);
    }
    void Unload(HMODULE module) {
        UnloadAsTheHost(module);
        std::erase(modules, module);
    }
    template <class Proc>
    static Proc Export(HMODULE module, const char* name) {
        return reinterpret_cast<Proc>(GetProcAddress(module, name));
    }
    static BOOL Init(HMODULE module) { return Export<InitSubAppProc>(module, "InitSubApp")(0, 0); }

    TempDir dir;
    std::wstring subApp;
    std::unique_ptr<StandInServices> services;
    std::vector<HMODULE> modules;
};

}  // namespace

TEST_F(Startup, ExportsItsFunctionsUndecorated) {
    HMODULE module = LoadModule();
    for (const char* name : {"InitSubApp", "FreeDLLProc", "ShowKESTRALOChannel", "GetServiceClass_50F165E61988",
                             "SetAppHandle_50F165E61988", "SetServiceFactory_50F165E61988",
                             "ServicesInit_50F165E61988", "ServicesFinal_50F165E61988"})
        EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
    EXPECT_TRUE(Export<FreeDLLProcProc>(module, "FreeDLLProc")(0, 0));
}

TEST_F(Startup, MissingConfigurationFileShowsTheInstallMessage) {
    InstallLibrary();
    HMODULE module = LoadModule();
    EXPECT_FALSE(Init(module));
    EXPECT_EQ(HostLog(), (std::vector<std::wstring>{kInstallMessage}));
    // No factory is known yet, so the host log can't have the record.
    EXPECT_TRUE(services->Calls().empty());
    EXPECT_TRUE(Export<FreeDLLProcProc>(module, "FreeDLLProc")(0, 0));
}

TEST_F(Startup, ConfigurationFailingItsCheckShowsTheParseMessage) {
    InstallLibrary();
    WriteBytes(subApp + L"ServiceConfig.app", std::string(100, '\x7F'));
    EXPECT_FALSE(Init(LoadModule()));
    EXPECT_EQ(HostLog(), (std::vector<std::wstring>{kParseMessage}));
    EXPECT_TRUE(services->Calls().empty());
}

TEST_F(Startup, MissingLibraryShowsTheSetupMessage) {
    WriteConfig();
    EXPECT_FALSE(Init(LoadModule()));
    EXPECT_EQ(HostLog(), (std::vector<std::wstring>{kLibraryMessage}));
}

TEST_F(Startup, FactoryRefusingTheConfigurationShowsItsOwnErrorAfterTheLogRecord) {
    InstallLibrary();
    WriteConfig();
    services->FailOn(L"LoadServiceConfig");
    services->SetLastErrorText(L"配置缺少服务节");
    HMODULE module = LoadModule();
    EXPECT_FALSE(Init(module));
    EXPECT_EQ(WithPrefix(HostLog(), L"InfoMsgBox"), (std::vector<std::wstring>{L"InfoMsgBox\t配置缺少服务节\t0"}));
    EXPECT_EQ(WithPrefix(traceAtMessage, L"TraceError"),
              (std::vector<std::wstring>{L"TraceError\t服务工厂加载代扣代缴配置信息失败\t\t0"}));
    EXPECT_TRUE(WithPrefix(HostLog(), L"ExecuteFuncEx").empty());
}

TEST_F(Startup, AFailedStartUpWritesItsLeaveRecordBeforeItUnloadsTheLibrary) {
    InstallLibrary();
    WriteConfig();
    services->FailOn(L"LoadServiceConfig");
    EXPECT_FALSE(Init(LoadModule()));
    EXPECT_FALSE(MailboxExists());  // the library it loaded is gone again
    const std::vector<std::wstring> trace = services->Trace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), L"TraceLeave\tInitSubApp\t");
}

TEST_F(Startup, AFailedStartUpLeavesNothingAndTheNextCallRunsItWhole) {
    InstallLibrary();
    WriteConfig();
    const wchar_t* refusals[] = {L"LoadServiceConfig", L"ServiceFactory"};
    for (const wchar_t* refusal : refusals) {
        services->ClearRecords();
        StandIn_ClearLog();
        HMODULE module = LoadModule();
        services->FailOn(refusal);
        EXPECT_FALSE(Init(module)) << refusal;
        EXPECT_FALSE(MailboxExists()) << refusal;

        services->FailOn(L"");
        services->ClearRecords();
        StandIn_ClearLog();
        EXPECT_TRUE(Init(module)) << refusal;
        const std::vector<std::wstring> calls = services->Calls();
        EXPECT_EQ(WithPrefix(calls, L"LoadServiceConfig"),
                  (std::vector<std::wstring>{L"LoadServiceConfig\t" + subApp + L"\t[Services]\\r\\nGlobalAccess=1\\r\\n"}))
            << refusal;
        EXPECT_EQ(WithPrefix(calls, L"SetBusinessCode").size(), 1u) << refusal;
        EXPECT_EQ(HostLog(), (std::vector<std::wstring>{L"ExecuteFuncEx\t93\t93100-04-09-00-00\t"})) << refusal;
        EXPECT_TRUE(MailboxExists()) << refusal;
        Unload(module);
    }
}

TEST_F(Startup, ACopyFailingAtTheConfigurationBehindAnotherOwnerRetriesItWhole) {
    InstallLibrary();
    WriteConfig();
    // Both copies are loaded before either starts: the second finds no
    // mailbox at load and starts up through the configuration itself.
    const std::wstring copy = dir.Path() + L"vxKESTRALOView_second.dll";
    ASSERT_TRUE(CopyFileW((BinDir() + L"vxKESTRALOView.dll").c_str(), copy.c_str(), FALSE));
    ASSERT_TRUE(CopyFileW((BinDir() + L"vxKESTRALOView.ini").c_str(), (dir.Path() + L"vxKESTRALOView.ini").c_str(), FALSE));
    HMODULE owner = LoadModule();
    HMODULE second = LoadModule(copy);
    ASSERT_TRUE(Init(owner));

    services->FailOn(L"LoadServiceConfig");
    EXPECT_FALSE(Init(second));
    EXPECT_TRUE(MailboxExists());  // the owner's library stays

    services->FailOn(L"");
    services->ClearRecords();
    StandIn_ClearLog();
    EXPECT_TRUE(Init(second));
    EXPECT_EQ(WithPrefix(services->Calls(), L"LoadServiceConfig"),
              (std::vector<std::wstring>{L"LoadServiceConfig\t" + subApp + L"\t[Services]\\r\\nGlobalAccess=1\\r\\n"}));
    EXPECT_EQ(WithPrefix(services->Calls(), L"SetBusinessCode").size(), 1u);
    EXPECT_EQ(HostLog(), (std::vector<std::wstring>{L"ExecuteFuncEx\t93\t93100-04-09-00-00\t"}));

    Unload(second);
    EXPECT_TRUE(MailboxExists());
    EXPECT_TRUE(WithPrefix(services->Calls(), L"FreeServiceFactory").empty());
}

TEST_F(Startup, AMailboxThatCannotBeRegisteredShowsItsOneMessage) {
    InstallLibrary();
    WriteConfig();
    // Another module takes the mailbox's name while this one loads the library.
    auto takeName = reinterpret_cast<void(__stdcall*)(const char*)>(
        GetProcAddress(GetModuleHandleW((subApp + L"ServiceLibrary.dll").c_str()), "StandIn_RegisterClassOnAppHandle"));
    ASSERT_NE(takeName, nullptr);
    takeName(kMailbox);

    // The loader's own message box, answered as the user answers it.
    std::atomic<bool> stop{false};
    std::vector<std::wstring> boxTexts;
    std::thread user([&] {
        while (!stop) {
            if (HWND box = FindWindowW(L"#32770", L"ServiceLibrary")) {
                boxTexts.push_back(MessageBoxText(box));
                SendMessageW(box, WM_COMMAND, IDOK, 0);
                while (IsWindow(box) && !stop) Sleep(5);
            }
            Sleep(5);
        }
    });
    HMODULE module = LoadModule();
    const BOOL started = Init(module);
    stop = true;
    user.join();
    takeName("");

    EXPECT_FALSE(started);
    EXPECT_EQ(boxTexts, std::vector<std::wstring>{L"注册服务组件失败！"});
    EXPECT_TRUE(WithPrefix(HostLog(), L"InfoMsgBox").empty());
}

TEST_F(Startup, SuccessHandsOverTheConfigurationBusinessCodeAndHostFunction) {
    InstallLibrary();
    WriteConfig();
    HMODULE module = LoadModule();
    EXPECT_TRUE(Init(module));
    const std::vector<std::wstring> calls = services->Calls();
    EXPECT_EQ(WithPrefix(calls, L"LoadServiceConfig"),
              (std::vector<std::wstring>{L"LoadServiceConfig\t" + subApp + L"\t[Services]\\r\\nGlobalAccess=1\\r\\n"}));
    EXPECT_EQ(WithPrefix(calls, L"SetBusinessCode"), (std::vector<std::wstring>{L"SetBusinessCode\tGRSDS"}));
    EXPECT_EQ(HostLog(), (std::vector<std::wstring>{L"ExecuteFuncEx\t93\t93100-04-09-00-00\t"}));
    const std::vector<std::wstring> trace = services->Trace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), L"TraceLeave\tInitServiceLib\t"), trace.end());
    EXPECT_EQ(trace.back(), L"TraceLeave\tInitSubApp\t");

    // Again: no second load, but the code and the host function once more.
    EXPECT_TRUE(Init(module));
    EXPECT_EQ(WithPrefix(services->Calls(), L"LoadServiceConfig").size(), 1u);
    EXPECT_EQ(WithPrefix(services->Calls(), L"SetBusinessCode").size(), 2u);
    EXPECT_TRUE(Export<FreeDLLProcProc>(module, "FreeDLLProc")(0, 0));
}

TEST_F(Startup, MissingKeyFailsThroughTheFactorysMessage) {
    InstallLibrary();
    WriteConfig();
    // The same module file in a folder without its settings file: no key.
    const std::wstring copy = dir.Path() + L"vxKESTRALOView.dll";
    ASSERT_TRUE(CopyFileW((BinDir() + L"vxKESTRALOView.dll").c_str(), copy.c_str(), FALSE));
    EXPECT_FALSE(Init(LoadModule(copy)));
    ASSERT_EQ(WithPrefix(HostLog(), L"InfoMsgBox").size(), 1u);
    EXPECT_EQ(WithPrefix(HostLog(), L"InfoMsgBox")[0], L"InfoMsgBox\t服务配置信息无效\t0");
}

TEST_F(Startup, SecondCopyAttachesThroughTheMailboxAndOnlyTheOwnerUnloads) {
    InstallLibrary();
    WriteConfig();
    HMODULE owner = LoadModule();
    ASSERT_TRUE(Init(owner));
    EXPECT_TRUE(MailboxExists());

    // The second copy is pointed at an empty folder: it must need neither the
    // file nor the library.
    TempDir empty;
    StandIn_SetText("SubAppPath:93", Ansi(empty.Path()).c_str());
    const std::wstring copy = dir.Path() + L"vxKESTRALOView_second.dll";
    ASSERT_TRUE(CopyFileW((BinDir() + L"vxKESTRALOView.dll").c_str(), copy.c_str(), FALSE));
    services->ClearRecords();
    StandIn_ClearLog();
    HMODULE second = LoadModule(copy);
    ASSERT_NE(second, owner);
    EXPECT_TRUE(Init(second));
    EXPECT_TRUE(WithPrefix(services->Calls(), L"LoadServiceConfig").empty());
    EXPECT_EQ(WithPrefix(services->Calls(), L"SetBusinessCode"), (std::vector<std::wstring>{L"SetBusinessCode\tGRSDS"}));
    EXPECT_EQ(HostLog(), (std::vector<std::wstring>{L"ExecuteFuncEx\t93\t93100-04-09-00-00\t"}));

    Unload(second);
    EXPECT_TRUE(MailboxExists());
    EXPECT_TRUE(WithPrefix(services->Calls(), L"FreeServiceFactory").empty());

    Unload(owner);
    EXPECT_FALSE(MailboxExists());
    EXPECT_EQ(WithPrefix(services->Calls(), L"FreeServiceFactory").size(), 1u);
}
