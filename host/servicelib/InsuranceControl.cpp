// Control of the stand-in's saved insurance details by the tests.
#include "host/servicelib/StandInServices.h"

#include "host/servicelib/Records.h"
#include "host/servicelib/managers/InsuranceManagers.h"

using namespace standin;

SERVICELIB_API BOOL __stdcall StandIn_SaveInsuranceSummary(IUnknown* summary) {
    return Guarded<BOOL>(FALSE, [&] {
        std::wstring error;
        return KeepInsuranceSummary(summary, error) ? TRUE : FALSE;
    });
}
