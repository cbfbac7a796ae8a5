// What a table family's source defines for the registry: the storage and
// lookups of its tables, and the entries by which XMLDataManager parses and
// resets them. Only the family sources and the registry include it.
#pragma once

#include <span>
#include <string_view>

#include "xmldata/TableSource.h"
#include "xmldata/TableStore.h"
#include "xmldata/XMLDataManager.h"

namespace xmldata {

struct TableEntry {
    std::string_view name;
    void (*parse)(const TableSource& document);
    void (*reset)();
};

// The entries of each family (of each half of a large one), defined by
// XMLDATA_DEFINE_TABLES in the family's table stores.
std::span<const TableEntry> languageTableEntries();
std::span<const TableEntry> systemTableEntries1();
std::span<const TableEntry> systemTableEntries2();
std::span<const TableEntry> cardTableEntries();
std::span<const TableEntry> skillEquipTableEntries1();
std::span<const TableEntry> skillEquipTableEntries2();
std::span<const TableEntry> itemShopTableEntries1();
std::span<const TableEntry> itemShopTableEntries2();
std::span<const TableEntry> arenaTableEntries();
std::span<const TableEntry> campaignTableEntries1();
std::span<const TableEntry> campaignTableEntries2();
std::span<const TableEntry> guildTableEntries();
std::span<const TableEntry> eventTableEntries1();
std::span<const TableEntry> eventTableEntries2();
std::span<const TableEntry> rewardTableEntries();

}  // namespace xmldata

#define XMLDATA_DEFINE_TABLE_(table, Cap, Key)                                                   \
    RowListRef<Node_##table> XMLDataManager::Node_##table##Array =                               \
        std::make_shared<RowList<Node_##table>>();                                               \
    RowIndexRef<Node_##table, Key> XMLDataManager::Node_##table##Dic =                           \
        std::make_shared<RowIndex<Node_##table, Key>>();                                         \
    std::shared_ptr<const Node_##table> XMLDataManager::get##Cap##ById(KeyArg<Key> id) {         \
        return TableOps<Node_##table, Key>::byId(Node_##table##Dic, id);                         \
    }                                                                                            \
    std::shared_ptr<const Node_##table> XMLDataManager::get##Cap##ByTag(std::string_view field,  \
                                                                        const TagValue& value) { \
        return TableOps<Node_##table, Key>::byTag(Node_##table##Array, field, value);            \
    }

#define XMLDATA_TABLE_ENTRY_(table, Cap, Key)                                                \
    TableEntry{#table,                                                                       \
               [](const TableSource& s) {                                                    \
                   TableOps<Node_##table, Key>::parse(XMLDataManager::Node_##table##Array,   \
                                                      XMLDataManager::Node_##table##Dic, s); \
               },                                                                            \
               [] {                                                                          \
                   TableOps<Node_##table, Key>::reset(XMLDataManager::Node_##table##Array,   \
                                                      XMLDataManager::Node_##table##Dic);    \
               }},

// The family's tables and its entries function, in its source inside namespace xmldata:
//   XMLDATA_DEFINE_TABLES(cardTableEntries, XMLDATA_CARD_TABLES)
#define XMLDATA_DEFINE_TABLES(entries, TABLES)                          \
    TABLES(XMLDATA_DEFINE_TABLE_)                                       \
    std::span<const TableEntry> entries() {                             \
        static const TableEntry all[] = {TABLES(XMLDATA_TABLE_ENTRY_)}; \
        return all;                                                     \
    }
