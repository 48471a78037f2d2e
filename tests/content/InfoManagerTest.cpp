#include "content/InfoManager.h"

#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

std::string Cards(int titles, int texts) {
    std::string xml = "<cards>";
    for (int i = 0; i < std::max(titles, texts); ++i) {
        xml += "<card>";
        if (i < titles) xml += "<title>T" + std::to_string(i) + "</title>";
        if (i < texts) xml += "<item>D" + std::to_string(i) + "</item>";
        xml += "</card>";
    }
    return xml + "</cards>";
}

class InfoManagerTest : public ContentFixture {
protected:
    InfoManager& Start() {
        harness_.Runtime().RegisterScene("S", [](engine::Scene& s) { s.Create("Info").Add<InfoManager>(); });
        harness_.Load("S");
        EXPECT_NE(InfoManager::instance, nullptr);
        return *InfoManager::instance;
    }
};

TEST_F(InfoManagerTest, FirstActivationReadsTheCardsOfTheLanguage) {
    Write("Info/TR.xml", "<cards><card><title>Kuşlar</title><item>Baykuş</item></card></cards>");
    Write("Info/EN.xml", Cards(3, 3));
    PlayerPrefs::SetString("LangCode", "EN");
    InfoManager& info = Start();
    EXPECT_EQ(info.titleList, (std::vector<std::string>{"T0", "T1", "T2"}));
    EXPECT_EQ(info.infoList, (std::vector<std::string>{"D0", "D1", "D2"}));
    EXPECT_EQ(info.titleListCount, 3);
    EXPECT_EQ(info.infoListCount, 3);
}

// The card index against the two lists: past either list it comes back to the last card both
// have; inside both it stays.
struct ClampCase {
    const char* name;
    int titles, texts, current;
    int expected;
    const char* title;
    const char* text;
};

class InfoCardClamp : public InfoManagerTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(InfoCardClamp, ShowsTheLastCardBothListsHave) {
    const ClampCase& c = GetParam();
    Write("Info/TR.xml", Cards(c.titles, c.texts));
    InfoManager& info = Start();
    info.currentInfo = c.current;
    EXPECT_EQ(info.GetTitle(), c.title);
    EXPECT_EQ(info.GetInfoDesc(), c.text);
    EXPECT_EQ(info.currentInfo, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfoCardClamp,
    testing::Values(ClampCase{"FiveTitlesSixTextsIndexSeven", 5, 6, 7, 4, "T4", "D4"},
                    ClampCase{"InsideBothStays", 5, 5, 2, 2, "T2", "D2"},
                    ClampCase{"JustPastTheEnd", 5, 5, 5, 4, "T4", "D4"},
                    ClampCase{"MoreTitlesThanTexts", 6, 3, 4, 2, "T2", "D2"},
                    ClampCase{"FirstCard", 2, 2, 0, 0, "T0", "D0"},
                    // A damaged index below 0 is left as it is, and no card is shown for it.
                    ClampCase{"BelowZeroShowsNothing", 3, 3, -1, -1, "", ""},
                    // No cards at all: the index falls to -1 and the panel stays empty, no crash.
                    ClampCase{"NoCards", 0, 0, 3, -1, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file or one that is not XML: the lists stay empty and the panel shows nothing.
class InfoCardsUnreadable : public InfoManagerTest, public testing::WithParamInterface<const char*> {};

TEST_P(InfoCardsUnreadable, LeaveEmptyListsAndAnEmptyPanel) {
    if (*GetParam()) Write("Info/TR.xml", GetParam());
    Write("Info/EN.xml", Cards(2, 2));  // another language's cards are not taken instead
    InfoManager& info = Start();
    EXPECT_TRUE(info.titleList.empty());
    EXPECT_TRUE(info.infoList.empty());
    EXPECT_EQ(info.GetTitle(), "");
    EXPECT_EQ(info.GetInfoDesc(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, InfoCardsUnreadable, testing::Values("", "<cards><card><title>A</title>"));

TEST_F(InfoManagerTest, SecondCopyRemovesOnlyItsComponentAndReadsNothing) {
    Write("Info/TR.xml", Cards(2, 2));
    harness_.Runtime().RegisterScene("S", [](engine::Scene& s) {
        s.Create("First").Add<InfoManager>();
        s.Create("Second").Add<InfoManager>();
    });
    harness_.Load("S");
    harness_.Frames(1);
    EXPECT_EQ(harness_.Find("Second")->Get<InfoManager>(), nullptr);
    ASSERT_EQ(InfoManager::instance, harness_.Find("First")->Get<InfoManager>());
    EXPECT_EQ(InfoManager::instance->infoListCount, 2);
}

}  // namespace
