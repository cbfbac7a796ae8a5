// A parsed XML document (pugixml) as the data tables and the application
// descriptor read it: elements by name or local name, attributes with their
// entities resolved. External entities and DTDs are never loaded.
#pragma once

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// A handle on an attribute of a live XmlDocument, for walking an element's
// attributes in document order without copies; empty past the last one.
class XmlAttribute {
public:
    XmlAttribute() = default;
    explicit XmlAttribute(pugi::xml_attribute attribute) : attribute_(attribute) {}

    explicit operator bool() const { return static_cast<bool>(attribute_); }
    // The name and the value as stored in the document (entities resolved).
    const char* name() const { return attribute_.name(); }
    const char* value() const { return attribute_.value(); }
    XmlAttribute next() const { return XmlAttribute(attribute_.next_attribute()); }

private:
    pugi::xml_attribute attribute_;
};

// A handle on an element of a live XmlDocument; empty when nothing was found.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node node) : node_(node) {}

    explicit operator bool() const { return static_cast<bool>(node_); }
    std::string name() const { return node_.name(); }
    // The name without a namespace prefix ("air:id" -> "id").
    std::string localName() const;
    // The element's text content (its first text or CDATA child).
    std::string text() const { return node_.text().get(); }

    std::optional<std::string> attribute(std::string_view name) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;
    // Each attribute's name and value in document order, read in place: the
    // texts live as long as the document and nothing is copied.
    void forEachAttribute(
        const std::function<void(std::string_view name, std::string_view value)>& visit) const;

    XmlAttribute firstAttribute() const { return XmlAttribute(node_.first_attribute()); }

    // Child elements in document order; with a name, only those of that name.
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(std::string_view name) const;
    // The child elements of that name in document order, without building a list.
    void forEachChild(std::string_view name, const std::function<void(const XmlElement&)>& visit) const;
    // The first child element of that name, and the next sibling element of
    // that name: a walk over the children without a callback per child.
    XmlElement firstChild(const char* name) const { return element(node_.child(name), name); }
    XmlElement nextSibling(const char* name) const { return element(node_.next_sibling(name), name); }
    // The first child element whose local name matches.
    XmlElement childByLocalName(std::string_view localName) const;

private:
    // The node if it is an element, else its next sibling element of that name.
    static XmlElement element(pugi::xml_node node, const char* name) {
        while (node && node.type() != pugi::node_element) node = node.next_sibling(name);
        return XmlElement(node);
    }

    pugi::xml_node node_;
};

class XmlDocument {
public:
    // Parses UTF-8 (or BOM-marked) bytes. Never throws for bad input: see ok().
    static XmlDocument parse(std::string_view bytes);

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    XmlElement root() const;
    // The root's direct children named "node", in order: the rows of a data table.
    std::vector<XmlElement> nodes() const { return root().children("node"); }

private:
    std::shared_ptr<pugi::xml_document> doc_ = std::make_shared<pugi::xml_document>();
    bool ok_ = false;
    std::string error_;
};

}  // namespace rt
