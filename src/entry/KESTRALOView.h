#pragma once
// The page of the annual settlement records of overseas persons: the records
// in a check-box grid, a query panel that folds, add and modify through the
// per-person editor, delete, print and export; and, each time the page shows,
// the query of every record and then the check of the year's data, which
// offers to generate missing records and lists the ineligible ones.
//
// The decisions live in KESTRALOViewDecisions and CountryTypeAhead; the form
// reads its controls for them and refreshes its grid as they say. Handlers
// run on the clerk's clicks and keys and on the controls' own Click()
// routines; filling the controls by code fires none of the page's handlers
// except the country edit's change, which only filters its drop-down.
#include <memory>

#include "controls/PNGImageButton.h"
#include "controls/QuorPanel.h"
#include "controls/VELComboBox.h"
#include "controls/VELEdit.h"
#include "controls/VELSpeedButton.h"
#include "entry/CountryTypeAhead.h"
#include "entry/KESTRALOViewDecisions.h"
#include "entry/TypeAheadList.h"
#include "grid/VSTGridViewer.h"
#include "platform/ListBox.h"
#include "ui/DKDJCustomForm.h"

// Posted by the page to itself after each show's first query.
constexpr UINT WM_CHECKANNUALDATA = 0x8309;

class Tfrm_KESTRALOView : public Tfrm_DKDJCustomForm {
public:
    explicit Tfrm_KESTRALOView(Component* owner);

    // The editor's callback after each save it made.
    void OnMainEditSaved(RecordEditMode mode);

    TVSTGridViewer& Grid() { return *grid_; }
    KESTRALOViewDecisions& Decisions() { return decisions_; }

    TQuorPanel* pnlTitle = nullptr;
    TQuorPanel* pnlOperation = nullptr;
    TQuorPanel* pnlQuery = nullptr;
    TQuorPanel* pnlInfo = nullptr;
    TQuorPanel* pnlPage = nullptr;
    Label* lbl_NY = nullptr;
    TVELSpeedButton* btn_Add = nullptr;
    TVELSpeedButton* btn_Modify = nullptr;
    TVELSpeedButton* btn_Del = nullptr;
    TVELSpeedButton* btn_Export = nullptr;
    TVELSpeedButton* btn_Print = nullptr;
    TVELSpeedButton* btnSearch = nullptr;
    TVELSpeedButton* btn_Import = nullptr;
    TVELComboBox* cbbSBLB = nullptr;
    TVELEdit* edtXM = nullptr;
    TVELComboBox* cbbZZLX = nullptr;
    TVELEdit* edtZZHM = nullptr;
    TVELComboBox* cbbGJDQ = nullptr;
    TVELEdit* edtGJ = nullptr;
    TQuorPanel* pnlSearchGJ = nullptr;
    TPNGImageButton* img3 = nullptr;
    TQuorPanel* pnlListBox = nullptr;
    ListBox* lstNsr = nullptr;
    TVELComboBox* cbbQSRQ = nullptr;
    TVELComboBox* cbbZZRQ = nullptr;
    TVELSpeedButton* btnQry = nullptr;
    TVELSpeedButton* btnReSet = nullptr;
    Label* lblPageInfo = nullptr;
    Label* lblPageRecCount = nullptr;
    TPNGImageState* imgPagePrev = nullptr;
    TPNGImageState* imgPageNext = nullptr;

    static constexpr Color kPlaceholderColor = 0xC8C8C9;
    static constexpr Color kTypedColor = 0x333333;

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void btnQryClick();
    virtual void btnReSetClick();
    virtual void btnSearchClick();
    virtual void btn_AddClick();
    virtual void btn_ModifyClick();
    virtual void btn_DelClick();
    virtual void btn_PrintClick();
    virtual void btn_ExportClick();
    virtual void GridDblClick();
    virtual void CheckAnnualData();

private:
    void MakeOperationBar();
    void MakeQueryPanel();
    void MakePageBar();
    void MakeCountryDropDown();
    TVELSpeedButton* MakeButton(WinControl* parent, const wchar_t* name, const wchar_t* caption, int left, int top,
                                int width);
    Label* MakeLabel(WinControl* parent, const wchar_t* caption, int left, int top, int width);
    TVELComboBox* MakeCombo(WinControl* parent, const wchar_t* name, int left, int top, int width);
    TVELEdit* MakeEdit(WinControl* parent, const wchar_t* name, int left, int top, int width);

    void InitColumns();
    void InitCountryEdit();
    void InitQueryControls();
    void RefreshGrid();
    std::vector<IUnknown*> SelectedRows();
    QueryFieldTexts QueryFields() const;
    void OpenEditor(IKESTRALOTaxSummaryItem* record, RecordEditMode mode);

    // The country type-ahead's windows.
    void edtGJEnter();
    void edtGJExit();
    void edtGJChange();
    void edtGJKeyDown(WORD& key);
    void lstNsrKeyDown(WORD& key);
    void FilterCountryList(const std::wstring& typed);
    TypeAheadList CountryList();
    void PickCountry();
    void HideCountryList();
    void ShowCountryPlaceholder();
    // A press outside the edit and its drop-down ends the type-ahead.
    void PressedOutsideCountry();
    bool CursorOverCountry() const;

    std::unique_ptr<TVSTGridViewer> grid_;
    KESTRALOViewDecisions decisions_;
    CountryTypeAhead countries_;
    // The Enter that picked a country must not move on as Enter does.
    bool swallowPickedEnter_ = false;
    // The check lets messages through while it runs: a second one waits for
    // no one and is dropped.
    bool checking_ = false;
};
