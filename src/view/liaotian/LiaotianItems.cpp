/*
 * Fills the chat list's rows from the record each one holds. Loading a row builds its art once and
 * then shows the record; setShow gets everything through record() and showsPost(), the two places
 * where a guild line differs from a world line. The add-friend button reads the record again at
 * the click, so it acts on the line the row holds at that moment.
 */
#include "view/liaotian/LiaotianItems.h"

#include "core/QorEvent.h"
#include "global/HeldNumber.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/ChatData.h"
#include "models/ChatModel.h"
#include "models/FriendModel.h"
#include "models/UserModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/Position.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::position;
using ui::art::release;

}  // namespace

// The flag lets one row object be loaded again and again with new records while its art and its
// button's listener are set up only once.
void Item_Liaotian::loadData(const std::any& row) {
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

void Item_Liaotian::initModule() {
    _btn_haoyou = ui::art::button(*m_mc, "btn_haoyou");
    _btn_haoyou->setName("btn_haoyou");
    _pos_vip = position(*m_mc, "pos_vip");
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_lv = field(*m_mc, "fnt_lv");
    _fnt_time = field(*m_mc, "fnt_time");
    _fnt_liaotian = field(*m_mc, "fnt_liaotian");
    _fnt_zhiwei = field(*m_mc, "fnt_zhiwei");
}

void Item_Liaotian::registerEvent() {
    addTargetEvent(*_btn_haoyou, core::QorEvent::BUTTON_CLICK, &Item_Liaotian::onAddFriend);
}

// The cast matches the exact stored type, so a shared_ptr to a derived record gives null here.
// That is why the guild row brings its own version.
const models::ChatData* Item_Liaotian::record() const {
    const auto* held = std::any_cast<std::shared_ptr<models::ChatData>>(&m_data);
    return held && *held ? held->get() : nullptr;
}

bool Item_Liaotian::showsPost(const models::ChatData&) const {
    return false;
}

void Item_Liaotian::setShow() {
    const models::ChatData* line = record();
    if (!line || !_fnt_name) return;
    // Named by the line, so that a row can be found among the rows.
    setName("item_liaotian_" + std::to_string(global::heldInt64(line->id)));
    // Other players' texts: plain text, never markup.
    _fnt_name->setText(line->userName);
    _fnt_lv->setText(std::to_string(line->userLevel));
    _fnt_time->setText(ui::CommonControlFun::timeToString(line->time));
    _fnt_liaotian->setText(line->info);
    // The badge's class name is built from the level, level 3 giving "vip3". A level without such
    // a bitmap clears the place, or a reused row would keep the last speaker's badge.
    const std::string badge = "vip" + std::to_string(line->vipLevel);
    if (rt::ClipLibrary::bitmapData(badge))
        _pos_vip->fillWithBitmapByClassName(badge);
    else
        _pos_vip->destory();
    _btn_haoyou->setVisible(models::ChatModel::checkCouldAddFriend(*line));
    _fnt_zhiwei->setVisible(showsPost(*line));
}

// The friend limit is checked here before anything is sent. A missing user model ends with the
// same message as a full list.
void Item_Liaotian::onAddFriend(rt::Event&) {
    const models::ChatData* line = record();
    if (!line) return;
    auto* friends = lightmvc::Context::getInjectInstance<models::FriendModel>();
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    if (!friends) return;
    if (!user || !user->friendNumCouldAfford(friends->CurrentHaoyouNum())) {
        global::Util::flow("好友已达上限");
        return;
    }
    friends->addFriend(line->userName);
}

void Item_Liaotian::destory() {
    release(_btn_haoyou);
    release(_pos_vip);
    release(_fnt_name);
    release(_fnt_lv);
    release(_fnt_time);
    release(_fnt_liaotian);
    release(_fnt_zhiwei);
    Base_Item::destory();
}

// Must name the type that the panel puts into the guild rows, a shared_ptr to BanghuiChatData;
// with another type the row stays unfilled.
const models::ChatData* Item_Liaotian_Banghui::record() const {
    const auto* held = std::any_cast<std::shared_ptr<models::BanghuiChatData>>(&m_data);
    return held && *held ? held->get() : nullptr;
}

// The downcast holds because setShow passes in what this class's record() returned, which is a
// BanghuiChatData.
bool Item_Liaotian_Banghui::showsPost(const models::ChatData& record) const {
    return static_cast<const models::BanghuiChatData&>(record).pos == HuizhangPos;
}

}  // namespace view
