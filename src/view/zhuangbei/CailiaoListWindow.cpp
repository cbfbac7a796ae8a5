/*
 * Builds the material-sources window and the rows of its list. The window takes the item id from
 * its parameters and binds its parts, and the list makes Item_CailiaoListWindow rows, each filled
 * through loadData with one stage's table row. A row works out the map and stage numbers from the
 * stage id and shows whether the stage can be fought. A tap on its go button leaves the stage id
 * in MapModel and then changes the scene, in that order.
 */
#include "view/zhuangbei/CailiaoListWindow.h"

#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/MapModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "view/common/SceneJump.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

constexpr const char* QiyuScene = "Label_QiyuScene";

using ui::art::namedButton;

}  // namespace

CailiaoListWindow::CailiaoListWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // Read from _params, since the argument has already been moved into the base. Without an int32
    // in it, itemId_ stays 0.
    if (const auto* id = _params.as<std::int32_t>()) itemId_ = *id;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_desc = ui::artChild<rt::TextField>(*art, "fnt_desc");
    _pos_image = ui::Position::wrap(*ui::artChild(*art, "pos_image"));
    _pos_cailiaodiaoluo = ui::Position::wrap(*ui::artChild(*art, "pos_cailiaodiaoluo"));
    _scroll = std::make_shared<ui::ScrollController>(*_pos_cailiaodiaoluo, ui::ScrollController::VERTICAL);
    _pos_cailiaodiaoluo->addChild(_scroll);
    _scroll->initItemClass(ui::GridItemClass::of<Item_CailiaoListWindow>());
}

CailiaoListWindow::~CailiaoListWindow() = default;

void CailiaoListWindow::destory() {
    if (_btn_close) _btn_close->destory();
    _btn_close.reset();
    // The list is a child of _pos_cailiaodiaoluo, so it goes before the place that holds it.
    if (_scroll) _scroll->destory();
    _scroll.reset();
    // The loop runs over pointers to the members, so that reset clears the members themselves and
    // not copies of them.
    for (auto* place : {&_pos_image, &_pos_cailiaodiaoluo}) {
        if (*place) (*place)->destory();
        place->reset();
    }
    _fnt_name.reset();
    _fnt_desc.reset();
    _WindowBase::destory();
}

// ---- the row

Item_CailiaoListWindow::Item_CailiaoListWindow() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _btn_qianwang = namedButton(*art, "btn_qianwang");
    _fnt_zhangjie_num = ui::artChild<rt::TextField>(*art, "fnt_zhangjie_num");
    _fnt_zhangjie_name = ui::artChild<rt::TextField>(*art, "fnt_zhangjie_name");
    _fnt_fuben_num = ui::artChild<rt::TextField>(*art, "fnt_fuben_num");
    _fnt_fuben_name = ui::artChild<rt::TextField>(*art, "fnt_fuben_name");
    _fnt_weikaiqi = ui::artChild<rt::TextField>(*art, "fnt_weikaiqi");
    addViewListener(*_btn_qianwang->container(), core::QorEvent::BUTTON_CLICK,
                    &Item_CailiaoListWindow::onQianwang);
    // A disabled button reports its tap as a separate event. Both go to onQianwang, so a tap on a
    // locked stage is answered with LockedTip.
    addViewListener(*_btn_qianwang->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                    &Item_CailiaoListWindow::onQianwang);
}

Item_CailiaoListWindow::~Item_CailiaoListWindow() = default;

void Item_CailiaoListWindow::loadData(const std::any& view) {
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_copy>>(&view);
    // The cast gives null unless the value holds exactly a shared_ptr to const Node_copy; a
    // pointer to a non-const node does not match. The button test leaves a row alone once destory
    // has run.
    if (!held || !*held || !_btn_qianwang) return;
    data_ = *held;
    setName("item_cailiao_" + std::to_string(data_->id));
    // The stage id packs both numbers: the quotient is the map, the remainder the stage. Were
    // DealBaseMap 100, id 305 would give map 3 and stage 5, shown as "3-5".
    const std::int32_t map = data_->id / models::MapModel::DealBaseMap;
    const std::int32_t stage = data_->id % models::MapModel::DealBaseMap;
    _fnt_zhangjie_num->setText(std::to_string(map));
    // A map without its row shows an empty name.
    const auto mapRow = xmldata::XMLDataManager::getMapById(map);
    _fnt_zhangjie_name->setText(mapRow ? mapRow->name : std::string());
    _fnt_fuben_num->setText(global::Util::getLanguage(StageNumberText, map, stage));
    _fnt_fuben_name->setText(data_->name);
    const bool open = models::MapModel::checkCouldPk(data_->id);
    _btn_qianwang->setIsEnabled(open);
    // Visibility is set both ways, so a row loaded again with an open stage hides the notice left
    // by a locked one.
    _fnt_weikaiqi->setVisible(!open);
    if (!open) _fnt_weikaiqi->setText(global::Util::getLanguage(NotClearedText));
}

void Item_CailiaoListWindow::onQianwang(rt::Event&) {
    if (!data_) return;
    // Asked again at the tap, so the answer follows the present state and not the one the button
    // was drawn with.
    if (!models::MapModel::checkCouldPk(data_->id)) {
        global::Util::flow(LockedTip);
        return;
    }
    auto* map = lightmvc::Context::getInjectInstance<models::MapModel>();
    if (!map) return;
    // Stored before the jump, and nothing of the row is touched after it, because the jump closes
    // the window that owns this row.
    map->cacheCailiaoCopyId = data_->id;
    // The main shell closes every popup, this window included, and shows the map scene.
    jumpScene(QiyuScene);
}

void Item_CailiaoListWindow::destory() {
    if (_btn_qianwang) _btn_qianwang->destory();
    _btn_qianwang.reset();
    for (auto* field :
         {&_fnt_zhangjie_num, &_fnt_zhangjie_name, &_fnt_fuben_num, &_fnt_fuben_name, &_fnt_weikaiqi})
        field->reset();
    // With data_ gone, a late tap ends at the first test of onQianwang.
    data_.reset();
    ui::_ItemBase::destory();
}

}  // namespace view
