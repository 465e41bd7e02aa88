#pragma once
// The functions the module exports, as the host calls them (by name, through
// GetProcAddress). All use the standard calling convention.
#include <windows.h>
#include <oleauto.h>

// Two unused values; TRUE when the module is ready.
using InitSubAppProc = BOOL(__stdcall*)(int, int);
// Two unused values; always TRUE.
using FreeDLLProcProc = BOOL(__stdcall*)(int, int);
// Application window, host value, and the address of the caller's pointer to
// its parameter text. The channel query rewrites that text in place: the
// caller's buffer must have room for the text plus one added item.
using ShowKESTRALOChannelProc = void(__stdcall*)(HWND, LONG_PTR, char**);
// Page exports: application window, host value, address of the caller's
// pointer to its parameter text; TRUE when the page was handed to the host.
using ShowPageProc = BOOL(__stdcall*)(HWND, LONG_PTR, char**);

using SetAppHandleProc = void(__stdcall*)(HWND);
using SetServiceFactoryProc = void(__stdcall*)(LONG_PTR);
// A parameter text whose item "SERVICEDLL" names the service library.
using ServicesInitProc = void(__stdcall*)(const wchar_t*);
using ServicesFinalProc = void(__stdcall*)();
// The registered value of a service class, or 0 with an error text. `*error`
// is nothing or a BSTR of the caller's; it is freed and replaced.
using GetServiceClassProc = LONG(__stdcall*)(const wchar_t* name, BSTR* error);
