/*
 * Builds the windows of two guild buildings and drives each through a mediator. A window's
 * constructor fetches the named parts out of its art clip; its mediator's initialize then attaches
 * the listeners and, for the hall and the temple, asks the server for current figures. A reply
 * brings only a handler name and a code, so the figures are read from the shared guild and user
 * models, and a reply or a model signal leads to filling the texts again. Donations and worships
 * are checked locally before a request goes out, and their outcome arrives in onReply.
 */
#include "view/banghui/GuildBuildings.h"

#include <utility>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/GonghuiVO.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Logger.h"
#include "models/GonghuiModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildParts.h"
#include "view/common/CommonControlFun.h"
#include "view/common/JiangliMc.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/GuildTables.h"

namespace view {

using guild::button;
using guild::drop;
using guild::font;
using guild::number;

namespace {

using E = net::C2SEmitter;

// Null both when there is no user model and when the model holds no user record, so callers test
// one pointer.
std::shared_ptr<gamevo::UserVO> player() {
    const auto* u = guild::user();
    return u ? u->userVo : nullptr;
}

// Without a player record both fields keep their former text rather than falling to 0. The hall
// and the temple both draw their purse through here.
void showPurse(ui::FontField& money, ui::FontField& cash) {
    if (const auto p = player()) {
        money.setText(number(p->userMoney()));
        cash.setText(number(p->userCash()));
    }
}

}  // namespace

// ---- a donation kind

Item_Gonghuidating::Item_Gonghuidating() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_jianshe_title = font(*art, "fnt_jianshe_title");
    _fnt_money = font(*art, "fnt_money");
    _pos_cost_icon = guild::place(*art, "pos_cost_icon");
    _fnt_jianshe_desc1 = font(*art, "fnt_jianshe_desc1");
    _fnt_jianshe_desc2 = font(*art, "fnt_jianshe_desc2");
    _btn_jianshe = button(*art, "btn_jianshe");
    addViewListener(*_btn_jianshe->container(), core::QorEvent::BUTTON_CLICK, &Item_Gonghuidating::onJianshe);
    // The disabled click is heard too: loadData disables the button once the day's donation is
    // made, and a click on it still reaches onJianshe, which tells the player why nothing is sent.
    addViewListener(*_btn_jianshe->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                    &Item_Gonghuidating::onJianshe);
}

Item_Gonghuidating::~Item_Gonghuidating() = default;

void Item_Gonghuidating::loadData(const std::any& row) {
    // any_cast on a pointer gives null instead of throwing, and it matches the exact type only: a
    // shared_ptr to a non-const row would not be found, and the item would stay as it was. The
    // title field is tested in place of all the parts.
    const auto* p = std::any_cast<std::shared_ptr<const xmldata::Node_banghui_juanxian>>(&row);
    if (!p || !*p || !_fnt_jianshe_title) return;
    kind_ = *p;
    // GonghuidatingWindow::rowOf finds the item by this name, so both spellings must stay the
    // same; id 3 gives "juanxian_3".
    setName("juanxian_" + std::to_string(kind_->id));
    _fnt_jianshe_title->setText(kind_->title);
    _fnt_money->setText(number(kind_->cost));
    // The icon's class name is put together from the row's type: "money" asks for "icon_money".
    _pos_cost_icon->fillWithBitmapByClassName("icon_" + kind_->type);
    _fnt_jianshe_desc1->setText(global::Util::getLanguage("增加军团总建设", kind_->get_banghuijianshe));
    _fnt_jianshe_desc2->setText(global::Util::getLanguage("增加个人贡献", kind_->get_gerengongxian));
    const auto* m = guild::model();
    // With no guild model the button is enabled, but onJianshe then returns without sending.
    _btn_jianshe->setIsEnabled(!(m && m->checkIfAreadyJuanxian()));
}

void Item_Gonghuidating::onJianshe(rt::Event&) {
    const auto* m = guild::model();
    if (!kind_ || !m) return;
    // Asked again at the click, since the button's state dates from the last loadData and the
    // model may have changed in the meantime.
    if (m->checkIfAreadyJuanxian()) {
        global::Util::flow("今日已经捐献过了");
        return;
    }
    // A passed check sends the request with the row's id, a lack of cash goes to the shared
    // handling for that case, and other failures show their description. A failure without a
    // description ends silently.
    const models::JudgeResult check = models::GonghuiModel::couldJuanxian(*kind_);
    if (check.success)
        E::jiansheDating(kind_->id);
    else if (check.code == models::JudgeResult::CD_CashNotEnough)
        CommonControlFun::cashNotEnoughDo();
    else if (check.desc)
        global::Util::flow(*check.desc);
}

void Item_Gonghuidating::destory() {
    // The loop runs over pointers to the members, so that drop receives the members themselves and
    // not copies of the shared pointers.
    for (auto* text : {&_fnt_jianshe_title, &_fnt_money, &_fnt_jianshe_desc1, &_fnt_jianshe_desc2})
        drop(*text);
    drop(_pos_cost_icon);
    drop(_btn_jianshe);
    // With the row gone, a late click would end at the first test in onJianshe.
    kind_.reset();
    ui::_ItemBase::destory();
}

// ---- the hall

GonghuidatingWindow::GonghuidatingWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    // The next three texts lie inside this nested clip and the other parts directly in the art, so
    // the lookups need different parents.
    _banghui_juntuandating = ui::artChild<rt::MovieClip>(*art, "banghui_juntuandating");
    _fnt_lv = font(*_banghui_juntuandating, "fnt_lv");
    _fnt_jianshedu = font(*_banghui_juntuandating, "fnt_jianshedu");
    _fnt_shengjiexp = font(*_banghui_juntuandating, "fnt_shengjiexp");
    _fnt_zongganxian = font(*art, "fnt_zongganxian");
    _fnt_money = font(*art, "fnt_money");
    _fnt_cash = font(*art, "fnt_cash");
    _pos_jianshe_item = guild::place(*art, "pos_jianshe_item");
    // The scroller is made for this place and must also be added to it as a child. It has no row
    // class yet; the mediator sets that.
    _scroll = std::make_shared<ui::ScrollController>(*_pos_jianshe_item, ui::ScrollController::VERTICAL);
    _pos_jianshe_item->addChild(_scroll);
    _fnt_juanxianjilu = font(*art, "fnt_juanxianjilu");
    _btn_close = button(*art, "btn_close");
}

GonghuidatingWindow::~GonghuidatingWindow() = default;

std::shared_ptr<Item_Gonghuidating> GonghuidatingWindow::rowOf(std::int32_t id) const {
    const std::vector<std::any>* rows = _scroll ? _scroll->getDataArray() : nullptr;
    if (!rows) return nullptr;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        // An index for which the scroller gives no item, or an item of another class, comes out of
        // the cast as null and is passed over.
        auto row =
            std::dynamic_pointer_cast<Item_Gonghuidating>(_scroll->getRealyItemByIndex(static_cast<int>(i)));
        if (row && row->name() == "juanxian_" + std::to_string(id)) return row;
    }
    return nullptr;
}

void GonghuidatingWindow::destory() {
    // The scroller goes before the place it was added to, and the base class comes last, after the
    // window's own parts.
    drop(_scroll);
    drop(_pos_jianshe_item);
    for (auto* text : {&_fnt_lv, &_fnt_jianshedu, &_fnt_shengjiexp, &_fnt_zongganxian, &_fnt_money,
                       &_fnt_cash, &_fnt_juanxianjilu})
        drop(*text);
    drop(_btn_close);
    _banghui_juntuandating.reset();
    _WindowBase::destory();
}

void MDI_Gonghuidating::declareInjections(lightmvc::InjectDecl<MDI_Gonghuidating>& d) {
    // Declares view for injection under its name; if it is still null in initialize, no listener
    // is added and no request is sent.
    d.field("view", &MDI_Gonghuidating::view);
}

void MDI_Gonghuidating::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    // Sets the row class ahead of the first refresh, which passes data alone.
    view->_scroll->initItemClass(ui::GridItemClass::of<Item_Gonghuidating>());
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Gonghuidating::onClose);
    // The listeners are in place before the request at the end, so that neither the reply nor a
    // model change it causes is missed. No text is filled here: the first figures appear with a
    // reply or a signal.
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Gonghuidating::onReply);
    if (auto* m = guild::model()) {
        addSignalListener(m->GonghuiInfo_SN, &MDI_Gonghuidating::refresh);
        addSignalListener(m->GonghuiSelf_SN, &MDI_Gonghuidating::refresh);
    }
    if (auto* u = guild::user()) addSignalListener(u->modelUpdata_SN, &MDI_Gonghuidating::onUser);
    E::getBanghuiDatingInfo();
}

void MDI_Gonghuidating::fillTexts() {
    const auto* m = guild::model();
    if (!view || !m) return;
    auto& v = *view;
    // The guild and the player's own record are tested apart, so one may be missing while the
    // texts of the other are still set. The purse is filled in either case.
    if (const auto& g = m->gonghuiVo) {
        v._fnt_lv->setText(number(g->datingLevel()));
        v._fnt_jianshedu->setText(number(g->jiangshedu()));
        // No row for the hall's level: no cost to show.
        const auto row = models::GonghuiModel::getJianzhuLevelXmlByLevel(g->datingLevel());
        v._fnt_shengjiexp->setText(row ? number(row->banghui_dating) : "");
    }
    if (const auto& self = m->myBanghuiData) v._fnt_zongganxian->setText(number(self->curGongxian()));
    showPurse(*v._fnt_money, *v._fnt_cash);
}

void MDI_Gonghuidating::refresh() {
    const auto* m = guild::model();
    if (!view || !m) return;
    fillTexts();
    const auto& kinds = models::GonghuiModel::getJuanxianXMllist();
    // Each std::any holds the shared pointer that loadData unpacks. The data is set again even
    // though the kinds come from a table, because a row reads the day's donation state when it is
    // loaded.
    view->_scroll->setData(std::vector<std::any>(kinds.begin(), kinds.end()));
    view->_fnt_juanxianjilu->setHtmlText(m->getJiansheJilu());
}

void MDI_Gonghuidating::onUser() {
    // The rows and the log draw on the tables and the guild model, not on the user, so they are
    // not rebuilt here.
    fillTexts();
}

void MDI_Gonghuidating::onReply(const std::string& handler, std::int32_t code) {
    // The signal is shared with other requests, hence the filter by handler name. Code 1 means
    // success; with another code the error is handed on and the window keeps its present contents.
    const bool donated = handler == E::REQ_JiansheBanghuiDatingHandler;
    if (!donated && handler != E::REQ_GetBanghuiDatingHandler) return;
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    if (donated) {
        const auto* m = guild::model();
        // The reply does not name the donation kind, so it is taken from the player's own record,
        // or is 0 without one. If the table has no row for the kind, the message is left out and
        // refresh still runs.
        const std::int32_t kind = m && m->myBanghuiData ? m->myBanghuiData->juanxian() : 0;
        if (const auto row = xmldata::XMLDataManager::getBanghui_juanxianById(kind))
            global::Util::flow("建设帮会成功，增加帮会建设，获取个人贡献", row->get_banghuijianshe,
                               row->get_gerengongxian);
    }
    refresh();
}

void MDI_Gonghuidating::onClose(rt::Event&) {
    if (view) view->close();
}

// ---- the temple

GuangongdianWindow::GuangongdianWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _btn_jiangliyulan = button(*art, "btn_jiangliyulan");
    _btn_canbai = button(*art, "btn_canbai");
    _fnt_lv = font(*art, "fnt_lv");
    _fnt_jianshedu = font(*art, "fnt_jianshedu");
    _fnt_shengjiexp = font(*art, "fnt_shengjiexp");
    _fnt_fenshu = font(*art, "fnt_fenshu");
    _fnt_costgongxian = font(*art, "fnt_costgongxian");
    _fnt_zongganxian = font(*art, "fnt_zongganxian");
    _fnt_money = font(*art, "fnt_money");
    _fnt_cash = font(*art, "fnt_cash");
    _fnt_canbai_time = font(*art, "fnt_canbai_time");
}

GuangongdianWindow::~GuangongdianWindow() = default;

void GuangongdianWindow::destory() {
    for (auto* b : {&_btn_close, &_btn_jiangliyulan, &_btn_canbai}) drop(*b);
    for (auto* text : {&_fnt_lv, &_fnt_jianshedu, &_fnt_shengjiexp, &_fnt_fenshu, &_fnt_costgongxian,
                       &_fnt_zongganxian, &_fnt_money, &_fnt_cash, &_fnt_canbai_time})
        drop(*text);
    _WindowBase::destory();
}

void MDI_Guangongdian::declareInjections(lightmvc::InjectDecl<MDI_Guangongdian>& d) {
    d.field("view", &MDI_Guangongdian::view);
}

void MDI_Guangongdian::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    // A user change redraws only the purse and a guild change only the temple's texts; a
    // successful reply does both.
    if (auto* u = guild::user()) addSignalListener(u->modelUpdata_SN, &MDI_Guangongdian::fillPurse);
    if (auto* m = guild::model()) {
        addSignalListener(m->GonghuiInfo_SN, &MDI_Guangongdian::fillTemple);
        addSignalListener(m->GonghuiSelf_SN, &MDI_Guangongdian::fillTemple);
    }
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Guangongdian::onReply);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Guangongdian::onClose);
    addViewListener(*view->_btn_jiangliyulan->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Guangongdian::onPreview);
    addViewListener(*view->_btn_canbai->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Guangongdian::onCanbai);
    // A disabled worship button still answers: onCanbai runs its check and shows the reason for
    // the refusal.
    addViewListener(*view->_btn_canbai->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                    &MDI_Guangongdian::onCanbai);
    // Sent last, when the listeners for its reply and for the model signals are attached.
    E::getGuangongmiaoInfo();
}

void MDI_Guangongdian::fillTemple() {
    const auto* m = guild::model();
    if (!view || !m) return;
    auto& v = *view;
    if (const auto& g = m->gonghuiVo) {
        // The temple's level, not the hall's, is the key into two tables: at level 4, row 4 of the
        // buildings gives the upgrade figure and row 4 of the rewards the cost of a worship.
        const std::int32_t level = g->guanggongmiaoLevel();
        v._fnt_lv->setText(global::Util::getLanguage("帮会等级显示", level));
        v._fnt_jianshedu->setText(number(g->jiangshedu()));
        const auto building = models::GonghuiModel::getJianzhuLevelXmlByLevel(level);
        const auto reward = xmldata::XMLDataManager::getBanghui_guangong_rewardById(level);
        // Either row may be missing by itself. One warning covers both cases, and only the text of
        // the missing row is blanked, so that no figure of an earlier level stays on screen.
        if (!building || !reward)
            lightmvc::Logger().warn("the temple has no table row for level {0}", {std::to_string(level)});
        v._fnt_shengjiexp->setText(building ? number(building->banghui_guangongmiao) : "");
        v._fnt_costgongxian->setText(reward ? number(reward->cost_gongxian) : "");
        v._fnt_fenshu->setText(
            global::Util::getLanguage("关公庙参拜次数显示", m->computeCurrentCanbaiLeft()));
    }
    if (const auto& self = m->myBanghuiData) v._fnt_zongganxian->setText(number(self->curGongxian()));
    // Set outside the tests above, as this text comes from the constants table and needs neither
    // record.
    v._fnt_canbai_time->setText(xmldata::ConstReader::desc("Canbai_time"));
    // The button follows only the day's worship; whatever else judgeCouldCanbai tests shows up at
    // the click.
    v._btn_canbai->setIsEnabled(!m->checkIfAreadyCanbai());
}

void MDI_Guangongdian::fillPurse() {
    if (view) showPurse(*view->_fnt_money, *view->_fnt_cash);
}

void MDI_Guangongdian::onReply(const std::string& handler, std::int32_t code) {
    const bool worshipped = handler == E::REQ_CanbaiBanghiuMiaoHandler;
    if (!worshipped && handler != E::REQ_GetBanghuiMiaoHandler) return;
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    // Only a worship opens the reward window; the plain info reply goes straight to the refill
    // below.
    if (worshipped) ui::WindowManager::getWindowByClass<GuangongRewardHuodeWindow>()->open();
    fillTemple();
    fillPurse();
}

void MDI_Guangongdian::onCanbai(rt::Event&) {
    // Serves the enabled and the disabled click alike. The request goes out only after a passed
    // check, and the reward window waits for the reply.
    const models::JudgeResult check = models::GonghuiModel::judgeCouldCanbai();
    if (!check.success) {
        if (check.desc) global::Util::flow(*check.desc);
        return;
    }
    E::canbaiGuangongmiao();
}

void MDI_Guangongdian::onPreview(rt::Event&) {
    ui::WindowManager::getWindowByClass<GuangongRewardChakanWindow>()->open();
}

void MDI_Guangongdian::onClose(rt::Event&) {
    if (view) view->close();
}

// ---- the rewards

void showTempleReward(ui::Position& coins, ui::Position& prestige,
                      const xmldata::Node_banghui_guangong_reward& row) {
    // The keyword names the kind of reward and the last value is the amount: a row with
    // reward_tongqian 500 loads {"money", 0, 500}. The reward window and the preview rows share
    // this function, so their tiles look alike.
    auto coinTile = std::make_shared<JiangliMc>();
    coinTile->load({"money", 0, row.reward_tongqian});
    coins.fillWithObject(coinTile, false, true);
    auto prestigeTile = std::make_shared<JiangliMc>();
    prestigeTile->load({"shengwang", 0, row.reward_shengwang});
    prestige.fillWithObject(prestigeTile, false, true);
}

GuangongRewardHuodeWindow::GuangongRewardHuodeWindow(ui::WindowParams params)
    : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _btn_sure = button(*art, "btn_sure");
    // Stamina is shown as plain text, while coins and prestige become tiles in the two places.
    _fnt_tili = font(*art, "fnt_tili");
    _pos_item1 = guild::place(*art, "pos_item1");
    _pos_item2 = guild::place(*art, "pos_item2");
}

GuangongRewardHuodeWindow::~GuangongRewardHuodeWindow() = default;

void GuangongRewardHuodeWindow::destory() {
    drop(_btn_close);
    drop(_btn_sure);
    drop(_fnt_tili);
    drop(_pos_item1);
    drop(_pos_item2);
    _WindowBase::destory();
}

void MDI_GuangongRewardHuode::declareInjections(lightmvc::InjectDecl<MDI_GuangongRewardHuode>& d) {
    d.field("view", &MDI_GuangongRewardHuode::view);
}

void MDI_GuangongRewardHuode::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_GuangongRewardHuode::onClose);
    // Both buttons just close the window; confirming sends nothing, since the worship has already
    // been answered.
    addViewListener(*view->_btn_sure->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_GuangongRewardHuode::onClose);
    // The reward of the temple's level as the record holds it now, from the table.
    const auto* m = guild::model();
    // Without a guild record the level is 0. If the table has no row for the level, the text and
    // the places stay unfilled, but the buttons work because their listeners were added first.
    const std::int32_t level = m && m->gonghuiVo ? m->gonghuiVo->guanggongmiaoLevel() : 0;
    const auto row = xmldata::XMLDataManager::getBanghui_guangong_rewardById(level);
    if (!row) return;
    view->_fnt_tili->setText(number(row->reward_tili));
    showTempleReward(*view->_pos_item1, *view->_pos_item2, *row);
}

void MDI_GuangongRewardHuode::onClose(rt::Event&) {
    if (view) view->close();
}

Item_GuangongRewardChakan::Item_GuangongRewardChakan() = default;
Item_GuangongRewardChakan::~Item_GuangongRewardChakan() = default;

ui::GridItemClass Item_GuangongRewardChakan::cellClass() {
    // Pairs a name derived from the type with a function that makes one cell. The lambda captures
    // nothing, so it can be called long after this function has returned.
    return {ui::gridClassName(typeid(Item_GuangongRewardChakan)), [] {
                return std::static_pointer_cast<rt::DisplayObject>(ui::newView<Item_GuangongRewardChakan>());
            }};
}

// Gives the base the name of the cell's art; the constructor loads no clip itself, unlike that of
// Item_Gonghuidating.
std::string Item_GuangongRewardChakan::itemClassName() const {
    return ART_CLASS;
}

// Looks the parts up in m_mc, so that clip must exist by the time this runs.
void Item_GuangongRewardChakan::initModule() {
    _fnt_lv_jiangli = font(*m_mc, "fnt_lv_jiangli");
    _fnt_tili = font(*m_mc, "fnt_tili");
    _pos_item1 = guild::place(*m_mc, "pos_item1");
    _pos_item2 = guild::place(*m_mc, "pos_item2");
}

void Item_GuangongRewardChakan::loadData(const std::any& row) {
    // Draws nothing itself: the row goes to the base, and setShow reads it back from m_data.
    setData(row);
}

void Item_GuangongRewardChakan::setShow() {
    const auto* p = std::any_cast<std::shared_ptr<const xmldata::Node_banghui_guangong_reward>>(&m_data);
    // Data of another type, a null row or a cell whose parts are not fetched leaves everything as
    // it was.
    if (!p || !*p || !_fnt_tili) return;
    const auto& row = **p;
    setName("reward_" + std::to_string(row.id));
    _fnt_lv_jiangli->setText(row.title_desc);
    _fnt_tili->setText(number(row.reward_tili));
    showTempleReward(*_pos_item1, *_pos_item2, row);
}

void Item_GuangongRewardChakan::destory() {
    drop(_fnt_lv_jiangli);
    drop(_fnt_tili);
    drop(_pos_item1);
    drop(_pos_item2);
    ui::Base_Item::destory();
}

GuangongRewardChakanWindow::GuangongRewardChakanWindow(ui::WindowParams params)
    : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _pos_itemreward = guild::place(*art, "pos_itemreward");
    _scroll = std::make_shared<ui::ScrollController>(*_pos_itemreward, ui::ScrollController::VERTICAL);
    _pos_itemreward->addChild(_scroll);
}

GuangongRewardChakanWindow::~GuangongRewardChakanWindow() = default;

void GuangongRewardChakanWindow::destory() {
    // The scroller goes before its place, as in the hall.
    drop(_scroll);
    drop(_pos_itemreward);
    drop(_btn_close);
    _WindowBase::destory();
}

void MDI_GuangongRewardChakan::declareInjections(lightmvc::InjectDecl<MDI_GuangongRewardChakan>& d) {
    d.field("view", &MDI_GuangongRewardChakan::view);
}

void MDI_GuangongRewardChakan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_GuangongRewardChakan::onClose);
    // The rows come from a static list of the model, so the preview sends no request and listens
    // to no signal.
    const auto& rows = models::GonghuiModel::getGuangongRewardList();
    // Class and data are given in one call, since this list is filled once and not refreshed while
    // the window is open.
    view->_scroll->initItemClass(Item_GuangongRewardChakan::cellClass(),
                                 std::vector<std::any>(rows.begin(), rows.end()));
}

void MDI_GuangongRewardChakan::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
