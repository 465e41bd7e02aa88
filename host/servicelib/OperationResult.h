#pragma once
// The outcome objects a manager hands out through GetLastResult.
#include <string>

#include "contracts/BusinessObjects.h"
#include "contracts/ComPtr.h"
#include "host/servicelib/ComObject.h"

namespace standin {

class OperationResult final : public ComObject<IOperationResult> {
public:
    OperationResult(int kind, std::wstring text) : kind_(kind), text_(std::move(text)) {}

    int __stdcall GetResultKind() override;
    HRESULT __stdcall GetResultText(BSTR* text) override;
    HRESULT __stdcall SetResultText(const wchar_t* text) override;
    HRESULT __stdcall SetResultKindAndText(int kind, const wchar_t* text) override;

    int Kind() const { return kind_; }
    const std::wstring& Text() const { return text_; }

private:
    int kind_;
    std::wstring text_;
};

// A manager's last result. Each Set makes a new result object, so one the
// module still holds keeps what it said.
class LastResult {
public:
    LastResult();
    void Set(int kind, const std::wstring& text);
    void Message(const std::wstring& text) { Set(kResultMessage, text); }
    void ReportFile(const std::wstring& path) { Set(kResultReportFile, path); }
    // The result GetLastResult answers, with a reference for the caller.
    HRESULT Hand(IOperationResult** out) const;
    // GetLastResult of a manager of that interface: fails as a test asked,
    // else hands the result out.
    HRESULT Answer(const wchar_t* interfaceName, IOperationResult** out) const;
    const OperationResult& Current() const { return *current_.Get(); }

private:
    ComPtr<OperationResult> current_;
};

// The text a manager's operation leaves when a test made it fail.
std::wstring MadeFailureText(const wchar_t* method);

}  // namespace standin
