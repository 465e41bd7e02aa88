/*
 * Column definitions, rows and options held by the grid become headers, nodes and one summary line
 * on the frame's two trees. BuildColumns empties the main tree and rebuilds both headers, the main
 * one first because the footer copies from it. Refresh then binds Rows to the nodes, computes the
 * footer values and has the frame lay out its bars. After BuildColumns a Refresh is needed to
 * bring the summary and the bars up to date.
 */
#include "grid/VSTGridViewer.h"

#include "frame/ServiceAccess.h"
#include "platform/Guarded.h"
#include "platform/ModuleError.h"

namespace {

// The later screens' header font: 9 point "微软雅黑".
void SetStyleTwoHeaderFont(TreeHeader& header) {
    Font font = header.font;
    font.SetCharset(ANSI_CHARSET);
    font.SetHeight(-13);
    font.SetName(L"微软雅黑");
    font.SetSize(9);
    header.font = font;
}

// Called from a catch block in the middle of a rebuild, so a failure of its own is reported
// instead of raised, and the rebuild can go on.
void ShowToUser(const std::wstring& text) {
    try {
        if (ComPtr<IUIService> ui = UIService()) ui->ShowMsg(text.c_str(), 0);
    } catch (...) {
        ReportFailure(L"TVSTGridViewer.BuildColumns", text);
    }
}

TQuorPanel* Required(TQuorPanel* parent) {
    if (!parent) throw ModuleError(L"AParent can not nil!");
    return parent;
}

// Keeps the frame from following column resizes for a span, whatever
// happens in it: rebuilding the columns resizes them.
class ColumnResizeOff {
public:
    explicit ColumnResizeOff(TVSTFrame& frame) : frame_(frame) { frame_.MuteColumnResize(true); }
    ~ColumnResizeOff() { frame_.MuteColumnResize(false); }
    ColumnResizeOff(const ColumnResizeOff&) = delete;
    ColumnResizeOff& operator=(const ColumnResizeOff&) = delete;

private:
    TVSTFrame& frame_;
};

}  // namespace

// ---- options and colours ------------------------------------------------------------------------------------------

TVSTFuncOptions::TVSTFuncOptions(TVSTGridViewer& grid)
    : grid_(grid), footerHeight_(grid.Frame().vstFooter->Height()) {}

void TVSTFuncOptions::SetCheckSupport(bool value) {
    checkSupport_ = value;
    grid_.Frame().vstMain->options.checkSupport = value;
    if (value) checksFollowSelection_ = true;
}

// Call order matters: while check support is off this returns before storing anything, so
// SetCheckSupport(true) has to come first.
void TVSTFuncOptions::SetShowSelectAll(bool value) {
    if (!checkSupport_) return;
    selectAllShown_ = value;
    TVSTFrame& frame = grid_.Frame();
    frame.chkSelectAll->SetVisible(value);
    if (!value) return;
    if (TreeColumn* first = frame.vstMain->Header().Column(0)) first->alignment = TextAlign::Center;
    frame.chkSelectAll->SetColor(grid_.Colors().HeaderColor());
    frame.chkSelectAll->BringToFront();
}

void TVSTColors::SetHeaderColor(Color color) {
    headerColor_ = color;
    TVSTFrame& frame = grid_.Frame();
    frame.vstMain->Header().background = color;
    frame.chkSelectAll->SetColor(color);
    frame.vstMain->Invalidate();
}

// The selection colours equal the background, so a focused or selected footer row looks like any
// other. Existing columns are recoloured here; those built later read the tree's colour in
// BuildFooterColumns.
void TVSTColors::SetFooterColor(Color color) {
    VirtualTree& footer = *grid_.Frame().vstFooter;
    footer.SetColor(color);
    footer.colors.focusedSelection = footer.colors.focusedSelectionBorder = color;
    footer.colors.unfocusedSelection = footer.colors.unfocusedSelectionBorder = color;
    for (int i = 0; i < footer.Header().Count(); ++i) footer.Header().Column(i)->color = color;
    footer.Invalidate();
}

void TVSTColors::SetGridLineColor(Color color) {
    grid_.Frame().vstMain->colors.gridLine = color;
    grid_.Frame().vstMain->Invalidate();
}

// ---- the grid -------------------------------------------------------------------------------------------------------

TVSTGridViewer::TVSTGridViewer(TQuorPanel* parent)
    : frame_(std::make_unique<TVSTFrame>(nullptr)), parent_(Required(parent)), values_(NewPropValueObject()) {
    main_ = std::make_unique<TVSTMainViewer>(*this, *frame_->vstMain);
    footer_ = std::make_unique<TVSTFooterViewer>(*this, *frame_->vstFooter);
    colors_ = std::make_unique<TVSTColors>(*this);
    // Needs the frame, whose footer height its constructor reads once. A later SetFooterHeight
    // leaves that stored number as it is.
    options_ = std::make_unique<TVSTFuncOptions>(*this);
    frame_->chkSelectAll->OnClick = [this](Control*) { main_->CheckAll(frame_->chkSelectAll->Checked()); };
}

TVSTGridViewer::~TVSTGridViewer() {
    // The frame's windows go first, while everything their events reach
    // still exists.
    frame_->BeforeDestruction();
    // Members are destroyed in reverse order of declaration, which would leave frame_ until after
    // the viewers, colours and options, so it is released by hand here.
    frame_.reset();
}

// A null object is ignored and the current one stays, because ValueObject dereferences it without
// a test.
void TVSTGridViewer::SetValueObject(ComPtr<IPropValueObject> values) {
    if (values) values_ = std::move(values);
}

void TVSTGridViewer::SetStyle(int style) {
    if (style != 2) return;
    style_ = main_->style = footer_->style = 2;
    SetHeaderHeight(36);
    colors_->SetHeaderColor(0xF2F2F2);
    SetNodeHeight(36);
    SetFooterHeight(36);
    colors_->SetFooterColor(0xF4FEFF);
    colors_->SetGridLineColor(0xE0E0E0);
    frame_->vstMain->lineStyle = LineStyle::Solid;
    SetStyleTwoHeaderFont(frame_->vstMain->Header());
}

void TVSTGridViewer::SetNodeHeight(int height) {
    frame_->vstMain->SetDefaultNodeHeight(height);
    frame_->RangeBar1->SetIncrement(frame_->vstMain->DefaultNodeHeight());
}

void TVSTGridViewer::SetHeaderHeight(int height) { frame_->vstMain->Header().SetHeight(height); }

void TVSTGridViewer::SetFooterHeight(int height) {
    frame_->vstFooter->SetDefaultNodeHeight(height);
    frame_->vstFooter->SetHeight(height + 2);
}

IUnknown* TVSTGridViewer::RowOf(TreeNode* node) { return node ? frame_->vstMain->NodeData(node) : nullptr; }

IUnknown* TVSTGridViewer::ParentRowOf(TreeNode* node) { return RowOf(frame_->vstMain->NodeParent(node)); }

IUnknown* TVSTGridViewer::GetFocusedRow() { return RowOf(frame_->vstMain->FocusedNode()); }

const GridRows& TVSTGridViewer::GetSelectedRows() { return main_->SelectedRows(); }

void TVSTGridViewer::SetSelectAllChecked(bool checked) { frame_->chkSelectAll->SetChecked(checked); }

// The main tree is locked before it is cleared, so the empty state is not painted. Node pointers
// taken earlier are invalid afterwards, and each call needs its own EndUpdate.
void TVSTGridViewer::BeginUpdate() {
    frame_->vstMain->BeginUpdate();
    frame_->Clear();
    frame_->vstFooter->BeginUpdate();
}

void TVSTGridViewer::EndUpdate() {
    frame_->vstMain->EndUpdate();
    frame_->vstFooter->EndUpdate();
}

void TVSTGridViewer::BuildColumns() {
    // Declared first and so destroyed last, after EndUpdate, which keeps resizes muted while the
    // trees catch up.
    ColumnResizeOff resizeOff(*frame_);
    BeginUpdate();
    try {
        BuildMainColumns();
        BuildFooterColumns();
        if (options_->CheckSupport()) frame_->chkSelectAll->SetVisible(options_->SelectAllShown());
        frame_->SetParent(parent_);
        frame_->SetAlign(Align::Client);
        frame_->chkSelectAll->BringToFront();
    } catch (...) {
        // Without this the trees would stay locked after a failed rebuild; the failure itself
        // still goes to the caller.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TVSTGridViewer::BuildMainColumns() {
    VirtualTree& tree = *frame_->vstMain;
    TreeHeader& header = tree.Header();
    try {
        header.Clear();
    } catch (...) {
        ShowToUser(CurrentExceptionMessage());
    }
    // A column counts as fixed only while all columns before it are fixed. Definitions that run
    // fixed, fixed, loose, fixed give a count of 2, and the fourth column scrolls. Hidden columns
    // are counted too.
    bool leadingFixed = true, anyVisible = false;
    int fixedCount = 0;
    for (std::size_t i = 0; i < Columns.Count(); ++i) {
        const TVSTColumn& definition = *Columns.GetItem(i);
        TreeColumn& column = header.Add();
        column.text = definition.Caption();
        column.width = definition.Width();
        column.alignment = definition.Alignment();
        column.color = definition.color;
        column.hint = definition.FieldName();
        column.options.visible = definition.Visible();
        leadingFixed = leadingFixed && definition.Fixed();
        column.options.fixed = leadingFixed;
        if (leadingFixed) ++fixedCount;
        anyVisible = anyVisible || definition.Visible();
    }
    main_->fixedColumns = fixedCount;
    // The box stands over column 0: its check boxes go in the middle, under
    // it (screens switch the box on before they define their columns).
    if (options_->CheckSupport() && options_->SelectAllShown() && header.Count() > 0)
        header.Column(0)->alignment = TextAlign::Center;
    if (!anyVisible) {
        tree.Clear();
        tree.SetRootNodeCount(0);
        header.options.visible = false;
        return;
    }
    BindRows();
}

void TVSTGridViewer::BuildFooterColumns() {
    VirtualTree& tree = *frame_->vstFooter;
    TreeHeader& header = tree.Header();
    Guarded(L"TVSTGridViewer.BuildColumns", [&] { header.Clear(); });
    bool anyVisible = false;
    for (TVSTFooterColumn* definition : Columns.FooterColumns()) {
        const TVSTColumn& owner = *definition->Column();
        // The count is read before Add, so it is the index the new column will get: the first
        // footer column pairs with main column 0, the second with 1. The main header must already
        // hold a column at each of these indexes.
        const TreeColumn& main = *frame_->vstMain->Header().Column(header.Count());
        TreeColumn& column = header.Add();
        column.text = owner.Caption();
        column.width = owner.Width();
        column.alignment = definition->Alignment();
        // The footer's cells take the footer tree's colour, not a column's.
        column.color = tree.GetColor();
        column.options.clickable = column.options.enabled = false;
        // Taken from the built main column, not from the definition: a column that lost its fixed
        // place there loses it here too, and the trees stay aligned.
        column.options.visible = main.options.visible;
        column.options.fixed = main.options.fixed;
        anyVisible = anyVisible || column.options.visible;
    }
    footer_->fixedColumns = main_->fixedColumns;
    tree.SetRootNodeCount(anyVisible ? 1 : 0);
}

// Only the number of rows is handed over. A node picks up its row by index on first use, so a
// change to Rows needs another Refresh.
void TVSTGridViewer::BindRows() {
    VirtualTree& tree = *frame_->vstMain;
    tree.Header().options.visible = true;
    tree.SetRootNodeCount(static_cast<unsigned>(Rows.size()));
    if (Rows.empty()) frame_->Clear();
}

// The handler is copied at every run, so one set or cleared since the last run takes effect. The
// new values show once the footer repaints.
void TVSTGridViewer::RunSummary() {
    std::vector<RowRef> rows;
    rows.reserve(Rows.size());
    for (const GridRow& row : Rows) rows.push_back(row.Get());
    summary_.OnGetFooterValue = events_.OnGetFooterValue;
    summary_.Execute(rows, Columns, *values_.Get());
    frame_->vstFooter->Invalidate();
}

// Widths are changed in the definitions, from which BuildColumns makes the columns. A definition
// of 80 whose texts need 95 becomes 95; one that needs 70 stays at 80.
void TVSTGridViewer::WidenToTexts(const std::vector<std::size_t>& columns) {
    bool widened = false;
    for (std::size_t index : columns) {
        TVSTColumn* definition = Columns.GetItem(index);
        if (!definition) continue;
        const int fitted = frame_->vstMain->FittedWidth(static_cast<int>(index));
        if (fitted <= definition->Width()) continue;
        definition->SetWidth(fitted);
        widened = true;
    }
    if (!widened) return;
    // Comes after all columns are measured, because it clears the nodes whose texts were measured.
    BuildColumns();
    Refresh();
}

// Rows are bound before the layout, which takes the content height from the tree's visible rows.
// With the summary off, the stored footer values are left as they are.
void TVSTGridViewer::Refresh() {
    ColumnResizeOff resizeOff(*frame_);
    BindRows();
    if (options_->SummaryEnabled()) RunSummary();
    frame_->LayoutContent();
}
