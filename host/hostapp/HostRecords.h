#pragma once
// What the stand-in libraries recorded of the module's calls, in UTF-16.
#include <windows.h>

#include <string>
#include <vector>

std::vector<std::wstring> SplitLines(const std::wstring& text);
std::wstring FromAnsi(const std::string& text);
std::string ToAnsi(const std::wstring& text);

// The stand-in service library, loaded by the host before the module, so the
// module finds this copy and its records outlive the module's unload. Without
// the library the records are simply empty.
class ServiceRecords {
public:
    explicit ServiceRecords(const std::wstring& path);
    ~ServiceRecords();
    ServiceRecords(const ServiceRecords&) = delete;
    ServiceRecords& operator=(const ServiceRecords&) = delete;

    bool Loaded() const { return library_ != nullptr; }
    // Loads the library's sample employer from `dataFile` (empty: its default
    // file). False with the factory's text of why when it can't, or when
    // there is no library to ask.
    bool LoadSample(const std::wstring& dataFile, std::wstring& error) const;
    std::vector<std::wstring> Trace() const;
    std::vector<std::wstring> Calls() const;

private:
    std::vector<std::wstring> Read(const char* entry) const;
    HMODULE library_;
};

// The stand-in host library's records, one a line.
std::vector<std::wstring> HostLibraryLog();
