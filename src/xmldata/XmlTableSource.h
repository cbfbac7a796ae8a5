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
    // Parses the bytes; a document that is not well-formed gives ok() false
    // and no rows, never an exception.
    explicit XmlTableSource(std::string_view bytes);
    ~XmlTableSource() override;

    bool ok() const override { return ok_; }
    const std::string& error() const { return error_; }

    void forEachRow(const RowVisitor& visit) const override;

private:
    struct Document;
    std::unique_ptr<Document> doc_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace xmldata
