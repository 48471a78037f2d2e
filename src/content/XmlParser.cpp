#include "content/XmlParser.h"

#include <spdlog/spdlog.h>

#include "content/ContentLanguage.h"
#include "platform/data/Resources.h"
#include "platform/data/Text.h"
#include "platform/data/Xml.h"

namespace {

// Commas part the words. An empty piece (two commas in a row, a comma at the end) is no word: it
// would match the empty input and lock the board, so it is left out and counted in `dropped`.
std::vector<std::string> SplitSet(std::string_view upper, int& dropped) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = upper.find(',', start);
        const std::string_view piece =
            upper.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (piece.empty())
            ++dropped;
        else
            pieces.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

// The upper-cased text of every set, in order. Letters map alike wherever they stand and no case
// rule reaches across a character without case, so the sets go to the upper-casing as one text,
// parted by NUL, rather than one call each; a set holding a NUL itself is upper-cased alone.
std::vector<std::string> UpperCased(const std::vector<std::string>& sets, const std::string& culture) {
    std::string joined;
    bool together = true;
    for (const std::string& set : sets) {
        together = together && set.find('\0') == std::string::npos;
        joined += set;
        joined += '\0';
    }
    std::vector<std::string> upper;
    if (together) {
        const std::string all = engine::ToUpper(joined, culture);
        std::size_t start = 0;
        for (std::size_t end = all.find('\0'); end != std::string::npos; end = all.find('\0', start)) {
            upper.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        if (upper.size() == sets.size()) return upper;
        upper.clear();
    }
    for (const std::string& set : sets) upper.push_back(engine::ToUpper(set, culture));
    return upper;
}

}  // namespace

std::string XmlParser::PuzzlePath(bool isDailyPuzzle, const std::string& langCode) {
    return isDailyPuzzle ? "DailyPuzzles/DailyPuzzles_" + langCode
                         : "LocalizedLevels/" + langCode + "_Levels";
}

std::optional<DataFromJson> XmlParser::PuzzleList(bool isDailyPuzzle) {
    const std::string path = PuzzlePath(isDailyPuzzle, ContentLanguage::Code());
    spdlog::info("reading level content {}", path);
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        spdlog::error("level content {} could not be loaded; keeping the previous content", path);
        return std::nullopt;
    }
    return ParsePuzzles(*text, path);
}

std::optional<DataFromJson> XmlParser::ParsePuzzles(std::string_view xml, std::string_view what) {
    const auto doc = engine::XmlDocument::Parse(xml);
    if (!doc) {
        spdlog::error("level content {} is not well-formed XML; keeping the previous content", what);
        return std::nullopt;
    }
    DataFromJson result;
    // Where each set's text goes once upper-cased: its item and its number (1 to 4).
    struct SetPlace {
        std::size_t item;
        int number;
    };
    std::vector<SetPlace> places;
    std::vector<std::string> sets;
    int counter = 0;
    for (const engine::XmlElement& item : doc->Descendants("item")) {
        WordContainer container;
        container.categoryIndex = counter;
        const auto category = item.FirstChild("category");
        if (!category) {
            spdlog::error("level content {}: item {} has no <category>; fix the file", what, counter);
            return std::nullopt;
        }
        container.categoryName = category->InnerXml();
        for (int i = 1; i <= 4; ++i) {
            const std::string name = "set" + std::to_string(i);
            const auto set = item.FirstChild(name);
            if (!set) {
                spdlog::error("level content {}: item {} has no <{}>; every item needs set1 to set4", what,
                              counter, name);
                return std::nullopt;
            }
            std::string markup = set->InnerXml();
            if (markup.empty()) continue;
            std::erase(markup, ' ');  // spaces go anywhere in a set
            places.push_back({result.wordList.size(), i});
            sets.push_back(std::move(markup));
        }
        result.wordList.push_back(std::move(container));
        ++counter;
    }
    const std::vector<std::string> upper = UpperCased(sets, ContentLanguage::Culture());
    for (std::size_t k = 0; k < places.size(); ++k) {
        int dropped = 0;
        std::vector<std::string> words = SplitSet(upper[k], dropped);
        if (dropped > 0)
            spdlog::warn(
                "level content {}: item {} <set{}> has {} empty word(s) (a stray comma); they are left out, "
                "fix the file",
                what, places[k].item, places[k].number, dropped);
        if (!words.empty()) result.wordList[places[k].item].categoryList.emplace_back(std::move(words));
    }
    return result;
}

std::string XmlParser::InfoPath(const std::string& selectedLanguage) {
    return "Info/" + selectedLanguage;
}

namespace {

std::optional<std::vector<std::string>> ReadInfoCards(const std::string& selectedLanguage,
                                                      std::string_view element) {
    const std::string path = XmlParser::InfoPath(selectedLanguage);
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        spdlog::error("info cards {} could not be loaded; the cards stay as they were", path);
        return std::nullopt;
    }
    return XmlParser::ParseInfoTexts(*text, element, path);
}

}  // namespace

std::optional<std::vector<std::string>> XmlParser::GetPopupDatas(const std::string& selectedLanguage) {
    return ReadInfoCards(selectedLanguage, "item");
}

std::optional<std::vector<std::string>> XmlParser::GetPopupTitle(const std::string& selectedLanguage) {
    return ReadInfoCards(selectedLanguage, "title");
}

std::optional<std::vector<std::string>> XmlParser::ParseInfoTexts(std::string_view xml,
                                                                  std::string_view element,
                                                                  std::string_view what) {
    const auto doc = engine::XmlDocument::Parse(xml);
    if (!doc) {
        spdlog::error("info cards {} are not well-formed XML; the cards stay as they were", what);
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const engine::XmlElement& found : doc->Descendants(element)) texts.push_back(found.Text());
    return texts;
}
