// The wish model: the wish record of the store, the ten slots as shown, the
// stones held and the wish prices, the card-fragment relations (built once
// from the item and card tables), the owned cards a slot may take, and the
// last wish's hits and winnings.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"
#include "models/KapaiSuipianRelationData.h"
#include "models/QiyuanData.h"

namespace gamevo {
class QiyuanVO;
}

namespace models {

class CardData;

class QiyuanModel : public BaseModel {
public:
    static constexpr const char* QiyuanshiNotEnough = "祈愿石不足";
    static constexpr const char* ConstErrorLog = "祈愿常量出错：{0}";
    static constexpr const char* RelationErrorLog = "祈愿碎片没有卡牌：{0}";

    ~QiyuanModel() override;

    // Keeps the store's wish record and listens for the record's fetch.
    void onGameInitComplete() override;
    // Fires qiyuanInit_SN at once when the record has been filled; otherwise asks for it.
    void initQiyuan();

    // The stones held (the bag count of "qiyuanshi_id"; 0 without one or below 1).
    static std::int32_t getQiyuansiNum();
    // int("qiyuan_yici") and int("qiyuan_wuci"); a constant missing or not a number counts 0.
    std::int32_t getQiyuanCost();
    std::int32_t getQiyuanCost5();
    // Fails with CD_QiyuanshiNotEnough and "祈愿石不足" while the stones held are
    // fewer than the price of `count` wishes (5: the five-wish price, else one).
    JudgeResult couldQiyuan(std::int32_t count = 1);

    // One slot per wish-table row in table order (at most ten), at the
    // player's VIP level, with the card of the fragment pinned in it.
    std::vector<std::shared_ptr<QiyuanData>> getQiyuanArray();
    // The fragment item ids pinned now.
    std::set<std::int32_t> getQiyuanItemDic() const;
    // The owned cards whose fragment is pinned in no slot, highest
    // star x 100 + level first.
    std::vector<std::shared_ptr<CardData>> getCardArray();

    // The last wish's hit slot ids and won fragment ids, in reply order.
    std::vector<std::int32_t> getQiyuanResult_Posid() const;
    std::vector<std::int32_t> getQiyuanResult_Suipian() const;

    // The relation of a card kind / a fragment item, or null.
    std::shared_ptr<const KapaiSuipianRelationData> getKSDataByKapaiXid(std::int32_t kapaiXid);
    std::shared_ptr<const KapaiSuipianRelationData> getKSDataByItemXid(std::int32_t itemXid);

    // A server JSON text of integers: each element that is an integer within
    // 32 bits as it stands, any other 0; empty for a text that is no array.
    static std::vector<std::int32_t> serverIntArray(const std::string& text);

    void destory() override;

    std::shared_ptr<gamevo::QiyuanVO> qiyuanVo;
    rt::Signal<> qiyuanInit_SN;

private:
    void onMessage(const std::string& handler);
    void buildRelations();
    std::int32_t costOf(const char* key);
    std::vector<std::int32_t> pinned() const;

    using RelationMap = std::unordered_map<std::int32_t, std::shared_ptr<const KapaiSuipianRelationData>>;
    RelationMap byKapai_;
    RelationMap byItem_;
    bool built_ = false;
    bool listening_ = false;
    std::set<std::string> loggedConsts_;
    std::set<std::int32_t> loggedItems_;
};

}  // namespace models
