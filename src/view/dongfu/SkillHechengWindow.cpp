/*
 * Lets the player browse skills as pages, with a strip of icons beside them, and builds the pages
 * only when they come near the view. fill() makes one unbuilt page and one strip row per kind, in
 * the same order, and builds the first pages. A frame listener then reads the pager's offset and
 * builds the neighbours of what is showing. A page creates its icon and fragment slots in build(),
 * and the window reports each newly built page to the setOnPageBuilt() callback. The window keeps
 * the pages in pages_ and destroys them itself.
 */
#include "view/dongfu/SkillHechengWindow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "models/ItemModel.h"
#include "models/LueduoModel.h"
#include "models/SkillModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "util/ListenerAddProxy.h"
#include "view/common/ItemMc.h"
#include "view/common/WindowLinks.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::namedButton;

std::shared_ptr<ui::FontField> text(const rt::DisplayObjectContainer& art, const char* name) {
    return ui::FontField::create(ui::artChild<rt::TextField>(art, name));
}

std::shared_ptr<ui::Position> place(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::Position::wrap(*ui::artChild(art, name));
}

// Skips a null pointer and leaves the pointer null, so releasing twice does no harm.
template <class T>
void release(std::shared_ptr<T>& held) {
    if (held) held->destory();
    held.reset();
}

// The star picks the background: star 4 uses "bg_zhuangbei_4".
void showIcon(ui::Position& icon, ui::Position& background, const std::string& name, std::int32_t star) {
    icon.fillWithBitmapByClassName(name);
    background.fillWithBitmapByClassName("bg_zhuangbei_" + std::to_string(star));
}

}  // namespace

// ---- a fragment slot

Mc_Hecheng_Skill::Mc_Hecheng_Skill(std::int32_t itemId)
    : itemId_(itemId), proxy_(std::make_unique<util::ListenerAddProxy>()) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_item_bg = place(*art, "pos_item_bg");
    _pos_item = place(*art, "pos_item");
    _fnt_name = text(*art, "fnt_name");
    _fnt_num = text(*art, "mc_num.fnt_num");
    _mc_dianjilveduo2 = namedButton(*art, "mc_dianjilveduo2");
    // An item id missing from the table leaves icon and name unset, while the count and the button
    // are still set up.
    if (const auto row = xmldata::XMLDataManager::getItemById(itemId_)) {
        showIcon(*_pos_item, *_pos_item_bg, row->icon, row->star);
        _fnt_name->setText(row->name);
    }
    const std::int32_t held = models::ItemModel::getItemNumByItemId(itemId_);
    // One piece of each fragment is enough. Holding 3 shows "3/1" in the default colour with the
    // button hidden; holding none shows "0/1" in ShortColor with the button visible. The count is
    // read only here, so an existing slot does not follow later changes.
    _fnt_num->setText(std::to_string(held) + "/1");
    _fnt_num->setTextColor(held < 1 ? ShortColor : _fnt_num->defaultColor());
    _mc_dianjilveduo2->setVisible(held == 0);
    proxy_->addListener(*_mc_dianjilveduo2->container(), core::QorEvent::BUTTON_CLICK, this,
                        &Mc_Hecheng_Skill::onLueduo);
}

Mc_Hecheng_Skill::~Mc_Hecheng_Skill() = default;

void Mc_Hecheng_Skill::onLueduo(rt::Event&) {
    // The item id is stored before the window opens, so it is already in place when that window
    // starts. Without the model the window opens all the same.
    if (auto* plunder = lightmvc::Context::getInjectInstance<models::LueduoModel>())
        plunder->cacheLueduoItemId = itemId_;
    WindowLinks::open("LueduoWindow");
}

void Mc_Hecheng_Skill::destory() {
    // The listener is removed while the button it hangs on still exists.
    if (proxy_) proxy_->clear();
    proxy_.reset();
    release(_mc_dianjilveduo2);
    release(_pos_item);
    release(_pos_item_bg);
    release(_fnt_name);
    release(_fnt_num);
    ui::_McBase::destory();
}

// ---- a kind's page

Item_Hecheng_SkillHecheng::Item_Hecheng_SkillHecheng(SkillKind kind) : data_(std::move(kind)) {
    // Only the name is set here. The art waits for build(), which keeps a long list of kinds cheap
    // to create.
    if (data_) setName("item_hecheng_" + std::to_string(data_->id));
}

// Returns true only for the call that does the work, which lets buildRange() report a page once. A
// page without a kind, or one already destroyed, gives false.
bool Item_Hecheng_SkillHecheng::build() {
    if (built_ || !data_) return false;
    built_ = true;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_zhuangbei_name = text(*art, "fnt_zhuangbei_name");
    _fnt_desc = text(*art, "fnt_desc");
    _pos_zhaungbei = place(*art, "pos_zhaungbei");
    for (std::size_t i = 0; i < _pos_cailiao.size(); ++i)
        _pos_cailiao[i] = place(*art, "pos_cailiao" + std::to_string(i + 1));
    _btn_hecheng = namedButton(*art, "btn_hecheng");
    // Table texts, shown as plain text.
    _fnt_zhuangbei_name->setText(data_->name);
    // The description is the one for level 1; without the model the field keeps the art's text.
    if (auto* skills = lightmvc::Context::getInjectInstance<models::SkillModel>())
        _fnt_desc->setText(skills->getSkillDescByXidAndLevel(data_->id, 1));
    auto icon = std::make_shared<ItemMc>();
    icon->loadData(*data_);
    _pos_zhaungbei->fillWithObject(icon, false);
    const auto fragments = xmldata::skillFragments(*data_);
    // Fragment, slot and place share one index: fragment 0 lands on "pos_cailiao1".
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = std::make_shared<Mc_Hecheng_Skill>(fragments[i]);
        _pos_cailiao[i]->fillWithObject(slots_[i], false);
    }
    return true;
}

// An unbuilt page has no art to measure, so it answers with the frame taken from a built one. Once
// built, its own content counts.
rt::Rectangle Item_Hecheng_SkillHecheng::contentBounds() const {
    return built_ ? ui::_McBase::contentBounds() : frame_;
}

Item_Hecheng_SkillHecheng::~Item_Hecheng_SkillHecheng() = default;

void Item_Hecheng_SkillHecheng::destory() {
    for (auto& slot : slots_) release(slot);
    for (auto& position : _pos_cailiao) release(position);
    release(_pos_zhaungbei);
    release(_btn_hecheng);
    release(_fnt_zhuangbei_name);
    release(_fnt_desc);
    // With the kind gone, build() refuses from here on.
    data_.reset();
    ui::_McBase::destory();
}

// ---- a strip cell

Item_Skill_SkillHecheng::Item_Skill_SkillHecheng() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_item_bg = place(*art, "pos_item_bg");
    _pos_item = place(*art, "pos_item");
    _mc_xuanzhong = ui::artChild<rt::MovieClip>(*art, "mc_xuanzhong");
    _mc_xuanzhong->setVisible(false);
    // The selection mark takes no mouse input, so a tap on it still reaches the cell.
    _mc_xuanzhong->setMouseEnabled(false);
}

Item_Skill_SkillHecheng::~Item_Skill_SkillHecheng() = default;

void Item_Skill_SkillHecheng::loadData(const std::any& row) {
    data_ = row;
    const auto* kind = std::any_cast<SkillKind>(&row);
    // Guards three cases: a row of another type, a null kind, and a cell already destroyed. In
    // each the drawn icon and the name stay as they were.
    if (!kind || !*kind || !_pos_item) return;
    setName("item_skill_hecheng_" + std::to_string((*kind)->id));
    showIcon(*_pos_item, *_pos_item_bg, (*kind)->icon, (*kind)->star);
}

void Item_Skill_SkillHecheng::setSelected(bool selected) {
    selected_ = selected;
    // The flag is kept even when the clip is gone.
    if (_mc_xuanzhong) _mc_xuanzhong->setVisible(selected);
}

void Item_Skill_SkillHecheng::destory() {
    release(_pos_item);
    release(_pos_item_bg);
    _mc_xuanzhong.reset();
    data_.reset();
    ui::_McBase::destory();
}

// ---- the window

SkillHechengWindow::SkillHechengWindow(ui::WindowParams params)
    : _WindowBase(std::move(params)), listeners_(std::make_unique<util::ListenerAddProxy>()) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_num = text(*art, "fnt_num");
    _fnt_num->setText("");
    _mc_hecheng = ui::artChild<rt::MovieClip>(*art, "mc_hecheng");
    _mc_hecheng->setMouseEnabled(false);
    _mc_hecheng->setMouseChildren(false);
    // Parked on frame 1, so the clip does not run when the window opens.
    _mc_hecheng->gotoAndStop(1);
    _pos_scroll_v_skill = place(*art, "pos_scroll_v_skill");
    _pageScrollController =
        std::make_shared<ui::PageController>(*_pos_scroll_v_skill, ui::PageController::HORIZONTAL);
    _pos_scroll_v_skill->addChild(_pageScrollController);
    _pos_scroll_h_baoguo = place(*art, "pos_scroll_h_baoguo");
    _scrollController =
        ui::ScrollControllerMax::create(_pos_scroll_h_baoguo, ui::ScrollControllerMax::HORIZONTAL);
    _scrollController->initClass(ui::GridItemMaxClass::of<Item_Skill_SkillHecheng>());
}

SkillHechengWindow::~SkillHechengWindow() = default;

// Meant for one call per window: pages_ grows with each call, while the strip and the queue get
// only the kinds given.
void SkillHechengWindow::fill(const std::vector<SkillKind>& kinds) {
    if (!_pageScrollController || !_scrollController) return;
    auto queue = std::make_shared<ui::PageController::ItemQueue>();
    std::vector<std::any> rows;
    for (const auto& kind : kinds) {
        auto page = std::make_shared<Item_Hecheng_SkillHecheng>(kind);
        pages_.push_back(page);
        queue->push(page);
        rows.emplace_back(kind);
    }
    _scrollController->setData(rows);
    // Runs before the pager gets its queue, because the shared frame can only be measured on a
    // built page. With two or more kinds this builds pages 0 and 1.
    buildAround(0);
    // Every page has the same art: the first one built gives the others
    // their place in the pager until they are built.
    if (!pages_.empty() && pages_.front()->built()) {
        // Measured in the page's own coordinates, so the result does not depend on where the page
        // stands.
        pageFrame_ = pages_.front()->getBounds(pages_.front().get());
        for (const auto& page : pages_) page->setFrame(pageFrame_);
    }
    // Comes after setFrame(), so the unbuilt pages already report a size when the pager takes
    // them.
    _pageScrollController->initItems(queue);
    if (!pages_.empty())
        listeners_->addListener(*this, rt::Event::ENTER_FRAME, this, &SkillHechengWindow::onEnterFrame);
}

// Pages built earlier are not reported again, so the callback has to be set before fill() to hear
// of the first ones.
void SkillHechengWindow::setOnPageBuilt(std::function<void(Item_Hecheng_SkillHecheng&)> onBuilt) {
    onPageBuilt_ = std::move(onBuilt);
}

void SkillHechengWindow::buildAround(int index) {
    // An index at the edge is fine: buildAround(0) asks for -1 to 1 and buildRange() cuts that to
    // 0 to 1.
    buildRange(index - 1, index + 1);
}

void SkillHechengWindow::buildRange(int first, int last) {
    // The size is read on each pass: the listener may close the window,
    // which empties the pages (the page itself is held for that call).
    for (int i = std::max(first, 0); i <= last && i < static_cast<int>(pages_.size()); ++i) {
        const auto page = pages_[static_cast<std::size_t>(i)];
        // build() comes first in the test, so pages are built even when no callback is set.
        if (page->build() && onPageBuilt_) onPageBuilt_(*page);
    }
}

void SkillHechengWindow::onEnterFrame(rt::Event&) {
    // From the pager's offset and the one page length: the pages that show
    // more than half of themselves in the pager's window, and one on either
    // side (which covers every page showing less).
    if (!_pageScrollController || pageFrame_.width <= 0) return;
    // The offset is negative once the pager has moved on. With pages and view both 600 long and an
    // offset of -600, start is 600 and end 1200, so first and last are both 1 and pages 0 to 2 are
    // built. Halfway to the next page, at -900, both are 2 and the range is 1 to 3, which covers
    // the two half-visible pages 1 and 2.
    const double start = -_pageScrollController->containerDirection();
    const double end = start + _pageScrollController->viewLength();
    const double half = pageFrame_.width / 2;
    const int first = static_cast<int>(std::floor((start + half) / pageFrame_.width));
    const int last = static_cast<int>(std::floor((end - half) / pageFrame_.width));
    // Cheap to repeat on each frame, as build() returns at once for a page that is already built.
    buildRange(first - 1, last + 1);
}

void SkillHechengWindow::destory() {
    // Removed first, so no frame event reaches a window whose parts are partly released.
    if (listeners_) listeners_->clear();
    onPageBuilt_ = nullptr;
    release(_pageScrollController);
    release(_scrollController);
    for (auto& page : pages_) page->destory();
    // Emptying the list also ends a buildRange() loop that is still running when its callback
    // closes the window.
    pages_.clear();
    release(_pos_scroll_v_skill);
    release(_pos_scroll_h_baoguo);
    release(_btn_close);
    release(_fnt_num);
    _mc_hecheng.reset();
    _WindowBase::destory();
}

}  // namespace view
