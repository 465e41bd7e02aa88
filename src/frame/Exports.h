#pragma once
// The module's exported functions (the host takes them by name; the types are
// in contracts/ModuleExports.h).
#include <windows.h>
#include <oleauto.h>

extern "C" {
BOOL __stdcall InitSubApp(int, int);
BOOL __stdcall FreeDLLProc(int, int);
void __stdcall ShowKESTRALOChannel(HWND appHandle, LONG_PTR hostValue, char** paramText);
void __stdcall SetAppHandle_50F165E61988(HWND handle);
void __stdcall SetServiceFactory_50F165E61988(LONG_PTR);
void __stdcall ServicesInit_50F165E61988(const wchar_t* text);
void __stdcall ServicesFinal_50F165E61988();
LONG __stdcall GetServiceClass_50F165E61988(const wchar_t* name, BSTR* error);
}
