/*
 * Builds the boss windows, pages, cards and ranking rows from named art, and turns clicks on a
 * boss page into the windows of that boss. Constructors and build steps look children up by name
 * and keep them in members, which the teardown methods let go again. A page has a fixed order of
 * life: makeBossPage constructs and builds it, initNode gives it the boss id, active finds the
 * record in BossModel and attaches the clicks, and destroy ends it. The page's handlers pass that
 * record on as the bossVo window parameter, which bossVoOf reads back. Cards and ranking rows are
 * filled through loadData, which may leave them unchanged when the data does not fit.
 */
#include "view/boss/BossWindows.h"

#include <string>
#include <utility>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/BosstiaozhanVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/BossModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "util/ListenerAddProxy.h"
#include "view/common/TouxiangButton.h"
#include "view/common/WindowLinks.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CampaignTables.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

using global::Util;

// Stores the new clip in the caller's scene slot and also returns it, because the slot has the
// wider container type while the child lookups that follow need a MovieClip.
std::shared_ptr<rt::MovieClip> makeArt(const char* name, std::shared_ptr<rt::DisplayObjectContainer>& scene) {
    auto art = rt::ClipLibrary::create(name);
    art->stop();
    scene = art;
    return art;
}

using ui::art::button;
using ui::art::field;
using ui::art::position;
using ui::art::release;

// Stops the child as well as finding it: stopping the parent in makeArt is a separate call on a
// separate clip. A dotted name, as in mc_lingqu.mc_huode, reaches a clip nested in another one.
std::shared_ptr<rt::MovieClip> clip(const rt::MovieClip& art, const std::string& name) {
    auto child = ui::artChild<rt::MovieClip>(art, name);
    child->stop();
    return child;
}

// Asks the context on each call instead of keeping the pointer; callers test the result for null
// before using it.
models::BossModel* bossModel() {
    return lightmvc::Context::getInjectInstance<models::BossModel>();
}

template <class W>
void openWith(const std::shared_ptr<gamevo::BosstiaozhanVO>& record) {
    ui::WindowManager::getWindowByClass<W>(bossParams(record))->open();
}

}  // namespace

// The lookup yields a pointer to the stored shared pointer, so the result is a further owner of
// the same record, not a copy of the record. The type asked for must stay the one bossParams
// stores.
std::shared_ptr<gamevo::BosstiaozhanVO> bossVoOf(const ui::WindowParams& params) {
    const auto* record = params.get<std::shared_ptr<gamevo::BosstiaozhanVO>>("bossVo");
    return record ? *record : nullptr;
}

ui::WindowParams bossParams(std::shared_ptr<gamevo::BosstiaozhanVO> record) {
    return ui::WindowParams({{"bossVo", std::move(record)}});
}

// ---- the list

BossWindow::BossWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, false, false);
    auto art = makeArt(ART_CLASS, _scene);
    _btn_close = button(*art, "btn_close");
    _mc_lingqu = clip(*art, "mc_lingqu");
    _mc_huode = clip(*art, "mc_lingqu.mc_huode");
    _pos_shijieboss = position(*art, "pos_shijieboss");
    // The pager is built on its place and then added to it as a child, so the place has to be
    // looked up first.
    _pageScroll = std::make_shared<ui::PageController>(*_pos_shijieboss, ui::PageController::HORIZONTAL);
    _pos_shijieboss->addChild(_pageScroll);
    _pos_doudou = position(*art, "pos_doudou");
    _btn_left = button(*art, "btn_left");
    _btn_right = button(*art, "btn_right");
}

BossWindow::~BossWindow() = default;

// The pager is released before the place it was built on and sits in, and the base class teardown
// comes last, after the window's own members.
void BossWindow::destory() {
    release(_btn_close);
    release(_pageScroll);
    release(_pos_shijieboss);
    release(_pos_doudou);
    release(_btn_left);
    release(_btn_right);
    _mc_lingqu.reset();
    _mc_huode.reset();
    _WindowBase::destory();
}

// ---- the pages

Base_BossPage::Base_BossPage() : listeners_(std::make_unique<util::ListenerAddProxy>()) {}

Base_BossPage::~Base_BossPage() = default;

// Kept out of the constructor because getTargetDisplay is pure virtual: while the base constructor
// runs, the concrete page's override is not yet in effect. The other methods use the fields found
// here, so this must run before them.
void Base_BossPage::build() {
    art_ = getTargetDisplay();
    art_->stop();
    addChild(art_);
    _mc_enter = clip(*art_, "mc_chengeyangshan");
    _fnt_kaiqi_time = field(*art_, "fnt_kaiqi_time");
    // Member indexes start at 0 and art names at 1: index 0 is fnt_name_shanghai1 and index 2 is
    // fnt_name_shanghai3.
    for (std::size_t i = 0; i < _fnt_name_shanghai.size(); ++i)
        _fnt_name_shanghai[i] = field(*art_, "fnt_name_shanghai" + std::to_string(i + 1));
    _fnt_name_jisha = field(*art_, "fnt_name_jisha");
    _btn_meiren = button(*art_, "btn_meiren");
    _btn_paiming = button(*art_, "btn_paiming");
    _fnt_kaiqi_time->setText("");
    for (auto& name : _fnt_name_shanghai) name->setText("");
    _fnt_name_jisha->setText("");
}

// Must run before active, which looks the record up by the id kept here; until then the id is 0
// and the opening time is empty.
void Base_BossPage::initNode(const xmldata::Node_boss& row) {
    targetBossXid_ = row.id;
    startTime_ = row.start_time;
    _fnt_kaiqi_time->setText(Util::getLanguage("挑战开启时间", startTime_));
}

// Replaces record_ before anything else, so a missing model or record also clears the old one. In
// that case the texts and any listeners already attached stay as they are, which is why the
// handlers test record_ themselves. After destroy, listeners_ is null and the early return keeps
// the released fields from being touched.
void Base_BossPage::active() {
    auto* model = bossModel();
    record_ = model ? model->getBossVoByXid(targetBossXid_) : nullptr;
    if (!record_ || !listeners_) return;
    // The page owns the proxy, so it hands over a weak pointer; a strong one kept there would form
    // a cycle. The weak pointer is empty unless a shared pointer owns the page, as makeBossPage
    // arranges.
    listeners_->keepAlive(weak_from_this());
    listeners_->addListener(*_btn_meiren->container(), core::QorEvent::BUTTON_CLICK, this,
                            &Base_BossPage::onMeiren);
    listeners_->addListener(*_btn_paiming->container(), core::QorEvent::BUTTON_CLICK, this,
                            &Base_BossPage::onPaiming);
    listeners_->addListener(*_mc_enter, core::QORTouchEvent::TOUCH_TAP, this, &Base_BossPage::onEnter);
    // Other players' names: plain text.
    const auto names = xmldata::jsonTextList(record_->lastRank3().value_or(""));
    // Writes all three fields on every refresh, so a shorter list leaves no old name behind: with
    // two names, the third field is set to empty text.
    for (std::size_t i = 0; i < _fnt_name_shanghai.size(); ++i)
        _fnt_name_shanghai[i]->setText(i < names.size() ? names[i] : std::string());
    _fnt_name_jisha->setText(record_->lastKill().value_or(""));
    _fnt_kaiqi_time->setText(Util::getLanguage("挑战开启时间", startTime_));
}

// The listeners go first, while the buttons they were attached to still exist. Resetting the proxy
// also marks the page as ended for active.
void Base_BossPage::destroy() {
    if (listeners_) listeners_->clear();
    listeners_.reset();
    release(_fnt_kaiqi_time);
    for (auto& name : _fnt_name_shanghai) release(name);
    release(_fnt_name_jisha);
    release(_btn_meiren);
    release(_btn_paiming);
}

void Base_BossPage::onMeiren(rt::Event&) {
    if (record_) openWith<BossMeirenWindow>(record_);
}

void Base_BossPage::onPaiming(rt::Event&) {
    if (record_) openWith<BossShanghaiPaiming>(record_);
}

// Judges the challenge anew at each tap. Only the two CD_Time results keep the player out, with
// their description shown through Util::flow; any other result, whatever its code, opens the
// attack window.
void Base_BossPage::onEnter(rt::MouseEvent&) {
    auto* model = bossModel();
    if (!record_ || !model) return;
    const auto result = model->couldTiaozhanBoss(*record_);
    if (result.code == models::JudgeResult::CD_Time_Nonarrival ||
        result.code == models::JudgeResult::CD_Time_Out) {
        Util::flow(result.desc.value_or(""));
        return;
    }
    openWith<BossAtkWindow>(record_);
}

// Returns a newly created clip that build stops and adds to the page. The art must contain the
// child names build asks for, since the pages differ only in the clip they supply.
std::shared_ptr<rt::MovieClip> BossPage_1::getTargetDisplay() {
    return rt::ClipLibrary::create("shijieboss_1");
}
std::shared_ptr<rt::MovieClip> BossPage_2::getTargetDisplay() {
    return rt::ClipLibrary::create("shijieboss_2");
}
std::shared_ptr<rt::MovieClip> BossPage_3::getTargetDisplay() {
    return rt::ClipLibrary::create("shijieboss_3");
}

// A new boss id needs both a page class and a case here. Callers must expect null: id 4, for
// example, reaches the default and returns before build. A page that is returned is already built
// but still needs initNode and active.
std::shared_ptr<Base_BossPage> makeBossPage(std::int32_t bossXid) {
    std::shared_ptr<Base_BossPage> page;
    switch (bossXid) {
        case 1:
            page = std::make_shared<BossPage_1>();
            break;
        case 2:
            page = std::make_shared<BossPage_2>();
            break;
        case 3:
            page = std::make_shared<BossPage_3>();
            break;
        default:
            return nullptr;
    }
    page->build();
    return page;
}

// ---- the attack window

BossAtkWindow::BossAtkWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = makeArt(ART_CLASS, _scene);
    _fnt_time = field(*art, "fnt_time");
    _fnt_name = field(*art, "fnt_name");
    _fnt_lv = field(*art, "fnt_lv");
    _fnt_prg_blood = field(*art, "fnt_prg_blood");
    // The progress manager takes the text field along with the bar clip, so _fnt_prg_blood has to
    // be found before this line.
    _prg_blood = std::make_shared<ui::ProgressManager>(clip(*art, "prg_blood"), _fnt_prg_blood);
    _btn_close = button(*art, "btn_close");
    _pos_kapai = position(*art, "pos_kapai");
    _btn_paiming = button(*art, "btn_paiming");
    _btn_meiren = button(*art, "btn_meiren");
    _btn_guwu1 = button(*art, "btn_guwu1");
    _btn_guwu2 = button(*art, "btn_guwu2");
    // The lookup follows the art's name, which differs from the member's; the countdown field on
    // the next line is nested in the same clip.
    _mc_lengque_guwu = clip(*art, "mc_lengque_songhua");
    _fnt_guwu_lengque = field(*art, "mc_lengque_songhua.fnt_lengque");
    _fnt_shouhuo_money = field(*art, "fnt_shouhuo_money");
    _fnt_cost_cash = field(*art, "fnt_cost_cash");
    _fnt_shanghaijiacheng = field(*art, "fnt_shanghaijiacheng");
    _fnt_cishu = field(*art, "fnt_cishu");
    _fnt_shanghai = field(*art, "fnt_shanghai");
    _fnt_baifenbi = field(*art, "fnt_baifenbi");
    _fnt_paiming = field(*art, "fnt_paiming");
    _btn_tiaozhan = button(*art, "btn_tiaozhan");
    _mc_fuhuo = clip(*art, "mc_fuhuo");
    _fnt_fuhuo_lengque = field(*art, "mc_fuhuo.fnt_lengque");
}

BossAtkWindow::~BossAtkWindow() = default;

// The loops run over addresses so that release acts on the members themselves; a list of the
// shared pointers would hold copies and leave the members owning their objects.
void BossAtkWindow::destory() {
    for (auto* f : {&_fnt_time, &_fnt_name, &_fnt_lv, &_fnt_prg_blood, &_fnt_guwu_lengque,
                    &_fnt_shouhuo_money, &_fnt_cost_cash, &_fnt_shanghaijiacheng, &_fnt_cishu, &_fnt_shanghai,
                    &_fnt_baifenbi, &_fnt_paiming, &_fnt_fuhuo_lengque})
        release(*f);
    for (auto* b : {&_btn_close, &_btn_paiming, &_btn_meiren, &_btn_guwu1, &_btn_guwu2, &_btn_tiaozhan})
        release(*b);
    release(_prg_blood);
    release(_pos_kapai);
    _mc_lengque_guwu.reset();
    _mc_fuhuo.reset();
    _WindowBase::destory();
}

// ---- heroine card

BossTeshuKapai::BossTeshuKapai() {
    // Unlike the windows' constructors, this one also adds the art as a child, besides storing it
    // as the scene.
    auto art = rt::ClipLibrary::create(ART_CLASS);
    art->stop();
    _scene = art;
    addChild(art);
    _pos_kapai_image = position(*art, "pos_kapai_image");
    _pos_fight_dikuang = position(*art, "pos_fight_dikuang");
    _pos_shuxing = position(*art, "pos_shuxing");
    _fnt_name = field(*art, "fnt_name");
    _fnt_lv = field(*art, "fnt_lv");
}

BossTeshuKapai::~BossTeshuKapai() = default;

// Without a row or an image place the card keeps what it shows. Returns the card itself so the
// call can be chained onto its creation. When element 0 has no table row, the icon's place is
// emptied instead.
BossTeshuKapai& BossTeshuKapai::loadData(const std::shared_ptr<const xmldata::Node_kapai>& row) {
    if (!row || !_pos_kapai_image) return *this;
    _pos_kapai_image->fillWithBitmapByClassName(row->kapai);
    _pos_fight_dikuang->fillWithBitmapByClassName(row->fight_dikuang);
    _fnt_name->setText(row->name);
    _fnt_lv->setText("1");
    // The first element's icon, whatever the card's element.
    if (const auto element = xmldata::XMLDataManager::getWuxingById(0))
        _pos_shuxing->fillWithBitmapByClassName(element->image);
    else
        _pos_shuxing->destory();
    return *this;
}

void BossTeshuKapai::destory() {
    release(_pos_kapai_image);
    release(_pos_fight_dikuang);
    release(_pos_shuxing);
    release(_fnt_name);
    release(_fnt_lv);
    _McBase::destory();
}

// ---- side windows

BossMeirenWindow::BossMeirenWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = makeArt(ART_CLASS, _scene);
    _btn_close = button(*art, "btn_close");
    for (std::size_t i = 0; i < _fnt_desc.size(); ++i)
        _fnt_desc[i] = field(*art, "fnt_desc" + std::to_string(i + 1));
    // Place and mark are found under the same number, so _mc_yichuzhen[i] belongs to _pos_card[i];
    // keep the two arrays the same length, as one loop fills both.
    for (std::size_t i = 0; i < _pos_card.size(); ++i) {
        _pos_card[i] = position(*art, "pos_card" + std::to_string(i + 1));
        _mc_yichuzhen[i] = clip(*art, "mc_yichuzhen" + std::to_string(i + 1));
    }
}

BossMeirenWindow::~BossMeirenWindow() = default;

void BossMeirenWindow::destory() {
    release(_btn_close);
    for (auto& f : _fnt_desc) release(f);
    for (auto& p : _pos_card) release(p);
    for (auto& m : _mc_yichuzhen) m.reset();
    _WindowBase::destory();
}

// Only finds the parts and sets no text; the members are public so that code outside the window
// can fill them.
BossRewardWindow::BossRewardWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = makeArt(ART_CLASS, _scene);
    _btn_close = button(*art, "btn_close");
    _fnt_shanghai = field(*art, "fnt_shanghai");
    _fnt_baifenbi = field(*art, "fnt_baifenbi");
    _fnt_paiming = field(*art, "fnt_paiming");
    _mc_baoxiang = clip(*art, "mc_baoxiang");
    _fnt_money_num = field(*art, "fnt_money_num");
    _btn_queding = button(*art, "btn_queding");
    _fnt_shengwang_num = field(*art, "fnt_shengwang_num");
    _fnt_shengwang_num_extra = field(*art, "fnt_shengwang_num_extra");
}

BossRewardWindow::~BossRewardWindow() = default;

void BossRewardWindow::destory() {
    release(_btn_close);
    release(_btn_queding);
    for (auto* f : {&_fnt_shanghai, &_fnt_baifenbi, &_fnt_paiming, &_fnt_money_num, &_fnt_shengwang_num,
                    &_fnt_shengwang_num_extra})
        release(*f);
    _mc_baoxiang.reset();
    _WindowBase::destory();
}

BossShanghaiPaiming::BossShanghaiPaiming(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = makeArt(ART_CLASS, _scene);
    _btn_close = button(*art, "btn_close");
    _pos_scroll = position(*art, "pos_skill");
    // The scroller works on _pos_scroll, whose art name is pos_skill, so the place is found first
    // here and released after the scroller in destory.
    _scroller = ui::ScrollControllerMax::create(_pos_scroll, ui::ScrollControllerMax::VERTICAL);
}

BossShanghaiPaiming::~BossShanghaiPaiming() = default;

void BossShanghaiPaiming::destory() {
    release(_btn_close);
    release(_scroller);
    release(_pos_scroll);
    _WindowBase::destory();
}

// ---- the ranking row

void Item_BossShanghaiPaiming::loadData(const std::any& row) {
    // The children are built on the first load only, and later loads just change the data. The
    // flag is set before build, so a nested loadData call would not build a second time.
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

void Item_BossShanghaiPaiming::initModule() {
    _fnt_paiming = field(*m_mc, "fnt_paiming");
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_shanghaizhi = field(*m_mc, "fnt_shanghaizhi");
    for (std::size_t i = 0; i < _pos_touxiang.size(); ++i)
        _pos_touxiang[i] = position(*m_mc, "pos_touxiang" + std::to_string(i + 1));
}

// The pointer form of any_cast gives null on empty data or another type instead of throwing. The
// type must match exactly: a shared pointer to a const entry would be refused. In these cases, and
// when the fields are not there, the row is left as it is.
void Item_BossShanghaiPaiming::setShow() {
    const auto* entry = std::any_cast<std::shared_ptr<models::BossRankPersionData>>(&m_data);
    if (!entry || !*entry || !_fnt_name) return;
    const auto& person = **entry;
    _fnt_name->setText(person.name());  // another player's text: plain, never markup
    _fnt_paiming->setText(Util::getLanguage("排名", person.rank()));
    const auto& cards = person.cardXidArray();
    // Each card keeps its own position. With two ids, places 0 and 1 are filled and 2 to 4
    // emptied; an id without a table row empties its place without moving the later ones up, and
    // ids after the fifth are not shown.
    for (std::size_t i = 0; i < _pos_touxiang.size(); ++i) {
        const auto row = i < cards.size() ? xmldata::XMLDataManager::getKapaiById(cards[i]) : nullptr;
        if (row)
            _pos_touxiang[i]->fillWithObject(TouxiangButton::create(*row, false));
        else
            _pos_touxiang[i]->destory();
    }
    _fnt_shanghaizhi->setText(std::to_string(person.atkXueliang()));
}

// built_ stays set, so a later loadData does not look the children up again; a destroyed row is
// not meant for reuse.
void Item_BossShanghaiPaiming::destory() {
    release(_fnt_paiming);
    release(_fnt_name);
    release(_fnt_shanghaizhi);
    for (auto& p : _pos_touxiang) release(p);
    Base_Item::destory();
}

// Only the list is registered by name. The attack, heroines and ranking windows are opened by
// class from a boss page, because they need that page's record as a parameter.
void installBossWindows() {
    WindowLinks::add<BossWindow>("BossWindow");
}

}  // namespace view
