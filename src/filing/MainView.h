#pragma once
// The module's start page in the host frame: a white panel with the home
// picture centred in it. One view per module: made on the first show, handed
// to the host again on later ones, made anew once it was closed.
#include "filing/MainViewDecisions.h"
#include "ui/DKDJCustomForm.h"

class Tfrm_KESTRALOMainView : public Tfrm_DKDJCustomForm {
public:
    explicit Tfrm_KESTRALOMainView(Component* owner);

    TQuorPanel* PnlMain = nullptr;
    TPNGImageButton* ImgMain = nullptr;

    // The view while it lives and is not closing, or nothing.
    static Tfrm_KESTRALOMainView* Current();
    void ResizeMainForm();

protected:
    void CreateComponents() override;
    void FormShow() override;
    void FormResize() override;
    void FormDestroy() override;

private:
    MainViewDecisions decisions_;
};
