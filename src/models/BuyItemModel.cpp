/*
 * Builds the market's two lists from the item tables, checks prices and reports finished
 * purchases. The props list is cached, while the packs list is made anew because it depends on the
 * player's VIP level and on packs already bought. A purchase relies on cacheItemData being set
 * before the reply arrives: onMessageMax compares the request's first item with it and then fires
 * buycomplete_SN.
 */
#include "models/BuyItemModel.h"

#include <algorithm>
#include <tuple>

#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "messages/VossaC2SProto.h"
#include "models/ItemModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/EventTables.h"
#include "xmldata/tables/ItemShopTables.h"

namespace models {

namespace {

// Null while the user model or its record is absent; callers must handle that themselves.
const gamevo::UserVO* player() {
    auto* users = lightmvc::Context::getInjectInstance<UserModel>();
    return users && users->userVo ? users->userVo.get() : nullptr;
}

ItemData entryOf(const xmldata::Node_item& row) {
    ItemData entry;
    entry.initFromItemNode(row);
    return entry;
}

}  // namespace

BuyItemModel::BuyItemModel() = default;

BuyItemModel::~BuyItemModel() {
    // The reply handler may already be gone at this point, hence the pointer test before removing
    // the listener.
    if (listening_)
        if (auto* replies = net::S2CHanlder::existing())
            replies->messageMax_SN.remove(this, &BuyItemModel::onMessageMax);
}

void BuyItemModel::onGameInitComplete() {
    if (listening_) return;
    net::S2CHanlder::instance().messageMax_SN.add(this, &BuyItemModel::onMessageMax);
    listening_ = true;
}

void BuyItemModel::destory() {
    if (listening_)
        if (auto* replies = net::S2CHanlder::existing())
            replies->messageMax_SN.remove(this, &BuyItemModel::onMessageMax);
    listening_ = false;
    buycomplete_SN.removeAll();
    cacheItemData.reset();
    daoju_.reset();
    BaseModel::destory();
}

const std::vector<ItemData>& BuyItemModel::getDaojuDataArray() {
    // The returned reference points into this cache and stays valid until destory resets it.
    if (!daoju_) {
        daoju_.emplace();
        for (const auto& row : *xmldata::XMLDataManager::Node_itemArray)
            if (xmldata::inItemShop(*row)) daoju_->push_back(entryOf(*row));
    }
    return *daoju_;
}

std::vector<ItemData> BuyItemModel::getLibaoDataArray() const {
    using xmldata::XMLDataManager;
    std::vector<ItemData> list;
    for (const auto& row : *XMLDataManager::Node_itemArray) {
        if (row->type != "libao" || row->buyable != 1) continue;
        // Only packs with a VIP limit are tested against earlier purchases; a pack without one
        // stays listed however often it is bought.
        if (row->vip_limit > 0 && ItemModel::checkVipItemIsAreadyBuy(row->id)) continue;
        list.push_back(entryOf(*row));
    }
    for (const auto& chest : *XMLDataManager::Node_huodong_shenmibaoxiangArray) {
        if (chest->kaifang <= 0) continue;
        const auto item = XMLDataManager::getItemById(chest->id);
        if (!item) {
            lightmvc::Context::getInsance().logger().warn("mystery chest without an item row",
                                                          {std::to_string(chest->id)});
            continue;
        }
        ItemData entry = entryOf(*item);
        // Only the price is replaced; the currency and the rest still come from the item row.
        entry.price = chest->baoxiang_price;
        list.push_back(std::move(entry));
    }
    const auto* user = player();
    // Without a player the level counts as 0, so no pack falls into the first group.
    const std::int32_t vip = user ? user->vipLevel() : 0;
    // The packs the player may buy now first; ids are compared, never subtracted.
    const auto key = [vip](const ItemData& e) {
        // A pack without a VIP limit sorts with those out of reach. At VIP 3, a pack of limit 2
        // with id 50 gets (0, 50) and an unlimited one with id 10 gets (1, 10), so id 50 comes
        // first.
        const int group = e.vip_limit > 0 && e.vip_limit <= vip ? 0 : 1;
        return std::make_tuple(group, e.xid);
    };
    std::stable_sort(list.begin(), list.end(),
                     [&key](const ItemData& a, const ItemData& b) { return key(a) < key(b); });
    return list;
}

JudgeResult BuyItemModel::couldBuyItem(const ItemData& entry) {
    JudgeResult result;
    const auto* user = player();
    // A balance equal to the price is enough. Without a player record neither shortage test
    // applies and the entry passes.
    if (entry.price_type == "cash" && user && user->userCash() < entry.price) {
        result.code = JudgeResult::CD_CashNotEnough;
        return result;
    }
    if (entry.price_type == "money" && user && user->userMoney() < entry.price) {
        result.code = JudgeResult::CD_UserMoneyNotEnough;
        result.desc = std::string(MoneyShortText);
        return result;
    }
    result.success = true;
    return result;
}

void BuyItemModel::onMessageMax(const std::string& handler, const msg::VossaC2SProto& request) {
    // The cached entry is not cleared after a match, so buying the same item again is reported
    // again.
    if (handler != net::C2SEmitter::REQ_ItemBuyHandler || !cacheItemData) return;
    // Another window's purchase (the chests') is not the market's.
    if (request.items.empty() || request.items.front().xid != cacheItemData->xid) return;
    // The listeners get a reference to this copy, so one that replaces or clears cacheItemData
    // during the dispatch does not change what the others receive.
    const ItemData bought = *cacheItemData;
    buycomplete_SN.dispatch(bought);
}

}  // namespace models
