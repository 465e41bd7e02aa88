#pragma once
// The declaration page: the current period's declaration reports in a grid
// with check boxes, "发送申报" and "获取反馈" with the countdown after them,
// and an action icon per report (void a sent declaration, or read its
// feedback). Every call of the export makes a new page.
//
// The page only wires its controls to DeclareDecisions: what a click does
// and what is shown is decided there.
#include "controls/QuorPanel.h"
#include "controls/VELCheckBox.h"
#include "controls/VELSpeedButton.h"
#include "filing/DeclareDecisions.h"
#include "platform/Timer.h"
#include "platform/tree/VirtualTree.h"
#include "ui/DKDJCustomForm.h"

class TfrmKESTRALODeclare : public Tfrm_DKDJCustomForm, private DeclarePageView {
public:
    explicit TfrmKESTRALODeclare(Component* owner);

    TQuorPanel* pnlHeader = nullptr;
    Label* lblSDYF = nullptr;
    Label* lblBBInfo = nullptr;
    Image* imgCancel = nullptr;
    Image* imgFeedback = nullptr;
    TQuorPanel* pnlBody = nullptr;
    TQuorPanel* pnlMainHeader = nullptr;
    TVELSpeedButton* btnFSSB = nullptr;
    TVELSpeedButton* btnHQFK = nullptr;
    Label* lblTime = nullptr;
    TQuorPanel* pnlVST = nullptr;
    VirtualTree* VSTSBFKGrid = nullptr;
    TVELCheckBox* chkSelAllSBFK = nullptr;
    Timer* tmrInit = nullptr;
    Timer* tmrSBFK = nullptr;

    DeclareDecisions& Decisions() { return decisions_; }

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormShow() override;

    void tmrInitTimer();
    void tmrSBFKTimer();
    void btnFSSBClick();
    void btnHQFKClick();
    void chkSelAllSBFKClick();
    void VSTSBFKGridAdvancedHeaderDraw(HeaderPaintInfo& info);
    void VSTSBFKGridBeforeCellPaint(Canvas& canvas, TreeNode* node, const RECT& cell);
    void VSTSBFKGridAfterCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell);
    void VSTSBFKGridGetText(TreeNode* node, int column, std::wstring& text);
    void VSTSBFKGridInitNode(TreeNode* node, InitialNodeStates& states);
    void VSTSBFKGridChange();
    void VSTSBFKGridChecked(TreeNode* node);
    void VSTSBFKGridMouseMove(int x, int y);
    void VSTSBFKGridClick();

private:
    void BuildHeader();
    void BuildButtons();
    void BuildGrid();
    void BuildColumns();
    void HookGrid();
    Image* MakeIconPicture(const wchar_t* name, const wchar_t* resource, int left);
    IKESTRALODeclareInfo* InfoOf(TreeNode* node);

    void ShowPeriod(const std::wstring& text) override;
    void ShowRows(bool operationColumn) override;
    std::vector<unsigned> CheckedRows() override;
    void StartAgain() override;
    void SetCountdownRunning(bool running) override;
    void ShowCountdown(const std::wstring& text) override;
    void SetSendEnabled(bool enabled) override;
    void SetFeedbackEnabled(bool enabled) override;
    void RepaintRows() override;
    void ShowIneligibleRecords(IKESTRALOTaxSummaryItems* records) override;

    DeclareDecisions decisions_{*this};
    TreeNode* hitNode_ = nullptr;
    int hitColumn_ = NoColumn;
};
