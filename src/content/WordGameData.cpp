/*
 * Loads the classic and daily level content once for the current language and hands out its items
 * by level index. The language code picks the reader: JSON through WordListReader for one
 * language, XML through XmlParser for the others. Each reader builds a full set first, and it is
 * moved into the member only on success. Lookups go through ItemFor, which chooses the set by
 * GameVisit::gameMode, so the mode must be set before a name or word list is asked for.
 */
#include "content/WordGameData.h"

#include <spdlog/spdlog.h>

#include "content/Constants.h"
#include "content/ContentLanguage.h"
#include "content/GameVisit.h"
#include "content/WordListReader.h"
#include "content/XmlParser.h"
#include "platform/core/SingleInstance.h"
#include "platform/data/Resources.h"

namespace {

constexpr const char* kJsonLanguage = "TR";

// An empty word would match the empty input and lock the board for good: it is left out, and one
// line names the first item that had one.
void DropEmptyWords(DataFromJson& content, const std::string& path) {
    int dropped = 0;
    int firstItem = -1;
    for (std::size_t item = 0; item < content.wordList.size(); ++item) {
        for (auto& set : content.wordList[item].categoryList) {
            // std::erase returns how many words it took out. A set left with none stays in
            // categoryList, so the sets after it keep their positions.
            const auto removed = std::erase(set.innerCategoryList, std::string{});
            if (removed > 0 && firstItem < 0) firstItem = static_cast<int>(item);
            dropped += static_cast<int>(removed);
        }
    }
    if (dropped > 0)
        spdlog::warn(
            "level content {} has {} empty word(s), the first in item {}; they are left out, fix the file",
            path, dropped, firstItem);
}

bool ReadJsonContent(const std::string& path, DataFromJson& target) {
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        spdlog::error("level content {} could not be loaded; keeping the previous content", path);
        return false;
    }
    std::string error;
    auto read = WordListReader::Read(*text, error);
    if (!read) {
        spdlog::error("level content {} could not be read from JSON ({}); keeping the previous content", path,
                      error);
        return false;
    }
    DropEmptyWords(*read, path);
    target = std::move(*read);
    return true;
}

}  // namespace

void WordGameData::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

void WordGameData::OnEnable() {
    // Enabling again must not read the files again, and a copy that does not hold `instance` reads
    // nothing.
    if (instance != this || activated_) return;
    activated_ = true;
    const std::string lang = ContentLanguage::Code();
    // The daily set is read only after the classic one: a language whose classic file is broken
    // is not offered half-loaded.
    if (LoadFromJson(lang)) LoadDailyGameFromJson(lang);
}

void WordGameData::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

bool WordGameData::LoadFromJson(const std::string& langCode) {
    if (langCode == kJsonLanguage) return ReadJsonContent(Constants::wordsFileName, loadedGameData);
    // langCode only picks the format here: PuzzleList takes the language from
    // ContentLanguage::Code() itself, so callers need to pass that same code, as OnEnable does.
    // The XML reader leaves out empty words on its own.
    auto read = XmlParser::PuzzleList(false);
    if (!read) return false;
    loadedGameData = std::move(*read);
    return true;
}

bool WordGameData::LoadDailyGameFromJson(const std::string& langCode) {
    if (langCode == kJsonLanguage) return ReadJsonContent(Constants::dailyWordsFileName, loadedDailyGameData);
    auto read = XmlParser::PuzzleList(true);
    if (!read) return false;
    loadedDailyGameData = std::move(*read);
    return true;
}

const WordContainer* WordGameData::ItemFor(int index) const {
    if (GameVisit::gameMode == GameMode::DailyGame) {
        const auto& items = loadedDailyGameData.wordList;
        if (items.empty()) {
            spdlog::error("daily puzzle {} asked for, but no daily content is loaded", index);
            return nullptr;
        }
        const int count = static_cast<int>(items.size());
        // The remainder keeps the sign of its left side, so count is added before the second one:
        // with 5 items, index 7 gives 2 and index -1 gives -1 + 5 = 4.
        return &items[static_cast<std::size_t>(((index % count) + count) % count)];
    }
    const auto& items = loadedGameData.wordList;
    // Classic levels do not wrap: with 100 items, index 100 is already past the end and gives
    // null.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        spdlog::error(
            "classic level {} asked for, but the content has {} items; the level system and the "
            "content disagree",
            index, items.size());
        return nullptr;
    }
    return &items[static_cast<std::size_t>(index)];
}

std::string WordGameData::GetCategoryName(int index) const {
    const WordContainer* item = ItemFor(index);
    return item ? item->categoryName : std::string{};
}

const std::vector<InnerCategoryWordList>& WordGameData::GetCategory(int index) const {
    // Static, so the reference returned for a missing item stays valid after the call. A reference
    // to a real item's list points into the loaded content and lasts until that set is replaced.
    static const std::vector<InnerCategoryWordList> kNoWords;
    const WordContainer* item = ItemFor(index);
    return item ? item->categoryList : kNoWords;
}
