#pragma once
// The base of the module's own dialogs: frees itself when it closes, centred
// on the host's main frame, and holds its content on two transparent layers
// (pnlDlgClient is the area a dialog fills).
//
// As for its base, a derived dialog's handlers run in place of these and call
// them first; nothing changed by code fires them.
#include "ui/CustomDlgNew.h"

class Tfrm_DKDJCustomDlg : public Tfrm_CustomDlgNew {
public:
    explicit Tfrm_DKDJCustomDlg(Component* owner);

    Image* imgDlgBackground = nullptr;
    TQuorPanel* pnlDlgBackground = nullptr;
    TQuorPanel* pnlDlgClient = nullptr;

protected:
    void CreateComponents() override;
    // The dialog is freed once the close and its modal loop are over.
    void FormClose(CloseAction& action) override;
};
