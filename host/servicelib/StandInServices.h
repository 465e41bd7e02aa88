#pragma once
// Control of the stand-in service library, for the stand-in host application
// and the tests. Not part of the contract: the module never calls these. Load
// "ServiceLibrary.dll" from the path the module loads it from and take these
// by name.
#include <windows.h>

#ifdef SERVICELIB_BUILD
#define SERVICELIB_API extern "C" __declspec(dllexport)
#else
#define SERVICELIB_API extern "C" __declspec(dllimport)
#endif

// Makes an operation fail until cleared: "ServiceFactory", "GetFactoryServices",
// "GetDebugger", "LoadServiceConfig", "FindService", "RegisterService",
// "GetNumberedService", "CreateService" (every identifier) or
// "CreateService:{<identifier in upper case>}", "GetSysParams" and the other
// IGlobalAccess getters by their method name. An empty name clears them all.
SERVICELIB_API void __stdcall StandIn_FailOn(const wchar_t* operation);
SERVICELIB_API void __stdcall StandIn_SetTraceEnabled(BOOL enabled);
// The log records the module wrote, one a line, fields separated by tabs:
// "TraceStart", "TraceEnter\t<name>\t<extra>", "TraceLeave\t<name>\t<extra>",
// "TraceMessage\t<text>\t<extra>\t<code>", "TraceError\t<text>\t<extra>\t<code>",
// "TraceErrorW\t<text>\t<extra>\t<code>" (ANSI texts converted from the system
// code page). Answers the whole length; the buffer holds at most size - 1.
SERVICELIB_API int __stdcall StandIn_ReadTrace(wchar_t* buffer, int size);
// Line ends inside a recorded text are written as the two characters "\r" and "\n".
// The factory operations asked for, one a line: "ServiceFactory",
// "FreeServiceFactory", "SetAppHandle\t<handle in decimal>",
// "SetBusinessCode\t<code>", "LoadServiceConfig\t<folder>\t<text>",
// "FindService\t{ID}", "CreateService\t{ID}", "RegisterService\t{ID}",
// "RegisterServiceRef", "GetNumberedService\t<number>", and the help service's
// "NotifyPageShown\t<code>", "NotifyPageClosed", "ShowBusinessGuide\t<code>",
// "ShowCommonQuestions\t<code>", and the message service's "ShowMsg\t<text>\t<kind>",
// "GetResultViewer", "ShowResultFile\t<path>\t<caption>\t<title>\t<1 when the
// file still existed, else 0>" (each of these three can be made to fail by name).
SERVICELIB_API int __stdcall StandIn_ReadCalls(wchar_t* buffer, int size);
SERVICELIB_API void __stdcall StandIn_ClearRecords();
// An entry of the service-class registry (numbered service 389).
SERVICELIB_API void __stdcall StandIn_RegisterServiceClass(const wchar_t* name, LONG value);
SERVICELIB_API void __stdcall StandIn_SetChannelVisible(BOOL visible);
// LoadServiceConfig takes an INI-style text: one that does not begin with "["
// (a text deciphered under a wrong key, say) is refused as a made failure is.
// The text GetLastErrorText answers after LoadServiceConfig failed; by
// default "服务配置信息无效".
SERVICELIB_API void __stdcall StandIn_SetLastErrorText(const wchar_t* text);
// Has the factory create and register its own instance of a known service,
// as another module of the process would have.
SERVICELIB_API BOOL __stdcall StandIn_RegisterInstance(REFGUID id);
// How many module variables the factory would empty on release.
SERVICELIB_API int __stdcall StandIn_RegisteredRefCount();
// From now on SetAppHandle_50F165E61988 registers a process-wide window class
// of this name (CS_GLOBALCLASS, carrying this library's two entry points)
// before it answers, as another module of the process publishing the library
// at that very moment would; a mailbox of that name can then no longer be
// registered by its caller. An empty name takes the class back.
SERVICELIB_API void __stdcall StandIn_RegisterClassOnAppHandle(const char* className);
// Back to a fresh load: no failures, tracing on, no records, no registrations.
SERVICELIB_API void __stdcall StandIn_Reset();
