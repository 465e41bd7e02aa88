#include "host/servicelib/managers/DeclareManager.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/managers/NotYet.h"

namespace standin {
namespace {

// Every operation answers its failure with a last result that says the
// stand-in doesn't carry it out yet.
class DeclareManager final : public ComObject<IKESTRALODeclareManager> {
public:
    int __stdcall QueryDeclareInfos(IKESTRALODeclareInfos**, int, int, int, int, int, int, const wchar_t*) override {
        return NotYet(result_, L"QueryDeclareInfos");
    }
    HRESULT __stdcall NewDeclareInfos(IKESTRALODeclareInfos** infos) override {
        return NotYetOut(result_, L"NewDeclareInfos", infos);
    }
    int __stdcall GenerateDeclareData(const wchar_t*, int) override { return NotYet(result_, L"GenerateDeclareData"); }
    int __stdcall SendDeclaration(IKESTRALODeclareInfos*, IErrorSink*) override {
        return NotYet(result_, L"SendDeclaration");
    }
    int __stdcall FetchFeedback(IKESTRALODeclareInfos*, IErrorSink*) override { return NotYet(result_, L"FetchFeedback"); }
    int __stdcall VoidDeclaration(IKESTRALODeclareInfo*, IErrorSink*) override {
        return NotYet(result_, L"VoidDeclaration");
    }
    HRESULT __stdcall GetLastResult(IOperationResult** result) override {
        return result_.Answer(L"IKESTRALODeclareManager", result);
    }
    int __stdcall RefreshDeclareInfos() override { return NotYet(result_, L"RefreshDeclareInfos"); }
    HRESULT __stdcall GetDeclareInfos(IKESTRALODeclareInfos**) override {
        NotYet(result_, L"GetDeclareInfos");
        return E_NOTIMPL;
    }
    int __stdcall StartCorrection(IKESTRALODeclareInfo*, IErrorSink*) override {
        return NotYet(result_, L"StartCorrection");
    }
    int __stdcall UndoDeclaration(IKESTRALODeclareInfo*, IErrorSink*) override {
        return NotYet(result_, L"UndoDeclaration");
    }

private:
    LastResult result_;
};

}  // namespace

IKESTRALODeclareManager* NewDeclareManager() { return new DeclareManager; }

}  // namespace standin
