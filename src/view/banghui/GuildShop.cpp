#include "view/banghui/GuildShop.h"

#include <utility>
#include <vector>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/GonghuiVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "models/JudgeResult.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ToggleController.h"
#include "ui/ViewBuild.h"
#include "util/GameTime.h"
#include "view/banghui/GuildParts.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/GuildTables.h"

namespace view {

using guild::button;
using guild::drop;
using guild::font;

namespace {

using E = net::C2SEmitter;
using models::GonghuiModel;

template <class Row>
std::shared_ptr<const Row> held(const std::any& row) {
    const auto* p = std::any_cast<std::shared_ptr<const Row>>(&row);
    return p ? *p : nullptr;
}

std::int32_t shopLevel() {
    const auto* m = guild::model();
    return m && m->gonghuiVo ? m->gonghuiVo->shangchengLevel() : 0;
}

double refreshTime() {
    const auto* m = guild::model();
    return m && m->gonghuiVo ? static_cast<double>(m->gonghuiVo->zhenpingRefreshTime()) : 0;
}

double serverNow() {
    return net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
}

template <class Row>
std::vector<std::any> rowsOf(const std::vector<std::shared_ptr<const Row>>& goods) {
    return std::vector<std::any>(goods.begin(), goods.end());
}

// The check's outcome: passed sends, a cash refusal asks for a recharge,
// any other refusal shows its text.
bool passes(const models::JudgeResult& check) {
    if (check.success) return true;
    if (check.code == models::JudgeResult::CD_CashNotEnough)
        CommonControlFun::cashNotEnoughDo();
    else if (check.desc)
        global::Util::flow(*check.desc);
    return false;
}

// A past refresh time asked again at most this often (server ms).
constexpr double kPastAskEvery = 60'000;

}  // namespace

// ---- a good

GuildGoodRow::GuildGoodRow() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _btn_duihuan = button(*art, "btn_duihuan");
    _fnt_name = font(*art, "fnt_name");
    _fnt_cost_type = font(*art, "fnt_cost_type");
    _fnt_cost_value = font(*art, "fnt_cost_value");
    _fnt_limit = font(*art, "fnt_limit");
    _fnt_need_shangdianlv = font(*art, "fnt_need_shangdianlv");
    _pos_item = guild::place(*art, "pos_item");
    // A disabled button runs the same check, so the player reads why.
    addViewListener(*_btn_duihuan->container(), core::QorEvent::BUTTON_CLICK, &GuildGoodRow::onDuihuan);
    addViewListener(*_btn_duihuan->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                    &GuildGoodRow::onDuihuan);
    addViewListener(*_pos_item, core::QORTouchEvent::TOUCH_TAP, &GuildGoodRow::onIcon);
}

GuildGoodRow::~GuildGoodRow() = default;

template <class Row>
void GuildGoodRow::showGood(const Row& row, const std::string& limitKey, std::int32_t left, bool levelShown) {
    setName("good_" + std::to_string(row.id));
    _pos_item->destoryChild();
    _pos_item->removeChildren();
    cardId_ = 0;
    // A gift pack shows its picture, the other kinds their icon or portrait.
    if (auto icon = Util::createIcon(row.item_type, row.item_id)) _pos_item->fillWithObject(std::move(icon));
    if (row.item_type == "card") cardId_ = row.item_id;
    _fnt_name->setText(row.name);
    _fnt_cost_value->setText(guild::number(row.price));
    _fnt_cost_type->setText(
        global::Util::getLanguage("帮会商城消耗", global::Util::getLanguage(row.price_type)));
    _fnt_need_shangdianlv->setText(global::Util::getLanguage("需要帮会商城等级", row.shangchen_lv));
    _fnt_need_shangdianlv->setVisible(levelShown);
    _fnt_limit->setText(global::Util::getLanguage(limitKey, left));
    _btn_duihuan->setIsEnabled(left > 0);
}

void GuildGoodRow::onDuihuan(rt::Event&) {
    buy();
}

void GuildGoodRow::onIcon(rt::Event&) {
    if (cardId_ == 0) return;
    if (auto card = xmldata::XMLDataManager::getKapaiById(cardId_))
        WindowLinks::open("XiangqingWindow", ui::WindowParams::whole(std::move(card)));
}

void GuildGoodRow::destory() {
    for (auto* text : {&_fnt_name, &_fnt_cost_type, &_fnt_cost_value, &_fnt_limit, &_fnt_need_shangdianlv})
        drop(*text);
    drop(_pos_item);
    drop(_btn_duihuan);
    ui::_ItemBase::destory();
}

void Item_DaojuPanel::loadData(const std::any& row) {
    row_ = held<xmldata::Node_banghui_shangcheng>(row);
    if (!row_ || !_fnt_name) return;
    showGood(*row_, "个人今日可兑换个数", GonghuiModel::computeDaojuCouldBuyNum(*row_),
             shopLevel() < row_->shangchen_lv);
}

void Item_DaojuPanel::buy() {
    if (row_ && passes(GonghuiModel::couldDuihuanDaoju(*row_))) E::buyBanghuishangcheng_daoju(row_->id);
}

void Item_ZhenpinPanel::loadData(const std::any& row) {
    row_ = held<xmldata::Node_banghui_shangchengzhenpin>(row);
    if (!row_ || !_fnt_name) return;
    showGood(*row_, "帮会今日可兑换个数", GonghuiModel::computeZhenpinCouldBuyNum(*row_),
             row_->shangchen_lv > 0);
}

void Item_ZhenpinPanel::buy() {
    if (row_ && passes(GonghuiModel::couldDuihuanZhenpin(*row_))) E::buyBanghuishangcheng_zhenpin(row_->id);
}

// ---- the panels

GuildShopPanel::~GuildShopPanel() {
    stopListening();
}

void GuildShopPanel::makeList(ui::GridItemClass rows) {
    _pos_scroll_suipian = guild::place(*m_panelMaterial, "pos_scroll_suipian");
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_suipian, ui::ScrollController::VERTICAL);
    _pos_scroll_suipian->addChild(_scroll);
    _scroll->initItemClass(std::move(rows));
}

void GuildShopPanel::registerEvent() {
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &GuildShopPanel::onReply);
    if (auto* clock = net::TimerModel::instance) clock->secondTimer_SN.add(this, &GuildShopPanel::onSecond);
    listening_ = true;
}

void GuildShopPanel::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* replies = net::S2CHanlder::existing())
        replies->Opt_Message_SN.remove(this, &GuildShopPanel::onReply);
    if (auto* clock = net::TimerModel::instance)
        clock->secondTimer_SN.remove(this, &GuildShopPanel::onSecond);
}

std::shared_ptr<rt::DisplayObject> GuildShopPanel::rowOf(std::int32_t id) const {
    const std::vector<std::any>* rows = _scroll ? _scroll->getDataArray() : nullptr;
    if (!rows) return nullptr;
    const std::string name = "good_" + std::to_string(id);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        auto row = _scroll->getRealyItemByIndex(static_cast<int>(i));
        if (row && row->name() == name) return row;
    }
    return nullptr;
}

void GuildShopPanel::clear() {
    stopListening();
    drop(_scroll);
    drop(_pos_scroll_suipian);
    Panel_Base::clear();
}

Panel_Zhenpin_Banghuishangcheng::~Panel_Zhenpin_Banghuishangcheng() = default;

std::string Panel_Zhenpin_Banghuishangcheng::panelClassName() const {
    return "pos_banghui_zhenpin";
}

void Panel_Zhenpin_Banghuishangcheng::initModule() {
    makeList(ui::GridItemClass::of<Item_ZhenpinPanel>());
}

void Panel_Zhenpin_Banghuishangcheng::setShow() {
    fetch();
}

void Panel_Zhenpin_Banghuishangcheng::fetch() {
    freshFlag = true;
    E::getShangchengInfo();
}

void Panel_Zhenpin_Banghuishangcheng::onSecond() {
    const double refresh = refreshTime();
    const double now = serverNow();
    if (refresh - now >= 0 || freshFlag) return;
    // A reply that left the time in the past is asked again once a minute,
    // not every second; a new time is watched at once.
    if (refresh == pastAsked_ && now - pastAskedAt_ < kPastAskEvery) return;
    pastAsked_ = refresh;
    pastAskedAt_ = now;
    fetch();
}

void Panel_Zhenpin_Banghuishangcheng::showList() {
    const auto* m = guild::model();
    if (_scroll && m) _scroll->setData(rowsOf(m->zhenpinItemList()));
}

void Panel_Zhenpin_Banghuishangcheng::onReply(const std::string& handler, std::int32_t code) {
    const bool buy = handler == E::REQ_BuyBanghuiZhenpinHandler;
    if (!buy && handler != E::REQ_GetBanghuiShopHandler) return;
    if (code != 1) {
        GonghuiModel::dealWithErrorCode(code);
        return;
    }
    if (buy)
        global::Util::flow("购买帮会珍品成功");
    else
        freshFlag = false;
    showList();
}

Panel_Daoju_Banghuishangcheng::~Panel_Daoju_Banghuishangcheng() = default;

std::string Panel_Daoju_Banghuishangcheng::panelClassName() const {
    return "pos_banghui_daoju";
}

void Panel_Daoju_Banghuishangcheng::initModule() {
    makeList(ui::GridItemClass::of<Item_DaojuPanel>());
}

void Panel_Daoju_Banghuishangcheng::setShow() {
    showList();
}

void Panel_Daoju_Banghuishangcheng::showList() {
    const auto* m = guild::model();
    if (_scroll && m) _scroll->setData(rowsOf(m->daojuItemList()));
}

void Panel_Daoju_Banghuishangcheng::onReply(const std::string& handler, std::int32_t code) {
    if (handler != E::REQ_BuyBanghuiItemHandler) return;
    if (code != 1) {
        GonghuiModel::dealWithErrorCode(code);
        return;
    }
    global::Util::flow("购买帮会道具成功");
    showList();
}

// ---- the window

BanghuiShangchengWindow::BanghuiShangchengWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _btn_zhenpin = button(*art, "btn_zhenpin");
    _btn_daoju = button(*art, "btn_daoju");
    _fnt_shangchenglv = font(*art, "fnt_shangchenglv");
    _fnt_daojishi = font(*art, "fnt_daojishi");
    _fnt_zonggongxian = font(*art, "fnt_zonggongxian");
    _fnt_shengjisuoxu = font(*art, "fnt_shengjisuoxu");
    _fnt_dangqiangongxian = font(*art, "fnt_dangqiangongxian");
    _pos_tab_liebiao = guild::place(*art, "pos_tab_liebiao");
    _fnt_shuaxin_daojishi = font(*art, "fnt_shuaxin_daojishi");
}

BanghuiShangchengWindow::~BanghuiShangchengWindow() = default;

int BanghuiShangchengWindow::firstTab() const {
    if (const auto* tab = _params.as<int>()) return *tab;
    return MDI_BanghuiShangcheng::Label_Zhenpin;
}

void BanghuiShangchengWindow::dropPanel() {
    if (!panel_) return;
    // Kept to the end of this call: a switch may come from the panel's own row.
    auto gone = std::move(panel_);
    _pos_tab_liebiao->destoryChild();
    _pos_tab_liebiao->removeChildren();
    gone->clear();
}

void BanghuiShangchengWindow::showPanel(std::shared_ptr<GuildShopPanel> panel) {
    dropPanel();
    panel_ = std::move(panel);
    if (panel_) _pos_tab_liebiao->fillWithObject(panel_->panelContainer(), false);
}

void BanghuiShangchengWindow::destory() {
    dropPanel();
    drop(_pos_tab_liebiao);
    for (auto* b : {&_btn_close, &_btn_zhenpin, &_btn_daoju}) drop(*b);
    for (auto* text : {&_fnt_shangchenglv, &_fnt_daojishi, &_fnt_zonggongxian, &_fnt_shengjisuoxu,
                       &_fnt_dangqiangongxian, &_fnt_shuaxin_daojishi})
        drop(*text);
    _WindowBase::destory();
}

// ---- the mediator

MDI_BanghuiShangcheng::~MDI_BanghuiShangcheng() = default;

void MDI_BanghuiShangcheng::declareInjections(lightmvc::InjectDecl<MDI_BanghuiShangcheng>& d) {
    d.field("view", &MDI_BanghuiShangcheng::view).field("timerModel", &MDI_BanghuiShangcheng::timerModel);
}

void MDI_BanghuiShangcheng::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    toggle_ = std::make_shared<ui::ToggleController>();
    toggle_->registerToggle(view->_btn_daoju, [this](const auto&) { showTab(Label_Daoju); });
    toggle_->registerToggle(view->_btn_zhenpin, [this](const auto&) { showTab(Label_Zhenpin); });
    if (timerModel) addSignalListener(timerModel->secondTimer_SN, &MDI_BanghuiShangcheng::tick);
    if (auto* m = guild::model()) {
        addSignalListener(m->GonghuiInfo_SN, &MDI_BanghuiShangcheng::showHeader);
        addSignalListener(m->GonghuiSelf_SN, &MDI_BanghuiShangcheng::showHeader);
    }
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiShangcheng::onClose);
    showTab(view->firstTab());
    showHeader();
    tick();
}

void MDI_BanghuiShangcheng::destroy() {
    if (toggle_) toggle_->destory();
    toggle_.reset();
    Mediator::destroy();
}

void MDI_BanghuiShangcheng::showTab(int tab) {
    if (!view || tab == tab_) return;
    tab_ = tab;
    const bool treasures = tab != Label_Daoju;
    // The treasures' panel asks for the offer as it is made.
    if (treasures)
        view->showPanel(ui::newView<Panel_Zhenpin_Banghuishangcheng>());
    else
        view->showPanel(ui::newView<Panel_Daoju_Banghuishangcheng>());
    if (toggle_) toggle_->changeBtnStatus(treasures ? *view->_btn_zhenpin : *view->_btn_daoju);
    view->_fnt_daojishi->setVisible(treasures);
    view->_fnt_shuaxin_daojishi->setVisible(treasures);
}

void MDI_BanghuiShangcheng::showHeader() {
    const auto* m = guild::model();
    if (!view || !m) return;
    const std::int32_t level = shopLevel();
    view->_fnt_dangqiangongxian->setText(
        guild::number(m->myBanghuiData ? m->myBanghuiData->curGongxian() : 0));
    view->_fnt_shangchenglv->setText(global::Util::getLanguage("帮会等级显示", level));
    const auto row = GonghuiModel::getJianzhuLevelXmlByLevel(level);
    view->_fnt_shengjisuoxu->setText(guild::number(row ? row->banghui_dating : 0));
    view->_fnt_zonggongxian->setText(guild::number(m->gonghuiVo ? m->gonghuiVo->jiangshedu() : 0));
}

void MDI_BanghuiShangcheng::tick() {
    if (!view) return;
    const double left = refreshTime() - serverNow();
    view->_fnt_daojishi->setText(util::GameTime(left < 0 ? 0 : left).toString3());
}

void MDI_BanghuiShangcheng::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
