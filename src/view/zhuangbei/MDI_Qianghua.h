// The strengthen window's mediator. It shows the piece as the store holds
// it, runs the equipment model's check on each press and sends the request
// (the button stays enabled), and on each refill of the piece's record shows
// the outcome (failure, success, a crit with its clip), redraws, and makes
// the wearing card's views redraw. Closing drops the record's listener and
// stops only this window's crit clip.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace gamevo {
class EquipVO;
}
namespace core {
class McAnimate;
}
namespace models {
class CardModel;
class EquipData;
class EquipModel;
}  // namespace models

namespace view {

class QianghuaWindow;

class MDI_Qianghua : public lightmvc::Mediator {
public:
    static constexpr const char* LevelText = "装备等级";
    static constexpr const char* FailTip = "强化失败";
    static constexpr const char* SuccessTip = "强化成功";
    static constexpr const char* CritTip = "强化暴击";
    static constexpr const char* BigCritTip = "强化10倍暴击";
    // A crit of more levels than this is the big one.
    static constexpr std::int64_t BigCritLevels = 5;
    static constexpr int CritMs = 1000;

    // The bar's steps at a level: ((level - 1) mod 10) + 1, in 64 bits.
    static std::int32_t barProgress(std::int32_t level);

    static void declareInjections(lightmvc::InjectDecl<MDI_Qianghua>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    QianghuaWindow* qianghuaWindow = nullptr;
    models::EquipModel* equipModel = nullptr;
    models::CardModel* cardModel = nullptr;

    // The piece as last drawn, and as it was when the last request went out.
    const std::shared_ptr<models::EquipData>& equipData() const { return data_; }
    const std::shared_ptr<models::EquipData>& snapshot() const { return snapshot_; }
    // The crit clip's animation while it plays.
    const std::shared_ptr<core::McAnimate>& critAnimation() const { return crit_; }

private:
    void updateShow();
    void onQianghua(rt::Event& event);
    void onClose(rt::Event& event);
    void onRefill();
    void playCrit();
    void stopCrit();

    std::int32_t eid_ = 0;
    std::shared_ptr<gamevo::EquipVO> record_;
    std::shared_ptr<models::EquipData> data_;
    std::shared_ptr<models::EquipData> snapshot_;
    std::shared_ptr<core::McAnimate> crit_;
};

}  // namespace view
