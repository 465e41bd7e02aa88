#pragma once
// The per-person annual editor: one person's record of one declaration kind
// and year, with the header (person, kind, year, formula, senior flag), the
// person search, the service units, the five monthly sheets on a tab strip,
// save, exit, print and export. It works on its own record: a copy of the
// list's record to modify, or a new one; the list sees a save through the
// save callback only.
//
// The decisions live in MainEditDecisions; the dialog reads its controls for
// them. Handlers run on the clerk's clicks and keys and on the controls'
// Click() routines; filling the combos by code fires none of them, and the
// name edit's change is held off while the code writes it.
#include <functional>
#include <memory>

#include "contracts/AnnualTax.h"
#include "controls/PNGImageButton.h"
#include "controls/QuorPanel.h"
#include "controls/VELComboBox.h"
#include "controls/VELEdit.h"
#include "controls/VELSpeedButton.h"
#include "controls/VELUnicodeEdit.h"
#include "entry/AnnualRecordRules.h"
#include "entry/MainEditDecisions.h"
#include "entry/TypeAheadList.h"
#include "platform/ListBox.h"
#include "platform/tree/VirtualTree.h"
#include "ui/DKDJCustomDlg.h"

class Tfrm_DetailEdit;

using MainEditSavedEvent = std::function<void(RecordEditMode mode)>;

// The sheet of a tab (0 to 4) on `panel`, over the editor's record; nothing
// for another number.
std::unique_ptr<Tfrm_DetailEdit> MakeEditorSheet(int tab, TQuorPanel* panel, ComPtr<IKESTRALOTaxSummaryItem> record,
                                                 std::function<void(int)> onDataChanged, int mode);

class Tfrm_KESTRALOMainEdit : public Tfrm_DKDJCustomDlg {
public:
    explicit Tfrm_KESTRALOMainEdit(Component* owner);

    static constexpr wchar_t kTitle[] = L"外籍人员年度申报明细";
    static constexpr wchar_t kNamePlaceholder[] = L"请输入姓名";
    static constexpr Color kPlaceholderColor = 0xC8C8C9;
    static constexpr Color kCurrentTabColor = 0xDB9700;

    // Before the show: the mode, the list's record (copied) or none, and the
    // callback after each save.
    void Prepare(RecordEditMode mode, IKESTRALOTaxSummaryItem* record, MainEditSavedEvent onSaved);

    MainEditDecisions& Decisions() { return decisions_; }
    int CurrentTab() const { return currentTab_; }
    Tfrm_DetailEdit* Sheet() const { return sheet_.get(); }
    // The person drop-down's lines.
    const std::vector<PersonEntry>& Entries() const { return entries_; }

    // Saves as 保存 does, without the callback; false when refused or failed.
    bool DoSave();
    // The sheet of the current tab shows the record's data again (rebuilt
    // after a change of person).
    void RefreshCurrentSheet();
    void TabClick(int tab);

    TQuorPanel* pnlHeader = nullptr;
    TVELUnicodeEdit* edtXM = nullptr;
    TQuorPanel* PnlSearch = nullptr;
    TPNGImageButton* BtnXM = nullptr;
    TVELEdit* edtGJDQ = nullptr;
    TVELEdit* edtZJLX = nullptr;
    TVELEdit* edtZJHM = nullptr;
    TVELEdit* edtLHSJ = nullptr;
    TVELComboBox* cbxSBLX = nullptr;
    TVELComboBox* cbxSBND = nullptr;
    TVELComboBox* cbxZHNS = nullptr;
    TVELComboBox* cbxSFGG = nullptr;
    TQuorPanel* PnlListBox = nullptr;
    ListBox* lstNsr = nullptr;
    TQuorPanel* pnlDW = nullptr;
    VirtualTree* VSTDWList = nullptr;
    TQuorPanel* PnlTab = nullptr;
    TQuorPanel* tabPanels[kEditorTabCount] = {};
    Label* tabLabels[kEditorTabCount] = {};
    TQuorPanel* PnlInfoSheet = nullptr;
    TVELSpeedButton* btnExport = nullptr;
    TVELSpeedButton* btnPrint = nullptr;
    TVELSpeedButton* btnSave = nullptr;
    TVELSpeedButton* btnExit = nullptr;

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void sbtn_CloseClick() override;
    // A close the system asks for (Alt+F4) goes the way of 退出, so that
    // unsaved changes are asked about.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void btnSaveClick();
    virtual void btnExitClick();
    virtual void btnPrintClick();
    virtual void btnExportClick();
    virtual void cbxSBLXChange();
    virtual void cbxSBNDChange();
    virtual void cbxSFGGChange();
    virtual void cbxZHNSChange();

private:
    // The parts of the dialog.
    void MakeHeader();
    void MakeServiceUnits();
    void MakeTabs();
    void MakeButtons();
    void MakePersonDropDown();
    Label* MakeLabel(WinControl* parent, const wchar_t* caption, int left, int top);
    TVELEdit* MakeReadOnly(const wchar_t* name, int left, int top, int width);
    TVELComboBox* MakeCombo(const wchar_t* name, int left, int top, int width);

    // The header.
    void InitSBND(bool fromRecord);
    void InitNsrAndSummaryItem();
    void RefreshNsrControlStyle();
    void RefreshSummaryItem();
    void LockHeader();
    RecordHeaderInput HeaderInput() const;
    void SetNameText(const std::wstring& text, Color color);

    // The person search.
    void edtXMEnter();
    void edtXMExit();
    void edtXMChange();
    void edtXMKeyDown(WORD& key);
    void ShowEntries(std::vector<PersonEntry> entries);
    TypeAheadList PersonList();
    void HideDropDown();
    void PickNsr();

    // Save and exit: true when every open cell edit ended.
    bool EndEdits();
    void ExitDialog();

    // The tabs and sheets.
    void PaintTab(int tab, bool current);
    void DropSheet();
    void OnSheetDataChanged(int flag);
    // The service units.
    void FillServiceUnits();
    void LayoutServiceUnitColumns();
    void OnServiceUnitEdited(int flag);
    void ServiceUnitCreateEditor(TreeNode* node, int column, std::shared_ptr<TreeEditLink>& link);
    void ServiceUnitClick();
    std::wstring ServiceUnitText(TreeNode* node, int column);

    MainEditDecisions decisions_;
    MainEditSavedEvent onSaved_;
    std::vector<PersonEntry> entries_;
    std::unique_ptr<Tfrm_DetailEdit> sheet_;
    int currentTab_ = -1;
    // The name edit's change handler is held off while the code writes it.
    bool writingName_ = false;
    bool swallowPickedEnter_ = false;
    RecordEditMode savedMode_ = RecordEditMode::Add;
    bool exiting_ = false;
};

// Opens the editor modally on the list's record (modify) or on nothing (add);
// `onSaved` runs after each successful save with the mode it saved in.
void ShowKESTRALOMainEdit(IKESTRALOTaxSummaryItem* record, RecordEditMode mode, const MainEditSavedEvent& onSaved);
