#include "xmldata/XmlTableSource.h"

#include "runtime/XmlDocument.h"

namespace xmldata {

struct XmlTableSource::Document {
    rt::XmlDocument xml;
};

namespace {

// The attributes of one row element, read in place from the document.
class NodeAttributes : public RowAttributes {
public:
    explicit NodeAttributes(const rt::XmlElement& node) : node_(node) {}
    void forEach(const Visitor& visit) const override { node_.forEachAttribute(visit); }

private:
    const rt::XmlElement& node_;
};

}  // namespace

XmlTableSource::XmlTableSource(std::string_view bytes)
    : doc_(std::make_unique<Document>(Document{rt::XmlDocument::parse(bytes)})) {
    ok_ = doc_->xml.ok();
    if (!ok_) error_ = doc_->xml.error();
}

XmlTableSource::~XmlTableSource() = default;

void XmlTableSource::forEachRow(const RowVisitor& visit) const {
    if (!ok_) return;
    doc_->xml.root().forEachChild("node", [&](const rt::XmlElement& node) {
        NodeAttributes attributes(node);
        visit(attributes);
    });
}

}  // namespace xmldata
