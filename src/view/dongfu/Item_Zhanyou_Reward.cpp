/*
 * Lists reward records in a scroller and lets a row claim its own reward. A tab's rows() wraps the
 * mediator's shared records in std::any, and update() passes them to the scroller, which was given
 * Item_Zhanyou_Reward as its row class. The row tells the two kinds of record apart by the type
 * held in the any, so nothing else marks which tab it belongs to. setShow also keeps the three
 * numbers that onLingqu later sends.
 */
#include "view/dongfu/Item_Zhanyou_Reward.h"

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "net/C2SEmitter.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/JiangliMc.h"
#include "view/dongfu/MDI_Zhanyouzhaomu.h"
#include "xmldata/tables/RewardTables.h"

namespace view {

using ui::art::release;

// ---- a row

void Item_Zhanyou_Reward::loadData(const std::any& row) {
    // A row can be given new data many times, but initModule appends to _pos, so a second build
    // would double the places.
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

void Item_Zhanyou_Reward::initModule() {
    _fnt_name = ui::art::field(*m_mc, "fnt_name");
    // The art counts from 1 and the vector from 0, so "pos_1" ends up in _pos[0] and "pos_4" in
    // _pos[3].
    for (std::size_t i = 1; i <= MaxItems; ++i)
        _pos.push_back(ui::art::position(*m_mc, "pos_" + std::to_string(i)));
    _btn_lingqu = ui::art::button(*m_mc, "btn_lingqu");
    _btn_lingqu->setName("btn_lingqu");
}

void Item_Zhanyou_Reward::registerEvent() {
    addTargetEvent(*_btn_lingqu->container(), core::QorEvent::BUTTON_CLICK, &Item_Zhanyou_Reward::onLingqu);
}

void Item_Zhanyou_Reward::setShow() {
    if (!_fnt_name) return;
    // The comrade's name is another player's text: plain, never markup.
    if (const auto* level = std::any_cast<std::shared_ptr<models::ZhanyouReward_Level>>(&m_data);
        level && *level && (*level)->node) {
        // The pointer cast gives null for another type instead of throwing, which lets the
        // recharge record be tried next.
        const auto& record = **level;
        type_ = 1;
        rowId_ = record.node->id;
        comrade_ = record.zhanyouUid;
        _fnt_name->setText(global::Util::getLanguage(LevelKey, record.zhanyouName, record.node->lv));
        showRewards(record.rewardsArray);
    } else if (const auto* pay = std::any_cast<std::shared_ptr<models::ZhanyouReward_Chongzhi>>(&m_data);
               pay && *pay && (*pay)->node) {
        const auto& record = **pay;
        type_ = 2;
        rowId_ = record.node->id;
        comrade_ = record.zhanyouUid;
        _fnt_name->setText(
            global::Util::getLanguage(ChongzhiKey, record.zhanyouName, record.node->chongzhi_cash));
        showRewards(record.rewardsArray);
    } else {
        return;
    }
    // Comrade 7 with row 3 gives "item_zhaomu_7_3"; the kind of reward is not part of the name.
    setName("item_zhaomu_" + std::to_string(comrade_) + "_" + std::to_string(rowId_));
}

void Item_Zhanyou_Reward::showRewards(const models::RewardRows& rewards) {
    // The loop runs over the places, not the rewards: two rewards fill places 0 and 1 and empty 2
    // and 3, and a fifth reward would not be drawn.
    for (std::size_t i = 0; i < _pos.size(); ++i) {
        if (i >= rewards.size()) {
            // A reused row may still hold an icon of the record it showed before.
            _pos[i]->destory();
            continue;
        }
        auto icon = std::make_shared<JiangliMc>();
        icon->load(rewards[i]);
        _pos[i]->fillWithObject(icon, false);
    }
}

void Item_Zhanyou_Reward::onLingqu(rt::Event&) {
    // type_ stays 0 until setShow has accepted a record, so a click before that sends nothing.
    if (type_ == 0) return;
    net::C2SEmitter::linquZhanyouJiangli(type_, rowId_, comrade_);
}

void Item_Zhanyou_Reward::destory() {
    release(_fnt_name);
    for (auto& place : _pos) release(place);
    _pos.clear();
    release(_btn_lingqu);
    Base_Item::destory();
}

// ---- the tabs

void Panel_Zhanyou::initModule() {
    _pos_zhaomu = ui::art::position(*m_panelMaterial, "pos_zhaomu");
    _scroll = ui::ScrollControllerMax::create(_pos_zhaomu, ui::ScrollControllerMax::VERTICAL);
    _scroll->initClass(ui::GridItemMaxClass::of<Item_Zhanyou_Reward>());
}

void Panel_Zhanyou::setShow() {
    update();
}

void Panel_Zhanyou::update() {
    // update() is public and may be called before initModule has made the scroller.
    if (_scroll) _scroll->setData(rows());
}

void Panel_Zhanyou::clear() {
    // The scroller was created on _pos_zhaomu, so it goes before the position does.
    release(_scroll);
    release(_pos_zhaomu);
    Panel_Base::clear();
}

std::vector<std::any> Panel_Zhanyou_Level::rows() const {
    std::vector<std::any> out;
    // Without a bound mediator the list is empty, and the tab shows no rows instead of failing.
    if (const auto* mediator = lightmvc::Context::getInjectInstance<MDI_ZhanyouReward>())
        for (const auto& record : mediator->getLevelArray()) out.emplace_back(record);
    return out;
}

std::vector<std::any> Panel_Zhanyou_Chongzhi::rows() const {
    std::vector<std::any> out;
    if (const auto* mediator = lightmvc::Context::getInjectInstance<MDI_ZhanyouReward>())
        for (const auto& record : mediator->getChongzhiArray()) out.emplace_back(record);
    return out;
}

}  // namespace view
