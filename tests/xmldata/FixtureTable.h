// A table document built in memory, for the tests and benchmarks that load
// the registry without XML.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "xmldata/TableSource.h"

namespace xmldata::test {

using Row = std::vector<std::pair<std::string, std::string>>;

class FixtureTable : public TableSource {
public:
    FixtureTable(std::initializer_list<Row> rows) : rows_(rows) {}
    explicit FixtureTable(std::vector<Row> rows) : rows_(std::move(rows)) {}

    void forEachRow(const RowVisitor& visit) const override {
        for (const auto& row : rows_) {
            Attributes attributes(row);
            visit(attributes);
        }
    }

private:
    class Attributes : public RowAttributes {
    public:
        explicit Attributes(const Row& row) : row_(row) {}
        void forEach(const Visitor& visit) const override {
            for (const auto& [name, value] : row_) visit(name, value);
        }

    private:
        const Row& row_;
    };

    std::vector<Row> rows_;
};

}  // namespace xmldata::test
