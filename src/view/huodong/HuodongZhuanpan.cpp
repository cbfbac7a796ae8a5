// The wheel page: ten prize slots on a wheel placed by the constant
// "zhuanpan_weizhi"; a spin's reply turns the wheel five turns on to the
// prize's slot, shines for a second, logs the prize newest first and opens
// the reward window.
#include <cmath>
#include <string_view>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/HuodongdetailVO.h"
#include "gamevo/HuodongswitchVO.h"
#include "global/Util.h"
#include "models/HuodongControlModel.h"
#include "models/JudgeResult.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/Ease.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "runtime/TweenProperty.h"
#include "runtime/TweenTarget.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "view/huodong/HuodongGameParts.h"
#include "view/huodong/HuodongGames.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/EventTables.h"

namespace view {

using namespace huodonggames;

namespace {

// Language key with one slot for the reward text; the log line and the floating message both use
// it.
constexpr const char* LogKey = "恭喜转盘活动获得奖励";

std::string rewardText(const xmldata::Node_huodong_zhuanpan& row) {
    return Util::createJiangliDesc(row.reward_type, xmldata::zhuanpanPrizeCount(row), row.item_id);
}

// The slot number of a slot name "mc_<n>", 1 to 10; 0 otherwise.
int slotNumberOf(const std::string& name) {
    // "mc_7" gives 7 and "mc_07" gives 7 as well, while "mc_", "mc_x" and "mc_11" give 0. Limiting
    // the rest to one or two digits also keeps std::stoi from throwing.
    constexpr std::string_view prefix = "mc_";
    if (name.rfind(prefix, 0) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int n = std::stoi(digits);
    return n >= 1 && n <= Item_Huodong_Zhuanpan::Prizes ? n : 0;
}

}  // namespace

// ---- a prize slot

ZhuanpanReward::ZhuanpanReward(std::shared_ptr<rt::MovieClip> slot,
                               std::shared_ptr<const xmldata::Node_huodong_zhuanpan> row, int slotNumber)
    : slot_(std::move(slot)),
      row_(std::move(row)),
      slotNumber_(slotNumber),
      angle_(xmldata::wheelSlotAngle(slotNumber)) {
    // Slot and row are dereferenced without a check, so the caller must pass both non-null;
    // initModule skips a prize that lacks either. The angle comes from the slot number, not from
    // the row's id.
    _pos_jiangli = ui::art::position(*slot_, "pos_jiangli");
    _fnt_jiangli = ui::art::field(*slot_, "fnt_jiangli");
    _fnt_name = ui::art::field(*slot_, "fnt_name");
    _fnt_name->setText("");
    _fnt_jiangli->setText("x" + std::to_string(xmldata::zhuanpanPrizeCount(*row_)));
    Util::createJiangliIcon(*_pos_jiangli, row_->reward_type, row_->item_id);
    // The callback holds a bare this, so it must be removed before the object dies. The key (this,
    // 1) has to match the one in destory.
    _pos_jiangli->addEventListener(core::QORTouchEvent::TOUCH_TAP, rt::ListenerKey(this, 1),
                                   [this](rt::Event&) { tapIcon(); });
    listening_ = true;
}

// A card opens its details, or does nothing if the card is not found or no opener is linked. Other
// rewards float the same text that a win puts in the log.
void ZhuanpanReward::tapIcon() {
    if (!row_) return;
    if (row_->reward_type == "card" || row_->reward_type == "kapai") {
        const auto card = xmldata::XMLDataManager::getKapaiById(row_->item_id);
        const auto& open = FeatureLinks::instance().openCardDetails;
        if (card && open) open(std::any(card));
        return;
    }
    global::Util::flow(rewardText(*row_));
}

void ZhuanpanReward::destory() {
    if (_pos_jiangli && listening_)
        _pos_jiangli->removeEventListener(core::QORTouchEvent::TOUCH_TAP, rt::ListenerKey(this, 1));
    listening_ = false;
    ui::art::release(_pos_jiangli);
    ui::art::release(_fnt_jiangli);
    ui::art::release(_fnt_name);
    slot_.reset();
}

// ---- the wheel page

Item_Huodong_Zhuanpan::Item_Huodong_Zhuanpan() = default;

// Covers a page that is dropped without destory; the reply signal was given a bare this.
Item_Huodong_Zhuanpan::~Item_Huodong_Zhuanpan() {
    stopListening();
}

void Item_Huodong_Zhuanpan::initModule() {
    _mc_zhuanpan = m_mc->getChildByName<rt::MovieClip>("mc_zhuanpan");
    _mc_shanshuo = m_mc->getChildByName<rt::MovieClip>("mc_shanshuo");
    _mc_zhuanpan_cost = m_mc->getChildByName("mc_zhuanpan_cost");
    _btn_start = namedButton(*m_mc, "btn_start");
    _fnt_cost_num = ui::art::field(*m_mc, "mc_zhuanpan_cost.mc_cost_yuanbao.fnt_cost_num");
    _mc_cost_yuanbao = m_mc->getChildByName("mc_zhuanpan_cost.mc_cost_yuanbao");
    _fnt_free = m_mc->getChildByName("mc_zhuanpan_cost.fnt_free");
    _fnt_huojiangjilu = m_mc->getChildByName<rt::TextField>("fnt_huojiangjilu");
    _fnt_huodongshijian = ui::art::field(*m_mc, "fnt_huodongshijian");

    std::vector<std::string> names;
    // A missing constant leaves the names empty, so each prize below is warned about and skipped,
    // and the page still comes up.
    try {
        names = xmldata::ConstReader::wheelSlotNames(xmldata::ConstReader::desc("zhuanpan_weizhi"));
    } catch (const xmldata::MissingConstError&) {
        warn("wheel: no constant zhuanpan_weizhi; no prize is placed");
    }
    // The constant's list is in prize order and its entries name slots: if the third name is
    // "mc_7", prize 3 sits in slot 7 and takes that slot's angle. A short list yields empty names,
    // which map to slot 0 and are skipped.
    for (int id = 1; id <= Prizes; ++id) {
        const std::string name = static_cast<std::size_t>(id) <= names.size() ? names[id - 1] : std::string();
        const int slot = slotNumberOf(name);
        const auto row = xmldata::XMLDataManager::getHuodong_zhuanpanById(id);
        auto clip = slot && _mc_zhuanpan ? _mc_zhuanpan->getChildByName<rt::MovieClip>(name) : nullptr;
        if (!row || !clip) {
            warn("wheel: prize " + std::to_string(id) + " has no slot or row; not placed");
            continue;
        }
        // Keyed by the row id, since that is what the server's reply names.
        prizes_[id] = std::make_unique<ZhuanpanReward>(clip, row, slot);
    }
    setAngle(0);
    if (_mc_zhuanpan_cost) {
        // The cost label must not catch taps itself, and its children need their own switch.
        _mc_zhuanpan_cost->setMouseEnabled(false);
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(_mc_zhuanpan_cost.get()))
            box->setMouseChildren(false);
        _mc_zhuanpan_cost->setAlpha(0.9);
    }
}

void Item_Huodong_Zhuanpan::registerEvent() {
    addTargetEvent(*_btn_start->container(), core::QorEvent::BUTTON_CLICK, &Item_Huodong_Zhuanpan::onSpin);
    net::S2CHanlder::instance().message_SN.add(this, &Item_Huodong_Zhuanpan::onMessage);
    listening_ = true;
    show();
}

void Item_Huodong_Zhuanpan::stopListening() {
    if (!listening_) return;
    listening_ = false;
    // Uses existing() and checks for null, so teardown copes with the reply handler being gone
    // already.
    if (net::S2CHanlder* replies = net::S2CHanlder::existing())
        replies->message_SN.remove(this, &Item_Huodong_Zhuanpan::onMessage);
}

void Item_Huodong_Zhuanpan::setShow() {
    show();
}

// Takes a row id, not a slot number. Null for an id that initModule did not place, such as the 0
// used when there is no detail.
ZhuanpanReward* Item_Huodong_Zhuanpan::prize(int rowId) const {
    const auto it = prizes_.find(rowId);
    return it == prizes_.end() ? nullptr : it->second.get();
}

// The spin tween drives this setter. angle_ keeps the full running value, while the clip gets it
// folded into -180 up to but not including 180: 1872 shows as 72, and 2016 leaves 216, which shows
// as -144.
void Item_Huodong_Zhuanpan::setAngle(double value) {
    const bool changed = value != angle_;
    angle_ = value;
    if (!changed) return;
    double shown = std::fmod(value, 360.0);
    if (shown < 0) shown += 360;
    if (shown >= 180) shown -= 360;
    if (_mc_zhuanpan) _mc_zhuanpan->setRotation(shown);
}

void Item_Huodong_Zhuanpan::show() {
    auto* model = eventModel();
    // Replies and setShow can both lead here, so a page without its art or model leaves everything
    // as it is.
    if (!model || !_btn_start) return;
    if (_mc_shanshuo) {
        _mc_shanshuo->gotoAndStop(1);
        _mc_shanshuo->setVisible(false);
    }
    if (_fnt_huojiangjilu) _fnt_huojiangjilu->setText(log_);
    _fnt_huodongshijian->setText(eventPeriod(type_));
    // Without a detail record the cost counts as 0, which shows the free label and hides the
    // price.
    const std::int32_t cost = model->huodongDetail ? model->huodongDetail->zhuanpanCost() : 0;
    if (_mc_cost_yuanbao) _mc_cost_yuanbao->setVisible(cost > 0);
    if (_fnt_free) _fnt_free->setVisible(cost <= 0);
    _fnt_cost_num->setText(std::to_string(cost));
}

void Item_Huodong_Zhuanpan::tapSpin() {
    if (spinning_) return;
    auto* model = eventModel();
    if (!model) return;
    // Of the failed checks, just the cash shortage gets an answer here: the recharge prompt. The
    // wheel does not move until the server's reply reaches onMessage.
    const models::JudgeResult check = model->couldStartZhuanpan();
    if (check.success)
        net::C2SEmitter::startHuodongZhuanpan();
    else if (check.code == models::JudgeResult::CD_CashNotEnough)
        ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
}

void Item_Huodong_Zhuanpan::onSpin(rt::Event&) {
    tapSpin();
}

void Item_Huodong_Zhuanpan::onMessage(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_ZhuanpanHandler || !_btn_start) return;
    auto* model = eventModel();
    // The signal carries the handler name alone, so the won id is read from the model, which must
    // already hold the reply's detail by now.
    const std::int32_t won = model && model->huodongDetail ? model->huodongDetail->zhuanpanRewardid() : 0;
    target_ = prize(won);
    if (!target_) {
        warn("wheel: the won prize " + std::to_string(won) + " is not on the wheel");
        show();
        return;
    }
    spinning_ = true;
    // Ends a spin or shine still under way, so its finish() cannot run against the new target.
    timelines_.stopAll();
    rt::TweenVars vars;
    vars.ease = rt::Ease::circInOut;
    // Turning, shining and finish() are chained here. The callbacks hold a bare this, which is why
    // the delay also goes through timelines_, where destory can stop it.
    vars.onComplete = [this] {
        if (_mc_shanshuo) {
            _mc_shanshuo->setVisible(true);
            _mc_shanshuo->gotoAndPlay(1);
        }
        timelines_.delay(ShineSeconds, [this] { finish(); });
    };
    // The end angle is absolute, not added to the current one. With five turns a prize at 72 ends
    // at 1872; from rest at 0 that is five turns and 72 degrees, from rest at 252 it is 1620
    // degrees, or four and a half turns.
    timelines_.keep(rt::Tween::to(
        rt::TweenTarget(this, {{"angle", rt::TweenProperty::of(this, &Item_Huodong_Zhuanpan::angle,
                                                               &Item_Huodong_Zhuanpan::setAngle)}}),
        SpinSeconds, {{"angle", target_->angle() + Turns * 360}}, vars));
}

void Item_Huodong_Zhuanpan::finish() {
    spinning_ = false;
    if (!target_) return;
    const auto& row = *target_->row();
    const xmldata::RewardRow reward = xmldata::zhuanpanRewardRow(row);
    const std::string text = rewardText(row);
    // Put in front of the older lines, and before show(), which writes log_ to the text field and
    // hides the shine.
    log_ = global::Util::getLanguage(LogKey, text) + "\n" + log_;
    show();
    // Brings the running value back under one turn without a visible jump: 1872 and 72 draw the
    // same. Left at 1872, the next spin would have hardly any way to go, as its end angle is
    // absolute.
    setAngle(target_->angle());
    global::Util::flow(LogKey, text);
    huodonggames::openReward({reward}, {});
}

void Item_Huodong_Zhuanpan::destory() {
    stopListening();
    // Must come before prizes_ is cleared: target_ points into that map, and a pending finish()
    // would read it.
    timelines_.stopAll();
    spinning_ = false;
    target_ = nullptr;
    for (auto& [id, prize] : prizes_) prize->destory();
    prizes_.clear();
    ui::art::release(_btn_start);
    ui::art::release(_fnt_cost_num);
    ui::art::release(_fnt_huodongshijian);
    _fnt_huojiangjilu.reset();
    _mc_shanshuo.reset();
    _mc_zhuanpan.reset();
    _mc_zhuanpan_cost.reset();
    _fnt_free.reset();
    _mc_cost_yuanbao.reset();
    Base_Item::destory();
}

}  // namespace view
