#pragma once
// XML content (level files in other languages, info cards). The document keeps its text as
// written so that InnerXml can give an element's markup untouched; Text gives it decoded.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace engine {

// A handle to an element; valid while its XmlDocument lives.
class XmlElement {
public:
    std::string_view Name() const;
    // Every element with this name below this one, at any depth, in document order.
    std::vector<XmlElement> Descendants(std::string_view name) const;
    std::vector<XmlElement> Children() const;
    std::optional<XmlElement> FirstChild(std::string_view name) const;
    // The content exactly as written between the tags: references such as "&amp;" stay as they
    // are, surrounding spaces stay, child elements come as markup.
    std::string InnerXml() const;
    // The text of this element and of every element inside it, concatenated, references decoded.
    std::string Text() const;
    // The decoded value of an attribute, if present.
    std::optional<std::string> Attribute(std::string_view name) const;

    bool operator==(const XmlElement& other) const { return node_ == other.node_; }

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}
    pugi::xml_node_struct* node_;
};

class XmlDocument {
public:
    // Content is a few elements deep; a document nested deeper than this is refused as damaged.
    static constexpr int kMaxXmlDepth = 64;

    // nullopt and a warning (with the offset of the fault) when the text is not well-formed XML,
    // has no root element or nests deeper than kMaxXmlDepth.
    static std::optional<XmlDocument> Parse(std::string_view text);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    XmlElement Root() const;
    // Every element with this name in the whole document (the root included), in document order.
    std::vector<XmlElement> Descendants(std::string_view name) const;

private:
    XmlDocument();
    // Held by pointer: element handles point into it and must survive moves of the document.
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace engine
