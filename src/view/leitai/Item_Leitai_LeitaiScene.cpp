/*
 * Shows one opponent and runs the challenge that its button starts. loadData builds the art once
 * and passes the row to setData; setShow reads it back from m_data, writes the texts and portraits
 * and keeps the row in data_. A tap goes to onTiaozhan, which prices the remaining cooldown and
 * either calls goOn at once or leaves that to a confirm dialog. goOn is static and works on plain
 * values, so it doesn't depend on this item still being there.
 */
#include "view/leitai/Item_Leitai_LeitaiScene.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "core/QorEvent.h"
#include "gamevo/LeitaiVO.h"
#include "gamevo/TimeField.h"
#include "gamevo/UserVO.h"
#include "global/LevelGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/LeitaiItemData.h"
#include "models/LeitaiModel.h"
#include "models/UserModel.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/TouxiangButton.h"
#include "view/common/WindowLinks.h"
#include "view/leitai/Wnd_LeitaiScene.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::release;

template <class M>
M* injected() {
    return lightmvc::Context::getInjectInstance<M>();
}

// The dialog's callback takes over `ok` and may run much later, so `ok` must own all it uses and
// capture nothing from the caller's stack by reference.
void confirm(const std::string& text, std::function<void()> ok) {
    ui::JinggaoWindow::Data dialog(text, [ok = std::move(ok)](const auto&) { ok(); });
    ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(dialog)))
        ->open();
}

}  // namespace

// Both times are in milliseconds. With 90500 ms left the quotient is 90.5 and the result 90; with
// 999 ms left it is 0, which the caller treats as no cooldown.
std::int64_t Item_Leitai_LeitaiScene::cooldownSeconds(double lenqueTime, double now) {
    const double left = (gamevo::timeOf(lenqueTime) - now) / 1000;
    // The finite test has to come before the cast: a NaN fails every comparison, so `left < 1`
    // alone would let it through, and converting it to an integer is undefined.
    if (!std::isfinite(left) || left < 1) return 0;
    // A far end is held where 64 bits hold it; the price stays above any cash.
    if (left >= 9.0e18) return std::numeric_limits<std::int64_t>::max() / 2;
    return static_cast<std::int64_t>(std::trunc(left));
}

std::int64_t Item_Leitai_LeitaiScene::cooldownCost(std::int64_t seconds, std::int32_t unit) {
    if (seconds <= 0) return 0;
    const std::int64_t per = unit < 1 ? 1 : unit;
    // Dividing first and adding 1 for a remainder rounds up without the overflow that `seconds +
    // per - 1` risks near the top of the range. With a unit of 60, 90 seconds cost 1 + 1 = 2 and
    // 120 seconds cost 2 + 0 = 2.
    return seconds / per + (seconds % per != 0 ? 1 : 0);
}

void Item_Leitai_LeitaiScene::loadData(const std::any& row) {
    // The art must exist before setData, because setShow returns early while _fnt_name is null.
    // The flag keeps later loads from building again, which would append a second set of portrait
    // places.
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

void Item_Leitai_LeitaiScene::initModule() {
    _btn_tiaozhan = ui::art::button(*m_mc, "btn_tiaozhan");
    _btn_tiaozhan->setName("btn_tiaozhan");
    _fnt_lv = field(*m_mc, "fnt_lv");
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_paiming = field(*m_mc, "fnt_paiming");
    // The art's names count from 1 and the vector from 0, so "pos_touxiang1" is portrait 0.
    for (std::size_t i = 1; i <= models::LeitaiItemData::ShowCardMaxNum; ++i)
        _pos_touxiang.push_back(ui::art::position(*m_mc, "pos_touxiang" + std::to_string(i)));
}

void Item_Leitai_LeitaiScene::registerEvent() {
    addTargetEvent(*_btn_tiaozhan->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Leitai_LeitaiScene::onTiaozhan);
}

void Item_Leitai_LeitaiScene::setShow() {
    // The pointer form of any_cast yields null on another type instead of throwing. The type must
    // match exactly: a shared_ptr to a const item would not be accepted.
    const auto* held = std::any_cast<std::shared_ptr<models::LeitaiItemData>>(&m_data);
    if (!held || !*held || !_fnt_name) return;
    data_ = *held;
    setName("item_leitai_" + std::to_string(data_->userId()));
    _fnt_lv->setText(std::to_string(data_->level()));
    _fnt_name->setText(data_->name());  // another player's text: plain, never markup
    _fnt_paiming->setText(global::Util::getLanguage("排名", data_->rank()));
    const auto cards = data_->cardXidArray();
    for (std::size_t i = 0; i < _pos_touxiang.size(); ++i) {
        // With three cards and five places, indexes 3 and 4 end up here. The place stays in the
        // vector, so places and cards still line up by index at the next load.
        if (i >= cards.size()) {
            _pos_touxiang[i]->destory();
            continue;
        }
        const auto row = xmldata::XMLDataManager::getKapaiById(cards[i]);
        if (row) {
            _pos_touxiang[i]->fillWithObject(TouxiangButton::create(*row, false));
        } else {
            // An unknown card id costs only its own portrait; the loop goes on with the next card.
            std::clog << "arena: no card row " << cards[i] << '\n';
            _pos_touxiang[i]->destory();
        }
    }
}

void Item_Leitai_LeitaiScene::onTiaozhan(rt::Event&) {
    global::LevelGuideManager::createFadeButtonClick("btn_tiaozhan");
    // Cleared before any early return, so cost() never reports the price of an earlier tap.
    cost_ = 0;
    if (!data_) return;
    auto* model = injected<models::LeitaiModel>();
    auto* clock = injected<net::TimerModel>();
    if (!model || !clock || !model->leitaiVO()) return;
    const std::int32_t userId = data_->userId();
    const std::int32_t rank = data_->rank();
    const std::int64_t seconds = cooldownSeconds(model->leitaiVO()->lenqueTime(), clock->serverTime());
    if (seconds < 1) {
        goOn(userId, rank, 0);
        return;
    }
    cost_ = cooldownCost(seconds, model->getTimeToMoneyUnit());
    const std::int64_t cost = cost_;
    // The lambda holds copies and no `this`, so the item may be reloaded or destroyed while the
    // dialog is open without changing the opponent. The price carried on is the one the dialog
    // names; goOn doesn't work it out again.
    confirm(global::Util::getLanguage(CooldownKey, cost), [userId, rank, cost] { goOn(userId, rank, cost); });
}

void Item_Leitai_LeitaiScene::goOn(std::int32_t userId, std::int32_t rank, std::int64_t cost) {
    // The arena may have closed while the dialog was open.
    if (!Wnd_LeitaiScene::isOpen()) return;
    auto* model = injected<models::LeitaiModel>();
    auto* user = injected<models::UserModel>();
    if (!model || !user || !user->userVo) return;
    // Flags and cash are read here and not at the tap, so what the player holds when the dialog is
    // confirmed decides. Flags come first: a player short of both is sent to buy flags.
    if (user->userVo->currentFlag() < model->getLeitaiCostFlag()) {
        confirm(global::Util::getLanguage(FlagsShortKey), [] { WindowLinks::open("QizhiWindow"); });
        return;
    }
    // Compared in 64 bits, since a very long cooldown can give a price beyond 32 bits.
    if (static_cast<std::int64_t>(user->userVo->userCash()) < cost) {
        ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
        return;
    }
    // The last argument says only whether a cooldown price was agreed to, 1 or 0; the amount
    // itself isn't passed on.
    model->fightLeitai(userId, rank, cost > 0 ? 1 : 0);
}

void Item_Leitai_LeitaiScene::destory() {
    release(_btn_tiaozhan);
    release(_fnt_lv);
    release(_fnt_name);
    release(_fnt_paiming);
    for (auto& place : _pos_touxiang) release(place);
    _pos_touxiang.clear();
    // Once this is empty, a late tap stops at the `!data_` test in onTiaozhan.
    data_.reset();
    Base_Item::destory();
}

}  // namespace view
