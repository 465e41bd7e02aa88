#pragma once
// The base of the module's own dialogs: frees itself when it closes, centred
// on the host's main frame, and holds its content on two transparent layers
// (pnlDlgClient is the area a dialog fills).
//
// As for its base, a derived dialog's handlers run in place of these and call
// them first; nothing changed by code fires them.
#include "ui/CustomDlgNew.h"

class Component;

class Tfrm_DKDJCustomDlg : public Tfrm_CustomDlgNew {
public:
    explicit Tfrm_DKDJCustomDlg(Component* owner);

    Image* imgDlgBackground = nullptr;
    TQuorPanel* pnlDlgBackground = nullptr;
    TQuorPanel* pnlDlgClient = nullptr;

    // Chinese or open input: the user's configured input method; anything
    // else: closed, English. Only imported combo boxes take it, the next time
    // they get the focus; other components are ignored.
    virtual void ApplyComboIme(Component* combo);

protected:
    void CreateComponents() override;
    // The dialog is freed once the close and its modal loop are over.
    void FormClose(CloseAction& action) override;
};
