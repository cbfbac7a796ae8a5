/*
 * Turns the parsed game tables, the scripted player and the platform name into tables of plain
 * text, so that one walk can compare their cells as strings. `loadDevData` empties the static
 * registry, parses the main folder and then the event folder into it, and only then copies the
 * rows out through the schema of their row class. `addPlayerTables` and `addPlatformTable` put
 * further tables into the map it returns. The cells are copies, so they stay usable after
 * `resetRegistry`.
 */
#include "DevDataSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "devserver/GameServer.h"
#include "global/ChannelPlatform.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace fs = std::filesystem;

namespace xmldata::test {

namespace {

// The overload is picked by the static type of a schema field, so a new field type needs an
// overload here or a conversion to one of these.
std::string text(int value) {
    return std::to_string(value);
}
// `std::to_string` would write 1003.0 as "1003.000000", which equals no id cell.
std::string text(double value) {
    return numberText(value);
}
std::string text(const std::string& value) {
    return value;
}

template <class Row>
TextTable tableOf(const std::string& file, const RowList<Row>& rows) {
    // Columns and cells come from the same field list in the same order, so a column's index is
    // valid in each row.
    TextTable table;
    table.file = file;
    for (const auto& field : Row::schema().fields()) table.columns.push_back(field.name);
    for (const auto& row : rows) {
        std::vector<std::string>& values = table.rows.emplace_back();
        for (const auto& field : Row::schema().fields())
            std::visit([&](auto member) { values.push_back(text((*row).*member)); }, field.member);
    }
    return table;
}

// Parses the folder's tables into the registry, noting the file of each.
void parseFolder(const fs::path& dir, const std::string& prefix, std::map<std::string, std::string>& files) {
    // A data folder without an event folder is accepted and adds nothing.
    if (!fs::is_directory(dir)) return;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".xml") paths.push_back(entry.path());
    // The order of a directory iteration is unspecified; sorting keeps the parse order the same
    // between runs.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        XmlTableSource source(readFile(path));
        EXPECT_TRUE(source.ok()) << path << ": " << source.error();
        std::string name = path.stem().string();
        XMLDataManager::parseXml(source, name);
        // Overwrites the entry of an earlier folder, so a table present in both is reported under
        // its "huodong/" path.
        files[name] = prefix + path.filename().string();
    }
}

std::string cardId(const proto::Int64& id) {
    return text(id.toNumber());
}

}  // namespace

void resetRegistry() {
    XMLDataManager::reset();
}

std::vector<std::string> allTableNames() {
#define XMLDATA_TABLE_NAME_(table, Cap, Key) #table,
    return {XMLDATA_ALL_TABLES(XMLDATA_TABLE_NAME_)};
#undef XMLDATA_TABLE_NAME_
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps line ends as they are, so a text can be written back unchanged.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

fs::path devdataDir() {
    return fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata";
}

TextTables loadDevData(const fs::path& dir) {
    XMLDataManager::reset();
    std::map<std::string, std::string> files;
    parseFolder(dir, "", files);
    parseFolder(dir / "huodong", "huodong/", files);
    TextTables tables;
// A table whose file was not parsed gets no entry at all, which is how a caller tells a missing
// file from an empty table.
#define XMLDATA_TEXT_TABLE_(table, Cap, Key) \
    if (files.count(#table)) tables[#table] = tableOf(files[#table], *XMLDataManager::Node_##table##Array);
    XMLDATA_ALL_TABLES(XMLDATA_TEXT_TABLE_)
#undef XMLDATA_TEXT_TABLE_
    return tables;
}

void addPlayerTables(TextTables& tables, const devserver::PlayerState& player) {
    auto add = [&](const std::string& name, std::vector<std::string> columns) -> TextTable& {
        TextTable& table = tables["player." + name];
        table = TextTable{"devserver/PlayerState.cpp", std::move(columns), {}};
        return table;
    };
    const msg::UserS2C& u = player.user;
    add("user", {"userLevel", "vipLevel", "step"})
        .rows.push_back({text(u.userLevel.value()), text(u.vipLevel.value()), text(u.step.value())});
    TextTable& cards = add("cards", {"id", "xid", "level", "wuxing"});
    // A card without an id gets an empty cell, whereas equipment and skills that sit on no card
    // get "0", the value that names nothing.
    for (const auto& c : player.cards)
        cards.rows.push_back(
            {c.id ? cardId(*c.id) : "", text(c.xid.value()), text(c.level.value()), text(c.wuxing.value())});
    TextTable& items = add("items", {"xid", "num"});
    for (const auto& i : player.items) items.rows.push_back({text(i.xid.value()), text(i.num.value())});
    TextTable& equips = add("equips", {"id", "xid", "level", "cardId"});
    for (const auto& e : player.equips)
        equips.rows.push_back({text(e.id.value()), text(e.xid.value()), text(e.level.value()),
                               e.cardId ? cardId(*e.cardId) : "0"});
    TextTable& skills = add("skills", {"id", "xid", "level", "cardId"});
    for (const auto& s : player.skills)
        skills.rows.push_back({text(s.id.value()), text(s.xid.value()), text(s.level.value()),
                               s.cardId ? cardId(*s.cardId) : "0"});
    TextTable& pets = add("pets", {"id", "xid", "level", "posId"});
    for (const auto& p : player.pets)
        pets.rows.push_back(
            {text(p.id.value()), text(p.xid.value()), text(p.level.value()), text(p.posId.value())});
    add("nvpu", {"level"}).rows.push_back({text(player.nvpu.level.value())});
    add("chuzhen", {"chuzhenData"}).rows.push_back({player.chuzhen.chuzhenData.value_or("")});
    TextTable& copys = add("copys", {"xid", "status"});
    for (const auto& c : player.copys) copys.rows.push_back({text(c.xid.value()), text(c.status.value())});
    add("yunshi", {"yids"}).rows.push_back({player.yunshi.yids.value_or("")});
}

void addPlatformTable(TextTables& tables) {
    tables["platform"] =
        TextTable{"the channel platform", {"name"}, {{global::ChannelPlatform::getOnlyPlatName()}}};
}

}  // namespace xmldata::test
