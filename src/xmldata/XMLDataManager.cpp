/*
 * Routes a parsed document to its table by name and remembers which tables were filled. The lookup
 * is one map, built on first use from the entry lists of all table families. parseXml and reset
 * share nameArray: the first adds to it, the second walks it to know what to empty.
 */
#include "xmldata/XMLDataManager.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

#include "xmldata/TableDefinitions.h"

namespace xmldata {

std::vector<std::string> XMLDataManager::nameArray;

namespace {

const std::unordered_map<std::string_view, TableEntry>& tables() {
    // The keys are views, so the characters of each entry's name must outlive this map. emplace
    // keeps the first entry if two families give the same name.
    static const std::unordered_map<std::string_view, TableEntry> all = [] {
        std::unordered_map<std::string_view, TableEntry> byName;
        for (std::span<const TableEntry> family :
             {languageTableEntries(), systemTableEntries1(), systemTableEntries2(), cardTableEntries(),
              skillEquipTableEntries1(), skillEquipTableEntries2(), itemShopTableEntries1(),
              itemShopTableEntries2(), arenaTableEntries(), campaignTableEntries1(), campaignTableEntries2(),
              guildTableEntries(), eventTableEntries1(), eventTableEntries2(), rewardTableEntries()})
            for (const TableEntry& entry : family) byName.emplace(entry.name, entry);
        return byName;
    }();
    return all;
}

}  // namespace

bool XMLDataManager::hasTable(const std::string& name) {
    return tables().count(name) != 0;
}

void XMLDataManager::parseXml(const TableSource& document, const std::string& name) {
    // A download that did not parse must not wipe a table parsed before.
    if (!document.ok()) return;
    auto it = tables().find(name);
    if (it == tables().end()) return;
    if (std::find(nameArray.begin(), nameArray.end(), name) == nameArray.end()) nameArray.push_back(name);
    it->second.parse(document);
}

void XMLDataManager::reset() {
    // at() finds each name that parseXml recorded, since parseXml records a name only after
    // finding it in tables().
    for (const auto& name : nameArray) tables().at(name).reset();
    nameArray.clear();
}

}  // namespace xmldata
