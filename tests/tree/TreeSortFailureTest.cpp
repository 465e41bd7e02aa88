// A comparison that raises in the middle of a sort leaves the nodes as they
// were: none lost, none twice.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/tree/TreeNodes.h"

namespace {

TEST(TreeSortFailure, ARaisingComparisonLeavesTheSiblingsAsTheyWere) {
    NodeStore store;
    store.SetChildCount(store.Root(), 9);
    std::vector<TreeNode*> before;
    for (unsigned i = 0; i < 9; ++i) before.push_back(store.Root()->Child(i));
    // Past the first pass, so that a half-merged pass would show.
    for (int failAt : {1, 5, 9, 13}) {
        int calls = 0;
        const auto compare = [&](TreeNode* a, TreeNode* b) {
            if (++calls == failAt) throw std::runtime_error("unreadable");
            return a->Index() > b->Index() ? -1 : a->Index() < b->Index() ? 1 : 0;
        };
        EXPECT_THROW(store.Sort(compare, SortDirection::Ascending), std::runtime_error) << failAt;
        for (unsigned i = 0; i < 9; ++i) {
            EXPECT_EQ(store.Root()->Child(i), before[i]) << failAt;
            EXPECT_EQ(store.Root()->Child(i)->Index(), i);
        }
    }
}

}  // namespace
