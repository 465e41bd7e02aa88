#pragma once
// Control of the stand-in host library, for the stand-in host application and
// the tests. Not part of the contract: the module never calls these.
#include "contracts/ModuleLib.h"

// ModuleFormShowProc hands the page to this routine when one is set; without
// one it records the call and answers TRUE.
using StandInShowProc = BOOL(__stdcall*)(LONG_PTR hostValue, ModulePageForm* form, const char* paramText);

// Texts: "SubAppPath:<code>", "CurSubAppCode", "CurFuncCode", "AppPath",
// "UserConfig:<section>/<key>", "SkinScheme", "TitleBarBackImg",
// "TitleBarLogImg", and "FuncAnswer" (the text ExecuteFuncEx writes into the
// caller's buffer; without it the buffer is left as it was).
MODULELIB_API void __stdcall StandIn_SetText(const char* key, const char* value);
// Values: "MainFrame", "AppHandle", "CurParentForm", "MainFrameParentForm"
// (window handles), "FuncResult" (ExecuteFuncEx's answer),
// "FuncAnswerUnterminated" (non-zero: "FuncAnswer" goes into the buffer
// without its terminating zero, as much as fits), "FontCharSet",
// "FontSize", "FontColor", "ModuleBackColor", "ModuleToolBarColor",
// "TitleBarBackImgStretch", "TitleFontColor", "BottomBarColor".
MODULELIB_API void __stdcall StandIn_SetValue(const char* key, LONG_PTR value);
// A sub-application record; GetSubAppMoudleByPath finds it by `modulePath`
// (ignoring case) when that is not empty.
MODULELIB_API void __stdcall StandIn_SetSubApp(const char* code, const char* modulePath, LONG contextValue);
MODULELIB_API void __stdcall StandIn_SetServerTime(DATE time);
MODULELIB_API void __stdcall StandIn_SetShowProc(StandInShowProc proc);
// Called by InfoMsgBox with the text, after recording it, so that a test can
// see what else had happened by the time the user saw a message.
using StandInMessageHook = void(__stdcall*)(const char* text);
MODULELIB_API void __stdcall StandIn_SetMessageHook(StandInMessageHook hook);
// Every call the module made, one record a line: the function's name and its
// arguments, separated by tabs ("InfoMsgBox\t<text>\t<flags>",
// "ExecuteFuncEx\t<sub-app>\t<function>\t<text in>", "ModuleFormShowProc\t
// <host value>\t<form address>\t<parameter text>\t<a>\t<b>\t<c>\t<d>",
// "SetSkinSchemeCtrls\t<window>"). Answers the whole length, as the text
// functions of the contract do.
MODULELIB_API int __stdcall StandIn_ReadLog(char* buffer, int size);
MODULELIB_API void __stdcall StandIn_ClearLog();
// Back to the values of a fresh load: no texts, no handles, no records.
MODULELIB_API void __stdcall StandIn_Reset();
