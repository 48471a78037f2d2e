/*
 * Checks the static preference access with and without a store behind it. The chosen store is
 * shared by the whole process, so each test ends with none set.
 */
#include "platform/store/PlayerPrefs.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;
using engine::PreferenceStore;

namespace {

TEST(PlayerPrefs, WithoutAStoreReadsDefaultsAndKeepsWritesInMemory) {
    PlayerPrefs::SetStore(nullptr);
    // Clears values that earlier tests may have left in memory, which would hide the defaults.
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(PlayerPrefs::GetInt("UserLevel"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("LangCode", "TR"), "TR");
    PlayerPrefs::SetInt("UserLevel", 4);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("UserLevel"), 4);
    PlayerPrefs::DeleteAll();
}

TEST(PlayerPrefs, ForwardsToTheStoreThatIsSet) {
    auto store = PreferenceStore::InMemory();
    store->SetFloat("DifficultyPoint", 8.5f);
    PlayerPrefs::SetStore(store.get());
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DifficultyPoint"), 8.5f);
    PlayerPrefs::SetString("GiftList", "a-b");
    EXPECT_EQ(store->GetString("GiftList"), "a-b");
    EXPECT_TRUE(PlayerPrefs::HasKey("GiftList"));
    // The test still owns the store, so it is detached before the local is destroyed.
    PlayerPrefs::SetStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("GiftList"));
}

}  // namespace
