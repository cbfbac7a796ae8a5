/*
 * Builds the plunder list and handles a click on one of its rows. The window creates its art, puts
 * a vertical scroller into the placeholder and registers the row class; the targets themselves
 * arrive later through the scroller. A row builds its widgets on its first load, keeps the target
 * in data_ once setShow accepts it, and onLveduo joins that target with the fragment id cached in
 * LueduoModel. The send must come before the window closes, because the row dies with it.
 */
#include "view/leitai/LueduoWindow.h"

#include <iostream>
#include <string>

#include "core/QorEvent.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/LueduoItemData.h"
#include "models/LueduoModel.h"
#include "models/UserModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/TouxiangButton.h"
#include "view/common/WindowLinks.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::release;

using ui::art::namedButton;

// The portrait of a line-up member, or null (logged) when its row is missing.
std::shared_ptr<TouxiangButton> portraitOf(std::int32_t id, bool robot) {
    // The same number can be a monster in one table and a card in the other, so the flag must
    // belong to the target the id came from.
    if (robot) {
        if (const auto row = xmldata::XMLDataManager::getMonsterById(id))
            return TouxiangButton::create(*row, false);
        std::clog << "plunder: no monster row " << id << '\n';
        return nullptr;
    }
    if (const auto row = xmldata::XMLDataManager::getKapaiById(id))
        return TouxiangButton::create(*row, false);
    std::clog << "plunder: no card row " << id << '\n';
    return nullptr;
}

}  // namespace

// ---- a target

void Item_Lueduo_LueduoWindow::loadData(const std::any& row) {
    // The flag is set before build(), so a load made from within build() would not build a second
    // time.
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

void Item_Lueduo_LueduoWindow::initModule() {
    _btn_lveduo = namedButton(*m_mc, "btn_lveduo");
    _fnt_lv = field(*m_mc, "fnt_lv");
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_leitai = field(*m_mc, "fnt_leitai");
    _fnt_pro = field(*m_mc, "fnt_pro");
    // The art counts from 1 and the vector from 0: pos_touxiang1 ends up in _pos_touxiang[0].
    for (std::size_t i = 1; i <= models::LueduoItemData::ShowCardMaxNum; ++i)
        _pos_touxiang.push_back(ui::art::position(*m_mc, "pos_touxiang" + std::to_string(i)));
}

void Item_Lueduo_LueduoWindow::registerEvent() {
    addTargetEvent(*_btn_lveduo->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Lueduo_LueduoWindow::onLveduo);
}

void Item_Lueduo_LueduoWindow::setShow() {
    // The pointer form of any_cast gives null for another type instead of throwing, and the type
    // has to match exactly. Rejected data leaves data_ and the displayed texts as they were.
    const auto* held = std::any_cast<std::shared_ptr<models::LueduoItemData>>(&m_data);
    if (!held || !*held || !_fnt_name) return;
    data_ = *held;
    setName("item_lueduo_" + std::to_string(data_->userId()));
    _fnt_lv->setText(std::to_string(data_->level()));
    _fnt_name->setText(data_->name());  // another player's text: plain, never markup
    // A rank of 0 or below counts as unranked: 12 goes into the rank text, 0 shows the NoRankKey
    // text.
    _fnt_leitai->setText(data_->rank() > 0 ? global::Util::getLanguage("排名", data_->rank())
                                           : global::Util::getLanguage(NoRankKey));
    if (const auto label = models::LueduoModel::convertProToNode(data_->pro())) {
        _fnt_pro->setText(label->desc);
        _fnt_pro->setTextColor(xmldata::plunderLabelColor(*label));
    } else {
        // Without a label the text is emptied, so a reloaded row does not keep the previous
        // target's chance.
        _fnt_pro->setText("");
    }
    const bool robot = data_->personType() == models::LueduoItemData::Type_Robot;
    const auto ids = data_->cardXidArray();
    // Runs over the slots, not the ids: with three ids and five slots, slots 0 to 2 get portraits
    // and 3 and 4 are reset. A missing table row resets its own slot without shifting the others.
    for (std::size_t i = 0; i < _pos_touxiang.size(); ++i) {
        auto portrait = i < ids.size() ? portraitOf(ids[i], robot) : nullptr;
        if (portrait)
            _pos_touxiang[i]->fillWithObject(portrait);
        else
            _pos_touxiang[i]->destory();
    }
}

void Item_Lueduo_LueduoWindow::onLveduo(rt::Event&) {
    if (!data_) return;
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    auto* model = lightmvc::Context::getInjectInstance<models::LueduoModel>();
    if (!user || !user->userVo || !model) return;
    // One flag is enough to go on; with 0 the dialog opens, nothing is sent and this window stays
    // open.
    if (user->userVo->currentFlag() < 1) {
        // The callback captures nothing, so it does not depend on this row still existing when the
        // player answers.
        ui::JinggaoWindow::Data dialog(global::Util::getLanguage(FlagsShortKey),
                                       [](const auto&) { WindowLinks::open("QizhiWindow"); });
        ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(dialog)))
            ->open();
        return;
    }
    model->lueduo(data_->userId(), model->cacheLueduoItemId, data_->personType());
    // Closing destroys this row; nothing of it is read after.
    ui::WindowManager::closeWindowByClass<LueduoWindow>();
}

void Item_Lueduo_LueduoWindow::destory() {
    release(_btn_lveduo);
    release(_fnt_lv);
    release(_fnt_name);
    release(_fnt_leitai);
    release(_fnt_pro);
    for (auto& place : _pos_touxiang) release(place);
    // initModule appends to this vector, so released slots must not stay in it.
    _pos_touxiang.clear();
    data_.reset();
    Base_Item::destory();
}

// ---- the window

LueduoWindow::LueduoWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_huanyipi = namedButton(*art, "btn_huanyipi");
    _fnt_num = field(*art, "fnt_num");
    // The list takes the placeholder's place; nothing of its art stays under it.
    _pos_scroll_v_choseitem = ui::art::position(*art, "pos_scroll_v_choseitem");
    // The scroller is constructed from the placeholder and then becomes its child, so the
    // placeholder has to be found first.
    _scroll =
        std::make_shared<ui::ScrollController>(*_pos_scroll_v_choseitem, ui::ScrollController::VERTICAL);
    _pos_scroll_v_choseitem->addChild(_scroll);
    _scroll->initItemClass(ui::GridItemClass::of<Item_Lueduo_LueduoWindow>());
}

LueduoWindow::~LueduoWindow() = default;

void LueduoWindow::destory() {
    // The scroller goes before the placeholder that holds it.
    release(_scroll);
    release(_pos_scroll_v_choseitem);
    release(_btn_close);
    release(_btn_huanyipi);
    release(_fnt_num);
    _WindowBase::destory();
}

}  // namespace view
