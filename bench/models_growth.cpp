// What the card stat formula costs where every card row, clip and total
// calls it: one card with three pieces, two complete bonds and five stabled
// mounts; the totals of a 15-card line-up; and 300 cards right after a
// line-up change, which costs one bond rebuild. Each against the 33 ms that
// one frame has at 30 fps ("frame_pct" is the share of that frame, in percent).
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <string>
#include <utility>
#include <vector>

#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "messages/VossaS2CProto.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/ChuzhenModel.h"
#include "models/EquipModel.h"
#include "models/JibanDynamicData.h"
#include "models/JibanModel.h"
#include "models/UserModel.h"
#include "models/ZuoqiModel.h"
#include "net/RequestTexts.h"
#include "net/S2CHanlder.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

// Seven shares no factor with 60, so kind 100 + (i * 7) % kKinds gives each kind to exactly five
// of the 300 cards. Another kKinds or kCards has to keep every family's first kind among the
// cards, or lineUp leaves slots empty.
constexpr int kKinds = 60;
constexpr int kCards = 300;
// Equals 2 to the 32nd, so card ids need more than 32 bits yet stay exact in a double: card 9 is
// 4294967305.
constexpr double kFirstCard = 4294967296.0;

// 60 kinds in 20 families of three, 40 bonds, three pieces per card, five mounts serving element 1.
void loadTables() {
    // The tables are shared by the whole process, so rows left by another benchmark are dropped
    // before these are parsed.
    xmldata::XMLDataManager::reset();
    std::vector<Row> kinds, bonds, equips, pets, shoulan, levels;
    for (int i = 0; i < kKinds; ++i)
        kinds.push_back({{"id", std::to_string(100 + i)},
                         {"base_card", std::to_string(100 + i - i % 3)},
                         {"star", "3"},
                         {"lv_max", "100"},
                         {"atk", "100"},
                         {"atk_up", "12"},
                         {"hp", "1000"},
                         {"hp_up", "50"},
                         {"def", "50"},
                         {"def_up", "5"},
                         {"speed", "10"},
                         {"speed_up", "1"}});
    // Family 100 (card 0's) is a member of two bonds only.
    int withFirst = 0;
    // Bond i has 2 + i % 3 members whose families lie 7 apart, modulo 20. For i = 13 they are
    // families 13, 0 and 7, which gives the text [139,100,121].
    for (int i = 0; i < 40; ++i) {
        std::string members = "[";
        bool first = false;
        for (int k = 0; k < 2 + i % 3; ++k) {
            const int family = (i + k * 7) % 20;
            first = first || family == 0;
            members += (k ? "," : "") + std::to_string(100 + 3 * family);
        }
        // Family 0 turns up for i = 0, 13, 20, 26 and 33. The counter moves only when the family
        // is present, so 0 and 13 are kept and the other three skipped, leaving 37 bonds with gaps
        // in their ids. Without this cap card 0 would be in five bonds, all with their families in
        // the first line-up.
        if (first && ++withFirst > 2) continue;
        bonds.push_back(
            {{"id", std::to_string(i + 1)}, {"kapai_id", members + "]"}, {"atk", "0.1"}, {"hp", "0.05"}});
    }
    for (const auto& [id, type] :
         {std::pair{"1", "wuqi"}, std::pair{"2", "yishan"}, std::pair{"3", "shoushi"}})
        equips.push_back({{"id", id}, {"type", type}, {"star", "3"}, {"atk", "20"}, {"atk_up", "5"}});
    // Mount ids and shoulan ids both run from 1 to 5, matching the xid and posId that initReply
    // sets.
    for (int i = 1; i <= 5; ++i) {
        pets.push_back(
            {{"id", std::to_string(i)}, {"wuxing", "[1,2,3]"}, {"atk", "0.05"}, {"atk_up", "0.01"}});
        shoulan.push_back({{"id", std::to_string(i)}, {"level", "1"}, {"cash", "0"}});
    }
    // The range has to include the user level in initReply, which is 5; likewise the single vip
    // row has id 0 for vipLevel 0.
    for (int level = 1; level <= 10; ++level)
        levels.push_back({{"id", std::to_string(level)}, {"chikashu", "400"}, {"chuzhen", "15"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(kinds)), "kapai");
    xmldata::XMLDataManager::parseXml(Rows(std::move(bonds)), "jiban");
    xmldata::XMLDataManager::parseXml(Rows(std::move(equips)), "equip");
    // Ids 1 to 3 cover the piece levels handed out by initReply, 1 + (i + k) % 3. The pet_upgrade
    // rows do the same for mount levels.
    xmldata::XMLDataManager::parseXml(
        Rows(std::vector<Row>{Row{{"id", "1"}}, Row{{"id", "2"}}, Row{{"id", "3"}}}), "equipEnhance");
    xmldata::XMLDataManager::parseXml(Rows(std::move(pets)), "pet");
    xmldata::XMLDataManager::parseXml(
        Rows(std::vector<Row>{Row{{"id", "1"}}, Row{{"id", "2"}}, Row{{"id", "3"}}}), "pet_upgrade");
    xmldata::XMLDataManager::parseXml(Rows(std::move(shoulan)), "shoulan");
    xmldata::XMLDataManager::parseXml(Rows(std::move(levels)), "level");
    xmldata::XMLDataManager::parseXml(Rows(std::vector<Row>{Row{{"id", "0"}, {"chikashu", "0"}}}), "vip");
}

// 15 cards of 15 different families in slots 1 to 15 (shifted by `turn`).
msg::ChuzhenS2C lineUp(int turn) {
    std::vector<std::pair<double, std::int32_t>> members;
    for (int slot = 1; slot <= 15; ++slot) {
        const int family = (slot - 1 + turn) % 20;
        // Looks for the first card whose kind is the family's base kind. With turn 0, slot 2 wants
        // family 1, so offset 3: card 9 fits, as 63 % 60 is 3. Five cards match each family, and
        // the break keeps the slot from being filled more than once.
        for (int i = 0; i < kCards; ++i)
            if ((i * 7) % kKinds == family * 3) {
                members.emplace_back(kFirstCard + i, slot);
                break;
            }
    }
    msg::ChuzhenS2C part;
    part.chuzhenData = net::request_texts::lineupText(members);
    return part;
}

// Puts the whole starting state in one reply: user, cards, pieces, mounts and line-up. Its xids
// and levels must have rows in loadTables.
msg::VossaS2CProto initReply() {
    msg::VossaS2CProto reply;
    msg::UserS2C user;
    user.userLevel = 5;
    user.vipLevel = 0;
    reply.user = user;
    std::vector<msg::CardS2C> cards;
    std::vector<msg::EquipS2C> equips;
    for (int i = 0; i < kCards; ++i) {
        msg::CardS2C c;
        c.id = proto::Int64::fromNumber(kFirstCard + i);
        c.xid = 100 + (i * 7) % kKinds;
        // Levels run from 1 to 100 and so never pass the lv_max of the kinds.
        c.level = 1 + i % 100;
        c.exp = 0;
        c.modifyType = 0;
        // Element 1 is in the wuxing list of all five mounts, so each of them matches every card.
        c.wuxing = 1;
        cards.push_back(c);
        for (int k = 0; k < 3; ++k) {
            msg::EquipS2C e;
            // Gives 900 distinct piece ids from 1 up: card 2 owns pieces 7, 8 and 9, with xids 1,
            // 2 and 3, one of each type.
            e.id = 3 * i + k + 1;
            e.xid = k + 1;
            e.level = 1 + (i + k) % 3;
            e.cardId = proto::Int64::fromNumber(kFirstCard + i);
            e.modifyType = 0;
            e.atkXilian = 3;
            equips.push_back(e);
        }
    }
    std::vector<msg::PetS2C> pets;
    for (int i = 1; i <= 5; ++i) {
        msg::PetS2C p;
        p.id = i;
        p.xid = i;
        p.level = 1 + i % 3;
        p.posId = i;
        p.modifyType = 0;
        pets.push_back(p);
    }
    reply.cards = std::move(cards);
    reply.equips = std::move(equips);
    reply.pets = std::move(pets);
    // Turn 0 deploys families 0 to 14, which include 0, 7 and 13, the members of both bonds kept
    // for card 0.
    reply.chuzhen = lineUp(0);
    return reply;
}

using benchsupport::frameShare;

struct Setup {
    Setup() {
        loadTables();
        lightmvc::Context::reset();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        auto& map = lightmvc::Context::getInsance().modelMap();
        map.map<models::UserModel>();
        map.map<models::CardModel>();
        map.map<models::ChuzhenModel>();
        map.map<models::JibanModel>();
        map.map<models::EquipModel>();
        map.map<models::ZuoqiModel>();
        cards = lightmvc::Context::getInjectInstance<models::CardModel>();
        chuzhen = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
        jiban = lightmvc::Context::getInjectInstance<models::JibanModel>();
        // The reply is merged before initCom_SN is raised, so whatever listens to the signal finds
        // the data in the store.
        gamevo::GameVOManager::getInstance().setMessage(initReply());
        net::S2CHanlder::instance().initCom_SN.dispatch();
    }
    ~Setup() {
        // The context goes first, while the store, the signals and the tables that its models use
        // are still there.
        lightmvc::Context::reset();
        gamevo::GameVOManager::getInstance().reset();
        net::S2CHanlder::resetInstance();
        xmldata::XMLDataManager::reset();
    }
    // Passes only ids, level and element, so the formula's other inputs must already be set up by
    // the constructor.
    static models::CardProperty statsOf(const gamevo::CardVO& c) {
        return models::CardModel::ComputeCardProperty(c.xid(), c.level(), c.wuqiId(), c.yishanId(),
                                                      c.shoushiId(), c.wuxing());
    }
    // Borrowed from the context: Setup never deletes them, and they must not be used after the
    // context is reset.
    models::CardModel* cards = nullptr;
    models::ChuzhenModel* chuzhen = nullptr;
    models::JibanModel* jiban = nullptr;
};

// One deployed card whose two bonds are complete, with its three pieces and five matching mounts.
void BM_OneCardThreePiecesTwoBondsFiveMounts(benchmark::State& state) {
    Setup setup;
    // Card 0 is kind 100, deployed in slot 1; kind 100's family is in bonds whose members the line-up holds.
    const auto card = gamevo::GameVOManager::getInstance().getCardVOByid(kFirstCard);
    int complete = 0;
    // The result is tested before use, since a kind may have no bonds to return. Asking here also
    // keeps this first bond query out of the timed loop.
    if (const auto bonds = setup.jiban->getJibanDynamicArray(card->xid()))
        for (const auto& b : *bonds) complete += b->hasCollect() ? 1 : 0;
    // Reported beside the time, so that a change to the tables or the line-up which breaks the
    // two-bond case shows up.
    state.counters["complete_bonds"] = complete;
    for (auto _ : state) benchmark::DoNotOptimize(Setup::statsOf(*card));
    frameShare(state);
}
BENCHMARK(BM_OneCardThreePiecesTwoBondsFiveMounts)->Unit(benchmark::kMicrosecond);

// The totals of the 15 deployed cards, as the line-up window sums them.
void BM_TotalsOfAFifteenCardLineUp(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        // The sum goes to DoNotOptimize, which stops the compiler from dropping the 15 formulas as
        // unused work.
        std::int64_t total = 0;
        for (const auto& member : setup.chuzhen->getChuzhenCardDataArray())
            total += Setup::statsOf(*member->cardVo).attack;
        benchmark::DoNotOptimize(total);
    }
    frameShare(state);
}
BENCHMARK(BM_TotalsOfAFifteenCardLineUp)->Unit(benchmark::kMicrosecond);

// A line-up change merged, then every owned card's stats: one bond rebuild, 300 formulas.
void BM_ThreeHundredCardsAfterALineUpChange(benchmark::State& state) {
    Setup setup;
    // Only the line-up part is set, so merging either reply brings no card, piece or mount
    // records.
    msg::VossaS2CProto replies[2];
    replies[0].chuzhen = lineUp(1);
    replies[1].chuzhen = lineUp(2);
    int turn = 0;
    for (auto _ : state) {
        // The index goes 1, 0, 1 and so on, so the first pass replaces families 0 to 14 with 2 to
        // 16 and the next brings 1 to 15. Each pass thus merges a line-up different from the last;
        // a single repeated reply would not.
        gamevo::GameVOManager::getInstance().setMessage(replies[turn ^= 1]);
        std::int64_t total = 0;
        // Covers all owned cards, deployed or not, and not just the 15 in the line-up.
        for (const auto& card : setup.cards->cardDataArray()) total += Setup::statsOf(*card->cardVo).attack;
        benchmark::DoNotOptimize(total);
    }
    frameShare(state);
}
BENCHMARK(BM_ThreeHundredCardsAfterALineUpChange)->Unit(benchmark::kMicrosecond);

}  // namespace
