// The lower half of the per-person editor: the service units, the tab strip
// with one monthly sheet at a time, print and export.
#include "entry/KESTRALOMainEdit.h"

#include "entry/HostCalls.h"
#include "entry/PrintExportTypeView.h"
#include "frame/GuardedScope.h"
#include "frame/Logging.h"
#include "grid/DetailEdit.h"
#include "grid/PropertyEditLinkDWInfo.h"
#include "grid/SheetTexts.h"

namespace {

// Pitch and strip share these sizes: a tab starts at 10 + tab * (129 + 2), so tab 2 starts at 272
// and tab 4 at 534, ending at 663.
constexpr int kTabWidth = 129;
constexpr int kTabStripHeight = 34;
constexpr int kUnitRowHeight = 26;
constexpr int kUnitHeaderHeight = 28;
// The grid width at which the columns get exactly 360, 200 and 360; LayoutServiceUnitColumns
// scales from it.
constexpr int kDesignGridWidth = 918;
// Panel name and label name by tab number. The row order has to match kEditorTabs, which gives the
// captions, and the numbers MakeEditorSheet takes.
constexpr const wchar_t* kTabNames[kEditorTabCount][2] = {
    {L"PnlJNGZ", L"lblJNGZ"}, {L"PnlGZXJ", L"lblGZXJ"}, {L"PnlMSSD", L"lblMSSD"},
    {L"PnlSQKC", L"lblSQKC"}, {L"PnlGRSD", L"lblGRSD"},
};
// In column order: ServiceUnitText and LayoutServiceUnitColumns address these columns as 0, 1 and
// 2, so a reordering has to be made in all three places.
constexpr const wchar_t* kUnitCaptions[] = {L"境内外服务单位", L"职务", L"服务地点"};

}  // namespace

// Needs pnlHeader in place, because the panel's top is the header's bottom edge; MakeTabs in turn
// measures from pnlDW, so the order is header, units, tabs.
void Tfrm_KESTRALOMainEdit::MakeServiceUnits() {
    pnlDW = Make<TQuorPanel>();
    pnlDW->SetName(L"pnlDW");
    // Under the header: a top-aligned panel keeps its place by its top.
    pnlDW->SetBounds(0, pnlHeader->Top() + pnlHeader->Height(), Width() - 2,
                     kUnitHeaderHeight + kServiceUnitCount * kUnitRowHeight + 14);
    pnlDW->SetAlign(Align::Top);
    pnlDW->SetTransparent(true);
    pnlDW->SetParent(pnlDlgClient);

    VSTDWList = Make<VirtualTree>();
    VSTDWList->SetName(L"VSTDWList");
    VSTDWList->SetBounds(10, 4, pnlDW->Width() - 20, pnlDW->Height() - 10);
    VSTDWList->SetAnchors(Anchors{true, true, true, true});
    VSTDWList->SetDefaultNodeHeight(kUnitRowHeight);
    VSTDWList->SetBorderWidth(1);
    VSTDWList->SetEditDelay(10);
    TreeHeader& header = VSTDWList->Header();
    header.SetHeight(kUnitHeaderHeight);
    header.options.showSortGlyphs = false;
    for (const wchar_t* caption : kUnitCaptions) {
        TreeColumn& column = header.Add();
        column.text = caption;
        // A starting width only; LayoutServiceUnitColumns replaces it with a share of the grid's
        // real width.
        column.width = 200;
        column.alignment = TextAlign::Center;
        column.options.clickable = false;
    }
    TreeOptions& options = VSTDWList->options;
    options.editable = options.extendedFocus = options.horzGridLines = options.vertGridLines = true;
    options.horzScrollBar = false;
    VSTDWList->colors.gridLine = 0xE0E0E0;
    VSTDWList->SetParent(pnlDW);
    // The tree asks for text cell by cell. A host call that fails in between yields the empty
    // fallback, so one bad cell shows blank and the painting goes on.
    VSTDWList->OnGetText = [this](VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
        text = Guarded(L"Tfrm_KESTRALOMainEdit.VSTDWListGetText", std::wstring(),
                       [&] { return ServiceUnitText(node, column); });
    };
    VSTDWList->OnCreateEditor = [this](VirtualTree&, TreeNode* node, int column, std::shared_ptr<TreeEditLink>& link) {
        // Cleared before the guarded call, so that a refusal or a failure inside it leaves the
        // tree without an editor for the cell.
        link = nullptr;
        Guarded(L"Tfrm_KESTRALOMainEdit.VSTDWListCreateEditor", [&] { ServiceUnitCreateEditor(node, column, link); });
    };
    VSTDWList->OnClick = [this](Control*) { ServiceUnitClick(); };
}

// Builds the strip with no tab current; a sheet appears only once TabClick runs. Needs pnlDW for
// its top.
void Tfrm_KESTRALOMainEdit::MakeTabs() {
    PnlTab = Make<TQuorPanel>();
    PnlTab->SetName(L"PnlTab");
    PnlTab->SetBounds(0, pnlDW->Top() + pnlDW->Height(), Width() - 2, kTabStripHeight);
    PnlTab->SetAlign(Align::Top);
    PnlTab->SetTransparent(true);
    PnlTab->SetParent(pnlDlgClient);
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        auto* panel = Make<TQuorPanel>();
        panel->SetName(kTabNames[tab][0]);
        panel->SetBounds(10 + tab * (kTabWidth + 2), 4, kTabWidth, kTabStripHeight - 4);
        panel->SetCursor(IDC_HAND);
        panel->SetParent(PnlTab);
        auto* label = Make<Label>();
        label->SetName(kTabNames[tab][1]);
        label->SetCaption(kEditorTabs[tab].caption);
        label->SetAlignment(TextAlign::Center);
        label->SetBounds(0, 6, kTabWidth, 18);
        label->SetTransparent(true);
        label->SetCursor(IDC_HAND);
        label->SetParent(panel);
        // The label covers the middle of its panel, so both take the same handler and the whole
        // tab reacts. The tab number is captured by value because the loop variable is gone when a
        // click comes.
        const auto click = [this, tab](Control*) { Guarded(L"Tfrm_KESTRALOMainEdit.TabClick", [this, tab] { TabClick(tab); }); };
        panel->OnClick = click;
        label->OnClick = click;
        tabPanels[tab] = panel;
        tabLabels[tab] = label;
        PaintTab(tab, false);
    }
}

// ---- the tabs and their sheets -------------------------------------------------------------------------------

void Tfrm_KESTRALOMainEdit::PaintTab(int tab, bool current) {
    tabPanels[tab]->SetColor(current ? kCurrentTabColor : colors::White);
    tabLabels[tab]->SetFontColor(current ? colors::White : colors::Black);
    tabPanels[tab]->Invalidate();
}

// An open cell edit is ended while its sheet still exists; the reset afterwards destroys the
// sheet, and an edit still running would be left without it.
void Tfrm_KESTRALOMainEdit::DropSheet() {
    if (!sheet_) return;
    if (sheet_->VSTDetailInfo->IsEditing()) sheet_->VSTDetailInfo->EndEditNode();
    sheet_.reset();
}

// Swaps the one live sheet for that of another tab. A click on the current tab, a number out of
// range, or an editor without a record changes nothing, not even the strip's colours.
void Tfrm_KESTRALOMainEdit::TabClick(int tab) {
    if (tab < 0 || tab >= kEditorTabCount || tab == currentTab_) return;
    IKESTRALOTaxSummaryItem* record = decisions_.Record();
    if (!record) return;
    // Runs for the first sheet and again after RefreshCurrentSheet has put currentTab_ back to -1,
    // but not when the clerk merely moves between tabs.
    if (currentTab_ == -1) {
        record->PrepareEdit(0, 0);
        record->PrepareEditEx(0, 0);
    }
    // All five are repainted rather than just the old one, since currentTab_ may be -1 here while
    // a tab is still painted as current.
    for (int i = 0; i < kEditorTabCount; ++i) PaintTab(i, false);
    DropSheet();
    // The person goes into the record before the new sheet is built over that record.
    if (INsrItem* person = decisions_.Person()) CheckHost(record->SetNsrItem(person), L"SetNsrItem");
    PaintTab(tab, true);
    // Set before the sheet is made, so a tab whose sheet failed still counts as current, and a
    // second click on it returns early.
    currentTab_ = tab;
    // A sheet that can't be made leaves its tab empty; the rest of the
    // editor goes on.
    Guarded(L"Tfrm_KESTRALOMainEdit.TabClick", [&] {
        sheet_ = MakeEditorSheet(tab, PnlInfoSheet, decisions_.RecordRef(),
                                 [this](int flag) { OnSheetDataChanged(flag); }, static_cast<int>(decisions_.Mode()));
    });
    PnlInfoSheet->Invalidate();
}

// Counts as a change to the record whichever branch runs. After a change of person the sheet is
// built anew, otherwise the existing one rereads its data.
void Tfrm_KESTRALOMainEdit::RefreshCurrentSheet() {
    decisions_.modified = true;
    if (decisions_.personChanged) {
        const int tab = currentTab_;
        // Gets TabClick past its same-tab check and makes it prepare the record again. With tab 2
        // open, currentTab_ goes 2, -1, 2; with none open, tab 0 is shown.
        currentTab_ = -1;
        TabClick(tab < 0 ? 0 : tab);
        // Lowered last: if TabClick throws, the flag stays up and the next refresh rebuilds again.
        decisions_.personChanged = false;
        return;
    }
    if (sheet_) sheet_->RefreshDetailData(1);
}

// The flag is assigned, not accumulated: 0 clears modified and any other value sets it, whatever
// stood there before.
void Tfrm_KESTRALOMainEdit::OnSheetDataChanged(int flag) { decisions_.modified = flag != 0; }

// ---- the service units ---------------------------------------------------------------------------------------

void Tfrm_KESTRALOMainEdit::FillServiceUnits() {
    VirtualTree& tree = *VSTDWList;
    // Collected before the tree is touched. Without a record, or when the host call fails or gives
    // no list, this stays empty and the tree ends up with no rows.
    std::vector<ComPtr<IBusinessObject>> units;
    ComPtr<IServiceUnitItems> list;
    if (IKESTRALOTaxSummaryItem* record = decisions_.Record(); record && record->GetServiceUnits(list.Put()) == S_OK && list)
        for (LONG i = 0, count = list->GetCount(); i < count; ++i) units.push_back(ItemAs<IBusinessObject>(*list.Get(), i));
    tree.BeginUpdate();
    tree.Clear();
    tree.SetRootNodeCount(static_cast<unsigned>(units.size()));
    // Row i carries unit i as its node data, which ServiceUnitText reads back to fill the cells.
    for (unsigned i = 0; i < units.size(); ++i) tree.SetNodeData(tree.RootChild(i), units[i].Get());
    tree.EndUpdate();
    tree.Invalidate();
}

// Shares the width out in the design proportions, with fractions cut off: at 918 the columns are
// 360, 200 and 360; at 1000 they are 392, 217 and 392.
void Tfrm_KESTRALOMainEdit::LayoutServiceUnitColumns() {
    const int width = VSTDWList->Width();
    const int wide = static_cast<int>(static_cast<double>(width) / kDesignGridWidth * 360);
    const int narrow = static_cast<int>(static_cast<double>(width) / kDesignGridWidth * 200);
    TreeHeader& header = VSTDWList->Header();
    header.Column(0)->width = wide;
    header.Column(1)->width = narrow;
    header.Column(2)->width = wide;
    VSTDWList->Invalidate();
}

std::wstring Tfrm_KESTRALOMainEdit::ServiceUnitText(TreeNode* node, int column) {
    // The node holds a general object, so the unit interface is asked for here; a node without it
    // shows blank cells.
    const ComPtr<IServiceUnitItem> unit = ComPtr<IUnknown>(VSTDWList->NodeData(node)).As<IServiceUnitItem>();
    if (!unit) return {};
    switch (column) {
        case 0: return HostTextOf(*unit.Get(), &IServiceUnitItem::GetUnitName, L"GetUnitName");
        case 1: return HostTextOf(*unit.Get(), &IServiceUnitItem::GetPosition, L"GetPosition");
        case 2: return HostTextOf(*unit.Get(), &IServiceUnitItem::GetPlace, L"GetPlace");
        default: return {};
    }
}

void Tfrm_KESTRALOMainEdit::ServiceUnitCreateEditor(TreeNode* node, int, std::shared_ptr<TreeEditLink>& link) {
    const LogScope trace(L"Tfrm_KESTRALOMainEdit.VSTDWListCreateEditor");
    // This is where read-only mode is enforced for the units: link stays null, although
    // ServiceUnitClick asks for an edit regardless of the mode.
    if (!node || decisions_.ReadOnly()) return;
    // The link edits the editor's own record and reports back through OnServiceUnitEdited, which
    // refills both the unit rows and the sheet.
    link = std::make_shared<TPropertyEditLink_DWInfo>(vsteditor::EditKind::Text, SheetServices::FromHost(),
                                                      decisions_.RecordRef(),
                                                      [this](int flag) { OnServiceUnitEdited(flag); },
                                                      static_cast<int>(decisions_.Mode()));
}

// Makes a single click open the editor. Without a focused row and column, as in an empty grid,
// there is nothing to edit.
void Tfrm_KESTRALOMainEdit::ServiceUnitClick() {
    GuardedScope(L"Tfrm_KESTRALOMainEdit.VSTDWListClick", [this] {
        VirtualTree& tree = *VSTDWList;
        if (tree.FocusedNode() && tree.FocusedColumn() >= 0) tree.EditNode(tree.FocusedNode(), tree.FocusedColumn());
    });
}

void Tfrm_KESTRALOMainEdit::OnServiceUnitEdited(int flag) {
    Guarded(L"Tfrm_KESTRALOMainEdit.OnServiceUnitEdited", [this, flag] {
        // The nodes are refilled from the record as it stands after the commit, before the sheet
        // reloads from the same record.
        FillServiceUnits();
        decisions_.modified = flag != 0;
        // The commit copied a whole record back: the sheet takes the rows the
        // record holds now, so that later edits don't go into rows it dropped.
        if (sheet_) sheet_->LoadData();
    });
}

// ---- print and export ----------------------------------------------------------------------------------------

void Tfrm_KESTRALOMainEdit::btnPrintClick() {
    GuardedScope(L"Tfrm_KESTRALOMainEdit.btnPrintClick", [this] {
        // With no detail rows the click ends here, before the clerk is asked what to print.
        if (!decisions_.HasDetailRows()) return;
        SheetChoice choice = SheetChoice::All;
        std::wstring path;
        if (!ShowPrintExportTypeView(PrintExportMode::Print, L"", L"", choice, path)) return;
        if (choice == SheetChoice::All) {
            // Prints the five tabs in one go and gathers their messages in one text; a text of
            // nothing but blanks means there is nothing to report.
            const std::wstring collected = decisions_.PrintSheets({0, 1, 2, 3, 4});
            if (Trimmed(collected).empty()) return;
            ShowHostMessage(Trimmed(collected));
            LogError(L"Tfrm_KESTRALOMainEdit.btn_PrintClick:" + collected);
            return;
        }
        // Printing the current sheet needs an open tab; currentTab_ is -1 until the first one is
        // shown.
        if (currentTab_ < 0) return;
        // An empty optional means the sheet printed; a value is the message to show and log.
        const std::optional<std::wstring> failed = decisions_.PrintSheet(currentTab_);
        if (!failed) return;
        ShowHostMessage(*failed);
        LogError(L"Tfrm_KESTRALOMainEdit.btn_PrintClick:" + *failed);
    });
}

void Tfrm_KESTRALOMainEdit::btnExportClick() {
    GuardedScope(L"Tfrm_KESTRALOMainEdit.btnExportClick", [this] {
        // The dialog gets the current tab's caption and the name edit's text; before a tab is open
        // the caption is empty.
        const std::wstring caption = currentTab_ < 0 ? std::wstring() : tabLabels[currentTab_]->Caption();
        SheetChoice choice = SheetChoice::All;
        std::wstring path;
        if (!ShowPrintExportTypeView(PrintExportMode::Export, caption, edtXM->Text(), choice, path)) return;
        const int sheet = choice == SheetChoice::All ? kExportAllSheets : currentTab_;
        // Export answers with a text in either case, so the clerk sees a message after success as
        // well as after failure.
        ShowHostMessage(decisions_.Export(path, sheet));
    });
}
