// The bag model: turns the store's item records into the lists the screens
// show (the bag, card fragments, forge recipes at hand, skills to compose),
// rebuilt on demand, and answers the item, forge, pill and chest checks.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "models/BaseModel.h"
#include "models/ItemData.h"
#include "models/JudgeResult.h"

namespace gamevo {
class ItemVO;
}

namespace xmldata {
struct Node_equipDazao;
struct Node_item;
struct Node_skill;
}  // namespace xmldata

namespace models {

class ItemModel : public BaseModel {
public:
    // The item tags the client recognises (the item row's `tag`).
    static constexpr std::string_view Item_Tag_Cailiao = "cailiao";
    static constexpr std::string_view Item_Tag_Libao = "libao";
    static constexpr std::string_view Item_Tag_Tili = "tili";
    static constexpr std::string_view Item_Tag_Shouhun = "shouhun";
    static constexpr std::string_view Item_Tag_Jinhua = "jinhua";
    static constexpr std::string_view Item_Tag_Zhuangbeishu = "zhuangbeishu";
    static constexpr std::string_view Item_Tag_Qizhi = "qizhi";
    static constexpr std::string_view Item_Tag_Suipian = "suipian";
    static constexpr std::string_view Item_Tag_Qiyu = "qiyu";
    static constexpr std::string_view Item_Tag_Exp = "exp";
    static constexpr std::string_view Item_Tag_Box = "box";
    static constexpr std::string_view Item_Tag_Hongchun = "hongchun";
    static constexpr std::string_view Item_Tag_Cardsuipian = "card_suipian";
    static constexpr std::string_view Item_Tag_Xilian = "xilian";
    static constexpr std::string_view Item_Tag_Qiyuan = "qiyuan";
    static constexpr std::string_view Item_Tag_Shenmilibao = "shenmilibao";
    static constexpr std::string_view Item_Tag_Shouji = "shouji_suipian";

    // Skills with a lower id are never offered for composition.
    static constexpr std::int32_t ShowSkillId_MinLimit = 1000;

    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    using DazaoList = std::vector<std::shared_ptr<const xmldata::Node_equipDazao>>;
    using SkillList = std::vector<std::shared_ptr<const xmldata::Node_skill>>;

    struct EffectObj {
        std::int32_t cardId = 0;
        std::int32_t needSuipianNum = 0;
    };
    struct BoxState {
        std::int32_t box = 0;
        std::int32_t key = 0;
        bool could = false;
    };

    ~ItemModel() override;

    // Follows the store's list signal: an item change marks the lists stale.
    void onGameInitComplete() override;
    void destory() override;

    // ---- static operations
    static std::int32_t getLianhuashiId();
    static std::vector<std::shared_ptr<const xmldata::Node_item>> getQizhiXMlList();
    static EffectObj getEffectObj(std::int32_t itemId);

    // ---- lists (the model's own ones are refilled in place by a rebuild)
    const ItemList& itemArrray();
    ItemList baoguoShowItemArray();
    ItemList cardsuipianArray();
    std::shared_ptr<ItemData> getItemDataByXid(std::int32_t xid);
    const SkillList& getShowSkillXmlArray();
    // The recipes of "shoushi", "wuqi" or "yishan"; an empty list for another type.
    const DazaoList& getDazhaData(std::string_view type);

    // ---- counts and tests on the store's records
    static std::int32_t getItemNumByItemId(std::int32_t xid);
    static std::int32_t getLianhuashiNum();
    static std::shared_ptr<gamevo::ItemVO> getJinhuadan();
    static bool zhuanShengdanCouldJinhua(std::int32_t n);
    static bool checkVipItemIsAreadyBuy(std::int32_t xid);
    static BoxState boxCanOpen(std::int32_t boxId, std::int32_t keyId);
    static JudgeResult couldUseItem(std::int32_t xid);
    static JudgeResult couldDazhao(const xmldata::Node_equipDazao& recipe);
    static void openBox(std::int32_t boxId);

    // How many rebuilds have run: each is one pass over the records and tables.
    std::int32_t rebuildCount() const { return rebuilds_; }

    // Set by screens before a request, read in its reply handler.
    std::shared_ptr<ItemData> cacheItem;
    std::shared_ptr<const xmldata::Node_equipDazao> cacheDazao;
    std::int32_t cacheUseTiliItemId = 0;
    std::int32_t cacheUsQizhiItemId = 0;

private:
    void onArrayVoOP(std::type_index type, const gamevo::GameVOManager::TouchedList& records);
    void rebuildIfNeeded();
    void buildBag();
    void buildDazao();
    void buildSkills();

    ItemList itemArrray_;
    DazaoList shoushi_;
    DazaoList wuqi_;
    DazaoList yishan_;
    DazaoList none_;
    SkillList skills_;
    bool dirty_ = false;
    bool built_ = false;
    std::int32_t rebuilds_ = 0;
};

}  // namespace models
