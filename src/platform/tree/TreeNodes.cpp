#include "platform/tree/TreeNodes.h"

#include <algorithm>

NodeStore::NodeStore() { root_.Set(TreeNode::Initialized_ | TreeNode::HasChildren_ | TreeNode::Expanded_, true); }

int NodeStore::Level(const TreeNode* node) const {
    int level = -1;
    for (; node && node != &root_; node = node->parent_) ++level;
    return level;
}

TreeNode* NodeStore::NewNode(TreeNode* parent, unsigned index) {
    TreeNode* node;
    if (!free_.empty()) {
        node = free_.back();
        free_.pop_back();
    } else {
        node = &pool_.emplace_back();
    }
    node->parent_ = parent;
    node->index_ = index;
    return node;
}

void NodeStore::Release(TreeNode* node) {
    for (TreeNode* child : node->children_) Release(child);
    if (onRemoving) onRemoving(node);
    node->children_.clear();
    node->children_.shrink_to_fit();
    node->data_.Reset();
    node->parent_ = nullptr;
    node->flags_ = 0;
    node->checkType_ = CheckType::None;
    node->checkState_ = CheckState::Unchecked;
    free_.push_back(node);
}

void NodeStore::SetChildCount(TreeNode* node, unsigned count) {
    auto& children = node->children_;
    const unsigned old = static_cast<unsigned>(children.size());
    if (count == old) return;
    if (count < old) {
        for (unsigned i = count; i < old; ++i) Release(children[i]);
        children.resize(count);
    } else {
        children.reserve(count);
        for (unsigned i = old; i < count; ++i) children.push_back(NewNode(node, i));
    }
    if (node != &root_) {
        node->Set(TreeNode::HasChildren_, count > 0);
        node->Set(TreeNode::ChildrenInitialized_, true);
    }
    Invalidate();
}

void NodeStore::Clear() {
    root_.children_.clear();
    root_.children_.shrink_to_fit();
    visible_.clear();
    free_.clear();
    pool_.clear();
    Invalidate();
}

void NodeStore::EnsureInitialized(TreeNode* node) {
    if (!node || node->flags_ & (TreeNode::Initialized_ | TreeNode::Initializing_)) return;
    // Marked first: an init handler that reads its own node (its level, its
    // data) must not start the initialisation again.
    node->Set(TreeNode::Initializing_, true);
    InitialNodeStates states;
    if (onInitNode) onInitNode(node->parent_ == &root_ ? nullptr : node->parent_, node, states);
    node->Set(TreeNode::Initializing_, false);
    node->Set(TreeNode::Initialized_, true);
    if (states.hasChildren) node->Set(TreeNode::HasChildren_, true);
    if (states.selected) node->Set(TreeNode::Selected_, true);
    if (states.expanded && node->HasChildren()) SetExpanded(node, true);
}

void NodeStore::EnsureChildren(TreeNode* node) {
    if (!node || node == &root_ || !node->HasChildren() || node->flags_ & TreeNode::ChildrenInitialized_) return;
    node->Set(TreeNode::ChildrenInitialized_, true);
    unsigned count = 0;
    if (onInitChildren) onInitChildren(node, count);
    SetChildCount(node, count);
}

void NodeStore::SetExpanded(TreeNode* node, bool expanded) {
    if (!node || node == &root_) return;
    EnsureInitialized(node);
    if (expanded) {
        if (!node->HasChildren()) return;
        EnsureChildren(node);
    }
    if (node->Expanded() == expanded) return;
    node->Set(TreeNode::Expanded_, expanded);
    Invalidate();
}

const std::vector<TreeNode*>& NodeStore::VisibleRows() {
    if (!visibleDirty_) return visible_;
    visible_.clear();
    visible_.reserve(root_.children_.size());
    // Two levels are what the screens use; the walk takes any depth.
    std::vector<std::pair<const TreeNode*, unsigned>> stack{{&root_, 0}};
    while (!stack.empty()) {
        auto& [parent, next] = stack.back();
        if (next == parent->children_.size()) {
            stack.pop_back();
            continue;
        }
        TreeNode* node = parent->children_[next++];
        visible_.push_back(node);
        if (node->Expanded() && !node->children_.empty()) stack.emplace_back(node, 0);
    }
    visibleDirty_ = false;
    return visible_;
}

int NodeStore::VisibleRowOf(TreeNode* node) {
    const auto& rows = VisibleRows();
    for (TreeNode* p = node ? node->parent_ : nullptr; p && p != &root_; p = p->parent_)
        if (!p->Expanded()) return -1;
    // Top-level rows without expanded nodes above them sit at their index.
    if (node && node->parent_ == &root_ && node->index_ < rows.size() && rows[node->index_] == node)
        return static_cast<int>(node->index_);
    const auto found = std::find(rows.begin(), rows.end(), node);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

TreeNode* NodeStore::First() const { return root_.children_.empty() ? nullptr : root_.children_.front(); }

TreeNode* NodeStore::Next(TreeNode* node) const {
    if (!node) return nullptr;
    if (!node->children_.empty()) return node->children_.front();
    for (; node && node != &root_; node = node->parent_) {
        const TreeNode* parent = node->parent_;
        if (node->index_ + 1 < parent->children_.size()) return parent->children_[node->index_ + 1];
    }
    return nullptr;
}

void NodeStore::Sort(const Compare& compare, SortDirection direction) {
    for (TreeNode* node = First(); node; node = Next(node)) EnsureInitialized(node);
    SortSiblings(&root_, compare, direction);
    for (TreeNode* node = First(); node; node = Next(node))
        if (node->children_.size() > 1) SortSiblings(node, compare, direction);
    Invalidate();
}

void NodeStore::ArrangeTopLevel(const Arrange& arrange) {
    for (TreeNode* node = First(); node; node = Next(node)) EnsureInitialized(node);
    std::vector<TreeNode*> order(root_.children_);
    arrange(order);
    const std::size_t n = root_.children_.size();
    if (order.size() != n) return;
    // Until the new order is taken, each node's index is its old place.
    std::vector<bool> seen(n);
    for (TreeNode* node : order) {
        if (!node || node->parent_ != &root_ || seen[node->index_]) return;
        seen[node->index_] = true;
    }
    root_.children_.swap(order);
    for (unsigned i = 0; i < n; ++i) root_.children_[i]->index_ = i;
    Invalidate();
}

void NodeStore::SortSiblings(TreeNode* parent, const Compare& compare, SortDirection direction) {
    auto& items = parent->children_;
    const std::size_t n = items.size();
    if (n < 2) return;
    // Bottom-up merge sort. "Before" is a strict test, so that a pair that
    // compares equal (or can't be compared) keeps its order.
    const auto before = [&](TreeNode* a, TreeNode* b) {
        const int result = compare(a, b);
        return direction == SortDirection::Ascending ? result < 0 : result > 0;
    };
    // Both halves of the merge live outside the list: a comparison that
    // raises leaves the list as it was, never with nodes lost or doubled.
    std::vector<TreeNode*> work(items);
    std::vector<TreeNode*> buffer(n);
    std::vector<TreeNode*>* from = &work;
    std::vector<TreeNode*>* to = &buffer;
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t left = 0; left < n; left += 2 * width) {
            const std::size_t middle = std::min(left + width, n), right = std::min(left + 2 * width, n);
            std::size_t i = left, j = middle, k = left;
            while (i < middle && j < right) (*to)[k++] = before((*from)[j], (*from)[i]) ? (*from)[j++] : (*from)[i++];
            while (i < middle) (*to)[k++] = (*from)[i++];
            while (j < right) (*to)[k++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    items.swap(*from);
    for (unsigned i = 0; i < n; ++i) items[i]->index_ = i;
}
