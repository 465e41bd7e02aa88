#pragma once
// What the module asks the tax payment manager to export. The manager reads it
// back through StandInObjectOf<ExportRequest>.
#include <string>

#include "contracts/ComPtr.h"
#include "contracts/TaxPayment.h"
#include "host/servicelib/ComObject.h"

namespace standin {

class ExportRequest final : public ComObject<IExportRequest> {
public:
    HRESULT __stdcall SetExportMode(int mode) override;
    HRESULT __stdcall SetFileName(const wchar_t* path) override;
    HRESULT __stdcall SetKindKey(const wchar_t* key) override;
    HRESULT __stdcall SetItems(IItems* items) override;

    int Mode() const { return mode_; }
    const std::wstring& FileName() const { return fileName_; }
    const std::wstring& KindKey() const { return kindKey_; }
    IItems* Items() const { return items_.Get(); }

private:
    int mode_ = 0;
    std::wstring fileName_;
    std::wstring kindKey_;
    ComPtr<IItems> items_;
};

}  // namespace standin
