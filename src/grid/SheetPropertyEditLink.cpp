/*
 * Runs one cell edit from making the control to moving on to the next cell. PrepareEdit notes the
 * cell, builds a control of the link's kind and hooks its events; BeginEdit shows it, and EndEdit
 * or CancelEdit hides it and gives the focus back. Key and focus handlers don't finish the edit
 * themselves but ask the tree to. Derived editors can build their EndEdit on RunCommit and use
 * EndAndMoveOn for Tab and Enter.
 */
#include "grid/SheetPropertyEditLink.h"

#include <vector>

#include "grid/SheetMoves.h"
#include "grid/VSTFrame.h"
#include "platform/ModuleWindow.h"
#include "platform/xp/XPTilerEditEx.h"
#include "platform/xp/XPTillerComboBox.h"
#include "platform/xp/XPTillerDateEdit.h"

namespace vsteditor {

namespace {

constexpr int kLongestText = 1024;

// The focus may sit in a child window of the control, so children count as the control itself.
bool FocusWithin(HWND window) {
    const HWND focus = GetFocus();
    return window && focus && (focus == window || IsChild(window, focus));
}

}  // namespace

TPropertyEditLink::TPropertyEditLink(EditKind kind) : kind_(kind) {}

TPropertyEditLink::~TPropertyEditLink() { DiscardControl(); }

TXPTilerEditEx* TPropertyEditLink::TextEdit() const {
    // The cast is unchecked and rests on kind_, which is set once in the constructor and also
    // decides what MakeControl builds. Before PrepareEdit the result is null even for the right
    // kind.
    return kind_ == EditKind::Text ? static_cast<TXPTilerEditEx*>(control_.get()) : nullptr;
}

TXPTillerDateEdit* TPropertyEditLink::DateEdit() const {
    return kind_ == EditKind::Date ? static_cast<TXPTillerDateEdit*>(control_.get()) : nullptr;
}

TXPTillerComboBox* TPropertyEditLink::ComboEdit() const {
    return kind_ == EditKind::Combo ? static_cast<TXPTillerComboBox*>(control_.get()) : nullptr;
}

void TPropertyEditLink::DiscardControl() {
    if (!control_) return;
    control_->Hide();
    // Ownership passes to the posted function, so control_ is empty at once while the object lives
    // on until that function has run. This lets a handler of the control lead here without the
    // control being destroyed under it.
    std::shared_ptr<WinControl> gone(control_.release());
    PostToModule([gone] { gone->BeforeDestruction(); });
}

bool TPropertyEditLink::PrepareEdit(VirtualTree& tree, TreeNode* node, int column) {
    // The cell is noted first because MakeControl reads column_ and, through CellText, tree_ and
    // node_. The old control goes before the refusal test, so a refused cell leaves none behind
    // and BeginEdit then answers false.
    tree_ = &tree;
    node_ = node;
    column_ = column;
    DiscardControl();
    if (IsEditRefused(tree, node, column)) return false;
    MakeControl(tree);
    HookControl();
    // The parent is set before Handle is called; the handle itself isn't used here.
    control_->SetParent(&tree);
    control_->Handle();
    return true;
}

void TPropertyEditLink::MakeControl(VirtualTree& tree) {
    const TreeColumn* treeColumn = tree.Header().Column(column_);
    switch (kind_) {
        case EditKind::Text: {
            auto edit = std::make_unique<TXPTilerEditEx>(nullptr);
            edit->SetParentFont(false);
            edit->SetFont(tree.GetFont());
            edit->SetVisible(false);
            if (treeColumn) edit->SetAlignment(treeColumn->alignment);
            edit->SetText(CellText());
            SetUpTextEdit(*edit);
            control_ = std::move(edit);
            break;
        }
        case EditKind::Date: {
            auto edit = std::make_unique<TXPTillerDateEdit>(nullptr);
            edit->SetVisible(false);
            edit->SetText(CellText());
            control_ = std::move(edit);
            break;
        }
        // The combo box gets no text here: its items and choice come from the fill callback in
        // BeginEdit.
        case EditKind::Combo: {
            auto combo = std::make_unique<TXPTillerComboBox>(nullptr);
            combo->SetStyle(ComboStyle::DropDownList);
            combo->SetSelectButtonColor(colors::White);
            combo->SetSelectBorderColor(0x0099FF);
            combo->SetUnSelectButtonColor(colors::White);
            combo->SetUnSelectBorderColor(0xE0E0E0);
            combo->SetOutBackGroudColor(colors::Window);
            combo->SetDisableColor(0xE0E0E0);
            Font font = tree.GetFont();
            font.SetCharset(ANSI_CHARSET);
            font.SetColor(colors::WindowText);
            font.SetHeight(-12);
            font.SetStyle(FontStyle{});
            combo->SetParentFont(false);
            combo->SetFont(font);
            control_ = std::move(combo);
            break;
        }
    }
}

void TPropertyEditLink::HookControl() {
    // The link owns the control, whose handlers would keep the link alive forever if they held it
    // strongly. The link must already be owned by a shared_ptr, or lock yields nothing and the
    // handlers do nothing.
    const std::weak_ptr<TPropertyEditLink> link = weak_from_this();
    const auto onKey = [link](Control*, WORD& key, ShiftState shift) {
        if (const auto self = link.lock()) self->EditKeyDown(key, shift);
    };
    const auto onExit = [link](Control*) {
        if (const auto self = link.lock()) self->FocusLeft();
    };
    // Tab has to reach the control as a key for EditKeyDown to end the edit with it.
    control_->SetWantTabs(true);
    control_->OnKeyDown = onKey;
    if (TXPTillerComboBox* combo = ComboEdit()) {
        combo->OnExit = onExit;
        return;
    }
    // Only the text and date edits get this far, so the cast to their common base holds.
    auto* edit = static_cast<CustomEdit*>(control_.get());
    edit->OnExit = onExit;
    edit->OnKeyPress = [link](Control*, wchar_t& key) {
        if (const auto self = link.lock()) self->EditKeyPress(key);
    };
    if (TXPTillerDateEdit* date = DateEdit()) {
        date->OnDropDown = [link](Control*) {
            // The text is read from the tree again at each drop-down, so anything typed but not
            // yet ended is replaced by the cell's value.
            if (const auto self = link.lock(); self && self->DateEdit()) self->DateEdit()->SetText(self->CellText());
        };
    }
}

bool TPropertyEditLink::BeginEdit() {
    if (!control_ || !tree_) return false;
    if (TXPTillerComboBox* combo = ComboEdit()) {
        if (onFillCombo_) onFillCombo_(*combo, *tree_, node_, column_);
    }
    control_->Show();
    control_->SetFocus();
    return true;
}

bool TPropertyEditLink::CancelEdit() {
    if (!control_) return true;
    // Asked before Hide, as a hidden control may no longer have the focus. If the user is already
    // elsewhere, the focus isn't pulled back to the tree.
    const bool hadFocus = FocusWithin(control_->Handle());
    control_->Hide();
    if (hadFocus && tree_ && tree_->CanFocus()) tree_->SetFocus();
    return true;
}

bool TPropertyEditLink::EndEdit() {
    if (!control_ || !tree_) return true;
    const std::wstring text = EditorText();
    // The text goes to the tree before the control is hidden, and OnEditDone comes last, when the
    // tree already has it. The control passed along still exists then, though hidden.
    tree_->SetText(node_, column_, text);
    Finish();
    if (OnEditDone) OnEditDone(control_.get(), *tree_, node_, column_);
    return true;
}

RECT TPropertyEditLink::GetBounds() { return control_ ? control_->BoundsRect() : RECT{}; }

void TPropertyEditLink::SetBounds(RECT bounds) {
    if (control_) control_->SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
}

void TPropertyEditLink::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (control_) control_->Perform(message, wParam, lParam);
}

void TPropertyEditLink::EditKeyDown(WORD& key, ShiftState shift) {
    if (!tree_) return;
    switch (key) {
        case VK_TAB:
        case VK_RETURN:
            key = 0;
            tree_->EndEditNode();
            break;
        case VK_ESCAPE:
            key = 0;
            tree_->CancelEditNode();
            break;
        case VK_UP:
        case VK_DOWN:
            // Returning with the key unchanged leaves it to the control: the combo box moves
            // through its list, and combinations with Shift, Ctrl or Alt keep their own meaning.
            if (shift.shift || shift.ctrl || shift.alt || kind_ == EditKind::Combo) return;
            // Posted while key still holds its code; clearing it first would send 0 to the tree.
            PostMessageW(tree_->Handle(), WM_KEYDOWN, key, 0);
            key = 0;
            break;
        default: break;
    }
}

void TPropertyEditLink::EditKeyPress(wchar_t& key) {
    // The edit would beep at the characters of the keys handled above.
    if (key == L'\r' || key == L'\t' || key == 27) key = 0;
}

std::wstring TPropertyEditLink::EditorText() const {
    if (!control_) return {};
    if (const TXPTillerDateEdit* date = DateEdit()) return date->Text();
    std::vector<wchar_t> text(kLongestText + 1);
    // The count includes the closing zero, so 1025 places hold 1024 characters and longer text is
    // cut there.
    GetWindowTextW(control_->Handle(), text.data(), kLongestText + 1);
    return text.data();
}

std::wstring TPropertyEditLink::CellText() const {
    std::wstring text;
    if (tree_ && tree_->OnGetText) tree_->OnGetText(*tree_, node_, column_, TextType::Normal, text);
    return text;
}

void TPropertyEditLink::Finish() {
    if (!control_) return;
    control_->Hide();
    if (tree_ && tree_->CanFocus()) tree_->SetFocus();
}

void TPropertyEditLink::Refuse(const std::wstring& oldText) {
    if (!control_) return;
    if (TXPTillerComboBox* combo = ComboEdit()) combo->SetText(oldText);
    else static_cast<CustomEdit*>(control_.get())->SetText(oldText);
    // Shown before the focus test, since a hidden control can't take the focus.
    control_->Show();
    if (control_->CanFocus()) control_->SetFocus();
    ReleaseCapture();
    if (tree_) tree_->Invalidate();
}

bool TPropertyEditLink::RunCommit(const std::function<CommitOutcome(const std::wstring& oldText)>& commit,
                                  const std::function<void()>& accepted) {
    if (!control_ || !tree_) return true;
    // Taken before the commit runs, which may change what the cell shows; Refuse needs the text
    // from before.
    const std::wstring oldText = CellText();
    CommitOutcome outcome = CommitOutcome::Unchanged;
    try {
        outcome = commit(oldText);
    } catch (...) {
        Refuse(oldText);
        throw;
    }
    if (outcome == CommitOutcome::Refused) {
        Refuse(oldText);
        return false;
    }
    if (outcome == CommitOutcome::Accepted) {
        tree_->Invalidate();
        if (accepted) accepted();
    }
    // An unchanged value comes straight here, with no repaint and no call of `accepted`. After an
    // accepted one, the control is still up while `accepted` runs.
    Finish();
    return true;
}

void TPropertyEditLink::EndAndMoveOn(const std::vector<int>& columns, bool alwaysScroll) {
    // Ending the edit frees this link in the tree: it stays alive to the end.
    const std::shared_ptr<TPropertyEditLink> self = shared_from_this();
    VirtualTree* tree = tree_;
    TreeNode* node = node_;
    // Rows are counted among the root's children, so a node with a parent ends its edit but moves
    // nowhere.
    if (!tree || !tree->EndEditNode() || !node || tree->NodeParent(node)) return;
    const int rowCount = static_cast<int>(tree->RootNodeCount());
    // With columns 2, 5 and 7 and the edit in row 0, column 5, the cells tried are (0,7), then
    // (1,2), (1,5), (1,7) and so on. column_ is read after the edit has ended, which is why `self`
    // is held.
    const std::optional<CellStep> step =
        NextEditCell(rowCount, columns, static_cast<int>(node->Index()), column_, [tree](int row, int column) {
            return CellWillBeEdited(*tree, tree->RootChild(static_cast<unsigned>(row)), column);
        });
    if (!step) return;
    TreeNode* next = tree->RootChild(static_cast<unsigned>(step->row));
    if (next != node) {
        tree->SetSelected(node, false);
        tree->SetSelected(next, true);
        tree->SetFocusedNode(next);
    }
    tree->SetFocusedColumn(step->column);
    if (const std::optional<int> offset =
            MoveOnOffset(tree->Header(), step->column, tree->ClientRect().right, tree->OffsetX(), alwaysScroll)) {
        // With 100 pixels of fixed columns and the column 300 from the left, the offset is 100 -
        // 300 = -200. The message carries the offset read back from the tree with its sign turned,
        // 200 if the tree kept it.
        tree->SetOffsetX(*offset);
        PostMessageW(tree->Handle(), WM_VST_SCROLLEDIT, static_cast<WPARAM>(-tree->OffsetX()), 0);
    }
    tree->EditNode(next, step->column);
}

void TPropertyEditLink::FocusLeft() {
    const std::weak_ptr<TPropertyEditLink> link = weak_from_this();
    PostToModule([link] {
        const auto self = link.lock();
        // By the time this runs the tree may have ended the edit or taken another link; ending
        // then would hit someone else's edit.
        if (!self || !self->tree_ || !self->control_ || self->tree_->EditLink() != self.get()) return;
        if (FocusWithin(self->control_->Handle())) return;
        self->tree_->EndEditNode();
    });
}

bool CellWillBeEdited(VirtualTree& tree, TreeNode* node, int column) {
    if (!node || !tree.OnCreateEditor) return false;
    std::shared_ptr<TreeEditLink> link;
    // This makes a real link just to ask it and drops it on return. The tree's handler therefore
    // runs for each cell tried and must bear being called without an edit following.
    tree.OnCreateEditor(tree, node, column, link);
    if (!link) return false;
    auto* sheetLink = dynamic_cast<TPropertyEditLink*>(link.get());
    // Links of other classes have no refusal to ask for, so they count as editing the cell.
    return !sheetLink || !sheetLink->IsEditRefused(tree, node, column);
}

}  // namespace vsteditor
