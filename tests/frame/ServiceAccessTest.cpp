#include "frame/ServiceAccess.h"

#include "platform/ModuleError.h"
#include "common/ServicesFixture.h"

namespace {

std::vector<std::wstring> FactoryAsks(const std::vector<std::wstring>& calls) {
    std::vector<std::wstring> asks;
    for (const auto& c : calls)
        if (c.rfind(L"FindService", 0) == 0 || c.rfind(L"CreateService", 0) == 0 || c.rfind(L"RegisterService", 0) == 0)
            asks.push_back(c);
    return asks;
}

const wchar_t kGlobalAccessId[] = L"{5C139B2E-E55D-406F-918F-31B4A9740291}";
const wchar_t kOnlineHelpId[] = L"{B6A053DA-C682-4D17-BBC0-621E985E25E6}";

}  // namespace

using Accessors = WithServices;

TEST_F(Accessors, FirstCallCreatesAndRegistersSecondAsksNothing) {
    ComPtr<IGlobalAccess> first = GlobalAccess();
    ASSERT_TRUE(first);
    EXPECT_EQ(FactoryAsks(services.Calls()),
              (std::vector<std::wstring>{std::wstring(L"FindService\t") + kGlobalAccessId,
                                         std::wstring(L"CreateService\t") + kGlobalAccessId,
                                         std::wstring(L"RegisterService\t") + kGlobalAccessId,
                                         L"RegisterServiceRef"}));
    services.ClearRecords();
    ComPtr<IGlobalAccess> second = GlobalAccess();
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_TRUE(FactoryAsks(services.Calls()).empty());
    EXPECT_EQ(services.RegisteredRefCount(), 1);
}

TEST_F(Accessors, RegisteredInstanceIsReused) {
    ASSERT_TRUE(services.RegisterInstance(__uuidof(IOnlineHelpMgr)));
    services.ClearRecords();
    EXPECT_TRUE(OnlineHelpMgr());
    EXPECT_EQ(FactoryAsks(services.Calls()),
              (std::vector<std::wstring>{std::wstring(L"FindService\t") + kOnlineHelpId, L"RegisterServiceRef"}));
}

TEST_F(Accessors, LoggingAccessorWritesOneRecordWithItsTagAndAnswersNothing) {
    services.FailOn(std::wstring(L"CreateService:") + kOnlineHelpId);
    EXPECT_FALSE(OnlineHelpMgr());
    EXPECT_EQ(services.Trace(), (std::vector<std::wstring>{L"TraceErrorW\t[OnlineHelpMgr]创建在线帮助管理接口失败！\t\t0"}));
    // Nothing was cached: once the factory can, the next call succeeds.
    services.FailOn(L"");
    EXPECT_TRUE(OnlineHelpMgr());
}

TEST_F(Accessors, RaisingAccessorsRaiseTheirText) {
    services.FailOn(L"CreateService");
    try {
        GlobalAccess();
        FAIL() << "no exception";
    } catch (const ModuleError& e) {
        EXPECT_EQ(e.Message(), L"创建全局访问接口失败！");
    }
    EXPECT_THROW(SysParams(), ModuleError);
    EXPECT_THROW(CodeDictAccess(), ModuleError);
    EXPECT_FALSE(KESTRALOTaxMgr());
    EXPECT_FALSE(NewExportRequest());
}

TEST_F(Accessors, GlobalAccessGetters) {
    services.SetChannelVisible(true);
    EXPECT_TRUE(SysParams()->GetChannelVisible());
    EXPECT_TRUE(UIService() && BaseFuncs() && FuncExecutor() && KjywrInfo() && AppInfo() && SendTimeStore() &&
                CurrentPeriod());
    EXPECT_TRUE(CertTypeDict() && ItemCodeDict() && DeclareKindDict());
    services.FailOn(L"GetKjywrInfo");
    EXPECT_FALSE(KjywrInfo());
    services.FailOn(L"GetSysParams");
    EXPECT_THROW(SysParams(), ModuleError);
}

TEST_F(Accessors, EveryManagerComesWithItsOwnIdentifier) {
    EXPECT_TRUE(TaxNsrManager() && KESTRALODeclareManager() && KESTRALOTaxMgr() && MenuManager() && DKDJManager() &&
                KESTRALOTaxPayManager() && CodeDictAccess());
    ComPtr<IExportRequest> a = NewExportRequest(), b = NewExportRequest();
    EXPECT_TRUE(a && b && a.Get() != b.Get());  // never cached
}

TEST_F(Accessors, FactoryReleaseEmptiesTheCaches) {
    ComPtr<IGlobalAccess> held = GlobalAccess();
    held = nullptr;
    UnloadServiceLibrary();  // the owner frees the factory, which empties every cache it was given
    ASSERT_TRUE(LoadServiceLibrary(BinDir() + L"ServiceLibrary.dll"));
    services.ClearRecords();
    EXPECT_TRUE(GlobalAccess());
    EXPECT_EQ(WithPrefix(services.Calls(), L"CreateService").size(), 1u);
}

TEST_F(Accessors, ServiceClassRegistry) {
    services.RegisterServiceClass(L"KESTRALOService", 4242);
    ComPtr<IServiceClassRegistry> registry = GetServiceClassRegistry();
    ASSERT_TRUE(registry);
    EXPECT_EQ(registry.Get(), GetServiceClassRegistry().Get());
    EXPECT_EQ(WithPrefix(services.Calls(), L"GetNumberedService"), (std::vector<std::wstring>{L"GetNumberedService\t389"}));
}
