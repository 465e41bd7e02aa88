/*
 * Shows a modal list of tax records that came out of a check, one row per record, with buttons to
 * delete them or close. ShowKESTSBErrList hands the records to SetRecords, which wraps them in a
 * new KESTSBErrListDecisions and refills the grid; the grid then asks that object for the text of
 * its cells. The grid has to exist before the records arrive, so FormCreate builds it. A deletion
 * that succeeded is remembered in cleared_, and the opener reads that flag once the dialog has
 * run.
 */
#include "entry/KESTSBErrList.h"

#include "entry/HostCalls.h"
#include "frame/FileText.h"
#include "frame/GuardedScope.h"
#include "platform/AnsiText.h"
#include "platform/SaveDialog.h"
#include "ui/DialogRunner.h"

namespace {

constexpr int kClientWidth = 717;
constexpr int kClientHeight = 390;
constexpr int kButtonWidth = 78;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 10;
// The grid's columns after the hidden first one.
constexpr std::size_t kWorkNoColumn = 1;
constexpr std::size_t kNameColumn = 2;
constexpr std::size_t kKindColumn = 3;
constexpr std::size_t kIncomeColumn = 4;
constexpr std::size_t kTaxDueColumn = 5;

struct ColumnSpec {
    const wchar_t* caption;
    const wchar_t* key;
    TextAlign alignment;
    int width;
};

// BuildGrid adds these in this order behind one hidden column, so entry 0 becomes grid column 1.
// The column indices above depend on that: moving an entry here means changing them too.
const ColumnSpec kColumns[] = {
    {L"工号", errlist_keys::WorkNo, TextAlign::Left, 70},
    {L"姓名", errlist_keys::Name, TextAlign::Left, 60},
    {L"所得项目", errlist_keys::Kind, TextAlign::Left, 100},
    {L"收入额", errlist_keys::Income, TextAlign::Right, 65},
    {L"应补退税额", errlist_keys::TaxDue, TextAlign::Right, 85},
    {L"错误信息", errlist_keys::Reason, TextAlign::Left, 500},
};

}  // namespace

// Starts with a decisions object that has no records, so the cell callback and Decisions() have
// something to call before SetRecords runs.
Tfrm_KESTSBErrList::Tfrm_KESTSBErrList(Component* owner)
    : Tfrm_DKDJCustomDlg(owner), decisions_(std::make_unique<KESTSBErrListDecisions>(nullptr)) {}

TVELSpeedButton* Tfrm_KESTSBErrList::MakeButton(const wchar_t* name, const wchar_t* caption, int left) {
    auto* button = Make<TVELSpeedButton>();
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, (pnl_bottom->Height() - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
    button->SetParent(pnl_bottom);
    return button;
}

void Tfrm_KESTSBErrList::CreateComponents() {
    Tfrm_DKDJCustomDlg::CreateComponents();
    // Borderless: the window is the client area.
    SetBounds(0, 0, kClientWidth, kClientHeight);
    SetCaption(kTitle);
    lblSysTitle->SetCaption(kTitle);

    // Laid out from the right edge: 717 - 2 - 10 - 78 puts the close button at 627, and one more
    // gap and width puts the clear button at 539.
    const int closeLeft = kClientWidth - 2 - kButtonGap - kButtonWidth;
    const int clearLeft = closeLeft - kButtonGap - kButtonWidth;
    btnClear = MakeButton(L"btnClear", L"清除", clearLeft);
    btnClear->OnClick = [this](Control*) { btnClearClick(); };
    VELSpeedButton1 = MakeButton(L"VELSpeedButton1", L"关闭", closeLeft);
    VELSpeedButton1->SetButtonKind(TModalButtonKind::mbkClose);
    VELSpeedButton1->OnClick = [this](Control*) { VELSpeedButton1Click(); };
    // In the place of 清除, never shown.
    sBtnSave = MakeButton(L"sBtnSave", L"保存", clearLeft);
    sBtnSave->SetVisible(false);
    sBtnSave->OnClick = [this](Control*) { sBtnSaveClick(); };
}

void Tfrm_KESTSBErrList::FormCreate() {
    Tfrm_DKDJCustomDlg::FormCreate();
    BuildGrid();
}

void Tfrm_KESTSBErrList::FormDestroy() {
    // The grid's frame stands on a panel of this form: it goes first.
    grid_.reset();
    Tfrm_DKDJCustomDlg::FormDestroy();
}

void Tfrm_KESTSBErrList::BuildGrid() {
    grid_ = std::make_unique<TVSTGridViewer>(pnlDlgClient);
    grid_->SetValueObject(NewTaxItemBaseErrorValueObject());
    grid_->Options().SetSortEnabled(false);
    grid_->SetStyle(2);
    grid_->Events().OnGetCellText = [this](IUnknown*, IUnknown* row, int, int column, std::wstring& text) {
        // decisions_ is looked up through this at each call, so the callback keeps working after
        // SetRecords swaps the object. A column without a definition gives empty text.
        const TVSTColumn* definition = grid_->Columns.GetItem(static_cast<std::size_t>(column));
        text = Guarded(L"Tfrm_KESTSBErrList.GetCellText", std::wstring(), [&] {
            return definition ? decisions_->CellText(row, definition->FieldName()) : std::wstring();
        });
    };

    // Takes index 0, which shifts the visible columns to 1 to 6.
    grid_->Columns.Add().SetVisible(false);
    for (const ColumnSpec& spec : kColumns) {
        TVSTColumn& column = grid_->Columns.Add();
        column.SetCaption(spec.caption);
        column.SetFieldName(spec.key);
        column.SetAlignment(spec.alignment);
        column.SetWidth(spec.width);
    }
    // Has to come after the loop, which creates the column fetched here.
    TVSTFooterColumn& count = grid_->Columns.GetItem(kWorkNoColumn)->GetFooterColumn();
    count.SetSummaryKind(SummaryKind::Count);
    count.SetDisplayFormat(L"记录数：0");
    count.SetAlignment(TextAlign::Left);
    grid_->BuildColumns();
}

void Tfrm_KESTSBErrList::SetRecords(ComPtr<IKESTRALOTaxSummaryItems> records) {
    decisions_ = std::make_unique<KESTSBErrListDecisions>(std::move(records));
    FillGrid();
}

void Tfrm_KESTSBErrList::FillGrid() {
    grid_->BeginUpdate();
    // Emptied first, so a second SetRecords replaces the rows instead of adding to them. Without
    // records the grid ends up empty.
    grid_->Rows.clear();
    if (IKESTRALOTaxSummaryItems* records = decisions_->Records()) {
        for (LONG i = 0, count = records->GetCount(); i < count; ++i) {
            ComPtr<IBusinessObject> record;
            CheckHost(records->GetItem(i, record.Put()), L"GetItem");
            grid_->Rows.emplace_back(record.Get());
        }
    }
    grid_->Refresh();
    grid_->EndUpdate();
    // The widths are what a short name and a small amount take: a longer
    // name or a larger amount widens its column rather than being cut off.
    // The reason's column is wide already and scrolls.
    grid_->WidenToTexts({kWorkNoColumn, kNameColumn, kKindColumn, kIncomeColumn, kTaxDueColumn});
}

void Tfrm_KESTSBErrList::btnClearClick() {
    GuardedScope(L"Tfrm_KESTSBErrList.btnClearClick", [this] {
        if (!ConfirmHost(KESTSBErrListDecisions::kClearQuestion)) return;
        // False, for example, when all the records are declared or the host refuses the deletion;
        // the list then stays open with its rows unchanged.
        cleared_ = decisions_->ClearConfirmed();
        if (cleared_) {
            SetModalResult(modal::Ok);
            Close();
        }
    });
}

void Tfrm_KESTSBErrList::VELSpeedButton1Click() {
    SetModalResult(modal::Cancel);
    Close();
}

void Tfrm_KESTSBErrList::sBtnSaveClick() {
    GuardedScope(L"Tfrm_KESTSBErrList.sBtnSaveClick", [this] {
        SaveDialogRequest request;
        request.title = L"纳税基础信息校验结果";
        request.filter = L"文本文件（*.txt）|*.txt";
        request.fileName = KESTSBErrListDecisions::DefaultFileName(Caption());
        request.defaultExtension = L".txt";
        const auto path = ChooseSaveFile(request, Handle());
        // A cancelled choice and an empty list both end here, before anything is written and
        // without the closing message.
        if (!path || grid_->Rows.empty()) return;
        const std::wstring text = KESTSBErrListDecisions::ResultsFileText(grid_->Columns, grid_->Rows,
                                                                          grid_->ValueObject());
        SaveStringToFile(ToAnsi(text), *path);
        ShowHostMessage(KESTSBErrListDecisions::kSaved);
    });
}

bool ShowKESTSBErrList(IKESTRALOTaxSummaryItems* records) {
    bool cleared = false;
    DialogSteps<Tfrm_KESTSBErrList> steps;
    steps.prepare = [records](Tfrm_KESTSBErrList& dialog) {
        dialog.SetRecords(ComPtr<IKESTRALOTaxSummaryItems>(records));
    };
    // The modal result is ignored: the opener's answer depends on whether records were deleted,
    // not on how the dialog was closed.
    steps.read = [&cleared](Tfrm_KESTSBErrList& dialog, int) { cleared = dialog.Cleared(); };
    RunDialog(steps);
    return cleared;
}
