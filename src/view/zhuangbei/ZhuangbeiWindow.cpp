/*
 * Shows the player's equipment as three tabbed lists that are kept in step with the equipment
 * model. The window creates one scene per type and gives each to the tab controller with its
 * button. A scene asks the model for its type's pieces and passes them to a scroll controller,
 * whose rows are ZhuangbeiItem objects drawing one piece each. A model change reloads a scene that
 * is on stage and only marks a hidden one, which reloads when it is next added. Row buttons open
 * further windows for the row's piece, and the last function registers windows by name for the
 * shared links.
 */
#include "view/zhuangbei/ZhuangbeiWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/TabController.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "view/zhuangbei/CailiaoListWindow.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "view/zhuangbei/EquipXilianWindow.h"
#include "view/zhuangbei/QianghuaWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::namedButton;

models::EquipModel* equipModel() {
    return lightmvc::Context::getInjectInstance<models::EquipModel>();
}

}  // namespace

// ---- one type's list

ZhuangbeiScene::ZhuangbeiScene(std::string type) : _type(std::move(type)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _pos_scroll = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_zhuangbei"));
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll, ui::ScrollController::VERTICAL);
    _pos_scroll->addChild(_scroll);
    // The item class is set before reload() at the end of the constructor hands over the first
    // rows.
    _scroll->initItemClass(ui::GridItemClass::of<ZhuangbeiItem>());
    _model = equipModel();
    // The scene registers itself by raw pointer, so it must be removed from the signal before it
    // dies; both destory() and the destructor see to that.
    if (_model) _model->modelUpdata_SN.add(this, &ZhuangbeiScene::onModelChange);
    reload();
}

ZhuangbeiScene::~ZhuangbeiScene() {
    stopListening();
}

// Safe to call twice: the first call nulls _model, so the destructor after destory() finds nothing
// to remove. The stored pointer is only compared with the live model and is not dereferenced
// unless the two match.
void ZhuangbeiScene::stopListening() {
    // The model may have gone with a cleared game before this list.
    if (_model && equipModel() == _model) _model->modelUpdata_SN.remove(this, &ZhuangbeiScene::onModelChange);
    _model = nullptr;
}

// Without a model the list is given no rows, which empties it, instead of keeping old ones. After
// destory() there is no scroller and only the mark is cleared.
void ZhuangbeiScene::reload() {
    _stale = false;
    if (!_scroll) return;
    std::vector<std::any> rows;
    if (auto* model = equipModel())
        for (const auto& piece : model->getEquipsByType(_type)) rows.emplace_back(piece);
    _scroll->setData(rows);
}

void ZhuangbeiScene::onModelChange() {
    // Several changes while the list is off stage cost a single reload, since they all set the
    // same mark.
    if (stage())
        reload();
    else
        _stale = true;
}

void ZhuangbeiScene::onAddToStage(rt::Event* event) {
    ui::_McBase::onAddToStage(event);
    if (_stale) reload();
}

void ZhuangbeiScene::destory() {
    stopListening();
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_pos_scroll) _pos_scroll->destory();
    _pos_scroll.reset();
    ui::_McBase::destory();
}

// ---- a row

ZhuangbeiItem::ZhuangbeiItem() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    face = EquipRowFace::wrap(*art);
    _btn_qianghua = namedButton(*art, "btn_qianghua");
    _btn_xilian = namedButton(*art, "btn_xilian");
    addViewListener(*_btn_qianghua->container(), core::QorEvent::BUTTON_CLICK, &ZhuangbeiItem::onQianghua);
    addViewListener(*_btn_xilian->container(), core::QorEvent::BUTTON_CLICK, &ZhuangbeiItem::onXilian);
}

ZhuangbeiItem::~ZhuangbeiItem() = default;

// The any must hold exactly a shared_ptr to EquipData, as reload() puts in. The pointer form of
// any_cast gives null for another type instead of throwing, and the row then keeps what it showed.
void ZhuangbeiItem::loadData(const std::any& view) {
    const auto* held = std::any_cast<std::shared_ptr<models::EquipData>>(&view);
    if (!held || !*held || !face.name) return;
    data_ = *held;
    // Named by its piece, so a player's road can find the row.
    setName("item_zhuangbei_" + std::to_string(data_->id));
    face.show(*data_);
}

void ZhuangbeiItem::onQianghua(rt::Event&) {
    if (!data_) return;
    // Either stat above zero is enough: crit 0 with dodge 3 shows the tip and opens nothing. A
    // piece without a table row skips this check and goes on to the window.
    if (data_->equipXml && (data_->equipXml->baoji > 0 || data_->equipXml->shanbi > 0)) {
        global::Util::flow(CannotUpgradeTip);
        return;
    }
    QianghuaWindow::openFor(data_->id);
}

void ZhuangbeiItem::onXilian(rt::Event&) {
    if (data_) EquipXilianWindow::openFor(data_);
}

void ZhuangbeiItem::destory() {
    for (auto* button : {&_btn_qianghua, &_btn_xilian}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    face.destory();
    data_.reset();
    ui::_ItemBase::destory();
}

// ---- the window

ZhuangbeiWindow::ZhuangbeiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_shoushi = namedButton(*art, "btn_shoushi");
    _btn_wuqi = namedButton(*art, "btn_wuqi");
    _btn_yishan = namedButton(*art, "btn_yishan");
    _btn_close = namedButton(*art, "btn_close");
    _pos_tab_zhuangbei = ui::Position::wrap(*ui::artChild(*art, "pos_tab_zhuangbei"));
    // The tab controller adds the pages as they are: the place stands at its rectangle.
    _pos_tab_zhuangbei->setX(_pos_tab_zhuangbei->rect().x);
    _pos_tab_zhuangbei->setY(_pos_tab_zhuangbei->rect().y);
}

ZhuangbeiWindow::~ZhuangbeiWindow() = default;

void ZhuangbeiWindow::loadData() {
    // A second call returns here, so lists and tabs are built once; after destory() the missing
    // place stops it too.
    if (_tab || !_pos_tab_zhuangbei) return;
    _shoushiScene = std::make_shared<ZhuangbeiScene>(std::string(models::EquipModel::TP_Shoushi));
    _wuqiScene = std::make_shared<ZhuangbeiScene>(std::string(models::EquipModel::TP_Wuqi));
    _yishanScene = std::make_shared<ZhuangbeiScene>(std::string(models::EquipModel::TP_Yishan));
    _tab = std::make_shared<ui::TabController>(_pos_tab_zhuangbei);
    _tab->registerTab(_btn_shoushi, _shoushiScene);
    _tab->registerTab(_btn_wuqi, _wuqiScene);
    _tab->registerTab(_btn_yishan, _yishanScene);
    // Selected only after the tabs are registered, so the controller already knows the button.
    _tab->selectTab(*_btn_wuqi);
}

void ZhuangbeiWindow::destory() {
    // The tab controller goes first, because it was given the buttons, lists and place that are
    // released below.
    if (_tab) _tab->destory();
    _tab.reset();
    for (auto* list : {&_shoushiScene, &_wuqiScene, &_yishanScene}) {
        if (*list) (*list)->destory();
        list->reset();
    }
    for (auto* button : {&_btn_shoushi, &_btn_wuqi, &_btn_yishan, &_btn_close}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_pos_tab_zhuangbei) _pos_tab_zhuangbei->destory();
    _pos_tab_zhuangbei.reset();
    _WindowBase::destory();
}

// Must run before a link is opened by one of these names.
void installZhuangbeiWindows() {
    WindowLinks::add<ZhuangbeiWindow>("ZhuangbeiWindow");
    WindowLinks::add<QianghuaWindow>("QianghuaWindow");
    WindowLinks::add<EquipXilianWindow>("EquipXilianWindow");
    // The forge's material cells open the sources with the item id.
    WindowLinks::add<CailiaoListWindow>("CailiaoListWindow");
}

}  // namespace view
