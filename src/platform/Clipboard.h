#pragma once
// The clipboard's text, for the boxes that take a paste through their own
// rule instead of the class's.
#include <windows.h>

#include <string>

// Empty when the clipboard holds no text or another program has it open.
std::wstring ClipboardText(HWND owner);
