#pragma once
// The nodes of the virtual tree: a structure, one data slot per node, and
// states. No cell data lives here: the tree asks its events for texts while it
// paints.
//
// Nodes are made in bulk (a count at a time) and initialised lazily: a node's
// init event runs the first time anybody needs more than its place (its data,
// its states, a paint, a sort). Node addresses stay valid until the node is
// removed (a smaller count, Clear), whatever sorting does to the order.
//
// Memory per node is what the list grid's row budget is made of: keep the
// node small.
#include <unknwn.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "contracts/ComPtr.h"

enum class CheckType : std::uint8_t { None, CheckBox };
enum class CheckState : std::uint8_t { Unchecked, Checked };
enum class SortDirection : std::uint8_t { Ascending, Descending };

class TreeNode {
public:
    TreeNode* Parent() const { return parent_; }
    // Position among its siblings.
    unsigned Index() const { return index_; }
    unsigned ChildCount() const { return static_cast<unsigned>(children_.size()); }
    TreeNode* Child(unsigned i) const { return i < children_.size() ? children_[i] : nullptr; }

    bool Initialized() const { return flags_ & Initialized_; }
    bool HasChildren() const { return flags_ & HasChildren_; }
    bool Expanded() const { return flags_ & Expanded_; }
    bool Selected() const { return flags_ & Selected_; }
    CheckType GetCheckType() const { return checkType_; }
    CheckState GetCheckState() const { return checkState_; }

private:
    friend class NodeStore;
    friend class VirtualTree;
    enum : std::uint8_t {
        Initialized_ = 1,
        HasChildren_ = 2,
        Expanded_ = 4,
        Selected_ = 8,
        ChildrenInitialized_ = 16,
        Initializing_ = 32,
    };
    void Set(std::uint8_t flag, bool on) { flags_ = on ? flags_ | flag : flags_ & ~flag; }

    TreeNode* parent_ = nullptr;
    std::vector<TreeNode*> children_;
    ComPtr<IUnknown> data_;
    unsigned index_ = 0;
    std::uint8_t flags_ = 0;
    CheckType checkType_ = CheckType::None;
    CheckState checkState_ = CheckState::Unchecked;
};

// What an init event may decide for a node before anybody sees it.
struct InitialNodeStates {
    bool hasChildren = false;
    bool expanded = false;
    bool selected = false;
};

// The structure, the lazy initialisation and the list of visible rows. The
// tree control owns one and adds geometry, painting and input on top.
class NodeStore {
public:
    using InitNode = std::function<void(TreeNode* parent, TreeNode* node, InitialNodeStates& states)>;
    using InitChildren = std::function<void(TreeNode* node, unsigned& count)>;
    // Negative, zero or positive, as node 1 comes before, with or after node 2.
    using Compare = std::function<int(TreeNode* node1, TreeNode* node2)>;
    // Rearranges the top-level nodes it is handed, in their present order.
    using Arrange = std::function<void(std::vector<TreeNode*>& nodes)>;

    NodeStore();
    NodeStore(const NodeStore&) = delete;
    NodeStore& operator=(const NodeStore&) = delete;

    // The invisible node above the top level; never initialised, never shown.
    TreeNode* Root() { return &root_; }
    const TreeNode* Root() const { return &root_; }
    bool IsRoot(const TreeNode* node) const { return node == &root_; }
    // 0 for the top level.
    int Level(const TreeNode* node) const;

    // Grows with fresh, uninitialised nodes, or drops the last ones (their
    // data slots let go). Any of the node's children that go are forgotten by
    // selection through `dropped`.
    void SetChildCount(TreeNode* node, unsigned count);
    // Every node gone; the store starts empty.
    void Clear();

    // Runs the init event of a node that has not had it; calling it on an
    // initialised node does nothing.
    void EnsureInitialized(TreeNode* node);
    // Children of a node that has some, asked for once.
    void EnsureChildren(TreeNode* node);

    // Expanding a node with children asks for them; the visible list follows.
    void SetExpanded(TreeNode* node, bool expanded);

    // Visible rows: the top level and the children of expanded nodes, in
    // tree order. Uninitialised nodes count as collapsed leaves, so no node is
    // initialised to find out where it stands.
    const std::vector<TreeNode*>& VisibleRows();
    // The row of a visible node, -1 for a node inside a collapsed parent.
    int VisibleRowOf(TreeNode* node);

    // Tree order walks: every node, initialised or not.
    TreeNode* First() const;
    TreeNode* Next(TreeNode* node) const;

    // Sorts every sibling list whose parent is the root or an initialised
    // node with its children, stably (a merge sort: equal neighbours keep
    // their order, and an inconsistent comparison can't break anything).
    // Every node is initialised first, as the comparison reads its data.
    void Sort(const Compare& compare, SortDirection direction);
    // Puts the top level in the order `arrange` leaves its list in, every
    // node initialised first, as for Sort. For a caller that reads each
    // node's key once and sorts by the keys itself: a comparison per pair
    // that reads two nodes costs more than the whole sort of the keys. A list
    // that is no rearrangement of the top level, or an arrange that raises,
    // leaves the order as it was.
    void ArrangeTopLevel(const Arrange& arrange);

    // Counts of the whole store, for memory reports.
    std::size_t NodeCount() const { return pool_.size() - free_.size(); }

    InitNode onInitNode;
    InitChildren onInitChildren;
    // A node is leaving the store (the tree forgets it as focus, selection...).
    std::function<void(TreeNode*)> onRemoving;

private:
    TreeNode* NewNode(TreeNode* parent, unsigned index);
    void Release(TreeNode* node);
    void SortSiblings(TreeNode* parent, const Compare& compare, SortDirection direction);
    void Invalidate() { visibleDirty_ = true; }

    TreeNode root_;
    // Nodes live in the pool, so that 100,000 of them cost one allocation per
    // block instead of one each; released nodes are reused.
    std::deque<TreeNode> pool_;
    std::vector<TreeNode*> free_;
    std::vector<TreeNode*> visible_;
    bool visibleDirty_ = true;
};
