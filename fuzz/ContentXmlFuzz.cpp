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
    if (const auto content = XmlParser::ParsePuzzles(text, "level content")) fuzz::RoundTrip(*content);
    return 0;
}
