#include "xmldata/XmlTableSource.h"

#include <pugixml.hpp>

namespace xmldata {

struct XmlTableSource::Document {
    pugi::xml_document xml;
};

namespace {

class NodeAttributes : public RowAttributes {
public:
    explicit NodeAttributes(pugi::xml_node node) : node_(node) {}
    void forEach(const Visitor& visit) const override {
        for (pugi::xml_attribute a : node_.attributes()) visit(a.name(), a.value());
    }

private:
    pugi::xml_node node_;
};

}  // namespace

XmlTableSource::XmlTableSource(std::string_view bytes) : doc_(std::make_unique<Document>()) {
    pugi::xml_parse_result result =
        doc_->xml.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    ok_ = static_cast<bool>(result);
    if (!ok_) {
        error_ = result.description();
        doc_->xml.reset();
    }
}

XmlTableSource::~XmlTableSource() = default;

void XmlTableSource::forEachRow(const RowVisitor& visit) const {
    for (pugi::xml_node node : doc_->xml.document_element().children("node")) {
        NodeAttributes attributes(node);
        visit(attributes);
    }
}

}  // namespace xmldata
