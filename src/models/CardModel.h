// The card model: the owned cards as views sorted for display and keyed by
// id, the card capacity check, the cards the latest reply touched, the
// equipment and skill slots of each card, and the card experience rules.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "models/BaseModel.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
class CardVO;
class SkillVO;
}  // namespace gamevo

namespace xmldata {
struct Node_kapai;
struct Node_jinhua;
}  // namespace xmldata

namespace models {

class CardData;

class CardModel : public BaseModel {
public:
    using CardList = std::vector<std::shared_ptr<CardData>>;
    using CardDic = std::unordered_map<double, std::shared_ptr<CardData>>;
    // A line-up as the writers hold it: card id and slot per member.
    using LineUp = std::vector<std::pair<double, std::int32_t>>;

    // What cardArrayChange_SN carries.
    static constexpr std::string_view CardArrayChange = "CardArrayChange";

    // The level and the experience within it that a total experience makes.
    struct LevelExp {
        std::int32_t level = 1;
        std::int32_t currentExp = 0;
    };

    ~CardModel() override;

    // Fills the cards' slots from the equipment and skill records (firing
    // nothing) and starts following the card list's merges.
    void onGameInitComplete() override;
    // Stops following the store and drops the listeners of cardArrayChange_SN.
    void destory() override;

    // The level the card reaches with that much more experience: levels are
    // paid from the level rows while the remainder covers them, never past `lv_max`.
    static std::int32_t computeLevel(const CardData& card, std::int32_t added);
    // The level and experience within it for a total at that star. A total
    // past `lv_max`, the whole table included, gives `lv_max` with a full bar.
    static LevelExp calculateObjectFromExp(std::int32_t total, std::int32_t star,
                                           const xmldata::Node_kapai& row);
    // True when two members are cards of one base card. Slots are not read;
    // a member that is no live card has no base card and repeats nothing.
    static bool checkHasSameCard(const LineUp& lineUp);
    // Every row of the evolution table in table order.
    static std::vector<std::shared_ptr<const xmldata::Node_jinhua>> getJinhuaXmlData();

    // The live cards, sorted: not "jinhua" first, then not "nvpu", higher
    // star, higher level, lower kind. Rebuilt as new views on the first read
    // after a merge of the card list.
    const CardList& cardDataArray();
    const CardDic& cardDataDic();
    // The live card of that id, or null.
    std::shared_ptr<CardData> getCardDataById(double id);
    std::int32_t cardsNum();
    // Fewer live cards than the player's card capacity.
    bool couldAddMoreCard();
    // The first record of that kind the latest merge of the card list touched, or null.
    std::shared_ptr<gamevo::CardVO> getNewCardVoByXid(std::int32_t xid) const;

    // Moves a piece of equipment off the old card's slot of its type, then
    // onto the new card's; each card written fires its update_SN. Cards
    // absent or deleted are passed over.
    void updateCardEquip(std::int32_t equipId, double newCardId, double oldCardId);
    // Moves a skill from the position `before` names to the one `after`
    // names, emptying the old first; as updateCardEquip otherwise.
    void updateCardSkill(const gamevo::SkillVO& before, const gamevo::SkillVO& after);

    // The card a view chose before it opened an equipment or skill window.
    std::shared_ptr<CardData> cacheCardData;
    // The card records of the latest merge of the card list, deleted ones included, in reply order.
    std::vector<std::shared_ptr<gamevo::CardVO>> cacheVoArray;
    rt::Signal<std::string_view> cardArrayChange_SN;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void rebuild();
    void fillSlots();
    void stopListening();

    CardList cards_;
    CardDic dic_;
    bool stale_ = true;
    bool listening_ = false;
};

}  // namespace models
