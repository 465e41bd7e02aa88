#pragma once
// The correction page: the declared reports of a range of income months in a
// grid, each with an icon that starts a correction of it (the clerk then
// works on in the host's function, and the page closes) or undoes its
// declaration. Every call of the export makes a new page.
//
// The page only wires its controls to CorrectDecisions: what a click does
// and what is shown is decided there.
#include "controls/QuorPanel.h"
#include "controls/VELComboBox.h"
#include "controls/VELSpeedButton.h"
#include "filing/CorrectDecisions.h"
#include "platform/tree/VirtualTree.h"
#include "ui/DKDJCustomForm.h"

class TfrmKESTRALOCorrect : public Tfrm_DKDJCustomForm, private CorrectPageView {
public:
    explicit TfrmKESTRALOCorrect(Component* owner);

    TQuorPanel* pnlBody = nullptr;
    TQuorPanel* pnlMainHeader = nullptr;
    Label* lblSBYF = nullptr;
    TVELComboBox* cbbQSSBYF = nullptr;
    Label* lblZ = nullptr;
    TVELComboBox* cbbZZSBYF = nullptr;
    TVELSpeedButton* btnSearch = nullptr;
    Image* imgModify = nullptr;
    Image* imgCancel = nullptr;
    TQuorPanel* pnlVstArea = nullptr;
    VirtualTree* VSTInfoList = nullptr;

    CorrectDecisions& Decisions() { return decisions_; }

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormShow() override;

    void btnSearchClick();
    void VSTInfoListAdvancedHeaderDraw(HeaderPaintInfo& info);
    void VSTInfoListBeforeCellPaint(Canvas& canvas, TreeNode* node, const RECT& cell);
    void VSTInfoListAfterCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell);
    void VSTInfoListPaintText(Canvas& canvas);
    void VSTInfoListGetText(TreeNode* node, int column, std::wstring& text);
    void VSTInfoListInitNode(TreeNode* node);
    void VSTInfoListMouseMove(int x, int y);
    void VSTInfoListClick();

private:
    void BuildQueryStrip();
    void BuildGrid();
    void HookGrid();
    TVELComboBox* MakeMonthCombo(const wchar_t* name, int left);
    Label* MakeLabel(const wchar_t* name, const wchar_t* caption, int left, int width);
    Image* MakeIconPicture(const wchar_t* name, const wchar_t* resource, int left);
    IKESTRALODeclareInfo* InfoOf(TreeNode* node);

    void ShowMonths(const std::vector<std::wstring>& items, int index) override;
    std::wstring MonthFromText() override;
    std::wstring MonthToText() override;
    void FocusMonthFrom() override;
    void FocusMonthTo() override;
    void ClickSearch() override;
    void RefreshGrid() override;
    HWND PageHandle() override;
    void ClosePage() override;

    CorrectDecisions decisions_{*this};
    TreeNode* hitNode_ = nullptr;
    int hitColumn_ = NoColumn;
};
