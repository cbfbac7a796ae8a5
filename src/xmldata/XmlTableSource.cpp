#include "xmldata/XmlTableSource.h"

#include <string_view>

#include "runtime/XmlDocument.h"

namespace xmldata {

struct XmlTableSource::Document {
    rt::XmlDocument xml;
};

namespace {

// The attributes of one row element, read in place from the document: the
// visitor sees the document's own texts, nothing is copied.
class NodeAttributes : public RowAttributes {
public:
    explicit NodeAttributes(const rt::XmlElement& node) : node_(node) {}
    void forEach(const Visitor& visit) const override {
        for (rt::XmlAttribute a = node_.firstAttribute(); a; a = a.next())
            visit(std::string_view(a.name()), std::string_view(a.value()));
    }
    bool forEachTerminated(const TerminatedVisitor& visit) const override {
        for (rt::XmlAttribute a = node_.firstAttribute(); a; a = a.next()) visit(a.name(), a.value());
        return true;
    }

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
    const rt::XmlElement root = doc_->xml.root();
    for (rt::XmlElement node = root.firstChild("node"); node; node = node.nextSibling("node")) {
        NodeAttributes attributes(node);
        visit(attributes);
    }
}

}  // namespace xmldata
