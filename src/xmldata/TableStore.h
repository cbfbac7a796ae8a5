// The containers of one data table: the shared row list and id index that the
// registry swaps on each parse, and the generic parse, reset and lookups.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "xmldata/RowClass.h"

namespace xmldata {

template <class Row>
using RowList = std::vector<std::shared_ptr<const Row>>;
template <class Row>
using RowListRef = std::shared_ptr<RowList<Row>>;
template <class Row, class Key>
using RowIndex = std::unordered_map<Key, std::shared_ptr<const Row>>;
template <class Row, class Key>
using RowIndexRef = std::shared_ptr<RowIndex<Row, Key>>;

// How a key is passed to a lookup: integers by value, texts by reference.
template <class Key>
using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, const std::string&, int>;

template <class Row, class Key>
struct TableOps {
    // Installs a new list and index filled from the document; the previous
    // ones are dropped, not emptied, so a reader holding them keeps its rows.
    static void parse(RowListRef<Row>& list, RowIndexRef<Row, Key>& index, const TableSource& source) {
        auto rows = std::make_shared<RowList<Row>>();
        auto ids = std::make_shared<RowIndex<Row, Key>>();
        source.forEachRow([&](const RowAttributes& attributes) {
            auto row = std::make_shared<Row>();
            row->loadData(attributes);
            rows->push_back(std::move(row));
        });
        // Indexed once the rows are counted, so that the index grows only once.
        ids->reserve(rows->size());
        for (const auto& row : *rows) (*ids)[row->id] = row;  // a later equal id replaces the earlier one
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
