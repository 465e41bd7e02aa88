#pragma once
// What the test programs share: the stand-in service library's controls, the
// stand-in host library's records, scratch folders and configuration files.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/servicelib/StandInServices.h"

// Rectangles compare and print in test expectations.
inline bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

// The folder of the test program, where the build puts every binary.
std::wstring BinDir();
std::wstring Utf16(const std::string& ansi);

// A scratch folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // With a trailing backslash.
    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_;
};

void WriteBytes(const std::wstring& path, const std::string& bytes);
// The key the build wrote into the module's settings file.
std::string BuildConfigKey();

// The stand-in service library, loaded from `path` (the same file the module
// loads, so both see one copy) and controlled by name.
class StandInServices {
public:
    explicit StandInServices(const std::wstring& path);
    ~StandInServices();
    StandInServices(const StandInServices&) = delete;
    StandInServices& operator=(const StandInServices&) = delete;

    void FailOn(const std::wstring& operation) const;
    void SetTraceEnabled(bool enabled) const;
    std::vector<std::wstring> Trace() const;
    std::vector<std::wstring> Calls() const;
    void ClearRecords() const;
    void RegisterServiceClass(const std::wstring& name, LONG value) const;
    void SetChannelVisible(bool visible) const;
    void SetLastErrorText(const std::wstring& text) const;
    bool RegisterInstance(REFGUID id) const;
    int RegisteredRefCount() const;
    void QueueAnswer(int answer) const;
    int PendingAnswers() const;
    void ClearAnswers() const;
    bool SetSetting(const std::wstring& name, const std::wstring& value) const;
    // Empty: the default sample.
    bool LoadData(const std::wstring& path) const;
    int GeneratePersons(int count) const;
    void Reset() const;

private:
    template <class Proc>
    Proc Entry(const char* name) const;
    HMODULE library_ = nullptr;
};

// The stand-in host library's records, one a line, converted to UTF-16.
std::vector<std::wstring> HostLog();
// The records that start with `prefix`.
std::vector<std::wstring> WithPrefix(const std::vector<std::wstring>& records, const std::wstring& prefix);

// A double click as the user's hand makes it: the button is held while the
// window handles it.
inline void SendDoubleClick(HWND window, int x, int y) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_LBUTTON] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
    keys[VK_LBUTTON] = 0;
    SetKeyboardState(keys);
}
