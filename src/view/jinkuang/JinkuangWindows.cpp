/*
 * Each window's constructor makes its art from the clip named by ART_CLASS, keeps it as `_scene`
 * and looks up the named parts; its destory() gives those parts back before the base class
 * finishes. The list rows build themselves on their first loadData and take new data on later
 * calls, while a field cell is made whole by create(). For rows and cells, initModule finds the
 * parts, registerEvent hooks up the tap or click, and setShow writes the current data into the
 * parts. Taps leave through a callback, except on an area row, which checks the model and switches
 * windows itself.
 */
#include "view/jinkuang/JinkuangWindows.h"

#include <utility>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/JinkuanglogVO.h"
#include "global/LevelGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/JinkuangModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/WindowLinks.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::release;

using ui::art::namedButton;

}  // namespace

// ---- an area row

void Item_JinkuangRukou::loadData(const std::any& row) {
    // The parts and the listener are set up once per row object. The flag goes up before build()
    // runs, so a loadData reached from inside it could not build a second time.
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

// The pointer form of any_cast gives null instead of throwing when the row has no data or data of
// another type. The type must match exactly: a shared_ptr to a non-const node would also come back
// as null.
std::shared_ptr<const xmldata::Node_jinkuangrukou> Item_JinkuangRukou::area() const {
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_jinkuangrukou>>(&m_data);
    return held ? *held : nullptr;
}

// With mouse children off, a tap on the name or the picture counts as a tap on the row itself,
// which is where registerEvent listens.
void Item_JinkuangRukou::initModule() {
    setMouseChildren(false);
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_desc = field(*m_mc, "fnt_desc");
    _mc_image = ui::art::position(*m_mc, "mc_image");
}

void Item_JinkuangRukou::registerEvent() {
    addTargetEvent(*this, core::QORTouchEvent::TOUCH_TAP, &Item_JinkuangRukou::onTap);
}

// Does nothing until both the parts and an area are there. The display name carries the area's id,
// so id 3 gives "item_rukou_3".
void Item_JinkuangRukou::setShow() {
    const auto shown = area();
    if (!_fnt_name || !shown) return;
    setName("item_rukou_" + std::to_string(shown->id));
    _fnt_name->setText(shown->name);
    _fnt_desc->setText(shown->desc);
    // The picture is filled again only when its class name differs from the last one shown or the
    // holder is empty. A row given the same area twice keeps its bitmap, while the texts are set
    // each time.
    if (shownImage_ != shown->image || !_mc_image->child()) {
        shownImage_ = shown->image;
        _mc_image->fillWithBitmapByClassName(shownImage_);
    }
}

// The guide is told of the tap before any check, so a tap on an area that is then refused still
// counts for it.
void Item_JinkuangRukou::onTap(rt::MouseEvent&) {
    global::LevelGuideManager::createFadeButtonClick("itemrukou");
    const auto shown = area();
    const auto* model = lightmvc::Context::getInjectInstance<models::JinkuangModel>();
    if (!shown || !model) return;
    if (!model->checkCouldJinru(*shown)) {
        global::Util::flow("擂台排名不符合条件");
        return;
    }
    // `shown` is a local shared_ptr, so the area outlives this row. The field opens first and the
    // list closes last, because the close ends the row this method runs on.
    ui::WindowManager::getWindowByClass<JinkuangWindow>(ui::WindowParams::whole(shown))->open();
    // Closing the list destroys this row; nothing of it is read after.
    ui::WindowManager::closeWindowByClass<JinkuangRukouWindow>();
}

void Item_JinkuangRukou::destory() {
    release(_fnt_name);
    release(_fnt_desc);
    release(_mc_image);
    Base_Item::destory();
}

JinkuangRukouWindow::JinkuangRukouWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_chakanguize = namedButton(*art, "btn_chakanguize");
    _fnt_paiming = field(*art, "fnt_paiming");
    _pos_scroll_h_rukou = ui::art::position(*art, "pos_scroll_h_rukou");
    // The scroller is made on the placeholder, so the placeholder has to be looked up first;
    // destory() lets them go in the opposite order.
    _scroll = ui::ScrollControllerMax::create(_pos_scroll_h_rukou, ui::ScrollControllerMax::HORIZONTAL);
    _scroll->initClass(ui::GridItemMaxClass::of<Item_JinkuangRukou>());
}

JinkuangRukouWindow::~JinkuangRukouWindow() = default;

void JinkuangRukouWindow::destory() {
    release(_scroll);
    release(_pos_scroll_h_rukou);
    release(_btn_close);
    release(_btn_chakanguize);
    release(_fnt_paiming);
    _WindowBase::destory();
}

// ---- a field cell

std::shared_ptr<Item_JinkuangWindow> Item_JinkuangWindow::create(models::JinkuangData data) {
    // The data goes in before the build, and setShow is called by hand once the parts exist. There
    // is no loadData here, so a cell shows the mine it was created with.
    auto cell = std::make_shared<Item_JinkuangWindow>();
    cell->data_ = std::move(data);
    cell->build();
    cell->setShow();
    return cell;
}

void Item_JinkuangWindow::initModule() {
    setMouseChildren(false);
    _pos_image = ui::art::position(*m_mc, "pos_image");
    _fnt_name = field(*m_mc, "fnt_name");
    _mc_zhanling = ui::artChild<rt::MovieClip>(*m_mc, "mc_zhanling");
    _mc_vip = ui::artChild<rt::MovieClip>(*m_mc, "mc_vip");
    _pos_vip = ui::art::position(*m_mc, "mc_vip.pos_vip");
}

void Item_JinkuangWindow::registerEvent() {
    addTargetEvent(*this, core::QORTouchEvent::TOUCH_TAP, &Item_JinkuangWindow::onTap);
}

// A cell without a mine row stays as the art left it. With a vip_limit of 2 the badge is visible
// and filled from "vip2"; with 0 it is hidden.
void Item_JinkuangWindow::setShow() {
    if (!data_.xml || !_fnt_name) return;
    setName("mine_" + std::to_string(data_.xml->id));
    _pos_image->fillWithBitmapByClassName(data_.xml->image);
    // The badge shows only for a VIP limit; a hidden one asks for no picture.
    if (data_.xml->vip_limit > 0)
        _pos_vip->fillWithBitmapByClassName("vip" + std::to_string(data_.xml->vip_limit));
    _mc_vip->setVisible(data_.xml->vip_limit > 0);
    // A record alone does not make a mine held: its optional name must be set too. `held` also
    // guards the two reads of `vo` below, which may be null for a free mine.
    const bool held = data_.vo && data_.vo->name().has_value();
    // Another player's name: plain text.
    _fnt_name->setText(held ? *data_.vo->name() : global::Util::getLanguage("无人占领"));
    _mc_zhanling->setVisible(held && ui::CommonControlFun::checkIfMySelf(data_.vo->userId()));
}

void Item_JinkuangWindow::onTap(rt::MouseEvent&) {
    if (onTapCell) onTapCell(data_);
}

void Item_JinkuangWindow::destory() {
    // The callback goes first, so a tap arriving later finds it empty and does nothing, and
    // whatever it captured is freed.
    onTapCell = nullptr;
    release(_pos_image);
    release(_fnt_name);
    release(_pos_vip);
    _mc_zhanling.reset();
    _mc_vip.reset();
    Base_Item::destory();
}

JinkuangWindow::JinkuangWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_lingqu = namedButton(*art, "btn_lingqu");
    _fnt_name = field(*art, "fnt_name");
    // The art counts from 1 and the vector from 0, so "pos_1" lands at index 0 and "pos_25" at 24.
    // place(i) subtracts one to match, which holds only while they are pushed in this order.
    for (int i = 1; i <= MaxNum; ++i) _pos.push_back(ui::art::position(*art, "pos_" + std::to_string(i)));
}

JinkuangWindow::~JinkuangWindow() = default;

void JinkuangWindow::destory() {
    for (auto& place : _pos) release(place);
    // Once the vector is empty, place() throws std::out_of_range for any number, so the cells'
    // places must not be asked for after this.
    _pos.clear();
    release(_btn_close);
    release(_btn_lingqu);
    release(_fnt_name);
    _WindowBase::destory();
}

// ---- the rules

JinkuangGuizeWindow::JinkuangGuizeWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_info = field(*art, "fnt_info");
}

JinkuangGuizeWindow::~JinkuangGuizeWindow() = default;

void JinkuangGuizeWindow::destory() {
    release(_btn_close);
    release(_fnt_info);
    _WindowBase::destory();
}

// ---- a free mine

JinkuangNoOccupiedWindow::JinkuangNoOccupiedWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_zhanling = namedButton(*art, "btn_zhanling");
    _btn_fushu = namedButton(*art, "btn_fushu");
    _fnt_name = field(*art, "fnt_name");
    _fnt_chanliang = field(*art, "fnt_chanliang");
    _mc_vip = ui::artChild<rt::MovieClip>(*art, "mc_vip");
    _fnt_vip_limit = field(*art, "mc_vip.fnt_vip_limit");
    _mc_user = ui::artChild<rt::MovieClip>(*art, "mc_user");
    _fnt_user_name = field(*art, "mc_user.fnt_name");
    // This lookup starts from the `_mc_user` clip and dereferences it, so the clip must be fetched
    // first. The name field above reaches into the same clip by a dotted path from the root.
    _btn_haoyou = namedButton(*_mc_user, "btn_haoyou");
}

JinkuangNoOccupiedWindow::~JinkuangNoOccupiedWindow() = default;

void JinkuangNoOccupiedWindow::destory() {
    release(_btn_close);
    release(_btn_zhanling);
    release(_btn_fushu);
    release(_fnt_name);
    release(_fnt_chanliang);
    release(_fnt_vip_limit);
    release(_fnt_user_name);
    release(_btn_haoyou);
    _mc_vip.reset();
    _mc_user.reset();
    _WindowBase::destory();
}

// ---- a held mine

ZhanlingWindow::ZhanlingWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_name = field(*art, "fnt_name");
    _fnt_user_name = field(*art, "fnt_user_name");
    _fnt_lv = field(*art, "fnt_lv");
    // Heads "pos_touxiang1" to "pos_touxiang5" go to indexes 0 to 4.
    for (int i = 1; i <= HeadNum; ++i)
        _pos_touxiang.push_back(ui::art::position(*art, "pos_touxiang" + std::to_string(i)));
    _mc_shouhuo = ui::artChild<rt::MovieClip>(*art, "mc_shouhuo");
    // Both panels have a part called "fnt_chanliang", so the panel's name in the path decides
    // which one is found. The window keeps them as two separate fields.
    _fnt_shouhuo_chanliang = field(*art, "mc_shouhuo.fnt_chanliang");
    _fnt_time = field(*art, "mc_shouhuo.fnt_time");
    _fnt_shouhuo = field(*art, "mc_shouhuo.fnt_shouhuo");
    _btn_shouhuo = namedButton(*_mc_shouhuo, "btn_shouhuo");
    _btn_chetui = namedButton(*_mc_shouhuo, "btn_chetui");
    _mc_luvduo = ui::artChild<rt::MovieClip>(*art, "mc_luvduo");
    _fnt_luvduo_chanliang = field(*art, "mc_luvduo.fnt_chanliang");
    _fnt_lveduo = field(*art, "mc_luvduo.fnt_lveduo");
    _btn_lveduo = namedButton(*_mc_luvduo, "btn_lveduo");
    _btn_qugan = namedButton(*_mc_luvduo, "btn_qugan");
}

ZhanlingWindow::~ZhanlingWindow() = default;

void ZhanlingWindow::destory() {
    release(_btn_close);
    release(_fnt_name);
    release(_fnt_user_name);
    release(_fnt_lv);
    for (auto& place : _pos_touxiang) release(place);
    _pos_touxiang.clear();
    release(_fnt_shouhuo_chanliang);
    release(_fnt_time);
    release(_fnt_shouhuo);
    release(_btn_shouhuo);
    release(_btn_chetui);
    release(_fnt_luvduo_chanliang);
    release(_fnt_lveduo);
    release(_btn_lveduo);
    release(_btn_qugan);
    _mc_shouhuo.reset();
    _mc_luvduo.reset();
    _WindowBase::destory();
}

// ---- a log row

void Item_JinkuangLog::loadData(const std::any& row) {
    // As with the area rows, building happens once, so the button's click listener is not added
    // again when the row gets another entry.
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

std::shared_ptr<gamevo::JinkuanglogVO> Item_JinkuangLog::entry() const {
    const auto* held = std::any_cast<std::shared_ptr<gamevo::JinkuanglogVO>>(&m_data);
    return held ? *held : nullptr;
}

// Mouse children stay on here, unlike in the area rows and field cells, because the button inside
// the row has to get its own clicks.
void Item_JinkuangLog::initModule() {
    _fnt_desc1 = field(*m_mc, "fnt_desc1");
    _fnt_desc2 = field(*m_mc, "fnt_desc2");
    _btn_shouhuo = namedButton(*m_mc, "btn_shouhuo");
}

void Item_JinkuangLog::registerEvent() {
    addTargetEvent(*_btn_shouhuo->container(), core::QorEvent::BUTTON_CLICK, &Item_JinkuangLog::onShouhuo);
}

// The first text is set as HTML and relies on the model to have escaped names in it; the second is
// plain. The button's visibility is set both ways on each call, so a row that goes from an entry
// with money to one with 0 hides it again.
void Item_JinkuangLog::setShow() {
    const auto shown = entry();
    if (!shown || !_fnt_desc1) return;
    setName("item_log_" + std::to_string(shown->id()));
    _fnt_desc1->setHtmlText(models::JinkuangModel::convertLogToDesc(*shown));
    _fnt_desc2->setText(models::JinkuangModel::getLogType(*shown));
    _btn_shouhuo->setVisible(shown->money() > 0);
}

// `onCollect` is one static function shared by every log row. It is tested first because calling
// an empty std::function throws.
void Item_JinkuangLog::onShouhuo(rt::Event&) {
    const auto shown = entry();
    if (shown && onCollect) onCollect(*shown);
}

// `onCollect` is left alone here: clearing it with one row would stop the collect button on the
// others.
void Item_JinkuangLog::destory() {
    release(_fnt_desc1);
    release(_fnt_desc2);
    release(_btn_shouhuo);
    Base_Item::destory();
}

JinkuangLogWindow::JinkuangLogWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    // The list takes the placeholder's place; nothing of its art stays under it.
    _pos_scroll_v = ui::art::position(*art, "pos_scroll_v");
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_v, ui::ScrollController::VERTICAL);
    _pos_scroll_v->addChild(_scroll);
    _scroll->initItemClass(ui::GridItemClass::of<Item_JinkuangLog>());
}

JinkuangLogWindow::~JinkuangLogWindow() = default;

void JinkuangLogWindow::destory() {
    // The scroller was added as a child of the placeholder, so it is released before it.
    release(_scroll);
    release(_pos_scroll_v);
    release(_btn_close);
    _WindowBase::destory();
}

}  // namespace view
