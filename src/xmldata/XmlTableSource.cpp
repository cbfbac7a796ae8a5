/*
 * Reads a table from XML bytes by one of two routes, a one-pass reader or the full XML parser, and
 * hands its rows to visitors through the same attribute interface from either. The constructor
 * picks the route and records the outcome in ok_ and plainly. The row methods test ok_ first, so a
 * failed document gives no rows, and then plainly to choose which reader to ask.
 */
#include "xmldata/XmlTableSource.h"

#include <optional>
#include <string>
#include <string_view>

#include "runtime/XmlDocument.h"
#include "xmldata/PlainTableDocument.h"

namespace xmldata {

// Only one reader supplies the rows: plain when plainly is true, otherwise xml, which stays empty
// on the plain route.
struct XmlTableSource::Document {
    // Empty for borrowed bytes. Declared first, so it is destroyed after the readers that were
    // given its bytes.
    std::string copy;
    PlainTableDocument plain;
    bool plainly = false;
    std::optional<rt::XmlDocument> xml;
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
    // Only a reference, so the element must outlive this object; forEachRow keeps it alive for the
    // length of the visit.
    const rt::XmlElement& node_;
};

// The attributes of one row as the one-pass reader kept them.
class PlainAttributes : public RowAttributes {
public:
    PlainAttributes(const PlainTableDocument::Attribute* begin, const PlainTableDocument::Attribute* end)
        : begin_(begin), end_(end) {}
    void forEach(const Visitor& visit) const override {
        for (const PlainTableDocument::Attribute* a = begin_; a != end_; ++a)
            visit(a->nameView(), a->valueView());
    }

private:
    const PlainTableDocument::Attribute* begin_;
    const PlainTableDocument::Attribute* end_;
};

}  // namespace

XmlTableSource::XmlTableSource(std::string_view bytes, Reading reading, Bytes bytesKept)
    : doc_(std::make_unique<Document>()) {
    if (bytesKept == Bytes::Copied) {
        doc_->copy.assign(bytes);
        // Both readers below must see the kept copy, since the caller's bytes may be gone after
        // construction.
        bytes = doc_->copy;
    }
    // FullParser skips the one-pass reader altogether. A refusal by that reader is no error; the
    // full parser then decides whether the document is well-formed.
    if (reading == Reading::Any && doc_->plain.read(bytes)) {
        doc_->plainly = true;
        ok_ = true;
        return;
    }
    doc_->xml = rt::XmlDocument::parse(bytes);
    ok_ = doc_->xml->ok();
    if (!ok_) error_ = doc_->xml->error();
}

// Defined here because unique_ptr needs the complete Document to delete it, and the header only
// declares that type.
XmlTableSource::~XmlTableSource() = default;

bool XmlTableSource::readPlainly() const {
    return doc_->plainly;
}

std::size_t XmlTableSource::rowCountHint() const {
    if (!ok_) return 0;
    if (doc_->plainly) return doc_->plain.rowCount();
    std::size_t rows = 0;
    const rt::XmlElement root = doc_->xml->root();
    // Walks the siblings, so each call costs time in proportion to the rows.
    for (rt::XmlElement node = root.firstChild("node"); node; node = node.nextSibling("node")) ++rows;
    return rows;
}

bool XmlTableSource::rowsInPlace(RowsInPlace* rows) const {
    if (!ok_ || !doc_->plainly) return false;
    *rows = doc_->plain.rows();
    return true;
}

void XmlTableSource::forEachRow(const RowVisitor& visit) const {
    if (!ok_) return;
    if (doc_->plainly) {
        const PlainTableDocument& plain = doc_->plain;
        for (std::size_t i = 0; i < plain.rowCount(); ++i) {
            // Lives for one visit only; a visitor must not keep a reference to it.
            PlainAttributes attributes(plain.rowBegin(i), plain.rowEnd(i));
            visit(attributes);
        }
        return;
    }
    const rt::XmlElement root = doc_->xml->root();
    for (rt::XmlElement node = root.firstChild("node"); node; node = node.nextSibling("node")) {
        NodeAttributes attributes(node);
        visit(attributes);
    }
}

}  // namespace xmldata
