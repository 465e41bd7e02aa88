#pragma once
// One cached accessor per host service. Each finds its service once per
// process by identifier (the registered instance, else a new one that it
// registers) and answers a counted reference.
//
// GlobalAccess, CodeDictAccess and everything reached through them raise a
// ModuleError when the service can't be had. The other accessors log the
// failure as "[tag]message" and answer nothing: a caller that gets nothing
// skips the operation it wanted.
#include "contracts/ComPtr.h"
#include "contracts/AnnualTax.h"
#include "contracts/CodeLists.h"
#include "contracts/Declaration.h"
#include "contracts/HostServices.h"
#include "contracts/TaxPayment.h"

ComPtr<IGlobalAccess> GlobalAccess();
ComPtr<ICodeDict> CodeDictAccess();
ComPtr<IOnlineHelpMgr> OnlineHelpMgr();
ComPtr<ITaxNsrManager> TaxNsrManager();
ComPtr<IKESTRALODeclareManager> KESTRALODeclareManager();
ComPtr<IKESTRALOTaxManager> KESTRALOTaxMgr();
ComPtr<IMenuManager> MenuManager();
ComPtr<IDKDJManager> DKDJManager();
ComPtr<IKESTRALOTaxPayManager> KESTRALOTaxPayManager();

// A new export request each call, neither cached nor registered; nothing when
// the factory can't create one.
ComPtr<IExportRequest> NewExportRequest();

// The service-class registry (numbered service 389); nothing without a factory.
ComPtr<IServiceClassRegistry> GetServiceClassRegistry();

// Services of the global access service.
ComPtr<IUIService> UIService();
ComPtr<IBaseFuncs> BaseFuncs();
ComPtr<IFuncExecutor> FuncExecutor();
ComPtr<IKjywrInfo> KjywrInfo();  // nothing instead of raising when the request fails
ComPtr<IAppInfo> AppInfo();
ComPtr<ISysParams> SysParams();
ComPtr<ISendTimeStore> SendTimeStore();
ComPtr<ICurrentPeriod> CurrentPeriod();

// Code lists of the code dictionary.
ComPtr<ICodeList> CertTypeDict();
ComPtr<ICodeList> ItemCodeDict();
ComPtr<ICodeList> CountryDict();
ComPtr<ICodeList> FormulaDict();
ComPtr<ICodeList> TaxBurdenDict();
ComPtr<ICodeList> DonationRatioDict();
ComPtr<ICodeList> DeclareKindDict();

// At module unload: every cache forgets its service without releasing it (the
// factory holds those references); the registry's own reference is released.
void ClearServiceCaches(bool processEnding = false);
