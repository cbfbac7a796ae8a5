// The element conversion model: the backend settings (read once after the
// init reply), the cash check, the chances of the three elements for a main
// card and its minor cards, the weight class a minor card reads, and the
// cards each chooser offers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace models {

class CardData;

class AttrChangeModel : public BaseModel {
public:
    static constexpr const char* ConstErrorLog = "属性转换常量出错：{0}";
    // Minor cards by slot element: {element, card id (0 for none)}.
    using MinorCards = std::vector<std::pair<std::int32_t, double>>;

    // Reads the settings; one missing or not a number counts 0, logged once.
    void onGameInitComplete() override;

    std::int32_t getChangeCost() const { return cost_; }
    // Fails with CD_CashNotEnough (no text) while the cash is below the cost.
    JudgeResult couldChangeAttr(const CardData* mainCard) const;

    // The weight a minor card of element `card` and star `star` brings to a
    // slot of element `slot`: the five- or four-star setting of the same or
    // another element, 1 for any other star.
    double weightOf(std::int32_t slot, std::int32_t card, std::int32_t star) const;
    // Chance per element (1 = certain): each member's weight times the share
    // of "max_zhuanhua" plus "qita_shuxing", the main card's element the rest.
    std::map<std::int32_t, double> calcZhuanhuan(double mainCardId, const MinorCards& minorCards);
    // "低", "中等", "高" or "极高" by the weight's place among the four settings.
    std::string returnKapaiWieghtString(std::int32_t slot, std::int32_t card, std::int32_t star);

    // Owned cards of star 5 or more, in the card model's order, less `leaveOut`.
    std::vector<std::shared_ptr<CardData>> getCouldChooseMainCardArray(const std::set<double>& leaveOut);
    // Owned cards of star 4 or more in no line-up slot, less `leaveOut`.
    std::vector<std::shared_ptr<CardData>> getCouldChooseMinorCardArray(const std::set<double>& leaveOut);

    // The card's element and star; 0 for a card without a record or row.
    static std::int32_t elementOf(const CardData& card);
    static std::int32_t starOf(const CardData& card);

private:
    double setting(const char* key, double value);

    double qita_ = 0;
    double maxZhuanhua_ = 0;
    double wuxingTong_ = 0;
    double wuxingButong_ = 0;
    double sixingTong_ = 0;
    double sixingButong_ = 0;
    std::int32_t cost_ = 0;
    std::map<double, int> weightPlaces_;
    bool placesBuilt_ = false;
};

}  // namespace models
