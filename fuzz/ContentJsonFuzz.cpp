// Classic and daily content in the default language's JSON form.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "content/DataFromJson.h"
#include "platform/data/Text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DataFromJson content;
    if (!engine::FromJson(fuzz::Text(data, size), content, "level content")) return 0;
    // The board takes every word as UTF-16 cells and upper-cases nothing here; any bytes must do.
    for (const WordContainer& item : content.wordList)
        for (const InnerCategoryWordList& set : item.categoryList)
            for (const std::string& word : set.innerCategoryList) (void)engine::Utf8ToUtf16(word);
    fuzz::RoundTrip(content);
    return 0;
}
