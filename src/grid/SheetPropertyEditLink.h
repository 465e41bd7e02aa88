#pragma once
// The base of the cell editors of the monthly sheets, the service-unit grid
// and the pension detail grid: a text edit, a date edit or a combo box laid
// over the cell. It bears the name of the list grid's read-only editor
// (grid/PropertyEditLink.h), so it lives in the namespace of its unit.
//
// The control is made anew by every PrepareEdit and freed after the message
// being handled, never inside one of its own handlers.
//
// Keys in the text and date edits: Tab and Enter end the edit, Esc cancels
// it, Up and Down without shift keys go to the tree as key presses; these
// keys are swallowed. The combo box keeps Up and Down for its list. The focus
// leaving the control for another control of the form ends the edit too.
//
// Events: OnEditDone fires when the base's EndEdit has handed the text to the
// tree (VirtualTree::SetText, which fires the tree's OnNewText); the combo
// fill callback runs in BeginEdit, before the combo box shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/SheetCommit.h"
#include "platform/tree/VirtualTree.h"

class TXPTilerEditEx;
class TXPTillerComboBox;
class TXPTillerDateEdit;

namespace vsteditor {

enum class EditKind : std::uint8_t { Text = 0, Date = 1, Combo = 2 };

class TPropertyEditLink : public TreeEditLink, public std::enable_shared_from_this<TPropertyEditLink> {
public:
    using EditDoneEvent = std::function<void(WinControl* editor, VirtualTree& tree, TreeNode* node, int column)>;
    using FillComboEvent = std::function<void(TXPTillerComboBox& combo, VirtualTree& tree, TreeNode* node, int column)>;

    // Made through std::make_shared: the control's handlers hold the link
    // weakly.
    explicit TPropertyEditLink(EditKind kind);
    ~TPropertyEditLink() override;

    void SetOnFillCombo(FillComboEvent fill) { onFillCombo_ = std::move(fill); }
    EditDoneEvent OnEditDone;

    bool PrepareEdit(VirtualTree& tree, TreeNode* node, int column) override;
    bool BeginEdit() override;
    bool CancelEdit() override;
    bool EndEdit() override;
    RECT GetBounds() override;
    void SetBounds(RECT bounds) override;
    void ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // True: this editor doesn't edit the cell (PrepareEdit then refuses).
    // The base refuses nothing.
    virtual bool IsEditRefused(VirtualTree& tree, TreeNode* node, int column) { return false; }

    EditKind Kind() const { return kind_; }
    WinControl* Editor() const { return control_.get(); }
    TXPTilerEditEx* TextEdit() const;
    TXPTillerDateEdit* DateEdit() const;
    TXPTillerComboBox* ComboEdit() const;

protected:
    virtual void EditKeyDown(WORD& key, ShiftState shift);
    // A character typed in the text or date edit; 0 drops it. The base drops
    // the Enter, Tab and Esc characters, whose keys it has handled.
    virtual void EditKeyPress(wchar_t& key);
    // After PrepareEdit has made the text edit, before it has a window.
    virtual void SetUpTextEdit(TXPTilerEditEx& edit) {}

    // The date edit's text, or the control's window text (1024 characters
    // at most).
    std::wstring EditorText() const;
    // The cell's text as the tree shows it.
    std::wstring CellText() const;
    // The edit is over: the control hidden, the tree focused.
    void Finish();
    // A refused value: the control shows the cell's old text again, keeps
    // the focus and the mouse is let go, so that the user stays in the cell.
    void Refuse(const std::wstring& oldText);
    // An EndEdit that commits: `commit` decides with the cell's old text;
    // then a refusal keeps the user in the cell (false), an accepted value
    // repaints the tree and calls `accepted`, and the edit is over. A commit
    // that raises restores the cell the same way before the exception goes on.
    bool RunCommit(const std::function<CommitOutcome(const std::wstring& oldText)>& commit,
                   const std::function<void()>& accepted);
    // After Tab or Enter: the edit is ended, and when it was, the next cell
    // among `columns` that gets an editor (this row's further right, then the
    // rows below) is focused and edited. `alwaysScroll` puts that column first
    // after the fixed ones; otherwise the tree scrolls only when the column
    // is out of sight.
    void EndAndMoveOn(const std::vector<int>& columns, bool alwaysScroll);

    VirtualTree* tree_ = nullptr;
    TreeNode* node_ = nullptr;
    int column_ = NoColumn;

private:
    void MakeControl(VirtualTree& tree);
    void DiscardControl();
    void HookControl();
    // The focus went elsewhere on the form: the edit ends after the message
    // that moved it, unless the user came back meanwhile.
    void FocusLeft();

    EditKind kind_;
    std::unique_ptr<WinControl> control_;
    FillComboEvent onFillCombo_;
};

// Whether the cell gets an editor when it is edited: the tree's editor event
// answers one, and that one doesn't refuse the cell.
bool CellWillBeEdited(VirtualTree& tree, TreeNode* node, int column);

}  // namespace vsteditor
