/*
 * Parses bytes with pugixml and offers lookups over the resulting tree. XmlElement is a light
 * handle into the tree that the XmlDocument owns through a shared pointer, so a document, or a
 * copy of it, has to stay alive while its elements are in use. The lookups scan siblings in order
 * and compare names exactly, prefix included, except childByLocalName.
 */
#include "runtime/XmlDocument.h"

#include <cstring>

namespace rt {

std::string XmlElement::localName() const {
    std::string full = node_.name();
    std::size_t colon = full.rfind(':');
    return colon == std::string::npos ? full : full.substr(colon + 1);
}

// The first match wins. An absent attribute gives nullopt, a present but empty one an empty
// string.
std::optional<std::string> XmlElement::attribute(std::string_view name) const {
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
        if (name == a.name()) return std::string(a.value());
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> XmlElement::attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
        out.emplace_back(a.name(), a.value());
    return out;
}

void XmlElement::forEachAttribute(
    const std::function<void(std::string_view name, std::string_view value)>& visit) const {
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
        visit(a.name(), a.value());
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> out;
    // Text, comments and other node kinds are skipped.
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.emplace_back(c);
    return out;
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> out;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name()) out.emplace_back(c);
    return out;
}

void XmlElement::forEachChild(std::string_view name,
                              const std::function<void(const XmlElement&)>& visit) const {
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name()) visit(XmlElement(c));
}

// Builds the whole child list first, and returns an empty handle when no local name matches.
XmlElement XmlElement::childByLocalName(std::string_view localName) const {
    for (const XmlElement& c : children())
        if (c.localName() == localName) return c;
    return XmlElement();
}

XmlDocument XmlDocument::parse(std::string_view bytes) {
    XmlDocument doc;
    // parse_default resolves the predefined and numeric entities; pugixml
    // neither fetches external entities nor expands DTD-declared ones.
    pugi::xml_parse_result result =
        doc.doc_->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    // A root is required besides a successful parse. After an error pugixml may keep the part it
    // has read, so root() can be non-empty while ok() is false.
    doc.ok_ = static_cast<bool>(result) && doc.doc_->document_element();
    if (!result)
        doc.error_ = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    else if (!doc.ok_)
        doc.error_ = "no root element";
    return doc;
}

XmlElement XmlDocument::root() const {
    return XmlElement(doc_->document_element());
}

}  // namespace rt
