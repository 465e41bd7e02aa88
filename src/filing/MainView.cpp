#include "filing/MainView.h"

#include "frame/Logging.h"
#include "platform/Application.h"
#include "platform/Guarded.h"

namespace {
Tfrm_KESTRALOMainView* currentView = nullptr;
}

Tfrm_KESTRALOMainView::Tfrm_KESTRALOMainView(Component* owner) : Tfrm_DKDJCustomForm(owner) {}

Tfrm_KESTRALOMainView* Tfrm_KESTRALOMainView::Current() { return currentView; }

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

int HomePictureOffset(int panelExtent, int pictureExtent) {
    const int room = panelExtent - pictureExtent - 28;
    return room < 0 ? 0 : room / 2;
}

void Tfrm_KESTRALOMainView::ResizeMainForm() {
    LogScope scope(L"Tfrm_KESTRALOMainView.ResizeMainForm");
    Guarded(L"Tfrm_KESTRALOMainView.ResizeMainForm", [this] {
        if (!PnlMain || !ImgMain) return;
        ImgMain->SetBounds(HomePictureOffset(PnlMain->Width(), ImgMain->Width()),
                           HomePictureOffset(PnlMain->Height(), ImgMain->Height()), ImgMain->Width(), ImgMain->Height());
    });
}
