// The world the walk plays in writes plain text: in every chapter, the texts
// of other players that its replies carry (friends, chat, mail, guilds and
// their logs, the war, every ranking, the arena's and plunder's opponents,
// the mines) hold no markup and no entity. Hostile texts belong to the tests
// that pin their escaping and to the fault stand-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devserver/Chapters.h"
#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "proto/TextFormat.h"

namespace {

using devserver::GameServer;

// One fixed time for the whole test, so that no text a reply carries depends on the moment of the
// run.
constexpr std::uint64_t kNow = 1700000000000;

// A plain function rather than a lambda in the loop, because startChapter is handed the same one
// for every chapter.
std::uint64_t fixedNow() {
    return kNow;
}

// One offending part: the label of the request and field that carried it, and the part's whole
// text form, kept so that the failure can be read without playing the chapter again.
struct Found {
    std::string where;
    std::string text;
};

// The first character of markup or an entity in the text form of a part.
template <class Part>
void scan(const std::string& where, const Part& part, std::vector<Found>& found) {
    const std::string text = proto::toText(part);
    // The entire text form is searched, so a hit in any field counts. This relies on toText itself
    // writing none of the three characters for a part with plain fields.
    if (text.find_first_of("<>&") != std::string::npos) found.push_back({where, text});
}

// An absent part adds nothing. Overload resolution prefers this form to the general one for an
// optional, so toText is handed the part and not its wrapper.
template <class Part>
void scan(const std::string& where, const std::optional<Part>& part, std::vector<Found>& found) {
    if (part) scan(where, *part, found);
}

// The most specialised of the three, chosen for an optional list. Each entry is scanned by itself,
// so a hit shows one row and not the whole ranking.
template <class Part>
void scan(const std::string& where, const std::optional<std::vector<Part>>& list, std::vector<Found>& found) {
    if (!list) return;
    for (const Part& part : *list) scan(where, part, found);
}

// The fields are named by hand, and nothing finds them by itself: a new reply field that carries
// other players' texts is checked only once it has a line here. The label repeats the field's name
// to tell a failure's source.
void scanReply(const std::string& where, const msg::VossaS2CProto& r, std::vector<Found>& found) {
    scan(where + " friends", r.friends, found);
    scan(where + " chats", r.chats, found);
    scan(where + " banghuichats", r.banghuichats, found);
    scan(where + " mails", r.mails, found);
    scan(where + " tongzhis", r.tongzhis, found);
    scan(where + " gonghui", r.gonghui, found);
    scan(where + " banghuiliebiaos", r.banghuiliebiaos, found);
    scan(where + " banghuixiangqing", r.banghuixiangqing, found);
    scan(where + " banghuipersions", r.banghuipersions, found);
    scan(where + " shengqingpersions", r.shengqingpersions, found);
    scan(where + " hongbaos", r.hongbaos, found);
    scan(where + " chongzhijilus", r.chongzhijilus, found);
    scan(where + " lingqujilus", r.lingqujilus, found);
    scan(where + " baomingbanghuis", r.baomingbanghuis, found);
    scan(where + " banghuizhanjifens", r.banghuizhanjifens, found);
    scan(where + " banghuizhandetails", r.banghuizhandetails, found);
    scan(where + " gerenzhanjis", r.gerenzhanjis, found);
    scan(where + " monvpersions", r.monvpersions, found);
    scan(where + " bosspaimingpersions", r.bosspaimingpersions, found);
    scan(where + " bosstiaozhans", r.bosstiaozhans, found);
    scan(where + " leitaipersions", r.leitaipersions, found);
    scan(where + " lueduopersions", r.lueduopersions, found);
    scan(where + " dengjiranks", r.dengjiranks, found);
    scan(where + " lianshengranks", r.lianshengranks, found);
    scan(where + " xiongbaranks", r.xiongbaranks, found);
    scan(where + " tuhaoranks", r.tuhaoranks, found);
    scan(where + " xitongkuangs", r.xitongkuangs, found);
    scan(where + " jinkuanglogs", r.jinkuanglogs, found);
}

msg::VossaC2SProto request(const std::string& handler) {
    msg::VossaC2SProto r;
    r.req = handler;
    // The requests about the boss name which one they mean. The match is by case on the handler's
    // name, so PreBattleBossHandler and GetBossRankHandler get the part and the other listings go
    // without it.
    if (handler.find("Boss") != std::string::npos) r.boss.emplace().xid = 1;
    return r;
}

// What the screens of the walk ask for the world's texts.
const char* const kListings[] = {
    "GetUserInitHandler",
    "GetServerNoticeHandler",
    "FirstChatHandler",
    "BanghuiFirstChatHandler",
    "GetMailHandler",
    "GetBanghuiInitHandler",
    "GetBanghuiListHandler",
    "GetBanghuiPersonHandler",
    "GetBanghuiShenqingHandler",
    "BanghuiRedPacketListHandler",
    "BanghuiBaomingListHandler",
    "BanghuiBattleListHandler",
    "BanghuiResultListHandler",
    "BanghuiDetailListHandler",
    "GetMonvtaRankHandler",
    "PreBattleBossHandler",
    "GetBossRankHandler",
    "GetLeitaiHandler",
    "GetRobTargetHandler",
    "GetRobTargetHandler",
    "GetLevelHonorListHandler",
    "GetLeitaiHonorListHandler",
    "GetLianshengHonorListHandler",
    "GetPayHonorListHandler",
    "GetServerKuangInfoHandler",
    "GetUserInfoKuangHandler",
};

TEST(WalkedWorldTextTest, EveryChaptersWorldWritesPlainText) {
    std::vector<Found> found;
    for (const std::string& name : devserver::chapterNames()) {
        // A new server for each chapter, so that what one chapter's requests change cannot reach
        // the next one's world.
        GameServer game;
        ASSERT_TRUE(devserver::startChapter(game, name, fixedNow)) << name;
        // The listings run before the chapter's own requests to see the world as the chapter
        // starts it, and again after them, since those requests may have changed what the listings
        // show.
        for (const char* listing : kListings)
            scanReply(name + " " + listing, game.run(request(listing)), found);
        for (const devserver::Chapter& chapter : devserver::chapters()) {
            if (chapter.name != name) continue;
            // These run in the chapter's order on the same server, as a later request may need the
            // state an earlier one left. Their replies are scanned too.
            for (const msg::VossaC2SProto& sent : chapter.sends)
                scanReply(name + " " + sent.req, game.run(sent), found);
        }
        for (const char* listing : kListings)
            scanReply(name + " after " + listing, game.run(request(listing)), found);
    }
    // Reported only at the end, one failure for each hit, so a single run shows the hits of all
    // chapters instead of stopping at the first.
    for (const Found& f : found) ADD_FAILURE() << f.where << ":\n" << f.text;
}

}  // namespace
