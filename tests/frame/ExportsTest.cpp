// The small exports, called as the host calls them.
#include "frame/Exports.h"

#include <cstring>

#include "frame/StartUp.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/GdiPlus.h"
#include "platform/ModuleError.h"
#include "common/ServicesFixture.h"

namespace {

struct Bstr {
    BSTR text = nullptr;
    ~Bstr() { SysFreeString(text); }
    std::wstring Value() const { return text ? std::wstring(text, SysStringLen(text)) : L""; }
};

std::string Channel(const char* text) {
    char buffer[256] = {};
    std::strcpy(buffer, text);
    char* pointer = buffer;
    ShowKESTRALOChannel(nullptr, 0, &pointer);
    return buffer;
}

}  // namespace

TEST(Exports, GetServiceClassWithoutTheLibraryAnswersZeroAndSaysWhy) {
    Bstr error;
    EXPECT_EQ(GetServiceClass_50F165E61988(L"Any", &error.text), 0);
    EXPECT_FALSE(error.Value().empty());
}

TEST(Exports, FreeDllProcAndSetServiceFactoryChangeNothing) {
    EXPECT_TRUE(FreeDLLProc(0, 0));
    HWND before = App().Handle();
    SetServiceFactory_50F165E61988(12345);
    EXPECT_EQ(App().Handle(), before);
    EXPECT_FALSE(HasServiceFactory());
}

TEST(Exports, SetAppHandleRemembersThePreviousHandle) {
    App().SetHandle(reinterpret_cast<HWND>(0x10));
    SetAppHandle_50F165E61988(reinterpret_cast<HWND>(0x20));
    SetAppHandle_50F165E61988(reinterpret_cast<HWND>(0x30));
    EXPECT_EQ(App().Handle(), reinterpret_cast<HWND>(0x30));
    EXPECT_EQ(ServiceMechanism().savedAppHandle, reinterpret_cast<HWND>(0x20));
}

TEST(Exports, ServicesInitAndFinalRunTheProceduresInTheirOrder) {
    std::wstring order;
    auto& state = ServiceMechanism();
    state.startProcedures = {[&] { order += L"1"; }, [&] { throw 0; }, nullptr, [&] { order += L"2"; }};
    state.finishProcedures = {[&] { order += L"a"; }, [&] { throw 0; }, [&] { order += L"b"; }};
    ServicesInit_50F165E61988(L"X=1;SERVICEDLL=C:\\host\\lib\\Services.dll;Y=2");
    EXPECT_EQ(state.serviceLibraryPath, L"C:\\host\\lib\\Services.dll");
    EXPECT_EQ(state.serviceLibraryFolder, L"C:\\host\\lib\\");
    ServicesFinal_50F165E61988();
    EXPECT_EQ(order, L"12ba");
}

using ExportsWithServices = WithServices;

TEST_F(ExportsWithServices, GetServiceClassAsksTheRegistry) {
    services.RegisterServiceClass(L"KESTRALOService", 4242);
    Bstr error;
    EXPECT_EQ(GetServiceClass_50F165E61988(L"kestraloservice", &error.text), 4242);
    EXPECT_EQ(error.Value(), L"");
    EXPECT_EQ(GetServiceClass_50F165E61988(L"Missing", &error.text), 0);
    EXPECT_EQ(error.Value(), L"Missing服务不存在或尚未注册！");
}

TEST_F(ExportsWithServices, AFailingStartOrFinishProcedureIsLoggedUnderItsExport) {
    auto& state = ServiceMechanism();
    state.startProcedures = {[] { throw ModuleError(L"启动过程失败"); }};
    state.finishProcedures = {[] { throw ModuleError(L"结束过程失败"); }};
    ServicesInit_50F165E61988(L"SERVICEDLL=C:\\lib\\Services.dll");
    ServicesFinal_50F165E61988();
    EXPECT_EQ(WithPrefix(services.Trace(), L"TraceErrorW"),
              (std::vector<std::wstring>{L"TraceErrorW\t[ServicesInit_50F165E61988]启动过程失败\t\t0",
                                         L"TraceErrorW\t[ServicesFinal_50F165E61988]结束过程失败\t\t0"}));
    state = ServiceMechanismState{};
}

TEST_F(ExportsWithServices, ChannelFlagWrittenIntoTheCallersText) {
    services.SetChannelVisible(true);
    EXPECT_EQ(Channel(""), "ChannelCanVisible=1");
    EXPECT_EQ(Channel("A=1;ChannelCanVisible=0;B=2"), "A=1;ChannelCanVisible=1;B=2;");
    services.SetChannelVisible(false);
    EXPECT_EQ(Channel("Channel=Demo"), "Channel=Demo;ChannelCanVisible=0");
}

TEST_F(ExportsWithServices, ChannelFailureLeavesTheTextAndLogs) {
    services.FailOn(L"GetSysParams");
    EXPECT_EQ(Channel("A=1"), "A=1");
    EXPECT_EQ(WithPrefix(services.Trace(), L"TraceErrorW"),
              (std::vector<std::wstring>{L"TraceErrorW\t[ShowKESTRALOChannel]取系统参数服务失败！\t\t0"}));
    char* nothing = nullptr;
    ShowKESTRALOChannel(nullptr, 0, &nothing);
    ShowKESTRALOChannel(nullptr, 0, nullptr);
}

TEST_F(ExportsWithServices, FreeDllProcFreesEveryPageAndRunsEveryStepWhenAPageFails) {
    std::vector<std::wstring> destroyed;
    const auto openPage = [&](const wchar_t* name, bool fails) {
        Form* page = App().Make<Form>();
        page->OnDestroy = [&destroyed, name, fails](Form*) {
            destroyed.push_back(name);
            if (fails) throw ModuleError(L"页面销毁失败");
        };
        page->Create();
        return page->Handle();
    };
    HWND older = openPage(L"older", false);
    HWND failing = openPage(L"failing", true);  // the newest goes first
    wchar_t windowClass[64] = {};
    GetClassNameW(older, windowClass, 64);
    ASSERT_TRUE(EnsureGdiPlus());

    EXPECT_TRUE(FreeDLLProc(0, 0));
    EXPECT_EQ(destroyed, (std::vector<std::wstring>{L"failing", L"older"}));
    EXPECT_TRUE(App().Components().empty());
    EXPECT_FALSE(IsWindow(failing));
    EXPECT_FALSE(IsWindow(older));
    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    EXPECT_FALSE(GetClassInfoExW(ModuleInstance(), windowClass, &info));
    EXPECT_FALSE(GdiPlusRunning());
    EXPECT_FALSE(HasServiceFactory());
    EXPECT_EQ(WithPrefix(services.Trace(), L"TraceErrorW"),
              (std::vector<std::wstring>{L"TraceErrorW\t[FreeDLLProc]页面销毁失败\t\t0"}));
}
