// The travelling merchant's model (the collection event): whether the event
// list has arrived, the one silent or busy request for it, whether the
// merchant is in town and when he leaves, the fill-ups left, the exchange
// rows as the window shows them and the checks of their two actions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"
#include "runtime/Signal.h"

namespace gamevo {
class HuodongswitchVO;
}
namespace xmldata {
struct Node_huodong_shouji_duihuan;
struct Node_item;
}  // namespace xmldata

namespace models {

// One exchange row of the merchant's window: the row, its collection item's
// item row and how many of that item the player holds.
class ShoujiItemData {
public:
    std::shared_ptr<const xmldata::Node_huodong_shouji_duihuan> node;
    std::shared_ptr<const xmldata::Node_item> sourceItemNode;
    std::int32_t collect_num = 0;

    void setData(std::shared_ptr<const xmldata::Node_huodong_shouji_duihuan> row);
    // `shouji_wupin` x the pieces missing, never below 0, held to the 32-bit range.
    std::int32_t calcBuqiUseCash() const;
};

class ShoujiModel : public BaseModel {
public:
    // The collection event's id in the event switch list.
    static constexpr std::int32_t ShoujiHuodongId = 10;
    // requestInfoStatus: never asked, asked and waiting, a reply has arrived.
    static constexpr int Status_NotAsked = 1;
    static constexpr int Status_Waiting = 2;
    static constexpr int Status_Arrived = 3;

    ShoujiModel();
    ~ShoujiModel() override;

    // Hears the event-list replies.
    void onGameInitComplete() override;
    // Stops hearing replies and drops the signal's listeners.
    void destory() override;

    // True once an event-list reply has been handled since start.
    bool hasInit() const { return _hasInit; }
    // Takes the event's switch record from the store; when there is none and
    // the list was never asked for, asks for it once ("GetHuodongListHandler",
    // with the busy mark when withBusy). A failed reply is not asked again.
    void initSeller(bool withBusy = false);
    // The switch record exists and the server time lies within its start and
    // end, both included.
    bool sellerIsActive() const;

    int requestInfoStatus() const { return requestInfoStatus_; }
    // The switch record's end, 0 without one.
    double sellerLeaveTime() const;

    static constexpr std::int32_t MaxBuqiCount = 10;
    // Fill-ups left: 10 - `collectSupplyNum`, in 64 bits held to the 32-bit range.
    std::int32_t getBuqiCount() const;
    // Refused "收集不足提示" {shouji_name} (CD_CailiaoNotEnough) below the set.
    static JudgeResult couldDuihuan(const ShoujiItemData& row);
    // Refused, in this order: no fill-up left "今日补齐次数已经用完"
    // (CD_OutOfRange), the set full "已经收集" (CD_OtherHanlder), short cash
    // (CD_CashNotEnough, no text).
    JudgeResult couldBuqi(const ShoujiItemData& row) const;
    // One new row record per active exchange row, in table order.
    std::vector<std::shared_ptr<ShoujiItemData>> getShoujiItemData();

    using ShoujiNodes = std::vector<std::shared_ptr<const xmldata::Node_huodong_shouji_duihuan>>;
    // The collection exchange rows whose `active` is above 0, in table
    // order; built on the first call.
    const ShoujiNodes& getActiveShoujiNodes();

    // Fired after each successful event-list reply has been handled.
    rt::Signal<> initComplete_SN;

private:
    void onMessage(const std::string& handler);
    void stopListening();

    std::shared_ptr<gamevo::HuodongswitchVO> switchVo_;
    ShoujiNodes activeNodes_;
    bool activeBuilt_ = false;
    int requestInfoStatus_ = Status_NotAsked;
    bool _hasInit = false;
    bool listening_ = false;
};

}  // namespace models
