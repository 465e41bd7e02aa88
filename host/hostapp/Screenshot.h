#pragma once
// A picture of a window as it is on the screen, caption and frame included,
// saved as a PNG file for whoever looks at a run afterwards.
#include <windows.h>

#include <string>

// False, with the reason in `error`, when the picture could not be taken or
// written.
bool SaveWindowPng(HWND window, const std::wstring& path, std::wstring& error);
// The same for a part of the screen (screen coordinates), with every window
// over it.
bool SaveScreenAreaPng(const RECT& area, const std::wstring& path, std::wstring& error);
// A dialog as it shows now, with `margin` pixels of the screen around it.
bool SaveDialogPng(HWND window, int margin, const std::wstring& path, std::wstring& error);
