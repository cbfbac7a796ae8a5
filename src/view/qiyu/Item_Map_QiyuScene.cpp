/*
 * Draws one chapter row, locks it by the player's level and passes a tap on to the open encounter
 * scene. setShow works out the lock from the row's map and the user model, while the list drives
 * the selected look through setSelected. The button reports enabled and disabled clicks as
 * separate events, so neither handler looks at enable_.
 */
#include "view/qiyu/Item_Map_QiyuScene.h"

#include "core/QorEvent.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "models/MapData.h"
#include "models/UserModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "view/common/Util.h"
#include "view/qiyu/Wnd_QiyuScene.h"

namespace view {

namespace {

// Gives null for an empty or foreign row, which each caller treats as nothing to do.
std::shared_ptr<models::MapData> mapOf(const std::any& row) {
    const auto* data = std::any_cast<std::shared_ptr<models::MapData>>(&row);
    return data ? *data : nullptr;
}

}  // namespace

Item_Map_QiyuScene::Item_Map_QiyuScene() {
    build();
}

Item_Map_QiyuScene::~Item_Map_QiyuScene() = default;

void Item_Map_QiyuScene::initModule() {
    _btn = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "mc_zhangjie_bg"));
    _fnt_zhangjie_num = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_zhangjie_num"));
    _fnt_zhangjie_name = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_zhangjie_name"));
    _btn->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_Map_QiyuScene::onClick);
    _btn->addEventListener(core::QorEvent::BUTTON_CLICK_DISABLE, this, &Item_Map_QiyuScene::onClickDisabled);
}

void Item_Map_QiyuScene::loadData(const std::any& row) {
    setData(row);
}

void Item_Map_QiyuScene::setShow() {
    const auto map = mapOf(m_data);
    if (!map || !_btn) return;
    _fnt_zhangjie_num->setText(std::to_string(map->id));
    _fnt_zhangjie_name->setText(map->name);
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    // Without a user record the level counts as 0, so a chapter that needs level 1 or more stays
    // locked.
    const std::int32_t level = user && user->userVo ? user->userVo->userLevel() : 0;
    // The bound is inclusive: need_lv 20 is open at level 20 and locked at 19. Each redraw
    // replaces whatever setEnable was given before.
    setEnable(map->need_lv <= level);
}

void Item_Map_QiyuScene::setEnable(bool enable) {
    // The flag is kept apart from the button, so enable() still answers once the button is gone.
    enable_ = enable;
    if (_btn) _btn->setIsEnabled(enable);
}

void Item_Map_QiyuScene::setSelected(bool selected) {
    selected_ = selected;
    if (_btn) _btn->setIsSelected(selected);
}

void Item_Map_QiyuScene::onClick(rt::Event&) {
    const auto map = mapOf(m_data);
    if (!map) return;
    // The scene is looked up at the time of the tap; if none is open, the tap does nothing.
    if (auto* scene = Wnd_QiyuScene::openScene()) scene->onMapChoose(*map);
}

void Item_Map_QiyuScene::onClickDisabled(rt::Event&) {
    // The needed level goes along as the message's argument.
    if (const auto map = mapOf(m_data)) Util::flow("副本等级限制", map->need_lv);
}

void Item_Map_QiyuScene::destory() {
    if (_btn) _btn->destory();
    for (auto* field : {&_fnt_zhangjie_num, &_fnt_zhangjie_name})
        if (*field) (*field)->destory();
    _btn.reset();
    _fnt_zhangjie_num.reset();
    _fnt_zhangjie_name.reset();
    ui::Base_Item::destory();
}

}  // namespace view
