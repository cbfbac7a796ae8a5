// The market's shop model: the item shop's entries (built once), the gift
// packs and open mystery chests (built anew on each call), the client's
// price check, and the entry of the last purchase sent, handed to the shown
// rows by buycomplete_SN when its reply arrives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/BaseModel.h"
#include "models/ItemData.h"
#include "models/JudgeResult.h"
#include "runtime/Signal.h"

namespace msg {
struct VossaC2SProto;
}

namespace models {

class BuyItemModel : public BaseModel {
public:
    static constexpr const char* MoneyShortText = "铜币不足";

    BuyItemModel();
    ~BuyItemModel() override;

    // Listens to successful replies from here on.
    void onGameInitComplete() override;
    // Stops listening and clears buycomplete_SN's listeners.
    void destory() override;

    // Props and fragments with `buyable` 1 in table order; the first call's
    // list is kept.
    const std::vector<ItemData>& getDaojuDataArray();
    // Gift packs with `buyable` 1 (a VIP pack already in the bag left out),
    // then the open mystery chests at their chest price (a chest without an
    // item row is left out); the VIP packs within the player's VIP level
    // first, then the rest, each part by ascending item id.
    std::vector<ItemData> getLibaoDataArray() const;
    // Cash short (CD_CashNotEnough), copper short (CD_UserMoneyNotEnough with
    // its text); any other price type passes.
    static JudgeResult couldBuyItem(const ItemData& entry);

    // The entry of the last purchase sent.
    std::optional<ItemData> cacheItemData;
    // A purchase reply of the cached entry's item.
    rt::Signal<const ItemData&> buycomplete_SN;

private:
    void onMessageMax(const std::string& handler, const msg::VossaC2SProto& request);

    std::optional<std::vector<ItemData>> daoju_;
    bool listening_ = false;
};

}  // namespace models
