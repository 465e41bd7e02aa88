#pragma once
// The text of the page-destroyed notice (WM_COPYDATA number 0x516,
// host_msg::PageDestroyed): the host's function code at the page's creation,
// "|", and the page's identity in decimal. The identity is the address of the
// ModulePageForm that ModuleFormShowProc received, read as a signed 32-bit
// integer, so an address above 2 GB is written with a minus sign. Texts are
// ANSI in the system code page. Module and host both use these two, so the
// notice cannot drift from what the host reads.
#include <windows.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "contracts/ModuleLib.h"

inline std::string FormatPageDestroyedText(const std::string& funcCode, const ModulePageForm* identity) {
    const auto address = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(identity));
    return funcCode + "|" + std::to_string(address);
}

struct PageDestroyedNotice {
    std::string funcCode;
    // Only compared with the identities handed over: the page is gone.
    ModulePageForm* identity = nullptr;
};

// The notice a text carries, or nothing when the text has another form. The
// identity follows the last "|", so a function code that holds a "|" of its
// own still reads.
inline std::optional<PageDestroyedNotice> ParsePageDestroyedText(const std::string& text) {
    const std::size_t bar = text.rfind('|');
    if (bar == std::string::npos || bar + 1 >= text.size()) return std::nullopt;
    const char* first = text.data() + bar + 1;
    const char* last = text.data() + text.size();
    std::int32_t address = 0;
    const auto [end, error] = std::from_chars(first, last, address);
    if (error != std::errc() || end != last) return std::nullopt;
    return PageDestroyedNotice{text.substr(0, bar),
                               reinterpret_cast<ModulePageForm*>(static_cast<std::intptr_t>(address))};
}
