/*
 * Shows one piece and sends its strengthening. The result does not come back through a reply
 * handler: the mediator listens to the update signal of the piece's record, then reads the piece
 * again, picks a tip by the record's modify kind and redraws. A copy taken just before the request
 * supplies the old level for judging a critical success. The critical animation belongs to the
 * mediator and is stopped before a new one starts and on teardown.
 */
#include "view/zhuangbei/MDI_Qianghua.h"

#include <string>

#include "core/AnimateManager.h"
#include "core/McAnimate.h"
#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/EquipVO.h"
#include "global/Util.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "models/JudgeResult.h"
#include "net/C2SEmitter.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "view/common/ItemMc.h"
#include "view/zhuangbei/QianghuaWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// The modify kinds of a strengthen reply's record.
constexpr std::int32_t UpgradeFail = 11;
constexpr std::int32_t UpgradeSuccess = 12;
constexpr std::int32_t UpgradeSuccessDouble = 13;

// The pointer form of any_cast yields null on another type instead of throwing. A 32-bit 7 gives
// "7" and a string gives itself, while an empty value or a different integer type gives an empty
// text.
std::string argument(const std::any& data) {
    if (const auto* i = std::any_cast<std::int32_t>(&data)) return std::to_string(*i);
    if (const auto* s = std::any_cast<std::string>(&data)) return *s;
    return {};
}

}  // namespace

std::int32_t MDI_Qianghua::barProgress(std::int32_t level) {
    const std::int64_t steps = QianghuaWindow::BarSteps;
    // Levels run from 1, so the bar cycles through 1 to BarSteps: level BarSteps fills it and
    // level BarSteps + 1 shows 1 again. Without the shift by one, a full bar would show as 0.
    // Level 0 gives 0, and widening first keeps the subtraction from overflowing.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(level) - 1) % steps + 1);
}

void MDI_Qianghua::declareInjections(lightmvc::InjectDecl<MDI_Qianghua>& d) {
    d.field("qianghuaWindow", &MDI_Qianghua::qianghuaWindow)
        .field("equipModel", &MDI_Qianghua::equipModel)
        .field("cardModel", &MDI_Qianghua::cardModel);
}

void MDI_Qianghua::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = qianghuaWindow;
    if (!window) return;
    eid_ = window->eid();
    if (equipModel) data_ = equipModel->getEquipDataById(eid_);
    if (data_ && data_->equipVO) {
        // Held apart from data_, which onRefill replaces, so the record whose signal is listened
        // to stays alive until destroy().
        record_ = data_->equipVO;
        addSignalListener(record_->update_SN, &MDI_Qianghua::onRefill);
    }
    window->_mc_baoji->gotoAndStop(1);
    addViewListener(*window->_btn_qianghua->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Qianghua::onQianghua);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Qianghua::onClose);
    updateShow();
}

void MDI_Qianghua::destroy() {
    // The animation goes first, while the window pointer and clip are still in use, and record_ is
    // released only after the base teardown, so the signal listened to still exists while that
    // runs.
    stopCrit();
    Mediator::destroy();
    record_.reset();
    data_.reset();
    snapshot_.reset();
}

void MDI_Qianghua::updateShow() {
    auto* window = qianghuaWindow;
    // Without the enhance row nothing is drawn at all, since the description comes from it. A
    // missing item row only blanks the name and leaves the icon as it was.
    if (!window || !data_ || !data_->equipVO || !data_->equipEnhanceXml) return;
    const auto& enhance = *data_->equipEnhanceXml;
    const std::int32_t level = data_->equipVO->level();
    window->_fnt_cost->setText(std::to_string(models::EquipModel::computeQianghuaCost(*data_)));
    window->_fnt_desc->setText(enhance.desc);
    window->_fnt_lv->setText(global::Util::getLanguage(LevelText, level));
    window->_fnt_name->setText(data_->equipXml ? data_->equipXml->name : std::string());
    if (const std::string_view stat = data_->mainStat(); !stat.empty()) {
        window->_fnt_shuxing->setText(global::Util::getLanguage(stat));
        window->_fnt_shuxing_num->setText(std::to_string(data_->statValue(stat)));
        window->_fnt_shuxing_numup->setText(std::to_string(data_->statIncrement(stat)));
    }
    if (data_->equipXml) {
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*data_->equipXml);
        window->_pos_zhuangbei->fillWithObject(icon, false);
    }
    window->_prg_qianghua->setProgress(barProgress(level));
}

void MDI_Qianghua::onQianghua(rt::Event&) {
    if (!equipModel) return;
    const models::JudgeResult check = equipModel->couldQianghua(eid_);
    if (!check.success) {
        // The description may take one argument, which the check supplies in its data field and
        // argument() turns into text.
        if (check.desc && !check.desc->empty()) global::Util::flow(*check.desc, argument(check.data));
        return;
    }
    if (!data_) return;
    // Taken only after the check has passed, so a refused press does not disturb the copy that a
    // reply still on its way will be compared with.
    snapshot_ = data_->clone();
    net::C2SEmitter::qianghuaEquip(eid_, data_->xid);
}

void MDI_Qianghua::onClose(rt::Event&) {
    if (qianghuaWindow) qianghuaWindow->close();
}

void MDI_Qianghua::onRefill() {
    if (!equipModel) return;
    // A level without its enhance row gives no view (the model logs it): the display stays.
    auto view = equipModel->getEquipDataById(eid_);
    if (!view || !view->equipVO) return;
    data_ = std::move(view);
    switch (data_->equipVO->modifyType()) {
        case UpgradeFail:
            global::Util::flow(FailTip);
            break;
        case UpgradeSuccess:
            global::Util::flow(SuccessTip);
            break;
        case UpgradeSuccessDouble: {
            // The levels gained: what the main stat's rise over its increment
            // counts wherever that is defined, and without a main stat or an
            // increment of 0 as well.
            const std::int64_t before =
                snapshot_ && snapshot_->equipVO ? snapshot_->equipVO->level() : data_->equipVO->level();
            // A copy at level 10 and a record now at 13 give a gain of 3, which is compared with
            // BigCritLevels. Without a copy, both sides are the current level and the gain is 0.
            const std::int64_t gain = static_cast<std::int64_t>(data_->equipVO->level()) - before;
            global::Util::flow(gain > BigCritLevels ? BigCritTip : CritTip);
            playCrit();
            break;
        }
        // An update with another modify kind floats no tip but still redraws below.
        default:
            break;
    }
    updateShow();
    // A worn piece also concerns the card that wears it, so that card's own update signal is
    // raised to let its listeners redraw. An unworn piece has no card to notify.
    if (!data_->isWorn() || !cardModel) return;
    if (const auto card = cardModel->getCardDataById(data_->equipVO->cardId()); card && card->cardVo)
        card->cardVo->update_SN.dispatch();
}

void MDI_Qianghua::playCrit() {
    auto* window = qianghuaWindow;
    if (!window || !window->_mc_baoji) return;
    // A second critical success during the first animation replaces it, so two animations never
    // drive the same clip.
    stopCrit();
    // The completion callback holds the clip weakly, so it neither keeps the clip alive nor
    // touches one that has gone.
    const std::weak_ptr<rt::MovieClip> clip = window->_mc_baoji;
    core::AnimateOptions options;
    // It rests on its first frame again.
    options.onComplete = [clip](core::_AnimateBase&) {
        if (const auto held = clip.lock()) held->gotoAndStop(1);
    };
    crit_ = std::make_shared<core::McAnimate>(window->_mc_baoji, CritMs, std::move(options));
    core::AnimateManager::push(crit_);
}

void MDI_Qianghua::stopCrit() {
    // Clearing crit_ at the end makes a repeated call harmless, which matters because both
    // playCrit() and destroy() call this without checking.
    if (!crit_) return;
    // Off the runner without its completion; the clip goes with the window.
    core::AnimateManager::remove(crit_.get(), true);
    crit_->destory();
    crit_.reset();
}

}  // namespace view
