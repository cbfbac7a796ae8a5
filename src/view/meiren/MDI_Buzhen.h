// The line-up window's mediator: the fifteen slot items, the slot layout and
// totals from the line-up model, the deploy choice a slot tap opens, and the
// relayout after every successful line-up reply.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/ChuzhenModel.h"
#include "view/meiren/ChuzhenChoice.h"

namespace rt {
class Event;
}
namespace ui {
class Position;
}
namespace models {
class CardData;
class UserModel;
}  // namespace models

namespace view {

class BuzhenWindow;
class Mc_Chuzhen;

// One slot of the line-up window: its place, its slot clip, its number, its
// card and layout flags.
class BuzhenWindowItem {
public:
    BuzhenWindowItem(std::shared_ptr<ui::Position> place, std::int32_t slot, ChuzhenCallBack record);
    ~BuzhenWindowItem();

    // Keeps the card and hands the slot clip the slot's state.
    void setData(std::shared_ptr<models::CardData> card);
    void destory();

    std::shared_ptr<ui::Position> m_mc;
    std::shared_ptr<Mc_Chuzhen> slotClip;
    std::int32_t posId = 0;
    std::shared_ptr<models::CardData> m_data;
    bool isLock = false;
    bool isVisible = true;
    ChuzhenCallBack callBack;
};

class MDI_Buzhen : public lightmvc::Mediator {
public:
    static constexpr int MaxCardNum = 15;
    static constexpr const char* LockTip = "提升等级，以解锁";
    static constexpr const char* SuccessTip = "布阵成功";

    static void declareInjections(lightmvc::InjectDecl<MDI_Buzhen>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    // Lays the slots out and shows the count and totals from the line-up model.
    void layout();
    // The line-up window's record: put the chosen card into the slot of the
    // working line-up and send it.
    void onChoose(const std::shared_ptr<models::CardData>& card, std::int32_t posId);
    // Whether a slot of the working line-up holds a card of that id.
    bool check(const models::CardData& card) const;

    // Slot 1's item.
    BuzhenWindowItem* getBuzhenItem() const;
    // The first open, visible, empty item; failing that the first open,
    // visible item whose card's base card is not in the list; else none.
    BuzhenWindowItem* getJIbanBestBuzhenItem(const std::vector<std::int32_t>& baseIds) const;
    BuzhenWindowItem* item(int posId) const;

    BuzhenWindow* buzhenWindow = nullptr;
    models::ChuzhenModel* chuzhenModel = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void onSlotTap(std::int32_t posId);
    void onMessage(const std::string& handler);

    std::vector<std::unique_ptr<BuzhenWindowItem>> items_;
    models::ChuzhenModel::SlotObject working_;
};

}  // namespace view
