// Rows of one table built in memory for tests of the table rules: the row
// list and id index a table's parse would install.
#pragma once

#include <initializer_list>

#include "FixtureTable.h"
#include "xmldata/TableStore.h"

namespace xmldata::test {

template <class Row>
struct Rows {
    RowListRef<Row> list = std::make_shared<RowList<Row>>();
    RowIndexRef<Row, int> index = std::make_shared<RowIndex<Row, int>>();
    const RowList<Row>& operator*() const { return *list; }
    std::shared_ptr<const Row> operator[](std::size_t i) const { return (*list)[i]; }
};

template <class Row>
Rows<Row> rowsOf(std::initializer_list<test::Row> rows) {
    Rows<Row> r;
    TableOps<Row, int>::parse(r.list, r.index, FixtureTable(rows));
    return r;
}

template <class Row>
Row rowOf(test::Row attributes) {
    return *rowsOf<Row>({std::move(attributes)})[0];
}

}  // namespace xmldata::test
