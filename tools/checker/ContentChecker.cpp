/*
 * Checks the word content of a word game, language by language, and gathers what is wrong as text
 * lines instead of stopping at the first fault. CheckAssets drives the run: it reads the
 * localization tables of the given languages first, then loads one language's classic levels,
 * daily puzzles, level system, info cards and allow-list at a time. CheckItems turns raw items
 * into CheckedLevel lists, and the repetition, curve and spelling checks work on those lists.
 * Findings go to problems_, whose size is the result, while Note carries figures and hints that do
 * not count as problems.
 */
#include "checker/ContentChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <hunspell/hunspell.h>
#include <spdlog/spdlog.h>

#include "board/CreateWordObjects.h"
#include "board/CurrentWordsContainer.h"
#include "board/GridLayout.h"
#include "content/Constants.h"
#include "content/LevelManager.h"
#include "content/WordGameData.h"
#include "content/XmlParser.h"
#include "platform/data/Resources.h"
#include "platform/data/Text.h"
#include "platform/store/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

// Both ends are allowed, and the count is of distinct, non-empty words: ten entries with one
// repeated count as nine.
constexpr std::size_t kMinWords = 3, kMaxWords = 10;

std::string U8(const std::u16string& word) {
    return engine::Utf16ToUtf8(word);
}

// Phrase names the game asks the localization tables for.
std::vector<std::string> FixedPhrases() {
    // The list comes to 54 names: these 3, 5 finish messages, 10 notifications, 8 tutorial
    // messages and 28 for the achievements. A phrase added to the game must be added here too, or
    // its absence from a table goes unreported.
    std::vector<std::string> names = {"HiddenCategory", "Level", "LEVEL"};
    for (int n = 1; n <= 5; ++n) names.push_back("LevelFinishMessage/" + std::to_string(n));
    for (const char* n :
         {"24_1", "24_2", "24_3", "48_1", "48_2", "128_1", "128_2", "DailyGift1", "DailyGift2", "FirstChar"})
        names.push_back(std::string("Notifications/") + n);
    for (int n = 0; n < 8; ++n) names.push_back("Tutorial/Message" + std::to_string(n));
    for (const char* a : {"SolvingWord", "SolvingWordWithoutHint", "UsingTakeALetter", "UsingTakeAWord",
                          "RewardedVideo", "DailyCrossword", "WheelOfFortune"}) {
        // Each achievement needs one description and three titles, so seven achievements give 28
        // names.
        names.push_back(std::string("Achievements/") + a + "/Desc");
        for (int s = 1; s <= 3; ++s)
            names.push_back(std::string("Achievements/") + a + "/Title" + std::to_string(s));
    }
    return names;
}

// The readers drop nothing the checker must see, so empty words are also looked for in the raw
// files: an empty string in a JSON word list, an empty piece between the commas of an XML set.
std::size_t EmptyWordsInJson(const std::string& text) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the test
    // below turns into a count of zero.
    const engine::Json data = engine::Json::parse(text, nullptr, false);
    std::size_t empty = 0;
    if (data.is_discarded() || !data.contains("wordList") || !data["wordList"].is_array()) return 0;
    for (const auto& item : data["wordList"]) {
        // The shape is tested before the lookup because operator[] on a const JSON object must not
        // be given a key that is absent. Entries of another shape are passed over, so one odd item
        // does not end the count.
        if (!item.is_object() || !item.contains("categoryList") || !item["categoryList"].is_array()) continue;
        for (const auto& set : item["categoryList"]) {
            if (!set.is_object() || !set.contains("innerCategoryList") ||
                !set["innerCategoryList"].is_array())
                continue;
            for (const auto& word : set["innerCategoryList"])
                if (word.is_string() && word.get<std::string>().empty()) ++empty;
        }
    }
    return empty;
}

// Works on the plain text and matches the tags <set1> to <set4> literally, so a tag written with
// attributes or inner spaces is not looked at.
std::size_t EmptyWordsInXml(const std::string& text) {
    std::size_t empty = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::string open = "<set" + std::to_string(i) + ">", close = "</set" + std::to_string(i) + ">";
        for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            const std::size_t start = at + open.size(), end = text.find(close, start);
            // Without a closing tag there is no body to cut out, so the search for this set number
            // ends and the next number is tried.
            if (end == std::string::npos) break;
            std::string body = text.substr(start, end - start);
            // Spaces go first so that a piece holding only spaces counts as empty: "A, ,B" becomes
            // "A,,B" and yields one empty word.
            body.erase(std::remove(body.begin(), body.end(), ' '), body.end());
            if (body.empty()) continue;            // an empty set is no word at all
            // getline gives no last piece when the text ends right after a comma. With the extra
            // comma "A,B" still yields two pieces, while "A,B," becomes "A,B,," and yields a
            // third, empty one.
            std::stringstream pieces(body + ",");  // a trailing comma still ends one piece
            for (std::string piece; std::getline(pieces, piece, ',');)
                if (piece.empty()) ++empty;
        }
    }
    return empty;
}

// Used for messages only. The checks compare the unrounded values, so a report may show two
// figures that look equal, such as 4.00 then 4.00.
std::string Fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The range first to last covers the whole band, including levels left out of the figures, while
// levels counts just those measured. words is an average per level and letters an average per
// word.
struct Band {
    int first = 0, last = 0;  // level numbers as the player sees them
    std::size_t levels = 0;
    double words = 0, letters = 0;
};

// Average words per level and letters per word over the levels of each band, leaving out `skip`.
std::vector<Band> Bands(const std::vector<CheckedLevel>& levels, int band,
                        const std::set<std::size_t>& skip) {
    std::vector<Band> out;
    // The band size must be above zero, or start would not advance. The last band takes what
    // remains: 23 levels in bands of 10 give 1-10, 11-20 and 21-23.
    for (std::size_t start = 0; start < levels.size(); start += band) {
        Band b;
        b.first = static_cast<int>(start) + 1;
        b.last = static_cast<int>(std::min(levels.size(), start + band));
        std::size_t words = 0, letters = 0;
        for (std::size_t i = start; i < std::min(levels.size(), start + band); ++i) {
            // The skip set holds positions counted from zero, unlike first and last, which count
            // from one.
            if (skip.count(i)) continue;
            ++b.levels;
            words += levels[i].words.size();
            for (const auto& w : levels[i].words) letters += w.size();
        }
        // A band whose levels were all skipped gets zero instead of a division by zero.
        b.words = b.levels ? static_cast<double>(words) / b.levels : 0;
        // Letters are divided by the band's total words, so levels with more words weigh more.
        // Four words of 5 letters and six of 6 letters give 56 / 10 = 5.6, not 5.5.
        b.letters = words ? static_cast<double>(letters) / words : 0;
        out.push_back(b);
    }
    return out;
}

}  // namespace

const std::vector<CheckedLanguage>& ContentChecker::ShippedLanguages() {
    // The last two numbers are the least classic levels and daily puzzles a language may have. The
    // alphabet lists capitals only, so a lower-case letter in the content is reported. The code
    // also picks the file format in CheckAssets, where TR reads JSON and other codes read XML.
    static const std::vector<CheckedLanguage> languages = {
        {"TR", "tr-TR", u"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ", "tr_TR", 1000, 365},
        {"EN", "en-US", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "en_US", 500, 365},
    };
    return languages;
}

// CheckAssets returns the size of this list and does not clear it first, so a second run on the
// same object also counts the problems of the first.
void ContentChecker::Problem(std::string line) {
    problems_.push_back(std::move(line));
}

// Returns one level per item, even for an item with problems, so that a position in the result
// equals the item's position in the content. CheckRepetition and CheckCurve depend on that for the
// numbers they report.
std::vector<CheckedLevel> ContentChecker::CheckItems(const DataFromJson& content, const CheckedLanguage& lang,
                                                     const std::string& label, bool jsonForm) {
    std::vector<CheckedLevel> levels;
    if (content.wordList.empty()) Problem(label + ": no items");
    for (std::size_t k = 0; k < content.wordList.size(); ++k) {
        const WordContainer& item = content.wordList[k];
        const std::string where = fmt::format("{} item {} ({})", label, k, item.categoryName);
        // In the JSON form an item carries its own index, which must equal its position counted
        // from zero.
        if (jsonForm && item.categoryIndex != static_cast<int>(k))
            Problem(fmt::format("{}: categoryIndex is {}", where, item.categoryIndex));
        // A name made of nothing but spaces and asterisks, such as "* *", counts as empty, as does
        // a name with no characters.
        if (item.categoryName.find_first_not_of(" *") == std::string::npos)
            Problem(where + ": empty category name");
        // The XML reader keeps the name's markup as written, so an entity would show on the board.
        if (item.categoryName.find_first_of("&<>") != std::string::npos)
            Problem(where + ": the category name holds markup; write it as plain text");
        if (item.categoryList.empty() || item.categoryList.size() > 4)
            Problem(fmt::format("{}: {} word sets", where, item.categoryList.size()));

        // The words of all sets are pooled, so a word repeated in two different sets of the same
        // item is found as well.
        std::vector<std::u16string> all;
        for (const auto& set : item.categoryList)
            for (const std::string& word : set.innerCategoryList) all.push_back(engine::Utf8ToUtf16(word));
        std::set<std::u16string> seen;
        for (const std::u16string& word : all) {
            if (word.empty()) {
                Problem(where + ": empty word");
                continue;
            }
            // A repeated word is reported but held once in seen, so the later checks meet it a
            // single time.
            if (!seen.insert(word).second) Problem(fmt::format("{}: {} appears twice", where, U8(word)));
            if (word.find_first_not_of(lang.letters) != std::u16string::npos)
                Problem(fmt::format("{}: {} has letters outside the language", where, U8(word)));
        }
        // Typing a word that begins another word finds the short one and takes its bubbles, which
        // can leave the long one impossible to spell: no word of a level may begin another.
        for (const std::u16string& a : seen)
            for (const std::u16string& b : seen)
                if (a != b && b.starts_with(a))
                    Problem(fmt::format("{}: {} begins {}, which could then be impossible to spell", where,
                                        U8(a), U8(b)));
        // Empty and repeated words were already left out of seen, so an item padded with them can
        // fall below the minimum.
        if (seen.size() < kMinWords || seen.size() > kMaxWords)
            Problem(
                fmt::format("{}: {} words (a level has {} to {})", where, seen.size(), kMinWords, kMaxWords));

        // The grid's own rule at the game scene's sizes: a word past the third row would be dropped.
        auto words = CurrentWordsContainer::GatherWords(item.categoryList);
        // Empty words were reported above. Taking them out here keeps the comparison with
        // keptWords to real words.
        words.erase(std::remove(words.begin(), words.end(), std::u16string()), words.end());
        // keptWords is how many words found a place in the rows: with 9 words and 7 kept, the
        // message says that 2 do not fit.
        const auto rows = CreateWordObjects::AssignRows(words, GridLayout::cellWidth, GridLayout::cellSpacing,
                                                        GridLayout::gridSpacing, GridLayout::maxWidth,
                                                        GridLayout::deleteIndexAfterThisRow);
        if (rows.keptWords != words.size())
            Problem(fmt::format("{}: {} of its words do not fit the grid's three rows", where,
                                words.size() - rows.keptWords));
        // Width is also tested word by word, so the report names the word that is too wide and not
        // just a count for the item.
        for (const auto& word : words)
            if (CreateWordObjects::WordWidth(word.size(), GridLayout::cellWidth, GridLayout::cellSpacing) >
                GridLayout::maxWidth)
                Problem(fmt::format("{}: {} is wider than a grid row", where, U8(word)));
        // The stored words are distinct and sorted, no longer in content order. The repetition
        // check needs them distinct, since it counts one entry per level.
        levels.push_back({item.categoryName, std::vector<std::u16string>(seen.begin(), seen.end())});
    }
    return levels;
}

void ContentChecker::CheckRepetition(const std::vector<CheckedLevel>& classic,
                                     const std::vector<CheckedLevel>& daily, const std::string& lang) {
    // Levels sharing words, found through the levels of each word.
    auto overlaps = [&](const std::vector<CheckedLevel>& levels, const char* what) {
        // An index from each word to the levels that hold it. Only levels that have a word in
        // common are then compared, instead of every pair.
        std::map<std::u16string, std::vector<std::size_t>> levelsOf;
        for (std::size_t i = 0; i < levels.size(); ++i)
            for (const auto& w : levels[i].words) levelsOf[w].push_back(i);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Counts shared words per later level. Taking only j above i judges a pair once and
            // keeps a level from being compared with itself.
            std::map<std::size_t, std::size_t> shared;
            for (const auto& w : levels[i].words)
                for (std::size_t j : levelsOf[w])
                    if (j > i) ++shared[j];
            // The limit is half of the smaller level. For levels of 5 and 8 words, 2 shared words
            // pass (4 is not above 5) and 3 are reported (6 is above 5). The positions in the
            // message count from zero.
            for (const auto& [j, n] : shared)
                if (2 * n > std::min(levels[i].words.size(), levels[j].words.size()))
                    Problem(fmt::format("{}: {}s {} and {} share {} of their words (at most half)", lang,
                                        what, i, j, n));
        }
        return levelsOf;
    };
    const auto levelsOf = overlaps(classic, "classic level");
    // Each level lists a word once, so the length of the entry is the number of classic levels
    // that use the word.
    for (const auto& [word, in] : levelsOf)
        if (in.size() > static_cast<std::size_t>(options_.maxClassicUses))
            Problem(fmt::format("{}: {} is in {} classic levels (at most {})", lang, U8(word), in.size(),
                                options_.maxClassicUses));
    overlaps(daily, "daily puzzle");

    // Sets compare equal whatever order the words had in the content. If two classic levels hold
    // the same words, emplace keeps the first, and that is the one named below.
    std::map<std::set<std::u16string>, std::size_t> classicSets;
    for (std::size_t i = 0; i < classic.size(); ++i)
        classicSets.emplace(std::set<std::u16string>(classic[i].words.begin(), classic[i].words.end()), i);
    for (std::size_t k = 0; k < daily.size(); ++k) {
        // Only a complete match counts here: a daily puzzle that differs from a classic level by
        // one word passes.
        const auto it =
            classicSets.find(std::set<std::u16string>(daily[k].words.begin(), daily[k].words.end()));
        if (it != classicSets.end())
            Problem(
                fmt::format("{}: daily puzzle {} has the words of classic level {}", lang, k, it->second));
    }
}

void ContentChecker::CheckCurve(const std::vector<CheckedLevel>& classic,
                                const std::vector<CheckedLevel>& daily, const LevelSystemInfo& system,
                                const std::string& lang) {
    std::set<std::size_t> easy;
    std::size_t start = 0;
    for (std::size_t t = 0; t < system.levelInfo.size(); ++t) {
        // start is the sum of the levels in earlier titles, so it must be read before this title's
        // own are added. With titles of 20 and 30 levels, position 20, the player's level 21, is
        // left out. The first title's opening level stays in.
        if (t) easy.insert(start);
        for (const InnerTitle& inner : system.levelInfo[t].innerLevel)
            start += std::max(0, inner.innerLevelCount);
    }
    // The last band is kept only if at least half a band of levels was measured: with bands of 10,
    // a last band of 4 measured levels is dropped and one of 5 stays. A lone band is kept whatever
    // its size.
    auto bands = Bands(classic, options_.band, easy);
    // A short last band would measure too few levels to rise or fall honestly.
    if (bands.size() > 1 && bands.back().levels * 2 < static_cast<std::size_t>(options_.band))
        bands.pop_back();
    std::string table = fmt::format(
        "{} difficulty per band of {} levels (first level of a title left out):\n"
        "  levels      words  letters\n",
        lang, options_.band);
    for (const Band& b : bands)
        table += fmt::format("  {:4}-{:<4}  {}   {}\n", b.first, b.last, Fixed(b.words), Fixed(b.letters));
    Note(table);
    // Both averages must rise strictly from band to band, so an equal value is reported too. Words
    // and letters are judged apart: a gain in one does not make up for a drop in the other.
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const Band &a = bands[i - 1], &b = bands[i];
        if (!(b.words > a.words))
            Problem(fmt::format("{}: words per level do not rise from levels {}-{} to {}-{} ({} then {})",
                                lang, a.first, a.last, b.first, b.last, Fixed(a.words), Fixed(b.words)));
        if (!(b.letters > a.letters))
            Problem(fmt::format("{}: letters per word do not rise from levels {}-{} to {}-{} ({} then {})",
                                lang, a.first, a.last, b.first, b.last, Fixed(a.letters), Fixed(b.letters)));
    }

    // Daily puzzles: every band close to their own average, and that average inside the classic curve.
    if (daily.empty() || bands.empty()) return;
    // A band as long as the whole list yields a single band, the average over all daily puzzles.
    // The return above ensures there is one for front() to refer to.
    const auto all = Bands(daily, static_cast<int>(daily.size()), {});
    const Band& mean = all.front();
    // Unlike the classic bands, a short last band of daily puzzles stays in and is measured too.
    // The same allowed distance serves words per level and letters per word.
    for (const Band& b : Bands(daily, options_.band, {})) {
        if (std::abs(b.words - mean.words) > options_.dailySpread ||
            std::abs(b.letters - mean.letters) > options_.dailySpread)
            Problem(
                fmt::format("{}: daily puzzles {}-{} stray from the steady daily difficulty ({} words of {} "
                            "letters against {} of {})",
                            lang, b.first, b.last, Fixed(b.words), Fixed(b.letters), Fixed(mean.words),
                            Fixed(mean.letters)));
    }
    // With one band the first and the last are the same, and no average could lie strictly between
    // them.
    if (bands.size() > 1) {
        const Band &first = bands.front(), &last = bands.back();
        if (mean.words <= first.words || mean.words >= last.words || mean.letters <= first.letters ||
            mean.letters >= last.letters)
            Problem(fmt::format(
                "{}: the daily puzzles ({} words of {} letters) are not between the first and the "
                "last classic band ({} of {}, {} of {})",
                lang, Fixed(mean.words), Fixed(mean.letters), Fixed(first.words), Fixed(first.letters),
                Fixed(last.words), Fixed(last.letters)));
    }
}

// The sum of the inner categories must equal the number of classic items, because the level system
// divides that one list among its titles.
void ContentChecker::CheckLevelSystem(const LevelSystemInfo& system, std::size_t classicCount,
                                      const std::map<std::string, engine::Json>& tables,
                                      const std::string& lang) {
    long total = 0;
    if (system.levelInfo.empty()) Problem(lang + ": the level system has no titles");
    // A name must be present and not empty in the table of each language checked, not just the one
    // whose level system this is. CheckAssets therefore fills all tables before it calls this.
    auto named = [&](const std::string& what, const std::string& name) {
        for (const auto& [tableLang, table] : tables) {
            const auto it = table.find(name);
            if (it == table.end() || !it->is_string() || it->get<std::string>().empty())
                Problem(fmt::format("{}: {} {} has no name in the {} table", lang, what, name, tableLang));
        }
    };
    for (const Title& title : system.levelInfo) {
        named("title", title.titleName);
        if (title.innerLevel.empty())
            Problem(fmt::format("{}: title {} has no inner categories", lang, title.titleName));
        for (const InnerTitle& inner : title.innerLevel) {
            named("inner category", inner.innerTitleName);
            if (inner.innerLevelCount <= 0)
                Problem(fmt::format("{}: inner category {} has no levels", lang, inner.innerTitleName));
            // A negative count adds nothing, so it cannot cancel out levels elsewhere: 10 and -3
            // total 10. CheckCurve sums the same way.
            total += std::max(0, inner.innerLevelCount);
        }
    }
    if (total != static_cast<long>(classicCount))
        Problem(fmt::format("{}: the level system counts {} levels but the content holds {}", lang, total,
                            classicCount));
}

void ContentChecker::CheckInfoCards(const LevelSystemInfo& system, const std::vector<std::string>& titles,
                                    const std::vector<std::string>& texts, const std::string& lang) {
    // Cards are counted over all titles together: titles with 3 and 4 inner categories need 7 card
    // titles and 7 texts.
    std::size_t inners = 0;
    for (const Title& title : system.levelInfo) inners += title.innerLevel.size();
    // The generator may cut the level system short when its pools run dry: the cards follow it.
    if (titles.size() != inners || texts.size() != inners)
        Problem(
            fmt::format("{}: the info cards hold {} titles and {} texts but the level system has {} inner "
                        "categories; write one card per inner category",
                        lang, titles.size(), texts.size(), inners));
    auto blank = [](const std::string& text) {
        return text.find_first_not_of(" \t\r\n") == std::string::npos;
    };
    // Runs to the end of the longer list, so surplus entries are checked for blanks too. Each list
    // is tested against its own size before it is read.
    for (std::size_t k = 0; k < std::max(titles.size(), texts.size()); ++k) {
        if (k < titles.size() && blank(titles[k]))
            Problem(fmt::format("{}: info card {} has an empty title", lang, k));
        if (k < texts.size() && blank(texts[k]))
            Problem(fmt::format("{}: info card {} has an empty text", lang, k));
    }
}

// Each entry is a word, a space or tab, then the reason. Blank lines and lines that begin with #
// are skipped.
std::map<std::string, AllowEntry> ContentChecker::ReadAllowList(const fs::path& file) {
    std::map<std::string, AllowEntry> entries;
    std::ifstream in(file);
    // The run goes on with an empty list, so words that needed an entry are reported by
    // CheckSpelling as well.
    if (!in) {
        Problem("allow-list " + file.string() + " cannot be read");
        return entries;
    }
    for (std::string line; std::getline(in, line);) {
        // Trailing blanks and the carriage return of Windows line endings are cut off, otherwise a
        // word standing alone would keep them and match nothing.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t gap = line.find_first_of(" \t");
        const std::string word = line.substr(0, gap);
        // When there is a gap, something must follow it, because trailing blanks are already gone.
        // The inner search therefore finds a position and substr stays in range.
        std::string reason = gap == std::string::npos ? "" : line.substr(line.find_first_not_of(" \t", gap));
        // Strips a leading marker, so "# - a river" becomes "a river". If only markers remain, the
        // search finds nothing and min cuts the text to empty, which is then reported as no
        // reason.
        if (!reason.empty() && (reason[0] == '#' || reason[0] == '-'))
            reason = reason.substr(std::min(reason.size(), reason.find_first_not_of("#- \t")));
        if (reason.empty())
            Problem(fmt::format("allow-list {}: {} has no reason; say in one line why the word may stay",
                                file.filename().string(), word));
        // An entry without a reason is still stored, so its word is not reported a second time as
        // misspelt. If a word is listed twice, the later reason replaces the earlier.
        entries[word] = {reason};
    }
    return entries;
}

// The dictionary holds lower-case and capitalised forms; content is all capitals.
ContentChecker::SpellCounts ContentChecker::CheckSpelling(const std::set<std::string>& words,
                                                          const CheckedLanguage& lang,
                                                          const std::map<std::string, AllowEntry>& allow) {
    SpellCounts counts;
    const fs::path base = options_.dictionaryDir / lang.dictionary;
    const std::string aff = base.string() + ".aff", dic = base.string() + ".dic";
    // Both files are needed. Without them the counts stay zero and the allow-list checks at the
    // end are skipped too.
    if (!fs::exists(aff) || !fs::exists(dic)) {
        Problem(fmt::format("dictionary {} is missing (install hunspell-{})", base.string(),
                            lang.code == "TR" ? "tr" : "en-us"));
        return counts;
    }
    Hunhandle* dict = Hunspell_create(aff.c_str(), dic.c_str());
    for (const std::string& word : words) {
        const std::u16string lower16 = engine::ToLower(engine::Utf8ToUtf16(word), lang.culture);
        const std::string lower = U8(lower16);
        // Keeps the first capital and lowers the rest, as in ANKARA to Ankara, so that proper
        // names are found. The word must not be empty, or substr(1) would throw; CheckItems leaves
        // empty words out.
        const std::string capital = U8(engine::Utf8ToUtf16(word).substr(0, 1) + lower16.substr(1));
        if (Hunspell_spell(dict, word.c_str()) || Hunspell_spell(dict, lower.c_str()) ||
            Hunspell_spell(dict, capital.c_str())) {
            // A word the dictionary knows counts as known even if it is on the allow-list, so the
            // two counts do not overlap.
            ++counts.known;
            if (allow.count(word))
                Note(fmt::format("{} allow-list entry {} is known to the dictionary; it can go", lang.code,
                                 word));
        } else if (allow.count(word)) {
            ++counts.allowListed;
        } else {
            Problem(fmt::format("{}: {} is not in the dictionary nor in the allow-list", lang.code, word));
        }
    }
    // The handle comes from the C interface and is not freed by itself, so a return added inside
    // the loop would leak it.
    Hunspell_destroy(dict);
    for (const auto& [word, entry] : allow)
        if (!words.count(word)) Note(fmt::format("{} allow-list entry {} is not used", lang.code, word));
    // Reaching the share is already too much: with a share of 0.25 and 200 words, 50 entries are
    // reported and 49 pass. Unused entries count as well. With no words at all, 0 >= 0 would raise
    // a false report, hence the first test.
    if (!words.empty() && static_cast<double>(allow.size()) >= options_.maxAllowShare * words.size())
        Problem(fmt::format("{}: the allow-list holds {} entries for {} distinct words; keep it under {}%",
                            lang.code, allow.size(), words.size(), options_.maxAllowShare * 100));
    return counts;
}

std::size_t ContentChecker::CheckAssets(const fs::path& assets, const fs::path& allowDir,
                                        const std::vector<CheckedLanguage>& languages) {
    engine::Resources::SetRoot(assets / "Resources");
    std::map<std::string, engine::Json> tables;
    for (const CheckedLanguage& lang : languages) {
        const fs::path file = assets / "Localization" / (lang.code + ".json");
        const auto text = engine::Resources::LoadTextFile(file);
        // An empty object stands in for a table that cannot be read, so the later lookups still
        // work and report each fixed phrase as absent.
        engine::Json table = engine::Json::object();
        if (!text) {
            Problem("localization " + file.string() + " cannot be read");
        } else {
            table = engine::Json::parse(*text, nullptr, false);
            if (table.is_discarded() || !table.is_object()) {
                Problem("localization " + file.string() + " is not a JSON object");
                table = engine::Json::object();
            }
        }
        for (const std::string& name : FixedPhrases()) {
            const auto it = table.find(name);
            if (it == table.end() || !it->is_string() || it->get<std::string>().empty())
                Problem(fmt::format("localization {}: phrase {} missing", lang.code, name));
        }
        tables[lang.code] = std::move(table);
    }
    // Tables are compared in both directions, so a name found in just one of them is reported for
    // the other. Only the names are compared here, not the texts.
    for (const auto& [code, table] : tables)
        for (const auto& [otherCode, other] : tables)
            for (const auto& [name, value] : table.items())
                if (!other.contains(name)) Problem(fmt::format("localization {} lacks {}", otherCode, name));

    // LoadLevelSystem is given no language, so the stored one must be set before the loaders of
    // each round run.
    for (const CheckedLanguage& lang : languages) {
        // The readers take the language from the store, as the game does.
        engine::PlayerPrefs::SetString(Constants::langCode, lang.code);
        const bool jsonForm = lang.code == "TR";
        const fs::path classicFile =
            assets / "Resources" / (jsonForm ? "Words.json" : "LocalizedLevels/" + lang.code + "_Levels.xml");
        const fs::path dailyFile =
            assets / "Resources" /
            (jsonForm ? "DailyWords.json" : "DailyPuzzles/DailyPuzzles_" + lang.code + ".xml");
        // A file that cannot be read is passed over here, as this pass only counts empty words in
        // the raw text.
        for (const fs::path& file : {classicFile, dailyFile})
            if (const auto text = engine::Resources::LoadTextFile(file)) {
                const std::size_t empty = jsonForm ? EmptyWordsInJson(*text) : EmptyWordsInXml(*text);
                if (empty) Problem(fmt::format("{}: {} empty word(s)", file.filename().string(), empty));
            }
        WordGameData content;
        // A failed load is reported and the round continues. If it left no items behind,
        // CheckItems adds its own report of that.
        if (!content.LoadFromJson(lang.code)) Problem(lang.code + " classic content does not parse");
        if (!content.LoadDailyGameFromJson(lang.code)) Problem(lang.code + " daily content does not parse");
        const auto classic = CheckItems(content.loadedGameData, lang, lang.code + " classic", jsonForm);
        const auto daily = CheckItems(content.loadedDailyGameData, lang, lang.code + " daily", jsonForm);
        // This is a lower limit only: for EN 499 levels are reported, while 500 or more pass.
        if (classic.size() < lang.minClassic)
            Problem(fmt::format("{}: {} classic levels, fewer than the {} the game ships", lang.code,
                                classic.size(), lang.minClassic));
        if (daily.size() < lang.minDaily)
            Problem(fmt::format("{}: {} daily puzzles, fewer than the {} the game ships", lang.code,
                                daily.size(), lang.minDaily));
        CheckRepetition(classic, daily, lang.code);

        LevelManager levels;
        if (!levels.LoadLevelSystem()) Problem(lang.code + " level system does not parse");
        CheckLevelSystem(levels.levelSystemInfo, classic.size(), tables, lang.code);
        CheckCurve(classic, daily, levels.levelSystemInfo, lang.code);
        const auto titles = XmlParser::GetPopupTitle(lang.code);
        const auto texts = XmlParser::GetPopupDatas(lang.code);
        if (!titles || !texts)
            Problem(fmt::format("{}: the info cards {} cannot be read", lang.code,
                                XmlParser::InfoPath(lang.code)));
        else
            CheckInfoCards(levels.levelSystemInfo, *titles, *texts, lang.code);

        // Classic and daily words are merged, so each is looked up once however many levels use
        // it. The two word counts beside it add up per level and include such repeats.
        std::set<std::string> distinct;
        std::size_t classicWords = 0, dailyWords = 0;
        for (const auto& level : classic) {
            classicWords += level.words.size();
            for (const auto& w : level.words) distinct.insert(U8(w));
        }
        for (const auto& level : daily) {
            dailyWords += level.words.size();
            for (const auto& w : level.words) distinct.insert(U8(w));
        }
        // The fixed culture keeps the file name the same for each language, giving
        // allowlist_tr.txt and allowlist_en.txt.
        const auto allow =
            ReadAllowList(allowDir / ("allowlist_" + engine::ToLower(lang.code, "en-US") + ".txt"));
        const SpellCounts spelling = CheckSpelling(distinct, lang, allow);
        std::size_t inners = 0;
        for (const Title& t : levels.levelSystemInfo.levelInfo) inners += t.innerLevel.size();
        Note(fmt::format("{}: {} classic levels ({} words), {} daily puzzles ({} words)", lang.code,
                         classic.size(), classicWords, daily.size(), dailyWords));
        Note(fmt::format("{}: level system of {} titles / {} inner categories", lang.code,
                         levels.levelSystemInfo.levelInfo.size(), inners));
        Note(fmt::format("{}: {} distinct words, {} known to the dictionary, {} allow-listed", lang.code,
                         distinct.size(), spelling.known, spelling.allowListed));
    }
    // Notes are not counted, so zero means that no check reported a problem.
    return problems_.size();
}
