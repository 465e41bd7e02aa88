#pragma once
// A BSTR out parameter that frees itself, and its text. Host getters hand
// their texts out this way; the caller owns the string.
#include <windows.h>
#include <oleauto.h>

#include <string>

class BstrOut {
public:
    BstrOut() = default;
    ~BstrOut() { SysFreeString(text_); }
    BstrOut(const BstrOut&) = delete;
    BstrOut& operator=(const BstrOut&) = delete;

    // For the out parameter: frees what is held and hands out the slot.
    BSTR* Put() {
        SysFreeString(text_);
        text_ = nullptr;
        return &text_;
    }
    std::wstring Text() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

private:
    BSTR text_ = nullptr;
};

// The text a getter of the form HRESULT Get(BSTR*) hands out; empty when it
// fails or hands out nothing.
template <class Get>
std::wstring BstrText(Get&& get) {
    BstrOut out;
    const HRESULT answer = get(out.Put());
    return FAILED(answer) ? std::wstring() : out.Text();
}
