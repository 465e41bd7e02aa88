#pragma once
// The module's own page look: the font "微软雅黑" on its controls, owner-drawn
// menus, the online help strip, and the page-shown and page-closed notices to
// the host's online help.
#include "controls/PNGImageButton.h"
#include "controls/QuorPanel.h"
#include "platform/Menu.h"
#include "ui/CustomFormEx.h"
#include "ui/MenuItemPainter.h"

class Tfrm_DKDJCustomForm : public Tfrm_CustomEx {
public:
    explicit Tfrm_DKDJCustomForm(Component* owner);

    // Only the module's look: these pages take neither the host's fonts and
    // colours nor its skin scheme.
    void ApplySkin() override;
    virtual void DrawMenuItem(MenuItem* item, Canvas& canvas, const RECT& rect, OwnerDrawState state);

    TQuorPanel* pnlRight1 = nullptr;
    Image* imgBackground = nullptr;
    TPNGImageState* imgYWZY = nullptr;
    TPNGImageState* imgCJWT = nullptr;

protected:
    void CreateComponents() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    virtual void imgYWZYClick();
    virtual void imgCJWTClick();

private:
    TPNGImageState* MakeHelpTab(const wchar_t* name, int top, int height, const wchar_t* images);
};
