#include "xmldata/XMLDataManager.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace xmldata {

namespace {

struct TableEntry {
    std::function<void(const TableSource&)> parse;
    std::function<void()> reset;
};

#define XMLDATA_REGISTER_TABLE_(table, Cap, Key)                                    \
    {#table,                                                                        \
     {[](const TableSource& s) {                                                    \
          TableOps<Node_##table, Key>::parse(XMLDataManager::Node_##table##Array,   \
                                             XMLDataManager::Node_##table##Dic, s); \
      },                                                                            \
      [] {                                                                          \
          TableOps<Node_##table, Key>::reset(XMLDataManager::Node_##table##Array,   \
                                             XMLDataManager::Node_##table##Dic);    \
      }}},

const std::unordered_map<std::string, TableEntry>& tables() {
    static const std::unordered_map<std::string, TableEntry> all = {
        XMLDATA_ALL_TABLES(XMLDATA_REGISTER_TABLE_)};
    return all;
}

#undef XMLDATA_REGISTER_TABLE_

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
    for (const auto& name : nameArray) tables().at(name).reset();
    nameArray.clear();
}

}  // namespace xmldata
