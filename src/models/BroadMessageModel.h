// The notice model behind the home's ticker: a queue of notice texts that
// the ticker takes from the front, filled from the server's notices (those
// queued lately skipped) and, when it runs empty, with the table's fixed
// notices; and the notice poll, every 120 server seconds while the ticker
// lives, whose replies also carry the new-chat mark.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "models/TongzhiData.h"

namespace gamevo {
class BaseVo;
}
namespace net {
class TimerModel;
}

namespace models {

class BroadMessageModel : public BaseModel {
public:
    static constexpr int UpdateTime = 120;
    static constexpr int MaxMessageNum = 10;
    static constexpr int CanRepeatId = -10000;
    static constexpr int XitongType = 2;
    static constexpr int GengxinFuliId = 6;

    using Queue = std::deque<std::shared_ptr<TongzhiData>>;

    // The channel's welfare contact number for the contact-group notice; the
    // shell installs the platform's, empty until then.
    static inline std::function<std::string()> fuliQQ;

    BroadMessageModel();
    ~BroadMessageModel() override;

    // Listens to the store's lists and to every reply.
    void onGameInitComplete() override;
    void destory() override;

    // The model's own queue, the same object on every call; brought up to
    // date first when the store's notices changed: each notice not among the
    // last 10 ids queued (id -10000 always) is appended, then the whole queue
    // is ordered by the rows' type compared as text (stable).
    Queue& broadDataArray();
    // When the queue is empty: appends the fixed notices (rows of type 2 in
    // table order, row 6 only while the welfare-cash switch was on at the
    // first fill) and fires modelUpdata_SN, also when there are none.
    void setFadeData();
    // Sends the notice request now and again every 120 server seconds.
    void startTimeTick();
    void stopTimeTick();

private:
    void stopListening();
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void onReply(const std::string& handler, std::int32_t code);
    void onSecond();

    Queue queue_;
    std::vector<double> rememberedIds_;
    std::vector<int> fixedIds_;
    bool fixedCollected_ = false;
    bool needFresh = true;
    bool listening_ = false;
    net::TimerModel* clock_ = nullptr;
    int counter_ = 0;
};

}  // namespace models
