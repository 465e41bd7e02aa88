#pragma once
// The build's sample data file as bytes, and copies of it with one fault.
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "support/TestSupport.h"

inline std::string SampleBytes() {
    HANDLE file = CreateFileW((BinDir() + L"SampleEmployer.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("the build put no sample beside the library");
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD done = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
    CloseHandle(file);
    return bytes;
}

// The sample with one text replaced; the replaced text must be there.
inline std::string WithFault(std::string bytes, const std::string& from, const std::string& to) {
    const size_t at = bytes.find(from);
    if (at == std::string::npos) throw std::runtime_error("the sample lacks " + from);
    return bytes.replace(at, from.size(), to);
}

// The number of the sample's line that holds `text` (its first occurrence),
// for the texts that name a line.
inline int LineOf(const std::string& bytes, const std::string& text) {
    const size_t at = bytes.find(text);
    if (at == std::string::npos) throw std::runtime_error("the sample lacks " + text);
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}
