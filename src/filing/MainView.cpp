#include "filing/MainView.h"

#include "frame/GuardedScope.h"
#include "platform/Application.h"

namespace {
Tfrm_KESTRALOMainView* currentView = nullptr;
}

Tfrm_KESTRALOMainView::Tfrm_KESTRALOMainView(Component* owner) : Tfrm_DKDJCustomForm(owner) {}

Tfrm_KESTRALOMainView* Tfrm_KESTRALOMainView::Current() {
    // A view the host has closed is freed after the current message: the
    // host must not be handed it again.
    return currentView && !currentView->Closing() ? currentView : nullptr;
}

void Tfrm_KESTRALOMainView::CreateComponents() {
    Tfrm_DKDJCustomForm::CreateComponents();
    SetCaption(L"外籍人年度清算");

    PnlMain = Make<TQuorPanel>();
    PnlMain->SetName(L"PnlMain");
    PnlMain->SetColor(colors::White);
    PnlMain->SetAlign(Align::Client);
    PnlMain->SetParent(this);

    ImgMain = Make<TPNGImageButton>();
    ImgMain->SetName(L"ImgMain");
    ImgMain->SetAutoSize(false);
    ImgMain->SetAnchors(Anchors{false, false, false, false});
    ImgMain->SetBounds(0, 0, 306, 233);
    ImgMain->PngImg().LoadFromResource(ModuleInstance(), L"HomePicture", L"PNG");
    ImgMain->SetParent(PnlMain);
    currentView = this;
}

void Tfrm_KESTRALOMainView::FormShow() {
    Tfrm_DKDJCustomForm::FormShow();
    ResizeMainForm();
}

void Tfrm_KESTRALOMainView::FormResize() {
    Tfrm_DKDJCustomForm::FormResize();
    ResizeMainForm();
}

void Tfrm_KESTRALOMainView::FormDestroy() {
    if (currentView == this) currentView = nullptr;
    Tfrm_DKDJCustomForm::FormDestroy();
}

void Tfrm_KESTRALOMainView::ResizeMainForm() {
    GuardedScope(L"Tfrm_KESTRALOMainView.ResizeMainForm", [this] {
        if (!PnlMain || !ImgMain) return;
        const POINT at = decisions_.PicturePlace(SIZE{PnlMain->Width(), PnlMain->Height()},
                                                 SIZE{ImgMain->Width(), ImgMain->Height()});
        ImgMain->SetBounds(at.x, at.y, ImgMain->Width(), ImgMain->Height());
    });
}
