#pragma once
// A page with the page buttons maximise, restore and close at the right end of
// its tool bar (hidden until a page shows pnlToolResize).
#include "ui/CustomForm.h"

namespace page_state {
constexpr BYTE Normal = 1;
constexpr BYTE Maximised = 2;
}  // namespace page_state

class Tfrm_CustomEx : public Tfrm_Custom {
public:
    explicit Tfrm_CustomEx(Component* owner);

    BYTE PageState() const { return FPageState; }
    void SetPageState(BYTE state);
    void ApplySkin() override;

    Panel* pnlToolResize = nullptr;
    SpeedButton* spToolPageForm = nullptr;
    SpeedButton* spToolPageMax = nullptr;
    SpeedButton* spToolPageClose = nullptr;

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormResize() override;
    virtual void spToolPageMaxClick();
    virtual void spToolPageFormClick();
    virtual void spToolPageCloseClick();

    BYTE FPageState = page_state::Normal;

private:
    SpeedButton* MakePageButton(const wchar_t* name, int left, const wchar_t* hint, const wchar_t* glyph);
};
