/*
 * Fills two kinds of codex cells from the data their base class holds, and opens a detail view
 * when one is tapped. Both take the same path: initModule looks up the art children, registerEvent
 * attaches the tap, setShow writes the held data into those children, and destory lets them go.
 * The data sits in a std::any, so both classes read it through one typed accessor, entry() or
 * kind(). A missing or differently typed value becomes null or 0 there, and setShow and onTap
 * handle that case.
 */
#include "view/tujian/TujianItems.h"

#include "core/QORTouchEvent.h"
#include "models/CardCountModel.h"
#include "models/TujianData.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/FeatureLinks.h"
#include "view/tujian/TujianWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

// Kinds held over kinds needed, so 3 of 8 reads "3/8". An entry that needs no kinds gives an empty
// string, not a fraction over 0.
std::string progressOf(const models::TujianData& entry) {
    if (entry.needCardTotalKinds == 0) return {};
    return std::to_string(entry.areadyHadKinds()) + "/" + std::to_string(entry.needCardTotalKinds);
}

}  // namespace

Item_TujianWindow::~Item_TujianWindow() = default;

// Pairs the grid's name for this type with a factory, so that a grid can make rows without knowing
// the class.
ui::GridItemClass Item_TujianWindow::cellClass() {
    return {ui::gridClassName(typeid(Item_TujianWindow)),
            [] { return std::static_pointer_cast<rt::DisplayObject>(ui::newView<Item_TujianWindow>()); }};
}

std::string Item_TujianWindow::itemClassName() const {
    return "ItemTujian";
}

void Item_TujianWindow::initModule() {
    const auto& art = *m_mc;
    _fnt_name = ui::artChild<rt::TextField>(art, "fnt_name");
    _fnt_desc = ui::artChild<rt::TextField>(art, "fnt_desc");
    _fnt_num = ui::artChild<rt::TextField>(art, "fnt_num");
    _mc_yilingqu = ui::artChild(art, "mc_yilingqu");
}

void Item_TujianWindow::registerEvent() {
    addTargetEvent(*m_mc, core::QORTouchEvent::TOUCH_TAP, &Item_TujianWindow::onTap);
}

void Item_TujianWindow::loadData(const std::any& entry) {
    setData(entry);
}

std::shared_ptr<models::TujianData> Item_TujianWindow::entry() const {
    // The pointer form of any_cast gives null for an empty any or another type, where the value
    // form would throw. The stored type has to match exactly: a shared_ptr to const would read as
    // no entry.
    const auto* held = std::any_cast<std::shared_ptr<models::TujianData>>(&m_data);
    return held ? *held : nullptr;
}

void Item_TujianWindow::setShow() {
    const auto held = entry();
    // _fnt_name stands for the four art fields, which are set together in initModule and reset
    // together in destory.
    if (!held || !held->tujianXml || !_fnt_name) return;
    // Named by its entry, for the walk.
    setName("item_tujian_" + std::to_string(held->tujianXml->id));
    _fnt_name->setText(held->tujianXml->name);
    _fnt_desc->setText(held->tujianXml->desc);
    _fnt_num->setText(progressOf(*held));
    _mc_yilingqu->setVisible(held->isAreadyLingqu());
}

void Item_TujianWindow::onTap(rt::Event&) {
    if (const auto held = entry())
        ui::WindowManager::getWindowByClass<TujianXiangxingWindow>(ui::WindowParams::whole(held))->open();
}

void Item_TujianWindow::destory() {
    _fnt_name.reset();
    _fnt_desc.reset();
    _fnt_num.reset();
    _mc_yilingqu.reset();
    Base_Item::destory();
}

Item_TujianXiangqing::~Item_TujianXiangqing() = default;

std::string Item_TujianXiangqing::itemClassName() const {
    return "McKapai_BT";
}

void Item_TujianXiangqing::initModule() {
    const auto& art = *m_mc;
    _pos_kapai_image = ui::Position::wrap(*ui::artChild(art, "pos_kapai_image"));
    _pos_fight_dikuang = ui::Position::wrap(*ui::artChild(art, "pos_fight_dikuang"));
    _pos_shuxing = ui::Position::wrap(*ui::artChild(art, "pos_shuxing"));
    _fnt_name = ui::artChild<rt::TextField>(art, "fnt_name");
    _fnt_lv = ui::artChild<rt::TextField>(art, "fnt_lv");
}

void Item_TujianXiangqing::registerEvent() {
    addTargetEvent(*m_mc, core::QORTouchEvent::TOUCH_TAP, &Item_TujianXiangqing::onTap);
}

std::int32_t Item_TujianXiangqing::kind() const {
    // The match is exact here too: a kind stored as std::int64_t or double reads as 0.
    const auto* held = std::any_cast<std::int32_t>(&m_data);
    return held ? *held : 0;
}

void Item_TujianXiangqing::setShow() {
    if (!_fnt_name) return;
    const auto row = xmldata::XMLDataManager::getKapaiById(kind());
    if (!row) {
        // A kind without a card row: an empty cell.
        for (auto* place : {&_pos_kapai_image, &_pos_fight_dikuang, &_pos_shuxing})
            (*place)->fillWithObject(nullptr);
        _fnt_name->setText("");
        _fnt_lv->setText("");
        return;
    }
    const bool obtained = models::CardCountModel::hasObtained(row->id);
    // Only the picture depends on ownership; the frame, name and level below are shown for a kind
    // not obtained yet as well.
    _pos_kapai_image->fillWithBitmapByClassName(obtained ? row->kapai : std::string(CardBack));
    _pos_fight_dikuang->fillWithBitmapByClassName(row->fight_dikuang);
    if (const auto element = xmldata::XMLDataManager::getWuxingById(0))
        _pos_shuxing->fillWithBitmapByClassName(element->image);
    _fnt_name->setText(row->name);
    _fnt_lv->setText(std::to_string(row->lv_init));
}

void Item_TujianXiangqing::onTap(rt::Event&) {
    const auto row = xmldata::XMLDataManager::getKapaiById(kind());
    if (!row || !models::CardCountModel::hasObtained(row->id)) return;
    // The link is an optional hook; while it is unset the tap does nothing.
    if (const auto& open = FeatureLinks::instance().openCardDetails) open(row);
}

void Item_TujianXiangqing::destory() {
    for (auto* place : {&_pos_kapai_image, &_pos_fight_dikuang, &_pos_shuxing}) {
        // The places are null if initModule has not run or a destory came before, hence the test.
        if (*place) (*place)->destory();
        place->reset();
    }
    _fnt_name.reset();
    _fnt_lv.reset();
    Base_Item::destory();
}

}  // namespace view
