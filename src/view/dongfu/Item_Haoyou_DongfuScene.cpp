/*
 * Binds one friend's data to a row of widgets and turns taps on its buttons into requests or
 * windows. loadData() builds the art once and passes each row to setData(); setShow() takes the
 * friend out of m_data into data_, which the tap handlers read and without which they do nothing.
 * Collecting and deleting leave the friend or the name in FriendModel before they ask for the
 * change.
 */
#include "view/dongfu/Item_Haoyou_DongfuScene.h"

#include <iostream>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/FriendItemData.h"
#include "models/FriendModel.h"
#include "models/MailViewData.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/common/TouxiangButton.h"
#include "view/common/WindowLinks.h"
#include "xmldata/XMLDataManager.h"

namespace view {

using ui::art::release;

// A reused cell gets here again with another row; built_ lets build() run for the first one only.
void Item_Haoyou_DongfuScene::loadData(const std::any& row) {
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

void Item_Haoyou_DongfuScene::initModule() {
    const auto named = [this](const char* name) {
        auto made = ui::art::button(*m_mc, name);
        made->setName(name);
        return made;
    };
    _btn_fuli = named("btn_fuli");
    _btn_liuyan = named("btn_liuyan");
    _btn_shanchu = named("btn_shanchu");
    _fnt_lv = ui::art::field(*m_mc, "fnt_lv");
    _fnt_name = ui::art::field(*m_mc, "fnt_name");
    _fnt_paiming = ui::art::field(*m_mc, "fnt_paiming");
    // The art numbers its places from 1: pos_touxiang1 becomes _pos_touxiang[0].
    for (std::size_t i = 1; i <= models::FriendItemData::MaxShowCardNum; ++i)
        _pos_touxiang.push_back(ui::art::position(*m_mc, "pos_touxiang" + std::to_string(i)));
}

void Item_Haoyou_DongfuScene::registerEvent() {
    const auto& click = core::QorEvent::BUTTON_CLICK;
    addTargetEvent(*_btn_fuli->container(), click, &Item_Haoyou_DongfuScene::onFuli);
    // Both events are heard because setShow() disables the button once the gift is collected, and
    // a tap then needs a text instead of a request.
    addTargetEvent(*_btn_fuli->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                   &Item_Haoyou_DongfuScene::onFuliDisabled);
    addTargetEvent(*_btn_liuyan->container(), click, &Item_Haoyou_DongfuScene::onLiuyan);
    addTargetEvent(*_btn_shanchu->container(), click, &Item_Haoyou_DongfuScene::onShanchu);
}

void Item_Haoyou_DongfuScene::setShow() {
    // The pointer form of any_cast gives null for an empty or foreign value instead of throwing.
    // _fnt_name is null until initModule() has run. In these cases the cell keeps what it showed.
    const auto* held = std::any_cast<std::shared_ptr<models::FriendItemData>>(&m_data);
    if (!held || !*held || !_fnt_name) return;
    data_ = *held;
    setName("item_haoyou_" + std::to_string(data_->uid()));
    _fnt_lv->setText(std::to_string(data_->level()));
    _fnt_name->setText(data_->userName());  // another player's text: plain, never markup
    const std::int32_t rank = data_->userRank();
    // Zero and below count as unranked: rank 12 shows the RankKey text with 12, rank 0 the
    // NoRankKey text.
    _fnt_paiming->setText(rank > 0 ? global::Util::getLanguage(RankKey, rank)
                                   : global::Util::getLanguage(NoRankKey));
    const auto cards = data_->cardXidArray();
    for (std::size_t i = 0; i < _pos_touxiang.size(); ++i) {
        // Places beyond the friend's cards get a null row and are cleared, so a reused cell keeps
        // no portrait of the friend before: with 2 cards and 4 places, the last two are emptied. A
        // card id without a table row clears its place too, and only that case is logged.
        const auto row = i < cards.size() ? xmldata::XMLDataManager::getKapaiById(cards[i]) : nullptr;
        if (row) {
            _pos_touxiang[i]->fillWithObject(TouxiangButton::create(*row, false));
        } else {
            if (i < cards.size()) std::clog << "friends: no card row " << cards[i] << '\n';
            _pos_touxiang[i]->destory();
        }
    }
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    // Without a UserModel the button stays enabled, but onFuli() then returns before sending.
    _btn_fuli->setIsEnabled(!(user && user->hasSendFriendYongqi(data_->uid())));
}

void Item_Haoyou_DongfuScene::onFuliDisabled(rt::Event&) {
    global::Util::flow(CollectedKey);
}

void Item_Haoyou_DongfuScene::onFuli(rt::Event&) {
    if (!data_) return;
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    auto* friends = lightmvc::Context::getInjectInstance<models::FriendModel>();
    if (!user || !friends) return;
    // Checked before anything is stored, so a refused tap leaves cacheFriendData as it was and
    // shows the reason if there is one.
    const models::JudgeResult check = user->couldYongqiSend();
    if (!check.success) {
        if (check.desc) global::Util::flow(*check.desc);
        return;
    }
    friends->cacheFriendData = data_;
    net::C2SEmitter::sendYongqi(data_->uid());
}

void Item_Haoyou_DongfuScene::onLiuyan(rt::Event&) {
    if (!data_) return;
    models::MailReceiverInfo receiver;
    receiver.name = data_->userName();
    receiver.uid = data_->uid();
    WindowLinks::open("HaoyouLiuyanWindow", ui::WindowParams::whole(receiver));
}

void Item_Haoyou_DongfuScene::onShanchu(rt::Event&) {
    if (!data_) return;
    // The row may be gone when the answer comes: the dialog keeps what it sends.
    const std::int32_t uid = data_->uid();
    const std::string name = data_->userName();
    ui::JinggaoWindow::Data dialog(global::Util::getLanguage(DeleteAskKey), [uid, name](const auto&) {
        // The model is looked up when the dialog answers, not when it opens; without one the
        // deletion is dropped.
        auto* friends = lightmvc::Context::getInjectInstance<models::FriendModel>();
        if (!friends) return;
        friends->cacheFriendName = name;
        friends->removeFriend(uid);
    });
    ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(dialog)))
        ->open();
}

void Item_Haoyou_DongfuScene::destory() {
    release(_btn_fuli);
    release(_btn_liuyan);
    release(_btn_shanchu);
    release(_fnt_lv);
    release(_fnt_name);
    release(_fnt_paiming);
    for (auto& place : _pos_touxiang) release(place);
    _pos_touxiang.clear();
    // From here on the tap handlers find no friend and return at once.
    data_.reset();
    Base_Item::destory();
}

}  // namespace view
