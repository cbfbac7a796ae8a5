// A table document read from XML bytes: the root element's direct `node`
// children are the rows, their attributes the fields (entities resolved).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "xmldata/TableSource.h"

namespace xmldata {

class XmlTableSource : public TableSource {
public:
    // How the bytes are read: a table of the plain form in one pass over the
    // bytes, anything else by the full XML parser (Any), or always by the
    // full parser (FullParser, which the one-pass reader is checked against).
    enum class Reading { Any, FullParser };

    // Whether the source keeps its own copy of the bytes (Copied) or reads
    // them where they are (Borrowed: they must outlive the source).
    enum class Bytes { Copied, Borrowed };

    // Parses the bytes; a document that is not well-formed gives ok() false
    // and no rows, never an exception.
    explicit XmlTableSource(std::string_view bytes, Reading reading = Reading::Any,
                            Bytes bytesKept = Bytes::Copied);
    ~XmlTableSource() override;

    bool ok() const override { return ok_; }
    const std::string& error() const { return error_; }
    // Whether the one-pass reader read the document.
    bool readPlainly() const;

    void forEachRow(const RowVisitor& visit) const override;
    std::size_t rowCountHint() const override;
    bool rowsInPlace(RowsInPlace* rows) const override;

private:
    struct Document;
    std::unique_ptr<Document> doc_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace xmldata
