/*
 * Answers the guild requests and builds the guild parts of replies from the shared World. A
 * player's membership is the bid in the player state, resolved by ownGuild, while applications
 * live only in the guilds' applicant lists and are gathered anew by selfPart. The handlers refuse
 * by setting retCode, or change the world and then build the reply parts from the changed state.
 * The state functions at the end set up scripted starting points by taking the player out of all
 * guilds first.
 */
#include <algorithm>
#include <random>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/GuildWorld.h"

namespace devserver {

namespace {

// A missing column reads as empty text.
std::string text(const DevRow& row, const std::string& name) {
    const auto it = row.find(name);
    return it == row.end() ? std::string() : it->second;
}

bool holds(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The characters of a UTF-8 text (continuation bytes not counted).
std::size_t characters(const std::string& s) {
    // Each UTF-8 character has one byte that is not of the form 10xxxxxx, so counting those counts
    // characters: "青龙会" is nine bytes and gives 3.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The roster's name wins. A leader who is not in the roster goes by the name stored in the guild;
// anyone else unknown gets an empty name.
std::string memberName(const World& world, const Guild& guild, std::int32_t uid) {
    if (const RosterPlayer* p = world.rosterPlayer(uid)) return p->name;
    return uid == guild.leader ? guild.leaderName : std::string();
}

// The guild ids whose applicant lists hold the player, as a JSON array.
std::string applicationsOf(const World& world, std::int32_t userId) {
    // Guilds 3 and 7 give "[3,7]", no applications give "[]". The size test places commas only
    // between entries.
    std::string list = "[";
    for (const Guild& g : world.guilds) {
        if (!holds(g.applicants, userId)) continue;
        if (list.size() > 1) list += ",";
        list += std::to_string(g.id);
    }
    return list + "]";
}

std::size_t openApplications(const World& world, std::int32_t userId) {
    return static_cast<std::size_t>(
        std::count_if(world.guilds.begin(), world.guilds.end(),
                      [userId](const Guild& g) { return holds(g.applicants, userId); }));
}

// A JSON string of the text.
std::string jsonText(const std::string& s) {
    // Only the quote and the backslash get a backslash in front; bytes of UTF-8 characters pass
    // through unchanged.
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The donation log as the guild record carries it: {name: [kind id, time]}.
std::string donationLog(const Guild& g) {
    std::string log = "{";
    for (const Guild::Donation& d : g.donations) {
        if (log.size() > 1) log += ",";
        log += jsonText(d.name) + ":[" + std::to_string(d.kind) + "," + std::to_string(d.time) + "]";
    }
    return log + "}";
}

// A new guild's password: six digits of its own, known to nobody but the stand-in.
std::string newPassword() {
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string password;
    // Drawn digit by digit and kept as text, so leading zeros survive.
    for (int i = 0; i < 6; ++i) password += static_cast<char>('0' + digit(source));
    return password;
}

std::int32_t requestedGuild(const msg::VossaC2SProto& request) {
    // The application part wins over the info part when both carry an id, and 0 stands for no id
    // given.
    if (request.banghuiShenqing && request.banghuiShenqing->banghuiId.has())
        return request.banghuiShenqing->banghuiId.value();
    if (request.banghuiInfo && request.banghuiInfo->banghuiId.has())
        return request.banghuiInfo->banghuiId.value();
    return 0;
}

void guildInit(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    // Checked here because addGuildInitParts does not refuse: without a guild it just leaves the
    // guild part out.
    if (!ownGuild(player, world)) {
        reply.retCode = kGuildNoneCode;
        return;
    }
    addGuildInitParts(player, world, reply);
}

// Every guild of the world, with the player's membership.
void guildList(const msg::VossaC2SProto&, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    auto& rows = reply.banghuiliebiaos.emplace();
    for (const Guild& g : world.guilds) rows.push_back(world.guildRow(g));
    reply.banghuiselfdata = selfPart(player, world);
}

void guildInfo(const msg::VossaC2SProto& request, PlayerState&, World& world, msg::VossaS2CProto& reply) {
    const Guild* g = world.guild(requestedGuild(request));
    if (!g) {
        reply.retCode = kGuildNotExistCode;
        return;
    }
    reply.banghuixiangqing = detailsPart(world, *g);
}

void apply(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const std::int32_t id = requestedGuild(request);
    Guild* g = world.guild(id);
    // The first matching refusal is the one answered, so a player at the application limit hears
    // of the limit even for a guild that does not exist. The null test must come before the
    // applicant count is read.
    if (ownGuild(player, world)) {
        reply.retCode = kGuildAlreadyInCode;
    } else if (g && holds(g->applicants, player.userId)) {
        reply.retCode = kGuildAppliedCode;
    } else if (openApplications(world, player.userId) >= kGuildApplicationsMax) {
        reply.retCode = kGuildApplyLimitCode;
    } else if (!g) {
        reply.retCode = kGuildNotExistCode;
    } else if (g->applicants.size() >= kGuildApplicantsMax) {
        reply.retCode = kGuildApplicantsFullCode;
    } else {
        g->applicants.push_back(player.userId);
    }
    // Sent with refusals too, so the client gets the current list of applications either way.
    reply.banghuiselfdata = selfPart(player, world);
}

void withdraw(const msg::VossaC2SProto& request, PlayerState& player, World& world,
              msg::VossaS2CProto& reply) {
    Guild* g = world.guild(requestedGuild(request));
    if (!g || !holds(g->applicants, player.userId)) {
        reply.retCode = kGuildNotAppliedCode;
        return;
    }
    std::erase(g->applicants, player.userId);
    // Built after the erase, so the guild is already gone from the list it reports.
    reply.banghuiselfdata = selfPart(player, world);
}

void found(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const std::string name = request.banghuiInfo ? request.banghuiInfo->banghuiName.value_or("") : "";
    const auto taken = [&world, &name] {
        return std::any_of(world.guilds.begin(), world.guilds.end(),
                           [&name](const Guild& g) { return g.name == name; });
    };
    const auto refuse = [&reply](std::int32_t code) { reply.retCode = code; };
    // All conditions are tested before the world or the purse is touched. The cost tests also keep
    // the subtractions below from going under 0.
    if (ownGuild(player, world)) return refuse(kGuildAlreadyInCode);
    if (name.empty() || characters(name) > kGuildNameMax) return refuse(kGuildNameInvalidCode);
    if (taken()) return refuse(kGuildNameTakenCode);
    if (player.user.userLevel.value() < kGuildFoundingLevel) return refuse(kGuildLevelLowCode);
    if (player.user.userMoney.value() < kGuildFoundingCopper) return refuse(kGuildCopperShortCode);
    if (player.user.userCash.value() < kGuildFoundingCash) return refuse(kGuildCashShortCode);

    // One past the highest id in use: guilds 1, 4 and 9 give 10, and an empty world gives 1.
    std::int32_t id = 0;
    for (const Guild& g : world.guilds) id = std::max(id, g.id);
    // Growing the vector may move the guilds, so pointers and references taken earlier are invalid
    // from here on. This one holds to the end, as no guild is added or removed after it.
    Guild& g = world.guilds.emplace_back();
    g.id = id + 1;
    g.name = name;
    g.leader = player.userId;
    g.leaderName = player.name;
    g.members = {player.userId};
    // banghuiInfo can be read directly here: without it the name would be empty and the request
    // refused above.
    const std::int32_t icon = request.banghuiInfo->iconId.has() ? request.banghuiInfo->iconId.value() : 1;
    // Icons run from 1 to 4; another number falls back to 1.
    g.icon = icon >= 1 && icon <= 4 ? icon : 1;
    g.password = newPassword();
    g.xuanyan = "欢迎加入";
    g.gonggao = "团结一心";
    g.createTime = reply.timeStamp.value();
    // The founder's applications elsewhere drop.
    for (Guild& other : world.guilds) std::erase(other.applicants, player.userId);
    // Joins the player's side to the guild's member list. Without it ownGuild would find no guild
    // for the founder.
    player.banghuiselfdata.bid = g.id;
    player.user.userMoney = player.user.userMoney.value() - kGuildFoundingCopper;
    player.user.userCash = player.user.userCash.value() - kGuildFoundingCash;

    reply.gonghui = guildPart(world, g);
    reply.banghuiselfdata = selfPart(player, world);
    msg::UserS2C& user = reply.user.emplace();
    user.userMoney = player.user.userMoney;
    user.userCash = player.user.userCash;
}

// Takes the player off every guild's lists; the guilds it founded go.
void leaveEveryGuild(PlayerState& player, World& world) {
    // Led guilds are removed whole, before the loop, which then only cleans the lists of those
    // left. The player's own bid is untouched; noGuildState resets it.
    std::erase_if(world.guilds, [&player](const Guild& g) { return g.leader == player.userId; });
    for (Guild& g : world.guilds) {
        std::erase(g.members, player.userId);
        std::erase(g.applicants, player.userId);
    }
}

// A roster player's place in a guild, taken from wherever it stood.
void placeRosterPlayer(World& world, std::int32_t uid, std::int32_t guildId) {
    for (Guild& g : world.guilds) {
        // A leader keeps the seat in the guild led, so that guild is not left without its own
        // leader among the members.
        if (g.leader == uid) continue;
        std::erase(g.members, uid);
        std::erase(g.applicants, uid);
    }
    for (RosterPlayer& p : world.roster)
        if (p.userId == uid) p.guild = guildId;
}

}  // namespace

void readGuild(Guild& g, const DevRow& row) {
    g.id = rowNumber(row, "id");
    g.name = text(row, "name");
    g.level = rowNumber(row, "level", 1);
    g.leader = rowNumber(row, "leader");
    g.icon = rowNumber(row, "icon", 1);
    g.xuanyan = text(row, "xuanyan");
    g.gonggao = text(row, "gonggao");
    g.password = text(row, "password");
    // The row holds seconds and the guild milliseconds: 1700000000 becomes 1700000000000. The cast
    // comes first so that the product is made in 64 bits.
    g.createTime = static_cast<std::uint64_t>(rowNumber(row, "created")) * 1000;
    // The row gives no level for the hall, so it starts equal to the guild's.
    g.datingLevel = g.level;
}

Guild* ownGuild(const PlayerState& player, World& world) {
    // An absent bid and a bid of 0 both mean no guild. The result is also null when the world no
    // longer has the guild, so callers must test it.
    const std::int32_t bid = player.banghuiselfdata.bid.has() ? player.banghuiselfdata.bid.value() : 0;
    return bid > 0 ? world.guild(bid) : nullptr;
}

Guild* ledGuild(const PlayerState& player, World& world) {
    Guild* g = ownGuild(player, world);
    // Null for a plain member as well as for a player without a guild.
    return g && g->leader == player.userId ? g : nullptr;
}

msg::BanghuiselfdataS2C selfPart(const PlayerState& player, const World& world) {
    // Works on a copy, so filling in the missing bid and the application list does not alter the
    // player state.
    msg::BanghuiselfdataS2C part = player.banghuiselfdata;
    if (!part.bid.has()) part.bid = 0;
    part.shengqingList = applicationsOf(world, player.userId);
    return part;
}

msg::GonghuiS2C guildPart(const World& world, const Guild& g) {
    msg::GonghuiS2C part;
    part.gonggao = g.gonggao;
    part.createTime = proto::UInt64::fromValue(g.createTime);
    part.xuanyan = g.xuanyan;
    // Counted from the member list at each call, so there is no separate number to keep in step.
    part.personNum = static_cast<std::int32_t>(g.members.size());
    part.banghuiName = g.name;
    part.banghuiLevel = g.level;
    part.banghuiIcon = g.icon;
    part.huizhangName = memberName(world, g, g.leader);
    part.huizhangUid = g.leader;
    part.jiangshedu = g.jiangshedu;
    part.guanggongmiaoLevel = g.guangongmiaoLevel;
    part.datingLevel = g.datingLevel;
    part.shangchengLevel = g.shangchengLevel;
    part.bid = g.id;
    part.juanxianRecord = donationLog(g);
    part.canbaiCout = g.canbaiCount;
    part.coinBuff = g.coinBuff;
    part.zhenpingList = idCounts(g.zhenpinOffer);
    part.zhenpingRefreshTime = proto::UInt64::fromValue(g.zhenpinRefresh);
    // Negative times become 0 before the cast, which would otherwise turn -1 into a huge unsigned
    // value.
    const auto seconds = [](std::int64_t t) {
        return proto::UInt64::fromValue(static_cast<std::uint64_t>(std::max<std::int64_t>(t, 0)));
    };
    part.banghuizhanBaomingTime = seconds(g.war.signUp);
    part.banghuizhanBattleTime = seconds(g.war.battle);
    part.banghuizhanRewardTime = seconds(g.war.reward);
    part.hasBaomingBanghuizhan = g.war.signedUp ? 1 : 0;
    return part;
}

msg::BanghuixiangqingS2C detailsPart(const World& world, const Guild& g) {
    // The shared fields come from the same row that the guild list shows, so list and details
    // agree. The guild's notice, gonggao, is not included.
    const msg::BanghuiliebiaoS2C row = world.guildRow(g);
    msg::BanghuixiangqingS2C part;
    part.bid = row.bid;
    part.personNum = row.personNum;
    part.banghuiName = row.banghuiName;
    part.banghuiLevel = row.banghuiLevel;
    part.banghuiIcon = row.banghuiIcon;
    part.huizhangName = row.huizhangName;
    part.huizhangUid = row.huizhangUid;
    part.createTime = proto::UInt64::fromValue(g.createTime);
    part.xuanyan = g.xuanyan;
    return part;
}

void addGuildInitParts(const PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    reply.banghuiselfdata = selfPart(player, world);
    if (Guild* g = ownGuild(player, world)) {
        // The war is settled before guildPart reads its fields, so the reply shows the settled
        // state. It works with the reply's time stamp, which must be set before this call.
        settleGuildWar(*g, reply.timeStamp.value());
        reply.gonghui = guildPart(world, *g);
    }
}

void noGuildState(PlayerState& player, World& world) {
    leaveEveryGuild(player, world);
    // A fresh record also drops the contribution figures, and bid is then set to 0 explicitly
    // rather than left absent.
    player.banghuiselfdata = msg::BanghuiselfdataS2C{};
    player.banghuiselfdata.bid = 0;
}

void ledGuildState(PlayerState& player, World& world) {
    noGuildState(player, world);
    // Clears a guild that already has this id under another leader, so the id stays unique.
    // noGuildState has removed only those the player leads.
    std::erase_if(world.guilds, [](const Guild& g) { return g.id == kLedGuildId; });
    Guild& g = world.guilds.emplace_back();
    g.id = kLedGuildId;
    g.name = "青龙会";
    g.level = 3;
    g.leader = player.userId;
    g.leaderName = player.name;
    g.icon = 2;
    g.password = "qlh123";
    g.xuanyan = "青龙出海，四方来朝";
    g.gonggao = "今晚八点参拜关公";
    g.createTime = 1700000000000;
    g.datingLevel = 3;
    g.shangchengLevel = 2;
    g.guangongmiaoLevel = 2;
    g.jiangshedu = 2500;
    g.members = {player.userId};
    for (const std::int32_t uid : {20013, 20014}) {
        // Must run before the push_back: it strips the player from the lists of guilds led by
        // others, this one included, so the other order would undo the joining.
        placeRosterPlayer(world, uid, kLedGuildId);
        g.members.push_back(uid);
    }
    g.books[20013] = {.total = 1500, .left = 620, .rank = 18, .war = 1};
    g.books[20014] = {.total = 300, .left = 300, .rank = 0, .war = 0};
    g.coinBuff = 12.5;
    g.donations = {{"东方不败", 3, 1700000300000}, {"左冷禅", 1, 1700000200000}};
    addGuildRedPackets(g);
    for (const std::int32_t uid : {20015, 20016}) {
        // Guild 0 because an applicant belongs to no guild yet; the call also withdraws earlier
        // applications.
        placeRosterPlayer(world, uid, 0);
        g.applicants.push_back(uid);
    }
    // Set at the end of the setup, since noGuildState put 0 here. From now on ledGuild finds this
    // guild for the player.
    player.banghuiselfdata.bid = kLedGuildId;
    player.banghuiselfdata.curGongxian = 800;
    player.banghuiselfdata.hisGongxian = 800;
}

void guildSeekerState(PlayerState& player, World& world) {
    // Resets only the guild side; the level and the purse are set below, over whatever the player
    // had.
    noGuildState(player, world);
    player.user.userLevel = 30;
    player.user.userMoney = 20000;
    player.user.userCash = 100;
}

void addGuildOps(GameServer& server) {
    // These handlers take the World beside the player, hence setWorldOp.
    server.setWorldOp("GetBanghuiInitHandler", guildInit);
    server.setWorldOp("GetBanghuiListHandler", guildList);
    server.setWorldOp("GetBanghuiInfoHandler", guildInfo);
    server.setWorldOp("JoinBanghuiHandler", apply);
    server.setWorldOp("JoinCancelBanghuiHandler", withdraw);
    server.setWorldOp("BanghuiChuangjianHandler", found);
}

}  // namespace devserver
