// The travelling merchant's model (the collection event); so far what the
// shared openers ask: whether the event list has arrived, the one silent or
// busy request for it, and whether the merchant is in town now.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/BaseModel.h"
#include "runtime/Signal.h"

namespace gamevo {
class HuodongswitchVO;
}
namespace xmldata {
struct Node_huodong_shouji_duihuan;
}

namespace models {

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
