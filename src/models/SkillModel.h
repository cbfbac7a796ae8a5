// The skill model: the live skills sorted for display, the three skill
// positions a card's level opens, the compose, sale and armable checks, the
// description texts, the skill requests, and the card skill fields kept in
// step with the followed skill records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace gamevo {
class BaseVo;
class CardVO;
class SkillVO;
}  // namespace gamevo

namespace xmldata {
struct Node_skill;
}

namespace models {

class SkillData;

class SkillModel : public BaseModel {
public:
    using SkillList = std::vector<std::shared_ptr<SkillData>>;

    static constexpr std::int32_t PosId_One = 1;
    static constexpr std::int32_t PosId_Two = 2;
    static constexpr std::int32_t PosId_Three = 3;
    static constexpr std::int32_t ErrorCode_SKILL_UPGRADE_Success = 1001;
    static constexpr std::int32_t ErrorCode_SKILL_UPGRADE_FAILED = 1002;
    static constexpr std::int32_t ShowSkillId_MinLimit = 1000;
    static constexpr const char* DataErrorLog = "技能数据出错：{0}";

    ~SkillModel() override;

    // Reads the opening levels, follows the store's list merges and the
    // fills of every skill record then held.
    void onGameInitComplete() override;
    void destory() override;

    // Armed first, then higher level, then lower kind; rebuilt at the first
    // read after a skill merge. Records without usable rows are left out.
    const SkillList& getSkillsArray();
    // The view of the live skill of that id, or null.
    std::shared_ptr<SkillData> getSkillDataById(std::int32_t id);
    // The distinct kinds of the unarmed skills, in list order.
    static std::vector<std::int32_t> getNotEquipSkillXmlIds();
    // An unarmed kind that none of the card's armed skills has exists.
    static bool checkIfHasSkillCouldEquip(const gamevo::CardVO& card);

    // How many of the three opening levels the card level reaches.
    std::int32_t getCardSkillNum(std::int32_t cardLevel) const;
    // The opening level of position 1 to 3; 0 for any other position.
    std::int32_t getPosNeedCardLevel(std::int32_t posId) const;
    // Reads "skill_unlock_lv1" to "skill_unlock_lv3".
    void setSkillOpenNum();

    // One of each of the skill's three fragments held; a fragment missing
    // refuses with CD_CailiaoNotEnough and "打造碎片不足".
    static JudgeResult couldHecheng(const xmldata::Node_skill& skill);
    // An armed skill refuses with CD_IsOnUsing; an id naming no live skill with ERROR_DATA.
    JudgeResult couldSellSkill(std::int32_t id);
    // "已升至最高等级" above the top level, else the row's text with every
    // letter "n" replaced by the shown value; empty for a kind without a row.
    std::string getSkillDescByXidAndLevel(std::int32_t kind, std::int32_t level);
    // The number of upgrade rows, counted again while it is 0.
    std::int32_t getMaxSkillLevel();
    static std::int32_t computeTunshiTotalExp(const SkillList& fodder);
    // Sum over the fodder of (base_pro + 0.3 x need_pro of its level) over
    // need_pro of the main skill's level; 0 when that is missing or 0.
    double computeTotalPro(std::int32_t mainId, const SkillList& fodder);

    // The text that arms `chosenId` at cachePosId on the card: the card's
    // other filled open positions and the chosen one, open positions only.
    std::string getArmPlacementText(const gamevo::CardVO& card, std::int32_t chosenId) const;

    // The requests; each sends one message.
    void skillHecheng(std::int32_t kind);
    void upgradeSkill(std::int32_t mainId, const std::vector<std::int32_t>& fodderIds);
    void sellSkill(std::int32_t id);
    void equipSkill(double cardId, const std::string& placement);
    void removeSkill(double cardId, std::int32_t skillId);

    std::int32_t skill_1_OpenLevel = 0;
    std::int32_t skill_2_OpenLevel = 0;
    std::int32_t skill_3_OpenLevel = 0;
    std::shared_ptr<const xmldata::Node_skill> cacheSkillNode;
    std::int32_t cachePosId = PosId_One;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void follow(const std::shared_ptr<gamevo::SkillVO>& record);
    void unfollow(const std::shared_ptr<gamevo::SkillVO>& record);
    void rebuild();
    void stopListening();

    SkillList skills_;
    bool stale_ = true;
    bool listening_ = false;
    std::int32_t maxLevel_ = 0;
    std::vector<std::weak_ptr<gamevo::SkillVO>> followed_;
    std::unordered_set<std::int32_t> followedIds_;
    std::unordered_set<std::int32_t> logged_;
};

}  // namespace models
