#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EventSlot.h"

using engine::EventSlot;

TEST(EventSlot, RaisesInOrderAndRemovesByOwner) {
    EventSlot<int> slot;
    std::vector<std::string> calls;
    // The values are not used; the addresses serve as owner keys.
    int a = 0, b = 0;
    slot.Add(&a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    slot.Add(&b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    slot.Add(&a, [&](int v) { calls.push_back("a2-" + std::to_string(v)); });
    slot.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2-1"}));
    // One Remove drops both handlers added under this owner, though another owner's handler stands
    // between them.
    slot.Remove(&a);
    calls.clear();
    slot.Raise(2);
    EXPECT_EQ(calls, std::vector<std::string>{"b2"});
}

TEST(EventSlot, RaiseWalksASnapshot) {
    EventSlot<> slot;
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    slot.Add(&a, [&] {
        calls.push_back("a");
        slot.Remove(&b);                              // removed during the raise: still called this time
        slot.Add(&c, [&] { calls.push_back("c"); });  // added during the raise: next time
    });
    slot.Add(&b, [&] { calls.push_back("b"); });
    slot.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    // b was already removed during the first raise, so once a goes, c is the one handler left.
    slot.Remove(&a);
    slot.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"c"});
}

TEST(EventSlot, RaisingAnEmptySlotDoesNothing) {
    EventSlot<int, std::string> slot;
    EXPECT_NO_THROW(slot.Raise(1, "x"));
    EXPECT_EQ(slot.Count(), 0u);
}

// A handler may raise the same slot again (an event that causes itself once more) and take itself or
// others off meanwhile: every raise calls what was registered when it began, each handler kept
// alive until the outermost raise is over, and nothing removed is called by a later raise.
TEST(EventSlot, NestedRaisesWithRemovalsCallEachHandlerOfTheirOwnSnapshot) {
    EventSlot<int> slot;
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    slot.Add(&a, [&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            slot.Remove(&a);  // itself, while it runs
            slot.Raise(1);
        }
    });
    slot.Add(&b, [&](int depth) {
        calls.push_back("b" + std::to_string(depth));
        if (depth == 1) slot.Clear();
    });
    slot.Add(&c, [&](int depth) { calls.push_back("c" + std::to_string(depth)); });
    slot.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b1", "c1", "b0", "c0"}));
    EXPECT_EQ(slot.Count(), 0u);
    calls.clear();
    slot.Raise(2);
    EXPECT_TRUE(calls.empty());
    slot.Add(&a, [&](int) { calls.push_back("again"); });
    slot.Raise(3);
    EXPECT_EQ(calls, std::vector<std::string>{"again"});
}
