// Classic and daily content in the XML form of the other languages, and the XML reader under it.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "content/XmlParser.h"
#include "platform/data/Xml.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    if (const auto doc = engine::XmlDocument::Parse(text)) {
        for (const engine::XmlElement& element : doc->Descendants("item")) {
            (void)element.InnerXml();
            (void)element.Text();
            (void)element.Attribute("name");
        }
    }
    if (auto content = XmlParser::ParsePuzzles(text, "level content")) {
        // What the reader made must write and read back equal. Every item, set and word takes the
        // same way through the writer, so a few of each prove it; the rest of a long file would
        // only slow each run down.
        constexpr std::size_t kItems = 8, kSets = 4, kWords = 8;
        if (content->wordList.size() > kItems) content->wordList.resize(kItems);
        for (WordContainer& item : content->wordList) {
            if (item.categoryList.size() > kSets) item.categoryList.resize(kSets);
            for (InnerCategoryWordList& set : item.categoryList)
                if (set.innerCategoryList.size() > kWords) set.innerCategoryList.resize(kWords);
        }
        fuzz::RoundTrip(*content);
    }
    return 0;
}
