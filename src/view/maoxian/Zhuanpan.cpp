/*
 * Runs the reward wheel as a chain of timed steps. showMovie resets and spins the disc;
 * movieComplete starts the counters and schedules either hideMovie or, for outcome 4,
 * showBaoxiang, which hides the wheel and opens the chest window. record_ carries the outcome
 * along the chain and pending_ holds its one scheduled step, so a new spin or destory can break it
 * off. The amounts come from the stage row the model has cached, looked up again by each step that
 * needs them.
 */
#include "view/maoxian/Zhuanpan.h"

#include <cmath>
#include <string>
#include <typeindex>

#include "core/CoreViewEvent.h"
#include "core/Music.h"
#include "gamevo/MaoxianVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "models/MaoxianModel.h"
#include "models/RewardsPackData.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "runtime/TweenProperty.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/maoxian/Maoxian2Window.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

void showAndPlay(const std::shared_ptr<rt::MovieClip>& clip) {
    clip->setVisible(true);
    clip->play();
}

void hideAndStop(const std::shared_ptr<rt::MovieClip>& clip) {
    clip->setVisible(false);
    clip->stop();
}

// Without a model the lookup falls back to id 0. Callers test the result for null and then count
// with amounts of 0.
std::shared_ptr<const xmldata::Node_copy_maoxian> challengedRow() {
    auto* adventure = lightmvc::Context::getInjectInstance<models::MaoxianModel>();
    return xmldata::XMLDataManager::getCopy_maoxianById(adventure ? adventure->cacheXiaoguanId : 0);
}

}  // namespace

Zhuanpan::Zhuanpan(std::shared_ptr<rt::MovieClip> clip) : clip_(std::move(clip)) {
    disc_ = ui::artChild<rt::MovieClip>(*clip_, "mc_zhuanpan");
    huoxing1_ = ui::artChild<rt::MovieClip>(*clip_, "mc_huoxing1");
    huoxing2_ = ui::artChild<rt::MovieClip>(*clip_, "mc_huoxing2");
    huode_ = ui::artChild<rt::MovieClip>(*clip_, "mc_huode");
    fnt_exp_ = ui::FontField::create(ui::artChild<rt::TextField>(*clip_, "fnt_exp"));
    fnt_money_ = ui::FontField::create(ui::artChild<rt::TextField>(*clip_, "fnt_money"));
    clip_->setVisible(false);
    hideAndStop(huoxing1_);
    hideAndStop(huoxing2_);
    hideAndStop(huode_);
}

Zhuanpan::~Zhuanpan() {
    destory();
}

// For an unknown type the angle is left untouched, so the caller's starting value stands.
bool Zhuanpan::segmentAngle(std::int32_t jiangliType, double& angle) {
    switch (jiangliType) {
        case 1:
            angle = 0;
            return true;
        case 2:
            angle = 270;
            return true;
        case 3:
            angle = 90;
            return true;
        case 4:
            angle = 180;
            return true;
        default:
            return false;
    }
}

double Zhuanpan::normalise(double angle) {
    // fmod keeps the sign of its input, so negatives are lifted by a full turn before the upper
    // half is folded down: 3870 gives 270, then -90; -450 gives -90, then 270, then -90 again.
    double r = std::fmod(angle, 360.0);
    if (r < 0) r += 360;
    if (r >= 180) r -= 360;
    return r;
}

std::shared_ptr<models::RewardsPackData> Zhuanpan::chestOf(const xmldata::Node_copy_maoxian& row,
                                                           std::int32_t boxType, std::int32_t itemXid) {
    // A box type outside 1 to 3 returns the pack just as it was constructed.
    auto pack = std::make_shared<models::RewardsPackData>();
    if (boxType == 1) {
        pack->bouns_cash = row.drop_cash;
    } else if (boxType == 2) {
        pack->bouns_kapai_id = row.drop_card;
    } else if (boxType == 3) {
        pack->bouns_item_id = itemXid > 0 ? itemXid : row.drop_item;
        pack->bouns_item_num = 1;
    }
    return pack;
}

bool Zhuanpan::shown() const {
    return clip_ && clip_->visible();
}

void Zhuanpan::setAngle(double angle) {
    // angle_ keeps the full value so that the tween can run through all ten turns; only the disc
    // gets the normalised one.
    angle_ = angle;
    if (disc_) disc_->setRotation(normalise(angle));
}

void Zhuanpan::setMoney(std::int32_t money) {
    money_ = money;
    if (fnt_money_) fnt_money_->setText(std::to_string(money));
}

void Zhuanpan::setExp(std::int32_t exp) {
    exp_ = exp;
    if (fnt_exp_) fnt_exp_->setText(std::to_string(exp));
}

void Zhuanpan::raise(const std::string& type, bool withWindow) {
    lightmvc::LightEvent::Data data;
    if (withWindow) data = {{"windowType", std::type_index(typeid(Maoxian2Window))}};
    core::CoreViewEvent event(type, data);
    lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(event);
}

void Zhuanpan::cancelPending() {
    if (pending_) pending_->kill();
    pending_.reset();
}

void Zhuanpan::stopTweens() {
    // countMoney_ points to the same tween as countExp_, so killing one stops both counters.
    if (spin_) spin_->kill();
    spin_.reset();
    if (countExp_) countExp_->kill();
    countExp_.reset();
    countMoney_.reset();
}

void Zhuanpan::showMovie(const std::shared_ptr<gamevo::MaoxianVO>& record) {
    if (destroyed_ || !record) return;
    // A new spin while the last one's hide or chest waits: the old steps go,
    // so none of them cuts this spin short or opens a late chest.
    cancelPending();
    record_ = record;
    const auto row = challengedRow();
    setExp(row ? row->reward_base_exp : 0);
    setMoney(row ? row->reward_base_money : 0);
    hideAndStop(huode_);
    clip_->setVisible(true);
    // Tweens left from an earlier spin would go on writing the angle, exp and money over the
    // values set here.
    stopTweens();
    setAngle(0);
    double segment = 0;
    if (!segmentAngle(record->jiangliType(), segment))
        lightmvc::Context::getInsance().logger().warn("adventure wheel: outcome " +
                                                      std::to_string(record->jiangliType()) +
                                                      " has no segment; the disc stops at 0");
    // Outcome 2 gives 270 + 3600 = 3870, so after ten full turns the disc rests at -90.
    const double target = segment + 360.0 * TURNS;
    showAndPlay(huoxing1_);
    showAndPlay(huoxing2_);
    core::Music::playFX("zhuanpan");
    rt::TweenVars vars;
    vars.ease = rt::Ease::circInOut;
    // The callback holds a bare this. destory, which the destructor also calls, kills the tween
    // before the object goes.
    vars.onComplete = [this] { movieComplete(); };
    spin_ = rt::Tween::to(
        rt::TweenTarget(this,
                        {{"angle", rt::TweenProperty::of(this, &Zhuanpan::angle, &Zhuanpan::setAngle)}}),
        SPIN_SECONDS, {{"angle", target}}, vars);
}

void Zhuanpan::movieComplete() {
    spin_.reset();
    if (!record_) return;
    hideAndStop(huoxing1_);
    hideAndStop(huoxing2_);
    showAndPlay(huode_);
    const auto row = challengedRow();
    const std::int32_t baseExp = row ? row->reward_base_exp : 0;
    const std::int32_t baseMoney = row ? row->reward_base_money : 0;
    std::int32_t expTarget = baseExp;
    std::int32_t moneyTarget = baseMoney;
    const std::int32_t outcome = record_->jiangliType();
    // The bonus goes to one counter only: outcome 2 with a base exp of 100 and a reward_exp of 50
    // counts exp from 100 to 150, while money stays at its base. Outcomes 1 and 4 leave both at
    // the base.
    if (outcome == 2 && row) expTarget += row->reward_exp;
    if (outcome == 3 && row) moneyTarget += row->reward_money;
    if (outcome == 4)
        pending_ = rt::DelayedCall::create(CHEST_DELAY, [this] { showBaoxiang(); });
    else
        pending_ = rt::DelayedCall::create(HIDE_DELAY, [this] {
            // Cleared before hideMovie, whose cancelPending would otherwise kill the call that is
            // still running. showBaoxiang does the same.
            pending_.reset();
            hideMovie();
        });
    rt::TweenVars vars;
    vars.rounding = rt::TweenRounding::truncate;
    countExp_ = rt::Tween::to(
        rt::TweenTarget(this,
                        {{"exp", rt::TweenProperty::of(this, &Zhuanpan::exp, &Zhuanpan::setExp)},
                         {"money", rt::TweenProperty::of(this, &Zhuanpan::money, &Zhuanpan::setMoney)}}),
        COUNT_SECONDS, {{"exp", expTarget}, {"money", moneyTarget}}, vars);
    countMoney_ = countExp_;
    if (outcome == 4)
        global::Util::flow("冒险宝箱提示", baseMoney, baseExp);
    else
        global::Util::flow("冒险奖励提示", moneyTarget, expTarget);
    if (onSpinEnd) onSpinEnd();
}

void Zhuanpan::showBaoxiang() {
    pending_.reset();
    if (!record_) return;
    const auto row = challengedRow();
    // Both values are read out now because hideMovie drops record_.
    const std::int32_t boxType = record_->boxType();
    const std::int32_t itemXid = record_->itemXid();
    hideMovie();
    if (row) {
        // For a chest, HideZhuanpan waits until the reward window calls back. The callback
        // captures nothing and raise is static, so it does not depend on the wheel still existing.
        CommonRewardWindow::CallBack dismissed = [](const CommonRewardWindow::Args&) {
            raise(core::CoreViewEvent::HideZhuanpan, false);
        };
        ui::WindowManager::getWindowByClass<CommonRewardWindow>(
            ui::WindowParams({{ui::WindowParams::DATA, chestOf(*row, boxType, itemXid)},
                              {CommonRewardWindow::CALLBACK, dismissed}}))
            ->open();
    }
    raise(core::CoreViewEvent::ZhuanpanJiangli, false);
}

void Zhuanpan::hideMovie() {
    cancelPending();
    stopTweens();
    raise(core::CoreViewEvent::RefreshWindow, true);
    if (huode_) hideAndStop(huode_);
    if (clip_) clip_->setVisible(false);
    // The record is moved out before the event is raised, so a listener that calls hideMovie again
    // finds none and HideZhuanpan is not repeated. Outcome 4 is left out here because its chest
    // window raises the event.
    const auto record = std::move(record_);
    record_.reset();
    if (record && record->jiangliType() != 4) raise(core::CoreViewEvent::HideZhuanpan, false);
}

void Zhuanpan::destory() {
    // The destructor calls this again after an explicit call, and the flag makes that second run
    // do nothing. It also makes showMovie refuse any later spin.
    if (destroyed_) return;
    destroyed_ = true;
    cancelPending();
    stopTweens();
    if (fnt_exp_) fnt_exp_->destory();
    if (fnt_money_) fnt_money_->destory();
    fnt_exp_.reset();
    fnt_money_.reset();
    record_.reset();
    onSpinEnd = nullptr;
}

}  // namespace view
