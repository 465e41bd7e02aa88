#pragma once
// The declaration reports a filing page lists: a host list made empty by the
// declaration manager, read by row position.
#include "contracts/ComPtr.h"
#include "contracts/Declaration.h"

// A new empty report list of the manager's; raises when it makes none.
ComPtr<IKESTRALODeclareInfos> NewDeclareInfoList(IKESTRALODeclareManager& manager);

class ReportRows {
public:
    // The list made empty, made first when there is none yet.
    void Reset(IKESTRALODeclareManager& manager);
    // Empties the list when there is one.
    void Clear();
    // The host list's answer; E_POINTER before there is a list.
    HRESULT Add(IKESTRALODeclareInfo* info);

    unsigned Count() const;
    // Nothing beyond the last row, or when the list refuses.
    ComPtr<IKESTRALODeclareInfo> At(unsigned index) const;
    IKESTRALODeclareInfos* List() const { return list_.Get(); }

private:
    ComPtr<IKESTRALODeclareInfos> list_;
};
