// The top level put in an order worked out by the caller: taken only when it
// is a rearrangement of the top level, after every node was initialised.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/tree/TreeNodes.h"

namespace {

class TreeArrange : public testing::Test {
protected:
    void SetUp() override {
        store.onInitNode = [this](TreeNode*, TreeNode*, InitialNodeStates&) { ++inits; };
        store.SetChildCount(store.Root(), 5);
        store.SetChildCount(store.Root()->Child(1), 2);
        for (unsigned i = 0; i < 5; ++i) before.push_back(store.Root()->Child(i));
    }
    void ExpectUnchanged(const char* what) {
        for (unsigned i = 0; i < 5; ++i) {
            EXPECT_EQ(store.Root()->Child(i), before[i]) << what;
            EXPECT_EQ(store.Root()->Child(i)->Index(), i) << what;
        }
    }

    NodeStore store;
    std::vector<TreeNode*> before;
    int inits = 0;
};

TEST_F(TreeArrange, TakesARearrangementOfTheTopLevel) {
    int initsSeen = -1;
    store.ArrangeTopLevel([&](std::vector<TreeNode*>& nodes) {
        initsSeen = inits;
        EXPECT_EQ(nodes, before) << "handed in their present order";
        std::reverse(nodes.begin(), nodes.end());
    });
    EXPECT_EQ(initsSeen, 7) << "every node initialised first";
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_EQ(store.Root()->Child(i), before[4 - i]);
        EXPECT_EQ(store.Root()->Child(i)->Index(), i);
    }
    EXPECT_EQ(store.Root()->Child(3)->ChildCount(), 2u) << "children go with their parent";
}

TEST_F(TreeArrange, AnythingButARearrangementChangesNothing) {
    TreeNode* child = before[1]->Child(0);
    const std::vector<std::vector<TreeNode*>> lists = {
        {before[0], before[1], before[2], before[3]},
        {before[0], before[1], before[2], before[3], before[4], before[0]},
        {before[0], before[0], before[2], before[3], before[4]},
        {before[0], before[1], child, before[3], before[4]},
        {before[0], before[1], nullptr, before[3], before[4]},
    };
    for (const auto& list : lists) {
        store.ArrangeTopLevel([&](std::vector<TreeNode*>& nodes) { nodes = list; });
        ExpectUnchanged("a list of the wrong nodes");
    }
    EXPECT_THROW(store.ArrangeTopLevel([](std::vector<TreeNode*>& nodes) {
        std::reverse(nodes.begin(), nodes.end());
        throw std::runtime_error("unreadable");
    }),
                 std::runtime_error);
    ExpectUnchanged("an arrange that raised");
}

}  // namespace
