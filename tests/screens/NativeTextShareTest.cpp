/*
 * Checks the lock that keeps one text share from starting while another is under way. The fixture
 * puts the component alone into a scene and installs a RecordingShare, whose list the tests count;
 * the lock is released on a later frame, once the game has the focus.
 */
#include "screens/NativeTextShare.h"

#include <gtest/gtest.h>

#include "platform/services/RecordingShare.h"
#include "platform/services/Services.h"
#include "support/EngineHarness.h"

namespace {

class NativeTextShareTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Services::Install(&share_);
        harness_.Runtime().RegisterScene("S",
                                         [](engine::Scene& s) { s.Create("Share").Add<NativeTextShare>(); });
        harness_.Load("S");
        component_ = harness_.Get<NativeTextShare>();
        ASSERT_NE(component_, nullptr);
    }
    // Services must not keep a pointer to share_ once the fixture is gone; the cast says which
    // service is cleared.
    void TearDown() override { engine::Services::Install(static_cast<engine::ShareService*>(nullptr)); }

    engine::RecordingShare share_;
    test::EngineHarness harness_;
    NativeTextShare* component_ = nullptr;
};

TEST_F(NativeTextShareTest, TwoQuickTapsOpenOneSheet) {
    EXPECT_TRUE(component_->ShareText("Kuşlar Baykuş"));
    // No frame has run since the first call, so the lock is still set.
    EXPECT_FALSE(component_->ShareText("Kuşlar Baykuş"));
    ASSERT_EQ(share_.shared.size(), 1u);
    EXPECT_EQ(share_.shared[0].subject, "Tessaroon");
    EXPECT_EQ(share_.shared[0].text, "Kuşlar Baykuş");
    // With the focus never lost (a desktop's clipboard), the next frame takes a share again.
    harness_.Frames(1);
    EXPECT_FALSE(component_->isProcessing);
    EXPECT_TRUE(component_->ShareText("again"));
    EXPECT_EQ(share_.shared.size(), 2u);
}

TEST_F(NativeTextShareTest, TheLockHoldsUntilTheGameHasTheFocusBack) {
    harness_.Runtime().SendApplicationFocus(false);  // the sheet is in front
    ASSERT_TRUE(component_->ShareText("first"));
    // Time alone must not release the lock.
    harness_.Advance(5.0);
    EXPECT_TRUE(component_->isProcessing);
    EXPECT_FALSE(component_->ShareText("while the sheet is open"));
    harness_.Runtime().SendApplicationFocus(true);
    harness_.Frames(1);
    EXPECT_FALSE(component_->isProcessing);
    EXPECT_TRUE(component_->ShareText("second"));
    ASSERT_EQ(share_.shared.size(), 2u);
    EXPECT_EQ(share_.shared[1].text, "second");
}

}  // namespace
