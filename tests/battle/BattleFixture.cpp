/*
 * Carries a scripted battle from the devserver to plain text. deliver() puts a request through an
 * in-process GameServer, decodes the answer and passes it to the dispatcher; replay() then sets up
 * a control, and replayText() steps it and writes down each call. The steps share process-wide
 * state (dispatcher, store, BattleManager, KWBaseData), so SetUp and TearDown both reset it.
 * deliver() has to come before replay(), which takes no script name and works from what was
 * delivered.
 */
#include "BattleFixture.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "battle/BattleAction.h"
#include "battle/BattleActionControl.h"
#include "battle/BattleEnity.h"
#include "battle/BattleManager.h"
#include "battle/BattleSkill.h"
#include "battle/BattleSwitchQuery.h"
#include "battle/EnityList.h"
#include "devserver/BattleScripts.h"
#include "devserver/GameServer.h"
#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "net/S2CHanlder.h"
#include "proto/Codec.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace fs = std::filesystem;

namespace battletest {

namespace {

void parseFolder(const fs::path& dir) {
    std::vector<fs::path> files;
    // directory_iterator does not descend into subfolders and gives no fixed order, so nested
    // tables need their own call and no table may rely on another being parsed first.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        xmldata::XmlTableSource source(bytes.str());
        ASSERT_TRUE(source.ok()) << path;
        // The file name without its extension is the table name the registry gets.
        xmldata::XMLDataManager::parseXml(source, path.stem().string());
    }
}

void loadDevDataOnce() {
    static bool loaded = false;
    // The flag alone is not enough: the registry is static and may have been reset since, so
    // looking up skill 0 checks that the tables are still there.
    if (loaded && xmldata::XMLDataManager::getSkillById(0)) return;
    xmldata::XMLDataManager::reset();
    const fs::path dir = fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata";
    parseFolder(dir);
    parseFolder(dir / "huodong");
    loaded = true;
}

std::string attr(const battle::KapaiAttr& a) {
    return std::to_string(a.xueliang) + "/" + std::to_string(a.gongji) + "/" + std::to_string(a.fangyu) +
           "/" + std::to_string(a.sudu) + "/" + std::to_string(a.totalXueliang);
}

// Differences leave out the full health, so they have four numbers where attr() has five.
std::string der(const battle::KapaiAttr& a) {
    return std::to_string(a.xueliang) + "/" + std::to_string(a.gongji) + "/" + std::to_string(a.fangyu) +
           "/" + std::to_string(a.sudu);
}

std::string side(const battle::KapaiAttr& a) {
    return std::to_string(a.id) + (a.isGongji ? " jg " : " fy ");
}

// Gives "5001 fy 300/60/20/40/300 > 191/60/20/40/300 (-109/0/0/0)"; a record without closing
// values or differences stops after the opening ones.
std::string cardText(const battle::KapaiAttr& open, const std::optional<battle::KapaiAttr>& closing,
                     const std::optional<battle::KapaiAttr>& difference) {
    std::string out = side(open) + attr(open);
    if (closing) out += " > " + attr(*closing);
    if (difference) out += " (" + der(*difference) + ")";
    return out;
}

}  // namespace

void BattleTest::SetUp() {
    loadDevDataOnce();
    net::S2CHanlder::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    battle::BattleManager::resetInstance();
    battle::installCouldShowBaoyifu(nullptr);
    global::KWBaseData::reset();
    // Set after reset() so that the id stands whatever reset() clears.
    global::KWBaseData::userId = std::to_string(devserver::kBattlePlayerUserId);
}

void BattleTest::TearDown() {
    battle::installCouldShowBaoyifu(nullptr);
    battle::BattleManager::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    net::S2CHanlder::resetInstance();
    global::KWBaseData::reset();
}

void BattleTest::deliver(const std::string& scriptName) {
    devserver::GameServer game;
    game.setTimeStart(1600000000000);
    // Fixed times keep the reply independent of the wall clock.
    game.setClock([] { return std::uint64_t{1700000000000}; });
    game.scriptReply(devserver::battleReply(scriptName));
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = "ChallengeCopyHandler";
    request.authkey = "key";
    const proto::Bytes body = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(body.begin(), body.end()));
    ASSERT_EQ(answer.status, 200);
    auto reply = proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
    net::S2CHanlder::instance().processMessage(reply, request);
    // Written after the dispatch, so the script's type is the one that holds when replay() runs.
    battle::BattleManager::instance().battleType = devserver::battleScript(scriptName).battleType;
}

std::shared_ptr<battle::BattleActionControl> BattleTest::replay() {
    auto control = battle::BattleActionControl::create();
    control->init();
    return control;
}

std::string recordText(const battle::BattleAction& r) {
    static const char* kinds[] = {"?", "die", "birth", "skill", "baoyi"};
    // The range check guards the array index; a type outside 1 to 4 prints as "?".
    std::string out = (r.type >= 1 && r.type <= 4) ? kinds[r.type] : "?";
    if (r.skill) out += " " + std::to_string(r.skill->xid);
    out += " main " + cardText(r.mainKapiAttr, r.finalMainKapaiAttr, r.derMainKapaiAttr);
    if (r.minorKapaiAttr)
        out += " minor " + cardText(*r.minorKapaiAttr, r.finalMinorKapaiAttr, r.derMinorKapaiAttr);
    return out;
}

// Runs the control to its end, so a second text needs a new control.
std::string replayText(battle::BattleActionControl& control) {
    std::string out;
    for (const auto* list : {control.jingongList().get(), control.fangshouList().get()}) {
        out += std::string(list->isGongji ? "jg " : "fy ") + list->userName + " " +
               std::to_string(list->userId) + "\n";
        for (const auto& card : list->enityVect) {
            out += "  card " + std::to_string(static_cast<long long>(card->id)) + " " + card->name + " " +
                   card->kapai + " lv" + std::to_string(card->level) + " skills";
            for (const auto& s : card->skills) {
                out += " " + std::to_string(s->xid);
                // Level 0 is left out: "1003@1" has a level, "0" has none.
                if (s->level) out += "@" + std::to_string(s->level);
            }
            out += "\n";
        }
    }
    // The cap turns a replay that never ends into a text mismatch instead of a hang.
    for (int call = 1; call <= 10000; ++call) {
        const int before = control.state();
        const auto records = control.go();
        out += "go " + std::to_string(call) + ": " + std::to_string(before) + ">" +
               std::to_string(control.state()) + " dir " + std::to_string(control.attackDir()) + "\n";
        for (const auto& r : records) out += "  " + recordText(*r) + "\n";
        // Testing the state from before the call keeps one extra call in the text, such as "go 24:
        // 9>9", which shows that the end state stays put.
        if (before == battle::BattleActionControl::ST_End) break;
    }
    return out;
}

}  // namespace battletest
