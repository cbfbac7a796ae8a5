/*
 * Builds the four mount windows from their art and takes them apart again, along with the bonus
 * rows that the stable and level-up windows share. Each constructor creates its clip, looks up the
 * named children and puts a pager or scroller into a placeholder where the window has one. Data
 * and most button actions come from the mediators, which reach the parts through the window's
 * members. In each destory, the window's own parts go first and the base class last.
 */
#include "view/zuoqi/ZuoqiWindows.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/QorEvent.h"
#include "gamevo/PetVO.h"
#include "models/ZuoqiData.h"
#include "models/ZuoqiModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "view/common/WindowLinks.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

namespace {

using ui::art::namedButton;
using ui::art::release;

}  // namespace

// Has to run before show() can display anything, as rows without a clip are skipped. The art
// numbers its rows from 1, so rows_[0] belongs to "mc_itemjiacheng1".
void ZuoqiJiachengRows::wrap(const rt::DisplayObjectContainer& art) {
    for (int i = 0; i < Max_Wuxing_Num; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        row.clip = ui::artChild<rt::DisplayObjectContainer>(art, "mc_itemjiacheng" + std::to_string(i + 1));
        row.zhongzu = ui::Position::wrap(*ui::artChild(*row.clip, "pos_zhongzu"));
        row.shuxing = ui::Position::wrap(*ui::artChild(*row.clip, "pos_shuxing"));
        row.jiacheng = ui::artChild<rt::TextField>(*row.clip, "fnt_jiacheng");
    }
}

// The rounding to whole percents lies in petBonusPercent; a result of 12 is shown as "+12%".
std::string ZuoqiJiachengRows::rateText(double rate) {
    return "+" + std::to_string(xmldata::petBonusPercent(rate)) + "%";
}

// Fills one row for each element of the mount. The stat picture and the percentage are worked out
// once, since they are the same in every row; only the element picture differs. A mount without
// its table row or its own data hides everything.
void ZuoqiJiachengRows::show(const models::ZuoqiData& mount, models::ZuoqiModel& model) {
    if (!mount.petXml || !mount.petVo) {
        hideAll();
        return;
    }
    const auto& pet = *mount.petXml;
    const std::vector<int> elements = xmldata::petElements(pet);
    const auto stat = models::ZuoqiModel::getAddShuxing(pet);
    const std::string rate = rateText(model.getAddValueNum(&pet, mount.petVo->level()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        if (!row.clip) continue;
        // A mount listing more elements than there are rows shows the first three.
        const bool shown = i < elements.size();
        // Visibility is set both ways, because the rows are reused: a mount with one element must
        // hide the rows that an earlier one with three had filled.
        row.clip->setVisible(shown);
        if (!shown) continue;
        const auto element = xmldata::XMLDataManager::getWuxingById(elements[i]);
        if (element)
            row.zhongzu->fillWithBitmapByClassName(element->image);
        else
            row.zhongzu->fillWithObject(nullptr);
        if (stat)
            row.shuxing->fillWithBitmapByClassName(ShuxingImage + *stat);
        else
            row.shuxing->fillWithObject(nullptr);
        row.jiacheng->setText(rate);
    }
}

void ZuoqiJiachengRows::hideAll() {
    for (Row& row : rows_)
        if (row.clip) row.clip->setVisible(false);
}

// The holders are released before the clip they sit in. With the clips gone, show() and hideAll()
// pass over the rows.
void ZuoqiJiachengRows::destory() {
    for (Row& row : rows_) {
        release(row.zhongzu);
        release(row.shuxing);
        row.jiacheng.reset();
        row.clip.reset();
    }
}

// Counts from 1 like the art names. The range is tested before the subtraction, since an i of 0
// would otherwise become a huge unsigned index; anything out of range gives null. The three
// getters below follow the same rule.
std::shared_ptr<rt::DisplayObjectContainer> ZuoqiJiachengRows::getItemJiachengById(int i) const {
    return i >= 1 && i <= Max_Wuxing_Num ? rows_[static_cast<std::size_t>(i - 1)].clip : nullptr;
}

std::shared_ptr<ui::Position> ZuoqiJiachengRows::getWuxingPosById(int i) const {
    return i >= 1 && i <= Max_Wuxing_Num ? rows_[static_cast<std::size_t>(i - 1)].zhongzu : nullptr;
}

std::shared_ptr<ui::Position> ZuoqiJiachengRows::getShuxingPosById(int i) const {
    return i >= 1 && i <= Max_Wuxing_Num ? rows_[static_cast<std::size_t>(i - 1)].shuxing : nullptr;
}

std::shared_ptr<rt::TextField> ZuoqiJiachengRows::getJiachengById(int i) const {
    return i >= 1 && i <= Max_Wuxing_Num ? rows_[static_cast<std::size_t>(i - 1)].jiacheng : nullptr;
}

// Listens only to its close button. The arrows, the pager and the dots are connected by
// MDI_Shoulan, which also supplies the rows.
ShoulanWindow::ShoulanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_left = namedButton(*art, "btn_left");
    _btn_right = namedButton(*art, "btn_right");
    _fnt_num = ui::artChild<rt::TextField>(*art, "fnt_num");
    _fnt_desc = ui::artChild<rt::TextField>(*art, "fnt_desc");
    _pos_doudou = ui::Position::wrap(*ui::artChild(*art, "pos_doudou"));
    // The dots' row is centred on its origin: the middle of the placeholder.
    _marks = std::make_shared<ui::Mark_PageScroll>();
    const rt::Rectangle& dots = _pos_doudou->rect();
    // A placeholder at x 100 with a width of 80 puts the dots' origin at 140.
    _marks->setX(dots.x + dots.width / 2);
    _marks->setY(dots.y);
    _pos_doudou->addChild(_marks);
    _pos_scroll_h_pet = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_h_pet"));
    // The placeholder does two jobs: it is passed to the pager's constructor and then holds the
    // pager as its child.
    _pages = std::make_shared<ui::PageController>(*_pos_scroll_h_pet, ui::ScrollController::HORIZONTAL);
    _pos_scroll_h_pet->addChild(_pages);
    jiacheng.wrap(*art);
    // Hidden until drawDesc finds a mount in the current slot.
    jiacheng.hideAll();
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ShoulanWindow::onClose);
}

ShoulanWindow::~ShoulanWindow() = default;

void ShoulanWindow::onClose(rt::Event&) {
    close();
}

void ShoulanWindow::destory() {
    release(_btn_close);
    release(_btn_left);
    release(_btn_right);
    // The pager and the dots are destroyed before the placeholders that hold them are released.
    if (_pages) _pages->destory();
    _pages.reset();
    if (_marks) _marks->destory();
    _marks.reset();
    release(_pos_doudou);
    release(_pos_scroll_h_pet);
    jiacheng.destory();
    _fnt_num.reset();
    _fnt_desc.reset();
    _WindowBase::destory();
}

std::shared_ptr<rt::DisplayObjectContainer> ShoulanWindow::getItemJiachengById(int i) const {
    return jiacheng.getItemJiachengById(i);
}
std::shared_ptr<ui::Position> ShoulanWindow::getWuxingPosById(int i) const {
    return jiacheng.getWuxingPosById(i);
}
std::shared_ptr<ui::Position> ShoulanWindow::getShuxingPosById(int i) const {
    return jiacheng.getShuxingPosById(i);
}
std::shared_ptr<rt::TextField> ShoulanWindow::getJiachengById(int i) const {
    return jiacheng.getJiachengById(i);
}

ZuoqiChakanWindow::ZuoqiChakanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _pos_skill = ui::Position::wrap(*ui::artChild(*art, "pos_skill"));
    // Created empty: the cell class and the rows come from MDI_ZuoqiChakan.
    _scroll = std::make_shared<ui::ScrollController>(*_pos_skill, ui::ScrollController::VERTICAL);
    _pos_skill->addChild(_scroll);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ZuoqiChakanWindow::onClose);
}

ZuoqiChakanWindow::~ZuoqiChakanWindow() = default;

void ZuoqiChakanWindow::onClose(rt::Event&) {
    close();
}

void ZuoqiChakanWindow::destory() {
    release(_btn_close);
    // The scroller is a child of _pos_skill, so it goes before its holder.
    if (_scroll) _scroll->destory();
    _scroll.reset();
    release(_pos_skill);
    _WindowBase::destory();
}

ZuoqiChooseWindow::ZuoqiChooseWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    // No listener is added here; MDI_ZuoqiChoose attaches the action, which depends on what the
    // slot holds.
    _btn_xiexia = namedButton(*art, "btn_xiexia");
    _pos_scroll_v_genghuan = ui::Position::wrap(*ui::artChild(*art, "pos_scroll_v_genghuan"));
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_v_genghuan, ui::ScrollController::VERTICAL);
    _pos_scroll_v_genghuan->addChild(_scroll);
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ZuoqiChooseWindow::onClose);
}

ZuoqiChooseWindow::~ZuoqiChooseWindow() = default;

void ZuoqiChooseWindow::onClose(rt::Event&) {
    close();
}

void ZuoqiChooseWindow::destory() {
    release(_btn_close);
    release(_btn_xiexia);
    // Same order as in the other list window: first the scroller, then the placeholder around it.
    if (_scroll) _scroll->destory();
    _scroll.reset();
    release(_pos_scroll_v_genghuan);
    _WindowBase::destory();
}

// Unlike the other three windows, it does not listen to its own close button; MDI_ZuoqiLevelUp
// does that.
ZuoqiLevelUpWindow::ZuoqiLevelUpWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // The params must hold exactly a std::int32_t, which is what openLevelUp passes. With any
    // other type petId_ keeps its default.
    if (const auto* id = _params.as<std::int32_t>()) petId_ = *id;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_shengjie = namedButton(*art, "btn_shengjie");
    _fnt_name = ui::artChild<rt::TextField>(*art, "fnt_name");
    _fnt_lv = ui::artChild<rt::TextField>(*art, "fnt_lv");
    _fnt_sdesc = ui::artChild<rt::TextField>(*art, "fnt_sdesc");
    _fnt_desc_up = ui::artChild<rt::TextField>(*art, "fnt_desc_up");
    _fnt_cost_money = ui::artChild<rt::TextField>(*art, "fnt_cost_money");
    _fnt_cost_shouhundan = ui::artChild<rt::TextField>(*art, "fnt_cost_shouhundan");
    _fnt_own_shouhundan = ui::artChild<rt::TextField>(*art, "fnt_own_shouhundan");
    _fnt_qinmidu = ui::artChild<rt::TextField>(*art, "fnt_qinmidu");
    _prg_chenggonglv = ui::artChild<rt::MovieClip>(*art, "prg_chenggonglv");
    // The bar is a clip whose frames stand for percents, so it is halted at once and then moved
    // only by setOffsetRate.
    _prg_chenggonglv->gotoAndStop(1);
    _fnt_prg_chenggonglv = ui::artChild<rt::TextField>(*art, "fnt_prg_chenggonglv");
    _fnt_zhuangbeizhong = ui::artChild<rt::TextField>(*art, "fnt_zhuangbeizhong");
    _pos_pet = ui::Position::wrap(*ui::artChild(*art, "pos_pet"));
    _mc_shengjie = ui::artChild<rt::MovieClip>(*art, "mc_shengjie");
    // The effect clip rests on its first frame until a successful level-up plays it.
    _mc_shengjie->gotoAndStop(1);
    jiacheng.wrap(*art);
    jiacheng.hideAll();
}

ZuoqiLevelUpWindow::~ZuoqiLevelUpWindow() = default;

void ZuoqiLevelUpWindow::destory() {
    release(_btn_close);
    release(_btn_shengjie);
    release(_pos_pet);
    jiacheng.destory();
    // Loops over the addresses of the members, so the reset clears the window's own pointers and
    // not copies of them.
    for (auto* text :
         {&_fnt_name, &_fnt_lv, &_fnt_sdesc, &_fnt_desc_up, &_fnt_cost_money, &_fnt_cost_shouhundan,
          &_fnt_own_shouhundan, &_fnt_qinmidu, &_fnt_prg_chenggonglv, &_fnt_zhuangbeizhong})
        text->reset();
    _prg_chenggonglv.reset();
    _mc_shengjie.reset();
    _WindowBase::destory();
}

std::shared_ptr<rt::DisplayObjectContainer> ZuoqiLevelUpWindow::getItemJiachengById(int i) const {
    return jiacheng.getItemJiachengById(i);
}
std::shared_ptr<ui::Position> ZuoqiLevelUpWindow::getWuxingPosById(int i) const {
    return jiacheng.getWuxingPosById(i);
}
std::shared_ptr<ui::Position> ZuoqiLevelUpWindow::getShuxingPosById(int i) const {
    return jiacheng.getShuxingPosById(i);
}
std::shared_ptr<rt::TextField> ZuoqiLevelUpWindow::getJiachengById(int i) const {
    return jiacheng.getJiachengById(i);
}

// Links three of the windows to names by which they can be opened. The choice window is not among
// them: MDI_Shoulan opens it by class, because it needs a slot in its params.
void installZuoqiWindows() {
    WindowLinks::add<ShoulanWindow>("ShoulanWindow");
    WindowLinks::add<ZuoqiChakanWindow>("ZuoqiChakanWindow");
    WindowLinks::add<ZuoqiLevelUpWindow>("ZuoqiLevelUpWindow");
}

}  // namespace view
