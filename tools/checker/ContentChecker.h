#pragma once
// The content checker's rules, one method per kind, so each can be tried on a small case. A check
// never stops at the first fault: every refusal goes to Problems() as one line that says what to fix.
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/DataFromJson.h"
#include "content/LevelSystemInfo.h"
#include "platform/data/Json.h"

struct CheckedLanguage {
    std::string code;                          // "TR", "EN"
    std::string culture;                       // for the lower-case forms the dictionary knows
    std::u16string letters;                    // the capital letters a word may use
    std::string dictionary;                    // hunspell's name, e.g. "tr_TR"
    std::size_t minClassic = 0, minDaily = 0;  // the counts the game ships with at least
};

// One level as the grid builds it: its category and its distinct words.
struct CheckedLevel {
    std::string name;
    std::vector<std::u16string> words;
};

struct CheckOptions {
    int band = 50;                // levels per band of the difficulty curve
    int maxClassicUses = 3;       // classic levels a word may appear in
    double maxAllowShare = 0.01;  // allow-list entries per distinct word, kept below this
    double dailySpread = 0.5;     // how far a band of daily puzzles may stray from their average
    std::filesystem::path dictionaryDir = "/usr/share/hunspell";
};

struct AllowEntry {
    std::string reason;
};

class ContentChecker {
public:
    static const std::vector<CheckedLanguage>& ShippedLanguages();

    explicit ContentChecker(CheckOptions options = {}) : options_(std::move(options)) {}

    // The whole run over an assets folder (Resources/ and Localization/) with the allow-lists in
    // `allowDir`; prints the counts and the curve, returns the number of problems.
    std::size_t CheckAssets(const std::filesystem::path& assets, const std::filesystem::path& allowDir,
                            const std::vector<CheckedLanguage>& languages);

    // Every item of one content file: names, word sets, words, the grid's three rows. Returns the
    // levels as the grid builds them.
    std::vector<CheckedLevel> CheckItems(const DataFromJson& content, const CheckedLanguage& lang,
                                         const std::string& label, bool jsonForm);
    // A word in at most `maxClassicUses` classic levels; two classic levels, or two daily puzzles,
    // share at most half of the smaller one's words; no daily puzzle has a classic level's words.
    void CheckRepetition(const std::vector<CheckedLevel>& classic, const std::vector<CheckedLevel>& daily,
                         const std::string& lang);
    // Words per level and letters per word rise band to band; the first level of each title after
    // the first is a deliberate easy one and stays out. The daily puzzles sit steady in the middle.
    void CheckCurve(const std::vector<CheckedLevel>& classic, const std::vector<CheckedLevel>& daily,
                    const LevelSystemInfo& system, const std::string& lang);
    // The level system covers exactly the classic levels, and both tables name its titles and
    // inner categories.
    void CheckLevelSystem(const LevelSystemInfo& system, std::size_t classicCount,
                          const std::map<std::string, engine::Json>& tables, const std::string& lang);
    // One info card per inner category of the level system, in its order: as many titles and as
    // many texts as inner categories, and no card with an empty title or text.
    void CheckInfoCards(const LevelSystemInfo& system, const std::vector<std::string>& titles,
                        const std::vector<std::string>& texts, const std::string& lang);
    // "WORD reason" per line; '#' starts a comment line. An entry without a reason is refused.
    std::map<std::string, AllowEntry> ReadAllowList(const std::filesystem::path& file);
    struct SpellCounts {
        std::size_t known = 0, allowListed = 0;
    };
    SpellCounts CheckSpelling(const std::set<std::string>& words, const CheckedLanguage& lang,
                              const std::map<std::string, AllowEntry>& allow);

    const std::vector<std::string>& Problems() const { return problems_; }
    // Counts and notes that are not problems (printed by the command line tool).
    const std::vector<std::string>& Notes() const { return notes_; }

private:
    void Problem(std::string line);
    void Note(std::string line) { notes_.push_back(std::move(line)); }

    CheckOptions options_;
    std::vector<std::string> problems_;
    std::vector<std::string> notes_;
};
