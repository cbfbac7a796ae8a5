/*
 * Works out the chances of an element conversion and offers the cards for it. onGameInitComplete
 * fills the settings that the other methods compute with, so until it has run they are all 0.
 * calcZhuanhuan and returnKapaiWieghtString both go through weightOf, which keeps the shown weight
 * class in step with the real chance. Cards come from the card model by id, and their star and
 * element are read through starOf and elementOf.
 */
#include "models/AttrChangeModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/ModelSupport.h"
#include "xmldata/ConstReader.h"
#include "xmldata/tables/CardTables.h"

namespace models {

// Besides a missing value this also stops infinities. A NaN let through would spread into every
// chance and break the ordering that the sort and the map of weight places rely on.
double AttrChangeModel::setting(const char* key, double value) {
    if (std::isfinite(value)) return value;
    lightmvc::Context::getInsance().logger().error(ConstErrorLog, {key});
    return 0;
}

void AttrChangeModel::onGameInitComplete() {
    const auto read = xmldata::ConstReader::readElementConversion();
    qita_ = setting("qita_shuxing", read.qita_shuxing);
    maxZhuanhua_ = setting("max_zhuanhua", read.max_zhuanhua);
    wuxingTong_ = setting("wuxing_tongshuxing", read.wuxing_tongshuxing);
    wuxingButong_ = setting("wuxing_butongshuxing", read.wuxing_butongshuxing);
    sixingTong_ = setting("sixing_tongshuxing", read.sixing_tongshuxing);
    sixingButong_ = setting("sixing_butongshuxing", read.sixing_butongshuxing);
    cost_ = read.zhuanhuan_cost;
    // The places are ranked from the settings just replaced, so the next returnKapaiWieghtString
    // has to rank them again.
    placesBuilt_ = false;
}

// The card plays no part in the answer. A missing user counts as 0 cash, and cash equal to the
// cost is enough.
JudgeResult AttrChangeModel::couldChangeAttr(const CardData*) const {
    const auto user = gamevo::GameVOManager::getInstance().user();
    const std::int64_t cash = user ? user->userCash() : 0;
    if (cash < cost_) return refuse(JudgeResult::CD_CashNotEnough);
    return pass();
}

std::int32_t AttrChangeModel::elementOf(const CardData& card) {
    return card.cardVo ? card.cardVo->wuxing() : 0;
}

std::int32_t AttrChangeModel::starOf(const CardData& card) {
    const auto row = card.cardXml();
    return row ? row->star : 0;
}

double AttrChangeModel::weightOf(std::int32_t slot, std::int32_t card, std::int32_t star) const {
    if (star == 5) return card == slot ? wuxingTong_ : wuxingButong_;
    if (star == 4) return card == slot ? sixingTong_ : sixingButong_;
    return 1;
}

std::map<std::int32_t, double> AttrChangeModel::calcZhuanhuan(double mainCardId,
                                                              const MinorCards& minorCards) {
    auto* cards = lightmvc::Context::getInjectInstance<CardModel>();
    std::map<std::int32_t, double> weights;
    double total = 0;
    for (const auto& [element, id] : minorCards) {
        double w = 0;
        // An empty slot or an id the card model does not know keeps weight 0 but stays in the map,
        // so its element still gets a chance below.
        if (id > 0 && cards)
            if (const auto card = cards->getCardDataById(id))
                w = weightOf(element, elementOf(*card), starOf(*card));
        weights[element] = w;
        total += w;
    }
    // Weights adding up to more than 1 are scaled down so that together they bring exactly
    // maxZhuanhua_; a smaller total brings only its part of it. With weights 0.8 and 1.2, a
    // maximum of 0.5 and qita_ 0.05, the scale is 0.25, the chances are 0.25 and 0.35, and the
    // main element gets 0.4.
    const double scale = total > 1 ? maxZhuanhua_ / total : maxZhuanhua_;
    std::map<std::int32_t, double> chances;
    double others = 0;
    for (const auto& [element, w] : weights) {
        chances[element] = w * scale + qita_;
        others += chances[element];
    }
    const auto main = cards ? cards->getCardDataById(mainCardId) : nullptr;
    // The main element takes what is left, so the chances add up to 1 as long as minorCards does
    // not name that element too. Without a main card the rest is filed under 0.
    chances[main ? elementOf(*main) : 0] = 1 - others;
    return chances;
}

std::string AttrChangeModel::returnKapaiWieghtString(std::int32_t slot, std::int32_t card,
                                                     std::int32_t star) {
    static constexpr std::array<const char*, 4> classes = {"低", "中等", "高", "极高"};
    if (!placesBuilt_) {
        std::array<double, 4> sorted = {wuxingTong_, wuxingButong_, sixingTong_, sixingButong_};
        std::sort(sorted.begin(), sorted.end());
        // The map turns a setting into its place in ascending order. Settings 0.2, 0.5, 0.5 and
        // 0.9 give the places 0, 2 and 3, so 0.5 reads "高" and "中等" goes unused.
        weightPlaces_.clear();
        // Of equal values the last place is kept.
        for (std::size_t i = 0; i < sorted.size(); ++i) weightPlaces_[sorted[i]] = static_cast<int>(i);
        placesBuilt_ = true;
    }
    // Looking up a double by exact value works because weightOf returns the same members the keys
    // were copied from. The weight 1 of other stars is normally not among them and reads as the
    // lowest class.
    const auto found = weightPlaces_.find(weightOf(slot, card, star));
    return found == weightPlaces_.end() ? classes[0] : classes[static_cast<std::size_t>(found->second)];
}

std::vector<std::shared_ptr<CardData>> AttrChangeModel::getCouldChooseMainCardArray(
    const std::set<double>& leaveOut) {
    std::vector<std::shared_ptr<CardData>> out;
    auto* cards = lightmvc::Context::getInjectInstance<CardModel>();
    if (!cards) return out;
    for (const auto& card : cards->cardDataArray())
        if (card && starOf(*card) >= 5 && !leaveOut.count(card->cid)) out.push_back(card);
    return out;
}

std::vector<std::shared_ptr<CardData>> AttrChangeModel::getCouldChooseMinorCardArray(
    const std::set<double>& leaveOut) {
    std::vector<std::shared_ptr<CardData>> out;
    auto* cards = lightmvc::Context::getInjectInstance<CardModel>();
    auto* lineUp = lightmvc::Context::getInjectInstance<ChuzhenModel>();
    if (!cards) return out;
    for (const auto& card : cards->cardDataArray()) {
        if (!card || starOf(*card) < 4 || leaveOut.count(card->cid)) continue;
        // A deployed card is not offered as a minor card, though getCouldChooseMainCardArray does
        // offer it. Without a line-up model this test is skipped.
        if (lineUp && lineUp->checkCardChuzhenStatus(*card)) continue;
        out.push_back(card);
    }
    return out;
}

}  // namespace models
