// The card-draw model: the draw record every draw window reads, its request,
// the watch that asks for it again once a free batch or a free premium draw
// is due, and the costs and client-side checks of the draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"
#include "runtime/Signal.h"

namespace gamevo {
class NewxuanxiuVO;
class XuanxiuVO;
}  // namespace gamevo
namespace xmldata {
struct Node_kapai;
}

namespace models {

class XuanxiuModel_V2 : public BaseModel {
public:
    using CardRows = std::vector<std::shared_ptr<const xmldata::Node_kapai>>;

    // The two draw kinds, as the draw windows' parameters carry them.
    static constexpr std::string_view TP_Haixuan = "Haixuan";
    static constexpr std::string_view TP_Jingxuan = "Jingxuan";
    // The places of a batch and of a ten-draw.
    static constexpr std::size_t BatchSize = 6;
    static constexpr std::size_t ShilianSize = 10;
    // A watched free time already asked for is asked for again only this much
    // server time later.
    static constexpr double WatchRetryMs = 60 * 1000;

    XuanxiuModel_V2();
    ~XuanxiuModel_V2() override;

    // Binds the store's draw record and hears the draw replies.
    void onGameInitComplete() override;
    void destory() override;

    // The premium draws that end in the guaranteed card: the constant
    // "jingxuan_cishu_all", cut toward zero.
    static std::int32_t NeedMaxChouquNum();

    // True when the draw record has been filled at least once with its
    // open-audition cards.
    bool hasInitVO() const;
    // Sends "XuanxiuInitHandler_V2".
    void init();

    // The picked index of the batch for the open audition; 0 for the premium kind.
    std::int32_t getChosenIdByType(std::string_view type) const;
    // The batch's rows in place order for the open audition (at most six; a
    // null row for an id the card table lacks); nothing for the premium kind.
    CardRows getChosenDataByType(std::string_view type) const;
    CardRows getHaixuanCardData() const;
    // The copper fee of a new batch (the level row's `xuanxiu`) or the cash
    // price of a premium single draw.
    std::int32_t getRefreshCostByType(std::string_view type) const;
    JudgeResult couldRefreshByType(std::string_view type) const;
    // Copper before capacity for the open-audition ten-draw; cash (the
    // constant "cash_shilianchou") before capacity for the premium one.
    JudgeResult couldHaixuanShilian() const;
    JudgeResult couldJingxuanShilian() const;
    // The rows of the last ten-draw of the kind, in result order (at most ten).
    CardRows getShilianDataByType(std::string_view type) const;

    // Whether the watch's request is out and unanswered.
    bool watchPending() const { return watchPending_; }

    // Fired each time a successful "XuanxiuInitHandler_V2" reply has been handled.
    rt::Signal<> initComplete_SN;

    std::shared_ptr<gamevo::NewxuanxiuVO> xuanxiuVo;

private:
    void onMessage(const std::string& handler);
    void onSecond();
    // Asks for the record for that watched time unless it was asked for
    // within the last minute; true when a request went out.
    bool watchAsk(double& askedFor, double& askedAt, double freshTime, double now);
    JudgeResult capacityCheck() const;
    void stopListening();
    bool listening_ = false;
    bool watching_ = false;
    bool watchPending_ = false;
    double haixuanAskedFor_ = -1;
    double haixuanAskedAt_ = 0;
    double jingxuanAskedFor_ = -1;
    double jingxuanAskedAt_ = 0;
};

// The first draw version's model, bound to the store's `xuanxiu` record;
// nothing asks it for a request.
class XuanxiuModel : public BaseModel {
public:
    void onGameInitComplete() override;
    void destory() override;

    std::shared_ptr<gamevo::XuanxiuVO> xuanxiuVo;
};

}  // namespace models
