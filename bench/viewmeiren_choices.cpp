// The card-choice family's work over 300 owned cards, each against the 33 ms
// of a frame at 30 per second: the fodder choice's offer (filter and weighted
// order) with one toggle and its sums, then the offer again as a refill does;
// and the evolve-card choice's offer.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/CardCountModel.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "view/meiren/CardChoice.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// The player data for both choices, with models but no stage, window or renderer, so the figures
// hold no drawing. The order matters: tables first, then the mapped models, then the stored
// message, then the signal that the data is complete, and last the model pointers the benchmarks
// read.
struct Owned {
    Owned() {
        std::vector<Row> kinds;
        // Kinds 101 to 120, with stars running 1 to 5 over and over. An even k names the next kind
        // as its evolution (k = 0: 101 to 102, k = 18: 119 to 120) and an odd k names "0". Kind
        // 120 alone has the tag.
        for (int k = 0; k < 20; ++k) {
            const std::string id = std::to_string(101 + k);
            kinds.push_back({{"id", id},
                             {"base_card", id},
                             {"star", std::to_string(1 + k % 5)},
                             {"lv_max", "40"},
                             {"promote_id", k % 2 ? "0" : std::to_string(102 + k)},
                             {"tag", k == 19 ? "nvpu" : ""},
                             {"hecheng_price", "100"},
                             {"exp_base", "50"}});
        }
        xmldata::XMLDataManager::parseXml(Table(std::move(kinds)), "kapai");
        std::vector<Row> levels;
        for (int level = 1; level <= 40; ++level)
            levels.push_back({{"id", std::to_string(level)},
                              {"star1", "10"},
                              {"star2", "20"},
                              {"star3", "30"},
                              {"star4", "40"},
                              {"star5", "50"},
                              {"chikashu", "400"},
                              {"chuzhen", "15"}});
        // The same rows serve two tables. This call copies them and the next one moves them away,
        // so the two cannot change places as written.
        xmldata::XMLDataManager::parseXml(Table(levels), "kapai_exp");
        xmldata::XMLDataManager::parseXml(Table(std::move(levels)), "level");
        std::vector<Row> constants{{{"id", "hecheng_exp_percent"}, {"value", "0.35"}}};
        xmldata::XMLDataManager::parseXml(Table(std::move(constants)), "const");
        auto& map = lightmvc::Context::getInsance().modelMap();
        map.map<models::UserModel>();
        map.map<models::CardModel>();
        map.map<models::CardCountModel>();
        map.map<models::ChuzhenModel>();
        msg::VossaS2CProto init;
        msg::UserS2C user;
        user.userLevel = 20;
        init.user = user;
        std::vector<msg::CardS2C> cards;
        // Ids 1000 to 1299. Kinds repeat every 20 cards and levels every 40, so a kind has 15
        // cards at two levels: card 1000 is kind 101 at level 1, card 1020 is kind 101 at level
        // 21.
        for (int i = 0; i < 300; ++i) {
            msg::CardS2C c;
            c.id = proto::Int64::fromNumber(1000 + i);
            c.xid = 101 + i % 20;
            c.level = 1 + i % 40;
            c.exp = 0;
            c.modifyType = 0;
            c.wuxing = 1;
            cards.push_back(c);
        }
        init.cards.emplace(std::move(cards));
        msg::ChuzhenS2C part;
        // The keys are the ids of the first three cards made above; keep them in step with the id
        // formula.
        part.chuzhenData = R"({"1000":"1","1001":"2","1002":"3"})";
        init.chuzhen = part;
        gamevo::GameVOManager::getInstance().setMessage(init);
        // Sent after setMessage, so whoever listens finds the player already in the store.
        net::S2CHanlder::instance().initCom_SN.dispatch();
        cardModel = lightmvc::Context::getInjectInstance<models::CardModel>();
        lineUp = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
    }
    // The context, stores and tables are shared by the whole process, and the library may call a
    // benchmark function several times. Resetting them lets the next Owned start anew.
    ~Owned() {
        lightmvc::Context::reset();
        gamevo::GameVOManager::getInstance().reset();
        net::S2CHanlder::resetInstance();
        xmldata::XMLDataManager::reset();
    }
    // Borrowed from the context and not deleted here; not to be used once the destructor has reset
    // it.
    models::CardModel* cardModel = nullptr;
    models::ChuzhenModel* lineUp = nullptr;
};

// The main card is card 1000's place in the list, the first owned one, taken once outside the
// timing. Both front() calls need a list that is not empty.
void BM_FodderChoice300OfferToggleAndSums(benchmark::State& state) {
    Owned o;
    const auto& owned = o.cardModel->cardDataArray();
    const auto main = owned.front();
    for (auto _ : state) {
        // Opening: the offer; one toggle: the set, the refill's offer and the sums.
        auto offered = view::cardchoice::offeredForTunshi(owned, main, o.lineUp);
        view::cardchoice::TunshiSet set;
        set.onChooseFunc(offered.front(), true);
        // The toggle does not enter this call: its arguments are the same as in the opening offer,
        // so a pass pays for the full filter and order twice.
        offered = view::cardchoice::offeredForTunshi(owned, main, o.lineUp);
        // Uses the sums so that the compiler cannot drop the work behind them.
        benchmark::DoNotOptimize(set.sumExp() + set.sumCost());
        benchmark::DoNotOptimize(offered.size());
    }
}
BENCHMARK(BM_FodderChoice300OfferToggleAndSums)->Unit(benchmark::kMillisecond);

// The returned list is a temporary, so a pass also pays for freeing it.
void BM_EvolveChoice300Offer(benchmark::State& state) {
    Owned o;
    const auto& owned = o.cardModel->cardDataArray();
    for (auto _ : state) benchmark::DoNotOptimize(view::cardchoice::offeredForJinhua(owned).size());
}
BENCHMARK(BM_EvolveChoice300Offer)->Unit(benchmark::kMillisecond);

}  // namespace
