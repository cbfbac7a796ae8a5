/*
 * Builds the world of players, guilds, mail, friendships and chat from the roster file, and looks
 * it up and changes it in memory. readWorld goes through the rows once by their kind and fills the
 * guilds' member lists afterwards. The other methods work on those same lists, and nothing here
 * writes a change back to the file.
 */
#include "devserver/World.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"

namespace devserver {

namespace {

// A missing attribute reads as an empty string, so callers cannot tell it from an empty one.
std::string text(const DevRow& row, const std::string& name) {
    const auto it = row.find(name);
    return it == row.end() ? std::string() : it->second;
}

// "xid:level,xid:level": the line-up in slot order.
std::vector<RosterPlayer::Card> readLineupCards(const std::string& list) {
    std::vector<RosterPlayer::Card> cards;
    std::stringstream in(list);
    std::string entry;
    // "502:30,403" gives card 502 at level 30 and card 403 at the level a Card starts with. Empty
    // text gives no cards, but an empty entry between two commas makes stoi throw.
    while (std::getline(in, entry, ',')) {
        const std::size_t colon = entry.find(':');
        RosterPlayer::Card& card = cards.emplace_back();
        card.xid = std::stoi(entry.substr(0, colon));
        if (colon != std::string::npos) card.level = std::stoi(entry.substr(colon + 1));
    }
    return cards;
}

// The args are the text of a JSON array, which the caller writes out in full.
msg::TongzhiS2C notice(std::int32_t id, std::int32_t xid, std::string args) {
    msg::TongzhiS2C n;
    n.id = id;
    n.xid = xid;
    n.args = std::move(args);
    return n;
}

}  // namespace

// The pointer leads into the roster vector, so it holds only until the roster grows or is moved.
const RosterPlayer* World::rosterPlayer(std::int32_t userId) const {
    const auto it = std::find_if(roster.begin(), roster.end(),
                                 [userId](const RosterPlayer& p) { return p.userId == userId; });
    return it == roster.end() ? nullptr : &*it;
}

// As with rosterPlayer, adding a guild can invalidate the pointer; null means that no guild has
// the id.
Guild* World::guild(std::int32_t id) {
    const auto it = std::find_if(guilds.begin(), guilds.end(), [id](const Guild& g) { return g.id == id; });
    return it == guilds.end() ? nullptr : &*it;
}

msg::BanghuiliebiaoS2C World::guildRow(const Guild& g) const {
    msg::BanghuiliebiaoS2C row;
    row.bid = g.id;
    row.personNum = static_cast<std::int32_t>(g.members.size());
    row.banghuiName = g.name;
    row.banghuiLevel = g.level;
    row.banghuiIcon = g.icon;
    // A leader without a roster row is shown by the name kept in the guild itself.
    const RosterPlayer* leader = rosterPlayer(g.leader);
    row.huizhangName = leader ? leader->name : g.leaderName;
    row.huizhangUid = g.leader;
    return row;
}

std::int32_t World::unreadMail(std::int32_t userId) const {
    return static_cast<std::int32_t>(std::count_if(
        mails.begin(), mails.end(), [userId](const Mail& m) { return m.to == userId && !m.read; }));
}

void World::sendMail(std::int32_t from, std::int32_t to, std::string title, std::string body) {
    std::int32_t id = 0;
    // Takes the highest id plus one rather than the list's size, because the roster file sets its
    // own ids: after mails 3 and 10 the next is 11, and in an empty list it is 1.
    for (const Mail& m : mails) id = std::max(id, m.id);
    mails.push_back(Mail{id + 1, from, to, std::move(title), std::move(body), false, 0, {}});
}

void World::say(std::int32_t from, std::string line, std::uint64_t time, std::int32_t guild) {
    std::uint64_t id = 0;
    // Numbered like the mails, across all guilds' lines together, so an id is not repeated between
    // guilds.
    for (const ChatLine& c : chat) id = std::max(id, c.id);
    chat.push_back(ChatLine{from, std::move(line), time, id + 1, guild, false});
}

void World::befriend(std::int32_t a, std::int32_t b) {
    // A request is stored with a direction, so both are cleared, whichever of the two asked.
    friendRequests.erase({a, b});
    friendRequests.erase({b, a});
    // The smaller id goes first, so befriend(7, 3) and befriend(3, 7) store the same pair (3, 7).
    // friends() must order its pair in the same way to find it.
    friendships.insert(std::minmax(a, b));
}

bool World::friends(std::int32_t a, std::int32_t b) const {
    return friendships.contains(std::minmax(a, b));
}

bool World::join(std::int32_t guildId, std::int32_t userId) {
    Guild* g = guild(guildId);
    if (!g) return false;
    // The application goes even when the user is already a member; the search below then keeps the
    // member from being listed twice. False means only that the guild does not exist.
    std::erase(g->applicants, userId);
    if (std::find(g->members.begin(), g->members.end(), userId) == g->members.end())
        g->members.push_back(userId);
    return true;
}

std::filesystem::path defaultRosterFile() {
    return defaultDevdataSource() / "standin" / "roster.xml";
}

namespace {
// The day the roster's chat lines were said on (2026-12-30 00:00 UTC); a
// row's `minute` counts from it.
constexpr std::uint64_t kChatDay = 1798588800000;
}  // namespace

World readWorld(const std::filesystem::path& rosterFile) {
    const std::vector<DevRow> rows = readDevRows(rosterFile);
    // A roster without rows stops the start-up here instead of giving an empty world.
    if (rows.empty())
        throw std::runtime_error("the stand-in's roster cannot be read: " + rosterFile.string());
    World world;
    // Rows may stand in any order, as none looks up another here; a row of an unknown kind is
    // skipped.
    for (const DevRow& row : rows) {
        const std::string kind = text(row, "kind");
        if (kind == "player") {
            RosterPlayer& p = world.roster.emplace_back();
            p.userId = rowNumber(row, "id");
            p.name = text(row, "name");
            p.level = rowNumber(row, "level", 1);
            p.vip = rowNumber(row, "vip");
            p.lineup = readLineupCards(text(row, "lineup"));
            p.guild = rowNumber(row, "guild");
            // The line-up text is stored only when the row has one, so a player without it gets no
            // entry.
            if (const std::string kapais = text(row, "kapais"); !kapais.empty())
                world.friendLineups[p.userId] = kapais;
        } else if (kind == "guild") {
            readGuild(world.guilds.emplace_back(), row);
        } else if (kind == "mail") {
            world.mails.push_back(Mail{rowNumber(row, "id"),
                                       rowNumber(row, "from"),
                                       rowNumber(row, "to"),
                                       text(row, "title"),
                                       text(row, "text"),
                                       false,
                                       0,
                                       {}});
        } else if (kind == "friend") {
            world.befriend(rowNumber(row, "a"), rowNumber(row, "b"));
        } else if (kind == "chat") {
            // The minute is widened to 64 bits before it is multiplied into milliseconds: minute 5
            // adds 300000 to kChatDay.
            world.chat.push_back(
                ChatLine{rowNumber(row, "from"), text(row, "text"),
                         static_cast<std::uint64_t>(rowNumber(row, "minute")) * 60000 + kChatDay,
                         static_cast<std::uint64_t>(rowNumber(row, "id")), rowNumber(row, "guild"),
                         rowNumber(row, "deleted") != 0});
        }
    }
    // The members of each guild, its leader first.
    for (Guild& g : world.guilds) {
        // This waits until all rows are read, since a player's row may follow the guild's. The
        // leader is added even without a roster row, and skipped in the loop so as not to appear
        // twice.
        g.members.push_back(g.leader);
        for (const RosterPlayer& p : world.roster)
            if (p.guild == g.id && p.userId != g.leader) g.members.push_back(p.userId);
    }
    // A notice naming a roster player and her card, and one of a time.
    world.notices = {notice(1, 1, R"(["任盈盈",101])"), notice(2, 2, R"([1700000000000])")};
    return world;
}

}  // namespace devserver
