/*
 * Shows reward bundles as rows on two list pages and passes a row's claim to the mediator. A
 * page's loadData() keeps a copy of the bundles and hands them to the scroller as untyped rows,
 * which RewardItem_New::loadData() casts back and draws. A click returns through onLingqu() to
 * MDI_RewardWindow::claim(). A page needs wrap() before makeList(): the level-up page runs both in
 * its constructor, the login page waits for initMoudle().
 */
#include "view/dongfu/RewardWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/TabController.h"
#include "view/common/JiangliMc.h"
#include "view/dongfu/MDI_RewardWindow.h"

namespace view {

using ui::art::release;

// ---- a bundle row

RewardItem_New::RewardItem_New() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_name = ui::art::field(*art, "fnt_name");
    // The art counts from 1 and the array from 0: _pos[0] is "pos_1" and _pos[4] is "pos_5".
    for (int i = 0; i < Cells; ++i) _pos[i] = ui::art::position(*art, "pos_" + std::to_string(i + 1));
    _btn_lingqu = ui::art::button(*art, "btn_lingqu");
    _btn_lingqu->addEventListener(core::QorEvent::BUTTON_CLICK, this, &RewardItem_New::onLingqu);
    _fnt_name->setText("");
}

RewardItem_New::~RewardItem_New() = default;

// Points at the row's own copy, whose content changes with the next load. It is null before the
// first load and after a row of another type.
const models::RewardsPackData* RewardItem_New::bundle() const {
    return loaded_ ? &bundle_ : nullptr;
}

void RewardItem_New::loadData(const std::any& row) {
    data_ = row;
    // The pointer form of any_cast gives null for another type instead of throwing; loaded_ then
    // blocks the claim.
    const auto* pack = std::any_cast<models::RewardsPackData>(&row);
    loaded_ = pack != nullptr;
    if (!pack || !_fnt_name) return;
    bundle_ = *pack;
    _fnt_name->setText(bundle_.name);
    _btn_lingqu->setIsEnabled(bundle_.couldLinqu);
    shown_ = bundle_.slotRows();
    // shown_ is cut to what fits, so shown() matches the cells. Seven rewards keep the first five;
    // with two, cells 0 and 1 are filled and 2 to 4 are emptied.
    if (shown_.size() > static_cast<std::size_t>(Cells)) shown_.resize(Cells);
    for (std::size_t i = 0; i < _pos.size(); ++i) {
        if (i >= shown_.size()) {
            // The pointer stays set, as a later bundle with more rewards fills the same place
            // again.
            _pos[i]->destory();
            continue;
        }
        auto cell = std::make_shared<JiangliMc>();
        cell->load(shown_[i]);
        _pos[i]->fillWithObject(cell, true);
    }
}

void RewardItem_New::onLingqu(rt::Event&) {
    // The claim rests on the bundle's own flag, not just on the button being disabled.
    if (!loaded_ || !bundle_.couldLinqu) return;
    if (auto* mediator = lightmvc::Context::getInjectInstance<MDI_RewardWindow>()) mediator->claim(bundle_);
}

void RewardItem_New::destory() {
    release(_fnt_name);
    for (auto& cell : _pos) release(cell);
    release(_btn_lingqu);
    data_.reset();
    loaded_ = false;
    ui::_McBase::destory();
}

// ---- the list pages

RewardListScene::RewardListScene(const char* artClass) {
    art_ = rt::ClipLibrary::create(artClass);
    _scene = art_;
}

RewardListScene::~RewardListScene() = default;

void RewardListScene::wrap() {
    _btn_yijian = ui::art::button(*art_, "BtnYijian");
    _pos_scroll_v_jiangli = ui::art::position(*art_, "pos_scroll_v_jiangli");
}

void RewardListScene::makeList() {
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_v_jiangli, ui::ScrollController::VERTICAL);
    _pos_scroll_v_jiangli->addChild(_scroll);
    _scroll->initItemClass(ui::GridItemClass::of<RewardItem_New>());
}

// Before makeList() this only stores the bundles. makeList() does not show them, so the page has
// to be loaded again afterwards.
void RewardListScene::loadData(const std::vector<models::RewardsPackData>& list) {
    list_ = list;
    if (!_scroll) return;
    std::vector<std::any> rows(list.begin(), list.end());
    _scroll->setData(rows);
    // An empty list gives false, so the one-key button is disabled for it too.
    const bool any = std::any_of(list.begin(), list.end(), [](const auto& b) { return b.couldLinqu; });
    _btn_yijian->setIsEnabled(any);
}

void RewardListScene::destory() {
    // The scroller goes before the place it was built on and added to.
    release(_scroll);
    release(_pos_scroll_v_jiangli);
    release(_btn_yijian);
    art_.reset();
    list_.clear();
    ui::_McBase::destory();
}

DengluRewardScene::DengluRewardScene() : RewardListScene(ART_CLASS) {}

DengluRewardScene::~DengluRewardScene() = default;

void DengluRewardScene::initMoudle(bool qitian) {
    // art_ is null after destory(), so a destroyed page is not set up again.
    if (initialized_ || !art_) return;
    initialized_ = true;
    wrap();
    _mc_qitiandenglu = ui::artChild<rt::MovieClip>(*art_, "mc_qitiandenglu");
    _mc_qitiandenglu->setMouseEnabled(false);
    _mc_qitiandenglu->setMouseChildren(false);
    if (qitian) {
        // The list starts under the banner and keeps its bottom edge.
        rt::Rectangle area = _pos_scroll_v_jiangli->rect();
        // With the banner at y 10 and 120 high and the list at y 100 and 300 high, the overlap is
        // 30: the list moves to y 130 with height 270 and still ends at 400. A banner reaching
        // below the list leaves height 0, not a negative one.
        const double overlap = _mc_qitiandenglu->y() + _mc_qitiandenglu->height() - area.y;
        if (overlap > 0) {
            area.y += overlap;
            area.height = std::max(0.0, area.height - overlap);
            _pos_scroll_v_jiangli->setRect(area);
        }
    } else {
        // Resetting the pointer alone would leave the banner on display, since the art still holds
        // it.
        if (auto* parent = _mc_qitiandenglu->parent()) parent->removeChild(*_mc_qitiandenglu);
        _mc_qitiandenglu.reset();
    }
    makeList();
}

void DengluRewardScene::destory() {
    _mc_qitiandenglu.reset();
    RewardListScene::destory();
}

// There is no banner to make room for, so the list is ready as soon as the page exists.
ShengjiRewardScene::ShengjiRewardScene() : RewardListScene(ART_CLASS) {
    wrap();
    makeList();
}

ShengjiRewardScene::~ShengjiRewardScene() = default;

// ---- the window

RewardWindow::RewardWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(true, false, true);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    _btn_denglu = ui::art::button(*art, "btn_denglu");
    _btn_shengji = ui::art::button(*art, "btn_shengji");
    _pos_tab_jiangli = ui::art::position(*art, "pos_tab_jiangli");
    // The tab controller adds the pages as they are: the place stands at its rectangle.
    _pos_tab_jiangli->setX(_pos_tab_jiangli->rect().x);
    _pos_tab_jiangli->setY(_pos_tab_jiangli->rect().y);
}

RewardWindow::~RewardWindow() = default;

void RewardWindow::destory() {
    // The tab controller goes first, while the pages and the place it works on still exist.
    release(tabController);
    release(dengluScene);
    release(shengjiScene);
    release(_btn_close);
    release(_btn_denglu);
    release(_btn_shengji);
    release(_pos_tab_jiangli);
    _WindowBase::destory();
}

}  // namespace view
