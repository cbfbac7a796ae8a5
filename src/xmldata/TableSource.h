// What the registry reads from one table document: its row elements in
// document order, each a list of (attribute name, text) pairs, entities
// already resolved. Keeps the registry independent of the XML library.
#pragma once

#include <functional>
#include <string_view>

namespace xmldata {

class RowAttributes {
public:
    using Visitor = std::function<void(std::string_view name, std::string_view value)>;
    virtual ~RowAttributes() = default;
    virtual void forEach(const Visitor& visit) const = 0;
};

class TableSource {
public:
    using RowVisitor = std::function<void(const RowAttributes& row)>;
    virtual ~TableSource() = default;
    // False for a document that could not be read: it has no rows, and the
    // registry leaves the table it names as it was.
    virtual bool ok() const { return true; }
    // Calls visit once per direct `node` child of the root, in document order.
    virtual void forEachRow(const RowVisitor& visit) const = 0;
};

}  // namespace xmldata
