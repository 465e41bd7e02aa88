#pragma once
// The smaller host services of the global access service and the two small
// managers: each a new object per request, reading the sample's settings and
// agent as they are at the call.
#include "contracts/HostServices.h"

namespace standin {

ICurrentPeriod* NewCurrentPeriod();
ISysParams* NewSysParams();
ISendTimeStore* NewSendTimeStore();
IKjywrInfo* NewKjywrInfo();
IAppInfo* NewAppInfo();
IFuncExecutor* NewFuncExecutor();
IMenuManager* NewMenuManager();
IDKDJManager* NewDKDJManager();

}  // namespace standin
