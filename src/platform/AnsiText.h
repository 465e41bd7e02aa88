#pragma once
// The one place where the module's UTF-16 texts meet the system code page, in
// which the host library, parameter texts and log messages speak.
#include <string>
#include <string_view>

std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);
