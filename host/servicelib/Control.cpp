// Control of the stand-in by the host application and the tests. These never
// record: the records are what the module did.
#include "host/servicelib/StandInServices.h"

#include "host/servicelib/Records.h"
#include "host/servicelib/Registrations.h"
#include "host/servicelib/Services.h"
#include "host/servicelib/services/UIService.h"
#include "host/servicelib/store/Persons.h"
#include "host/servicelib/store/Store.h"
#include "host/servicelib/store/WageMonths.h"

using namespace standin;

SERVICELIB_API void __stdcall StandIn_FailOn(const wchar_t* operation) {
    Guarded([&] { CurrentBehaviour().FailOn(Wide(operation)); });
}

SERVICELIB_API void __stdcall StandIn_SetTraceEnabled(BOOL enabled) {
    Guarded([&] { CurrentBehaviour().SetTraceEnabled(enabled != FALSE); });
}

SERVICELIB_API int __stdcall StandIn_ReadTrace(wchar_t* buffer, int size) {
    return Guarded(0, [&] { return TraceRecords().Read(buffer, size); });
}

SERVICELIB_API int __stdcall StandIn_ReadCalls(wchar_t* buffer, int size) {
    return Guarded(0, [&] { return CallRecords().Read(buffer, size); });
}

SERVICELIB_API void __stdcall StandIn_ClearRecords() {
    Guarded([] {
        TraceRecords().Clear();
        CallRecords().Clear();
    });
}

SERVICELIB_API void __stdcall StandIn_RegisterServiceClass(const wchar_t* name, LONG value) {
    Guarded([&] { CurrentBehaviour().RegisterServiceClass(Wide(name), value); });
}

SERVICELIB_API void __stdcall StandIn_SetChannelVisible(BOOL visible) {
    Guarded([&] { CurrentBehaviour().SetChannelVisible(visible != FALSE); });
}

SERVICELIB_API void __stdcall StandIn_SetLastErrorText(const wchar_t* text) {
    Guarded([&] { CurrentBehaviour().SetConfigErrorText(Wide(text)); });
}

SERVICELIB_API BOOL __stdcall StandIn_RegisterInstance(REFGUID id) {
    return Guarded<BOOL>(FALSE, [&] {
        IUnknown* instance = NewServiceInstance(id);
        if (!instance) return FALSE;
        CurrentRegistrations().Register(id, instance);
        instance->Release();
        return TRUE;
    });
}

SERVICELIB_API int __stdcall StandIn_RegisteredRefCount() {
    return Guarded(0, [] { return CurrentRegistrations().CacheCount(); });
}

SERVICELIB_API void __stdcall StandIn_QueueAnswer(int answer) {
    Guarded([&] { QueueAnswer(answer); });
}

SERVICELIB_API int __stdcall StandIn_PendingAnswers() {
    return Guarded(0, [] { return PendingAnswers(); });
}

SERVICELIB_API void __stdcall StandIn_ClearAnswers() {
    Guarded([] { ClearAnswers(); });
}

SERVICELIB_API BOOL __stdcall StandIn_SetSetting(const wchar_t* name, const wchar_t* value) {
    return Guarded<BOOL>(FALSE, [&] { return CurrentStore().ApplySetting(Wide(name), Wide(value)) == 1 ? TRUE : FALSE; });
}

SERVICELIB_API BOOL __stdcall StandIn_LoadData(const wchar_t* path) {
    return Guarded<BOOL>(FALSE, [&] {
        const std::wstring file = Wide(path);
        return (file.empty() ? LoadDefaultStore() : LoadStore(file)) ? TRUE : FALSE;
    });
}

SERVICELIB_API int __stdcall StandIn_GeneratePersons(int count) {
    return Guarded(-1, [&] {
        Persons& persons = CurrentStore().Get<Persons>();
        const size_t before = persons.All().size();
        persons.Generate(count < 0 ? 0 : count);
        AddWageMonthsOfGenerated(before);
        return static_cast<int>(persons.All().size());
    });
}

SERVICELIB_API void __stdcall StandIn_Reset() {
    Guarded([] {
        CurrentBehaviour().Reset();
        TraceRecords().Clear();
        CallRecords().Clear();
        CurrentRegistrations().ReleaseAll();
        ResetUi();
        LoadDefaultStore();
    });
}
