// The containers of one data table: the shared row list and id index that the
// registry swaps on each parse, and the generic parse, reset and lookups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "xmldata/RowClass.h"
#include "xmldata/RowIdIndex.h"

namespace xmldata {

template <class Row>
using RowList = std::vector<std::shared_ptr<const Row>>;
template <class Row>
using RowListRef = std::shared_ptr<RowList<Row>>;
template <class Row, class Key>
using RowIndex = RowIdIndex<Row, Key>;
template <class Row, class Key>
using RowIndexRef = std::shared_ptr<RowIndex<Row, Key>>;

// How a key is passed to a lookup: integers by value, texts by reference.
template <class Key>
using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, const std::string&, int>;

template <class Row, class Key>
struct TableOps {
    // Installs a new list and index filled from the document; the previous
    // ones are dropped, not emptied, so a reader holding them keeps its rows.
    // The rows live in one block that the list's and the index's pointers
    // share: no allocation per row, and the block goes when its last row does.
    static void parse(RowListRef<Row>& list, RowIndexRef<Row, Key>& index, const TableSource& source) {
        auto block = std::make_shared<std::vector<Row>>();
        if (RowsInPlace inPlace; source.rowsInPlace(&inPlace)) {
            block->resize(inPlace.rows);
            Row::loadRows(block->data(), inPlace);
        } else {
            block->reserve(source.rowCountHint());
            source.forEachRow(
                [&](const RowAttributes& attributes) { block->emplace_back().loadData(attributes); });
        }
        auto rows = std::make_shared<RowList<Row>>();
        auto ids = std::make_shared<RowIndex<Row, Key>>();
        // Indexed once the rows are counted, so that the index grows only once.
        rows->reserve(block->size());
        ids->reserve(block->size());
        for (const Row& row : *block) {
            std::shared_ptr<const Row> shared(block, &row);
            ids->insertOrAssign(row.id, shared);  // a later equal id replaces the earlier one
            rows->push_back(std::move(shared));
        }
        list = std::move(rows);
        index = std::move(ids);
    }

    // Empties the list in place (holders see it empty) and installs a new index.
    static void reset(RowListRef<Row>& list, RowIndexRef<Row, Key>& index) {
        list->clear();
        index = std::make_shared<RowIndex<Row, Key>>();
    }

    static std::shared_ptr<const Row> byId(const RowIndexRef<Row, Key>& index, KeyArg<Key> id) {
        auto it = index->find(id);
        return it == index->end() ? nullptr : it->second;
    }

    static std::shared_ptr<const Row> byTag(const RowListRef<Row>& list, std::string_view field,
                                            const TagValue& value) {
        for (const auto& row : *list)
            if (Row::schema().fieldEquals(*row, field, value)) return row;
        return nullptr;
    }
};

}  // namespace xmldata
