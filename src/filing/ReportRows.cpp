/*
 * Holds a page's declaration reports in one host list and gives them out by row position. The list
 * is made at the first Reset and kept for reuse. Until then there are no rows, and Add answers
 * E_POINTER.
 */
#include "filing/ReportRows.h"

#include "platform/ModuleError.h"

ComPtr<IKESTRALODeclareInfos> NewDeclareInfoList(IKESTRALODeclareManager& manager) {
    ComPtr<IKESTRALODeclareInfos> infos;
    if (FAILED(manager.NewDeclareInfos(infos.Put())) || !infos) throw ModuleError(L"创建申报表列表失败");
    return infos;
}

void ReportRows::Reset(IKESTRALODeclareManager& manager) {
    if (!list_) list_ = NewDeclareInfoList(manager);
    list_->ClearItems();
}

void ReportRows::Clear() {
    if (list_) list_->ClearItems();
}

HRESULT ReportRows::Add(IKESTRALODeclareInfo* info) { return list_ ? list_->AddItem(info) : E_POINTER; }

unsigned ReportRows::Count() const {
    const LONG count = list_ ? list_->GetCount() : 0;
    // A negative count from the host becomes 0, since cast to unsigned it would turn into a huge
    // row number and let At pass its range check.
    return count > 0 ? static_cast<unsigned>(count) : 0u;
}

ComPtr<IKESTRALODeclareInfo> ReportRows::At(unsigned index) const {
    if (index >= Count()) return {};
    ComPtr<IBusinessObject> item;
    if (FAILED(list_->GetItem(static_cast<LONG>(index), item.Put()))) return {};
    return item.As<IKESTRALODeclareInfo>();
}
