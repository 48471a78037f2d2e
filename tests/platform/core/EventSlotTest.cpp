/*
 * Checks the order in which an EventSlot calls its handlers, removal by owner, and changes made to
 * the slot while it is being raised.
 */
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
