// Checks the shipped content with the game's own readers: every file parses, the level systems
// fit the content, every level's words fit the answer grid's three rows, no empty or repeated
// word, only letters of the language, and every word is known to hunspell's dictionary (or to
// the reviewed allow-list). Prints the counts; exits 1 on any problem.
//
//     content_check <assets dir> [<allow-list dir, default <assets>/../tools/content>]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <hunspell/hunspell.h>
#include <spdlog/spdlog.h>

#include "board/CreateWordObjects.h"
#include "board/CurrentWordsContainer.h"
#include "board/GridLayout.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "content/WordGameData.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"
#include "platform/data/Text.h"
#include "platform/store/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

int problems = 0;

template <class... A>
void Problem(fmt::format_string<A...> format, A&&... args) {
    ++problems;
    std::printf("PROBLEM: %s\n", fmt::format(format, std::forward<A>(args)...).c_str());
}

struct Language {
    std::string code;
    std::string culture;     // for the lower-case forms the dictionary knows
    std::u16string letters;  // the capital letters a word may use
    std::string dictionary;  // Debian's hunspell name
};

const std::vector<Language> kLanguages = {
    {"TR", "tr-TR", u"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ", "tr_TR"},
    {"EN", "en-US", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "en_US"},
};

constexpr std::size_t kMinWords = 4, kMaxWords = 10;

// Phrase names the game asks the localization tables for.
std::vector<std::string> FixedPhrases() {
    std::vector<std::string> names = {"HiddenCategory", "Level", "LEVEL"};
    for (int n = 1; n <= 5; ++n) names.push_back("LevelFinishMessage/" + std::to_string(n));
    for (const char* n : {"24_1", "24_2", "24_3", "48_1", "48_2", "128_1", "128_2", "DailyGift1", "DailyGift2",
                          "FirstChar"})
        names.push_back(std::string("Notifications/") + n);
    for (int n = 0; n < 8; ++n) names.push_back("Tutorial/Message" + std::to_string(n));
    for (const char* a : {"SolvingWord", "SolvingWordWithoutHint", "UsingTakeALetter", "UsingTakeAWord",
                          "RewardedVideo", "DailyCrossword", "WheelOfFortune"}) {
        names.push_back(std::string("Achievements/") + a + "/Desc");
        for (int s = 1; s <= 3; ++s) names.push_back(std::string("Achievements/") + a + "/Title" + std::to_string(s));
    }
    return names;
}

std::map<std::string, engine::Json> ReadTables(const fs::path& folder) {
    std::map<std::string, engine::Json> tables;
    for (const Language& lang : kLanguages) {
        const fs::path file = folder / (lang.code + ".json");
        const auto text = engine::Resources::LoadTextFile(file);
        engine::Json table = engine::Json::object();
        if (!text) {
            Problem("localization {} cannot be read", file.string());
        } else {
            table = engine::Json::parse(*text, nullptr, false);
            if (table.is_discarded() || !table.is_object()) {
                Problem("localization {} is not a JSON object", file.string());
                table = engine::Json::object();
            }
        }
        for (const std::string& name : FixedPhrases()) {
            const auto it = table.find(name);
            if (it == table.end() || !it->is_string() || it->get<std::string>().empty())
                Problem("localization {}: phrase {} missing", lang.code, name);
        }
        tables[lang.code] = std::move(table);
    }
    return tables;
}

std::set<std::string> ReadAllowList(const fs::path& file) {
    std::set<std::string> words;
    std::ifstream in(file);
    if (!in) {
        Problem("allow-list {} cannot be read", file.string());
        return words;
    }
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') words.insert(line);
    }
    return words;
}

struct Counts {
    std::size_t words = 0;
    std::set<std::string> distinct;
};

void CheckItems(const DataFromJson& content, const Language& lang, const std::string& label, bool jsonForm,
                Counts& counts) {
    if (content.wordList.empty()) Problem("{}: no items", label);
    for (std::size_t k = 0; k < content.wordList.size(); ++k) {
        const WordContainer& item = content.wordList[k];
        const std::string where = fmt::format("{} item {} ({})", label, k, item.categoryName);
        if (jsonForm && item.categoryIndex != static_cast<int>(k))
            Problem("{}: categoryIndex is {}", where, item.categoryIndex);
        if (item.categoryName.find_first_not_of(' ') == std::string::npos) Problem("{}: empty category name", where);
        if (item.categoryList.empty() || item.categoryList.size() > 4)
            Problem("{}: {} word sets", where, item.categoryList.size());

        std::vector<std::u16string> all;
        for (const auto& set : item.categoryList)
            for (const std::string& word : set.innerCategoryList) all.push_back(engine::Utf8ToUtf16(word));
        std::set<std::u16string> seen;
        for (const std::u16string& word : all) {
            const std::string utf8 = engine::Utf16ToUtf8(word);
            if (word.empty()) {
                Problem("{}: empty word", where);
                continue;
            }
            if (!seen.insert(word).second) Problem("{}: {} appears twice", where, utf8);
            if (word.find_first_not_of(lang.letters) != std::u16string::npos)
                Problem("{}: {} has letters outside the language", where, utf8);
            if (CreateWordObjects::WordWidth(word.size(), GridLayout::cellWidth, GridLayout::cellSpacing) >
                GridLayout::maxWidth)
                Problem("{}: {} is wider than a grid row", where, utf8);
            counts.distinct.insert(utf8);
        }
        // Typing a word that begins another word finds the short one and takes its bubbles, which
        // can leave the long one impossible to spell: no word of a level may begin another.
        for (const std::u16string& a : seen)
            for (const std::u16string& b : seen)
                if (a != b && b.starts_with(a))
                    Problem("{}: {} begins {}, which could then be impossible to spell", where,
                            engine::Utf16ToUtf8(a), engine::Utf16ToUtf8(b));
        counts.words += all.size();
        if (all.size() < kMinWords || all.size() > kMaxWords) Problem("{}: {} words", where, all.size());

        // The grid's own rule at the game scene's sizes: a word past the third row would be dropped.
        const auto words = CurrentWordsContainer::GatherWords(item.categoryList);
        const auto rows = CreateWordObjects::AssignRows(words, GridLayout::cellWidth, GridLayout::cellSpacing,
                                                        GridLayout::gridSpacing, GridLayout::maxWidth,
                                                        GridLayout::deleteIndexAfterThisRow);
        if (rows.keptWords != words.size())
            Problem("{}: {} of its words do not fit the grid's three rows", where, words.size() - rows.keptWords);
    }
}

struct SpellCounts {
    std::size_t known = 0, allowListed = 0;
};

// The dictionary holds lower-case and capitalised forms; content is all capitals.
SpellCounts CheckSpelling(const std::set<std::string>& words, const Language& lang, const fs::path& allowDir) {
    SpellCounts counts;
    const std::string base = "/usr/share/hunspell/" + lang.dictionary;
    if (!fs::exists(base + ".aff") || !fs::exists(base + ".dic")) {
        Problem("dictionary {} is missing (install hunspell-{})", base, lang.code == "TR" ? "tr" : "en-us");
        return counts;
    }
    Hunhandle* dict = Hunspell_create((base + ".aff").c_str(), (base + ".dic").c_str());
    const std::set<std::string> allow = ReadAllowList(allowDir / ("allowlist_" + engine::ToLower(lang.code, "en-US") + ".txt"));
    std::set<std::string> usedAllow;
    for (const std::string& word : words) {
        const std::string lower = engine::ToLower(word, lang.culture);
        const std::u16string lower16 = engine::Utf8ToUtf16(lower);
        const std::string capital = engine::Utf16ToUtf8(engine::Utf8ToUtf16(word).substr(0, 1) + lower16.substr(1));
        if (Hunspell_spell(dict, word.c_str()) || Hunspell_spell(dict, lower.c_str()) ||
            Hunspell_spell(dict, capital.c_str())) {
            ++counts.known;
            if (allow.count(word)) std::printf("note: %s allow-list entry %s is known to the dictionary; it can go\n",
                                               lang.code.c_str(), word.c_str());
        } else if (allow.count(word)) {
            ++counts.allowListed;
            usedAllow.insert(word);
        } else {
            Problem("{}: {} is not in the dictionary nor in the allow-list", lang.code, word);
        }
    }
    for (const std::string& word : allow)
        if (!words.count(word)) std::printf("note: %s allow-list entry %s is not used\n", lang.code.c_str(), word.c_str());
    Hunspell_destroy(dict);
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: content_check <assets dir> [<allow-list dir>]\n");
        return 2;
    }
    const fs::path assets = argv[1];
    const fs::path allowDir = argc > 2 ? fs::path(argv[2]) : assets / ".." / "tools" / "content";
    spdlog::set_level(spdlog::level::warn);  // the readers' own diagnostics show only when something is wrong
    engine::Resources::SetRoot(assets / "Resources");
    const auto tables = ReadTables(assets / "Localization");
    if (tables.at("TR").size() != tables.at("EN").size()) Problem("the localization tables differ in size");
    for (const auto& [name, value] : tables.at("TR").items())
        if (!tables.at("EN").contains(name)) Problem("localization EN lacks {}", name);

    std::size_t totalWords = 0, totalKnown = 0, totalAllowed = 0;
    for (const Language& lang : kLanguages) {
        // The readers take the language from the store, as the game does (a memory-only store here).
        engine::PlayerPrefs::SetString(Constants::langCode, lang.code);
        WordGameData content;
        const bool classicRead = content.LoadFromJson(lang.code);
        const bool dailyRead = content.LoadDailyGameFromJson(lang.code);
        if (!classicRead) Problem("{} classic content does not parse", lang.code);
        if (!dailyRead) Problem("{} daily content does not parse", lang.code);
        const bool jsonForm = lang.code == "TR";
        Counts counts;
        CheckItems(content.loadedGameData, lang, lang.code + " classic", jsonForm, counts);
        const std::size_t classicWords = counts.words;
        CheckItems(content.loadedDailyGameData, lang, lang.code + " daily", jsonForm, counts);

        LevelManager levels;
        if (!levels.LoadLevelSystem()) Problem("{} level system does not parse", lang.code);
        levels.GetTotalLevelCount();
        const int levelCount = levels.packageInfo.levelCount;
        if (levelCount == 0) Problem("{} level system has no levels", lang.code);
        if (static_cast<std::size_t>(levelCount) > content.loadedGameData.wordList.size())
            Problem("{} level system has {} levels but the content only {} items", lang.code, levelCount,
                    content.loadedGameData.wordList.size());
        std::size_t inners = 0;
        for (const Title& title : levels.levelSystemInfo.levelInfo) {
            if (title.innerLevel.empty()) Problem("{}: title {} has no inner categories", lang.code, title.titleName);
            for (const InnerTitle& inner : title.innerLevel) {
                ++inners;
                if (inner.innerLevelCount <= 0)
                    Problem("{}: inner category {} has no levels", lang.code, inner.innerTitleName);
            }
            for (const auto& [tableLang, table] : tables)
                if (!table.contains(title.titleName))
                    Problem("{}: title phrase {} missing from localization {}", lang.code, title.titleName, tableLang);
        }

        const SpellCounts spelling = CheckSpelling(counts.distinct, lang, allowDir);
        std::printf("%s: %zu classic levels (%zu words), %zu daily puzzles (%zu words)\n", lang.code.c_str(),
                    content.loadedGameData.wordList.size(), classicWords, content.loadedDailyGameData.wordList.size(),
                    counts.words - classicWords);
        std::printf("%s: level system %d levels in %zu titles / %zu inner categories\n", lang.code.c_str(),
                    levelCount, levels.levelSystemInfo.levelInfo.size(), inners);
        std::printf("%s: %zu distinct words, %zu checked by the dictionary, %zu allow-listed\n", lang.code.c_str(),
                    counts.distinct.size(), spelling.known, spelling.allowListed);
        totalWords += counts.words;
        totalKnown += spelling.known;
        totalAllowed += spelling.allowListed;
    }
    std::printf("all: %zu words, %zu checked by the dictionary, %zu allow-listed\n", totalWords, totalKnown,
                totalAllowed);
    if (problems) {
        std::printf("%d problem(s)\n", problems);
        return 1;
    }
    std::printf("content OK\n");
    return 0;
}
