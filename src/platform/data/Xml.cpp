/*
 * Parses XML with pugixml and hands out element handles for walking the tree, reading its text and
 * giving its markup back. XmlDocument::Parse refuses input without a root element or nested deeper
 * than kMaxXmlDepth before it returns a document. An XmlElement refers to a node inside that
 * document, so it is usable only while the document lives. References stay undecoded in the tree:
 * Text and Attribute decode them through AppendDecoded, while InnerXml returns them as written.
 */
#include "platform/data/Xml.h"

#include <cstdint>
#include <sstream>

#include <pugixml.hpp>

#include "platform/log/Log.h"

namespace engine {
namespace {

// The document is parsed without decoding references and with whitespace-only text kept, so the
// markup can be given back as written. Decoding happens in Text and Attribute.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_eol | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;

// Appends one code point as one to four bytes: 0x131 takes the second branch and gives C4 B1.
// Zero, surrogates and values past 0x10FFFF become U+FFFD, so "&#0;" puts no NUL into the text.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = 0xFFFD;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the five predefined entities and character references; anything else is left as written.
bool DecodeReference(std::string_view name, std::string& out) {
    if (name == "amp") {
        out += '&';
        return true;
    }
    if (name == "lt") {
        out += '<';
        return true;
    }
    if (name == "gt") {
        out += '>';
        return true;
    }
    if (name == "quot") {
        out += '"';
        return true;
    }
    if (name == "apos") {
        out += '\'';
        return true;
    }
    // The name comes without '&' and ';'. The size test also makes name[1] readable below.
    if (name.size() < 2 || name[0] != '#') {
        return false;
    }
    // Only a small 'x' marks hex; "#X41" is read as decimal and refused at the 'X'.
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // Eight digits at most keep cp within 32 bits: the largest values are FFFFFFFF in hex and
    // 99999999 in decimal. A longer reference stays as written, even if its extra digits are
    // zeros.
    if (digits.empty() || digits.size() > 8) {
        return false;
    }
    std::uint32_t cp = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (hex && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return false;
        }
        // For "#x131" cp goes 1, 19, 305, which is U+0131.
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    // Nothing is appended before all digits have passed, so a false return leaves out unchanged
    // and AppendDecoded can write the source text instead.
    AppendUtf8(out, cp);
    return true;
}

// Copies the stretches between references and decodes each reference once. Output is not scanned
// again, so "&amp;lt;" becomes "&lt;" and not "<".
void AppendDecoded(std::string& out, std::string_view raw) {
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t amp = raw.find('&', i);
        if (amp == std::string_view::npos) {
            out += raw.substr(i);
            return;
        }
        out += raw.substr(i, amp - i);
        const std::size_t semi = raw.find(';', amp + 1);
        if (semi != std::string_view::npos && DecodeReference(raw.substr(amp + 1, semi - amp - 1), out)) {
            i = semi + 1;
        } else {
            // Only the '&' is consumed, so a real reference after a stray one still decodes: in "A
            // & B &amp; C" the first try sees " B &amp" and fails, the second sees "amp", and the
            // result is "A & B & C".
            out += '&';
            i = amp + 1;
        }
    }
}

// Joins the text of all levels in document order: "<w>a<b>&amp;</b>c</w>" gives "a&c" for w. CDATA
// is copied undecoded, since references have no meaning there, and comments and processing
// instructions add nothing.
void AppendText(std::string& out, const pugi::xml_node& node) {
    for (const pugi::xml_node& child : node.children()) {
        switch (child.type()) {
            case pugi::node_pcdata:
                AppendDecoded(out, child.value());
                break;
            case pugi::node_cdata:
                out += child.value();
                break;
            case pugi::node_element:
                AppendText(out, child);
                break;
            default:
                break;
        }
    }
}

// Adds a match before going below it, which gives document order, and still searches inside it, so
// nested elements of the same name are found too. The starting node itself is not tested.
void CollectDescendants(const pugi::xml_node& node, std::string_view name, std::vector<pugi::xml_node>& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (name == child.name()) {
            out.push_back(child);
        }
        CollectDescendants(child, name, out);
    }
}

// The deepest nesting of nodes below `root`, walked without recursion, stopping once past `limit`.
int NestingDepth(const pugi::xml_node& root, int limit) {
    // Direct children of root count as depth 0, and text nodes count like elements: for a document
    // "<a><b>x</b></a>" a is 0, b is 1 and the text is 2.
    int depth = 0;
    int deepest = 0;
    pugi::xml_node node = root.first_child();
    while (node && node != root) {
        if (node.first_child()) {
            node = node.first_child();
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) {
                    return deepest;
                }
            }
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor with a sibling left to visit.
        // Arriving back at root ends the outer loop.
        while (node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node != root) {
            node = node.next_sibling();
        }
    }
    return deepest;
}

}  // namespace

// The view points into the document's own storage; copy it if it must outlive the document.
std::string_view XmlElement::Name() const {
    return pugi::xml_node(node_).name();
}

std::vector<XmlElement> XmlElement::Descendants(std::string_view name) const {
    std::vector<pugi::xml_node> nodes;
    CollectDescendants(pugi::xml_node(node_), name, nodes);
    std::vector<XmlElement> elements;
    elements.reserve(nodes.size());
    for (const auto& node : nodes) {
        elements.push_back(XmlElement(node.internal_object()));
    }
    return elements;
}

// Skips the whitespace text nodes that parsing keeps, so "<a> <b/> </a>" has one child here.
std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> elements;
    for (const pugi::xml_node& child : pugi::xml_node(node_).children()) {
        if (child.type() == pugi::node_element) {
            elements.push_back(XmlElement(child.internal_object()));
        }
    }
    return elements;
}

std::optional<XmlElement> XmlElement::FirstChild(std::string_view name) const {
    for (const pugi::xml_node& child : pugi::xml_node(node_).children()) {
        if (child.type() == pugi::node_element && name == child.name()) {
            return XmlElement(child.internal_object());
        }
    }
    return std::nullopt;
}

std::string XmlElement::InnerXml() const {
    // Plain text (nearly every word set) is joined as it is, without a stream.
    std::string joined;
    // Stays true for an element without children, which gives an empty string. The first child
    // that is not plain text drops what was joined, and the stream below starts again from the
    // first child.
    bool plain = true;
    for (const pugi::xml_node& child : pugi::xml_node(node_).children()) {
        if (child.type() != pugi::node_pcdata) {
            plain = false;
            break;
        }
        joined += child.value();
    }
    if (plain) return joined;
    std::ostringstream out;
    for (const pugi::xml_node& child : pugi::xml_node(node_).children()) {
        if (child.type() == pugi::node_pcdata) {
            out << child.value();  // still as written: the document was parsed without decoding
        } else {
            // format_no_escapes: the text is raw already and must not be escaped a second time.
            child.print(out, "", pugi::format_raw | pugi::format_no_escapes);
        }
    }
    return out.str();
}

std::string XmlElement::Text() const {
    std::string text;
    AppendText(text, pugi::xml_node(node_));
    return text;
}

// An attribute written as "" gives an empty string; nullopt means there is none of that name. If a
// name is repeated, the first one counts.
std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    for (const pugi::xml_attribute& attribute : pugi::xml_node(node_).attributes()) {
        if (name == attribute.name()) {
            std::string value;
            AppendDecoded(value, attribute.value());
            return value;
        }
    }
    return std::nullopt;
}

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
// The pugixml document lives on the heap, so a move passes on the pointer and elements already
// handed out still refer to the same nodes.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text) {
    XmlDocument document;
    // load_buffer works on its own copy, so text may go away after the call.
    const pugi::xml_parse_result result =
        document.doc_->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        spdlog::warn("XML could not be read: {} at byte {}", result.description(), result.offset);
        return std::nullopt;
    }
    // Root depends on this check: a document that Parse returns has an element to start from.
    if (!document.doc_->document_element()) {
        spdlog::warn("XML could not be read: no root element");
        return std::nullopt;
    }
    // The element walks recurse, so a document nested without end would run out of stack there.
    if (NestingDepth(*document.doc_, kMaxXmlDepth) > kMaxXmlDepth) {
        spdlog::warn("XML could not be read: elements nested deeper than {}", kMaxXmlDepth);
        return std::nullopt;
    }
    return document;
}

XmlElement XmlDocument::Root() const {
    return XmlElement(doc_->document_element().internal_object());
}

std::vector<XmlElement> XmlDocument::Descendants(std::string_view name) const {
    std::vector<XmlElement> elements;
    const XmlElement root = Root();
    // XmlElement::Descendants leaves out its own element, so the root is tested here, and first,
    // to keep document order.
    if (root.Name() == name) {
        elements.push_back(root);
    }
    const auto below = root.Descendants(name);
    elements.insert(elements.end(), below.begin(), below.end());
    return elements;
}

}  // namespace engine
