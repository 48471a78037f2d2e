/*
 * Checks that ContentLanguage replaces an unusable stored culture or language code with a default
 * and logs a warning once per bad value, not once per read. The fixture puts an in-memory store
 * behind PlayerPrefs and hooks a sink into the default logger, so that a test can write a value,
 * read it many times and count the warnings.
 */
#include "content/ContentLanguage.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "content/Constants.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

class ContentLanguageCodes : public testing::Test {
protected:
    // The sink keeps the last 16 messages, so Warnings() can count no further than that; the tests
    // here stay well below it.
    ContentLanguageCodes() : sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16)) {
        sink->set_level(spdlog::level::warn);
        spdlog::default_logger()->sinks().push_back(sink);
        PlayerPrefs::SetStore(store.get());
    }
    // The logger shares ownership of the sink, so without the erase it would go on collecting
    // messages after the test.
    ~ContentLanguageCodes() override {
        PlayerPrefs::SetStore(nullptr);
        std::erase(spdlog::default_logger()->sinks(), sink);
    }
    std::size_t Warnings() const { return sink->last_formatted().size(); }

    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
};

// A 1 MB culture name was read for every word of a content file, and logged in full each time.
TEST_F(ContentLanguageCodes, ABadCultureIsReplacedAndReportedOnceInAShortLine) {
    // 1 << 20 is 1,048,576 characters, while the warning about them must stay under 400.
    store->SetString(Constants::cultureInfo, std::string(1 << 20, 'x'));
    for (int word = 0; word < 1000; ++word) ASSERT_EQ(ContentLanguage::Culture(), "en-US");
    ASSERT_EQ(Warnings(), 1u);
    EXPECT_LT(sink->last_formatted()[0].size(), 400u);

    // Another bad value is news again; a good one is used as it is.
    store->SetString(Constants::cultureInfo, "tr TR");
    EXPECT_EQ(ContentLanguage::Culture(), "en-US");
    EXPECT_EQ(Warnings(), 2u);
    store->SetString(Constants::cultureInfo, "tr-TR");
    EXPECT_EQ(ContentLanguage::Culture(), "tr-TR");
    EXPECT_EQ(Warnings(), 2u);
}

TEST_F(ContentLanguageCodes, ABadLanguageCodeIsReplacedAndReportedOnce) {
    // Each value differs from the one before it, so each brings one new warning, however often it
    // is read.
    for (const std::string& bad : {std::string("../etc"), std::string(), std::string(36, 'E')}) {
        store->SetString(Constants::langCode, bad);
        const std::size_t before = Warnings();
        for (int read = 0; read < 50; ++read) EXPECT_EQ(ContentLanguage::Code(), "TR") << bad;
        EXPECT_EQ(Warnings(), before + 1) << bad;
    }
    store->SetString(Constants::langCode, "EN");
    EXPECT_EQ(ContentLanguage::Code(), "EN");
}

}  // namespace
