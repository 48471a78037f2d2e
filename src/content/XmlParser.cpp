#include "content/XmlParser.h"

#include <algorithm>
#include <array>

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
    pieces.reserve(static_cast<std::size_t>(std::count(upper.begin(), upper.end(), ',')) + 1);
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

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Upper-cases every set in place, each as it would be alone. In every culture a letter of plain
// ASCII text upper-cases by itself, whatever stands around it, and only the dotted i differs from
// culture to culture (Turkish makes it İ): so a plain set is mapped by hand, with the i taken from
// the culture once. The other sets go to the upper-casing as one text, parted by NUL, rather than
// one call each (no case rule reaches across a character without case); a set holding a NUL itself
// is upper-cased alone.
void UpperCaseSets(std::vector<std::string>& sets, const std::string& culture) {
    const std::string upperI = engine::ToUpper("i", culture);
    std::vector<std::size_t> others;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        std::string& set = sets[k];
        if (!IsAscii(set)) {
            others.push_back(k);
            continue;
        }
        const std::size_t dotted = static_cast<std::size_t>(std::count(set.begin(), set.end(), 'i'));
        if (dotted == 0 || upperI == "I") {
            for (char& c : set)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            continue;
        }
        std::string upper;
        upper.reserve(set.size() + dotted * upperI.size());
        for (const char c : set) {
            if (c == 'i')
                upper += upperI;
            else
                upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        set = std::move(upper);
    }
    if (others.empty()) return;
    std::string joined;
    bool together = true;
    for (const std::size_t k : others) {
        together = together && sets[k].find('\0') == std::string::npos;
        joined += sets[k];
        joined += '\0';
    }
    if (together) {
        const std::string all = engine::ToUpper(joined, culture);
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        for (std::size_t end = all.find('\0'); end != std::string::npos; end = all.find('\0', start)) {
            parts.emplace_back(all.data() + start, end - start);
            start = end + 1;
        }
        if (parts.size() == others.size()) {
            for (std::size_t n = 0; n < others.size(); ++n) sets[others[n]].assign(parts[n]);
            return;
        }
    }
    for (const std::size_t k : others) sets[k] = engine::ToUpper(sets[k], culture);
}

// The elements an item is read from, in the order in which a missing one is reported.
constexpr std::array<std::string_view, 5> kItemParts{"category", "set1", "set2", "set3", "set4"};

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
    const std::vector<engine::XmlElement> items = doc->Descendants("item");
    DataFromJson result;
    result.wordList.reserve(items.size());
    // Where each set's text goes once upper-cased: its item and its number (1 to 4).
    struct SetPlace {
        std::size_t item;
        int number;
    };
    std::vector<SetPlace> places;
    std::vector<std::string> sets;
    places.reserve(items.size());
    sets.reserve(items.size());
    int counter = 0;
    for (const engine::XmlElement& item : items) {
        // One walk over the item's children finds the first of each part.
        std::array<std::optional<engine::XmlElement>, kItemParts.size()> parts;
        for (const engine::XmlElement& child : item.Children()) {
            const auto at = std::find(kItemParts.begin(), kItemParts.end(), child.Name());
            if (at == kItemParts.end()) continue;
            auto& part = parts[static_cast<std::size_t>(at - kItemParts.begin())];
            if (!part) part = child;
        }
        if (!parts[0]) {
            spdlog::error("level content {}: item {} has no <category>; fix the file", what, counter);
            return std::nullopt;
        }
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (!parts[i]) {
                spdlog::error("level content {}: item {} has no <{}>; every item needs set1 to set4", what,
                              counter, kItemParts[i]);
                return std::nullopt;
            }
        }
        WordContainer& container = result.wordList.emplace_back();
        container.categoryIndex = counter;
        container.categoryName = parts[0]->InnerXml();
        for (std::size_t i = 1; i < parts.size(); ++i) {
            std::string markup = parts[i]->InnerXml();
            if (markup.empty()) continue;
            std::erase(markup, ' ');  // spaces go anywhere in a set
            places.push_back({result.wordList.size() - 1, static_cast<int>(i)});
            sets.push_back(std::move(markup));
        }
        ++counter;
    }
    UpperCaseSets(sets, ContentLanguage::Culture());
    for (std::size_t k = 0; k < places.size(); ++k) {
        int dropped = 0;
        std::vector<std::string> words = SplitSet(sets[k], dropped);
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

// Cards and titles come from the same file and differ only in the element asked for, so fetching
// both loads and parses it twice, and each call reports its own failure.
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
    // One entry per element found, even if its text is empty, so positions match the file order.
    for (const engine::XmlElement& found : doc->Descendants(element)) texts.push_back(found.Text());
    return texts;
}
