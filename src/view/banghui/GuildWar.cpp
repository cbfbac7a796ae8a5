#include "view/banghui/GuildWar.h"

#include <utility>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/BanghuizhanjifenVO.h"
#include "gamevo/BaomingbanghuiVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/GonghuiVO.h"
#include "global/Util.h"
#include "lightmvc/Logger.h"
#include "models/GonghuiModel.h"
#include "models/JudgeResult.h"
#include "models/RewardsPackDataNew.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/banghui/GuildParts.h"
#include "view/common/CommonRewardWindow.h"
#include "xmldata/tables/GuildTables.h"

namespace view {

using guild::button;
using guild::drop;
using guild::font;

namespace {

using E = net::C2SEmitter;
using models::GonghuiModel;

// A refused check floats its text; true when it passed.
bool passes(const models::JudgeResult& check) {
    if (check.success) return true;
    if (check.desc) global::Util::flow(*check.desc);
    return false;
}

void stopReplies(bool& listening, auto* target, auto method) {
    if (!listening) return;
    listening = false;
    if (auto* replies = net::S2CHanlder::existing()) replies->Opt_Message_SN.remove(target, method);
}

void openGuize() {
    ui::WindowManager::getWindowByClass<BanghuizhanGuizeWindow>()->open();
}

}  // namespace

std::shared_ptr<rt::DisplayObject> shownRow(const ui::ScrollController* list, const std::string& name) {
    const std::vector<std::any>* rows = list ? list->getDataArray() : nullptr;
    if (!rows) return nullptr;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        auto row = list->getRealyItemByIndex(static_cast<int>(i));
        if (row && row->name() == name) return row;
    }
    return nullptr;
}

// ---- a signed-up guild

Item_BanghuizhanBaomingWindow::Item_BanghuizhanBaomingWindow() {
    _btn_shenqing->setVisible(false);
    _btn_quxiao->setVisible(false);
    addViewListener(*_btn_chakan->container(), core::QorEvent::BUTTON_CLICK,
                    &Item_BanghuizhanBaomingWindow::onChakan);
}

Item_BanghuizhanBaomingWindow::~Item_BanghuizhanBaomingWindow() = default;

void Item_BanghuizhanBaomingWindow::loadData(const std::any& row) {
    if (!_fnt_name) return;
    _btn_shenqing->setVisible(false);
    _btn_quxiao->setVisible(false);
    const auto* held = std::any_cast<std::shared_ptr<gamevo::BaomingbanghuiVO>>(&row);
    if (!held || !*held) return;
    data_ = *held;
    showGuild(data_->bid(), data_->banghuiName().value_or(""), data_->banghuiLevel(),
              data_->huizhangName().value_or(""), data_->personNum(), data_->banghuiIcon());
}

void Item_BanghuizhanBaomingWindow::onChakan(rt::Event&) {
    if (data_) BanghuiChakanWindow::openFor(data_->bid());
}

void Item_BanghuizhanBaomingWindow::destory() {
    data_.reset();
    GuildListRow::destory();
}

// ---- a board row

Item_BanghuizhanJifen::Item_BanghuizhanJifen() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_mingci = font(*art, "fnt_mingci");
    _fnt_banghuiname = font(*art, "fnt_banghuiname");
    _fnt_jifen = font(*art, "fnt_jifen");
    art->setMouseChildren(false);
    art->setMouseEnabled(false);
}

Item_BanghuizhanJifen::~Item_BanghuizhanJifen() = default;

void Item_BanghuizhanJifen::loadData(const std::any& row) {
    const auto* held = std::any_cast<std::shared_ptr<gamevo::BanghuizhanjifenVO>>(&row);
    if (!held || !*held || !_fnt_mingci) return;
    const auto& score = **held;
    setName("score_" + std::to_string(score.bid()));
    _fnt_mingci->setText(guild::number(score.rank()));
    _fnt_banghuiname->setText(score.banghuiName().value_or(""));
    _fnt_jifen->setText(guild::number(score.jifen()));
}

void Item_BanghuizhanJifen::destory() {
    for (auto* text : {&_fnt_mingci, &_fnt_banghuiname, &_fnt_jifen}) drop(*text);
    ui::_ItemBase::destory();
}

// ---- sign-up

BanghuizhanBaomingWindow::BanghuizhanBaomingWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _btn_banghuizhan_guize = button(*art, "btn_banghuizhan_guize");
    _btn_banghuizhan_baoming = button(*art, "btn_banghuizhan_baoming");
    _btn_banghuizhan_chuzhan = button(*art, "btn_banghuizhan_chuzhan");
    _fnt_reward_desc = font(*art, "fnt_reward_desc");
    _fnt_baomingshijian = font(*art, "fnt_baomingshijian");
    _pos_baomingbanghui = guild::place(*art, "pos_baomingbanghui");
    _pos_baomingbanghui->destoryChild();
    _scroll = std::make_shared<ui::ScrollController>(*_pos_baomingbanghui, ui::ScrollController::VERTICAL);
    _pos_baomingbanghui->addChild(_scroll);
}

BanghuizhanBaomingWindow::~BanghuizhanBaomingWindow() = default;

void BanghuizhanBaomingWindow::destory() {
    drop(_scroll);
    drop(_pos_baomingbanghui);
    for (auto* text : {&_fnt_reward_desc, &_fnt_baomingshijian}) drop(*text);
    for (auto* b :
         {&_btn_close, &_btn_banghuizhan_guize, &_btn_banghuizhan_baoming, &_btn_banghuizhan_chuzhan})
        drop(*b);
    _WindowBase::destory();
}

MDI_BanghuizhanBaoming::~MDI_BanghuizhanBaoming() = default;

void MDI_BanghuizhanBaoming::declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanBaoming>& d) {
    d.field("view", &MDI_BanghuizhanBaoming::view);
}

void MDI_BanghuizhanBaoming::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    view->_scroll->initItemClass(ui::GridItemClass::of<Item_BanghuizhanBaomingWindow>());
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &MDI_BanghuizhanBaoming::onReply);
    listening_ = true;
    // A disabled button answers with the same check.
    for (const auto& [b, handler] :
         {std::pair{view->_btn_banghuizhan_baoming, &MDI_BanghuizhanBaoming::onBaoming},
          std::pair{view->_btn_banghuizhan_chuzhan, &MDI_BanghuizhanBaoming::onChuzhan}}) {
        addViewListener(*b->container(), core::QorEvent::BUTTON_CLICK, handler);
        addViewListener(*b->container(), core::QorEvent::BUTTON_CLICK_DISABLE, handler);
    }
    addViewListener(*view->_btn_banghuizhan_guize->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuizhanBaoming::onGuize);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuizhanBaoming::onClose);
    refreshButtons();
    E::BaomingBanghuiList();
}

void MDI_BanghuizhanBaoming::destroy() {
    stopReplies(listening_, this, &MDI_BanghuizhanBaoming::onReply);
    Mediator::destroy();
}

void MDI_BanghuizhanBaoming::refreshButtons() {
    const auto* m = guild::model();
    if (!view || !m) return;
    const bool signedUp = m->gonghuiVo && m->gonghuiVo->hasBaomingBanghuizhan() != 0;
    view->_btn_banghuizhan_chuzhan->setVisible(signedUp);
    view->_btn_banghuizhan_baoming->setVisible(!signedUp);
    view->_fnt_baomingshijian->setText(m->getBanghuizhanBaomingTimeDesc());
}

void MDI_BanghuizhanBaoming::showList() {
    if (!view) return;
    const auto& guilds = gamevo::GameVOManager::getInstance().baomingbanghuis();
    view->_scroll->setData(std::vector<std::any>(guilds.begin(), guilds.end()));
}

void MDI_BanghuizhanBaoming::onReply(const std::string& handler, std::int32_t code) {
    if (handler == E::REQ_banghuiBaomingListHandler) {
        if (code == 1) showList();
    } else if (handler == E::REQ_banghuiBaomingHandler) {
        if (code != 1) return GonghuiModel::dealWithErrorCode(code);
        refreshButtons();
        showList();
        global::Util::flow("帮会战报名成功");
    } else if (handler == E::REQ_banghuiCanzhanHandler) {
        if (code != 1) return GonghuiModel::dealWithErrorCode(code);
        global::Util::flow("出战成功");
    }
}

void MDI_BanghuizhanBaoming::onBaoming(rt::Event&) {
    const auto* m = guild::model();
    if (m && passes(m->checkCouldBaomingBanghuizhan())) E::banghuizhanBanghuiBaoming();
}

void MDI_BanghuizhanBaoming::onChuzhan(rt::Event&) {
    const auto* m = guild::model();
    if (m && passes(m->checkCouldChuzhan_Banghuizhan())) E::banghuichengyuanBaoming();
}

void MDI_BanghuizhanBaoming::onGuize(rt::Event&) {
    openGuize();
}

void MDI_BanghuizhanBaoming::onClose(rt::Event&) {
    if (view) view->close();
}

// ---- battle and reward phases

BanghuizhanBoardWindow::BanghuizhanBoardWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _btn_banghuizhan_guize = button(*art, "btn_banghuizhan_guize");
    _btn_banghuizhan_lingqujiangli = button(*art, "btn_banghuizhan_lingqujiangli");
    _btn_banghuizhan_zhanbao = button(*art, "btn_banghuizhan_zhanbao");
    _fnt_zhandoushijian = font(*art, "fnt_zhandoushijian");
    _fnt_shijian = font(*art, "fnt_shijian");
    _pos_banghuizhan_jifen = guild::place(*art, "pos_banghuizhan_jifen");
    _pos_banghuizhan_jifen->destoryChild();
    _scroll = std::make_shared<ui::ScrollController>(*_pos_banghuizhan_jifen, ui::ScrollController::VERTICAL);
    _pos_banghuizhan_jifen->addChild(_scroll);
}

BanghuizhanBoardWindow::~BanghuizhanBoardWindow() = default;

void BanghuizhanBoardWindow::destory() {
    drop(_scroll);
    drop(_pos_banghuizhan_jifen);
    for (auto* text : {&_fnt_zhandoushijian, &_fnt_shijian}) drop(*text);
    for (auto* b :
         {&_btn_close, &_btn_banghuizhan_guize, &_btn_banghuizhan_lingqujiangli, &_btn_banghuizhan_zhanbao})
        drop(*b);
    _WindowBase::destory();
}

MDI_BanghuizhanBoard::~MDI_BanghuizhanBoard() = default;

void MDI_BanghuizhanBoard::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    view->_scroll->initItemClass(ui::GridItemClass::of<Item_BanghuizhanJifen>());
    view->_btn_banghuizhan_lingqujiangli->setVisible(claims());
    view->_btn_banghuizhan_zhanbao->setVisible(!claims());
    view->_fnt_zhandoushijian->setText(global::Util::getLanguage(caption()));
    view->_fnt_shijian->setText(period());
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &MDI_BanghuizhanBoard::onReply);
    listening_ = true;
    addViewListener(*view->_btn_banghuizhan_guize->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuizhanBoard::onGuize);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuizhanBoard::onClose);
    // The hidden button of the phase hears nothing.
    if (claims()) {
        const auto& claim = view->_btn_banghuizhan_lingqujiangli->container();
        addViewListener(*claim, core::QorEvent::BUTTON_CLICK, &MDI_BanghuizhanBoard::onLingqu);
        addViewListener(*claim, core::QorEvent::BUTTON_CLICK_DISABLE, &MDI_BanghuizhanBoard::onLingqu);
    } else {
        addViewListener(*view->_btn_banghuizhan_zhanbao->container(), core::QorEvent::BUTTON_CLICK,
                        &MDI_BanghuizhanBoard::onZhanbao);
    }
    requestList();
}

void MDI_BanghuizhanBoard::destroy() {
    stopReplies(listening_, this, &MDI_BanghuizhanBoard::onReply);
    Mediator::destroy();
}

void MDI_BanghuizhanBoard::showBoard() {
    if (!view) return;
    const auto& board = gamevo::GameVOManager::getInstance().banghuizhanjifens();
    view->_scroll->setData(std::vector<std::any>(board.begin(), board.end()));
}

void MDI_BanghuizhanBoard::onReply(const std::string& handler, std::int32_t code) {
    if (handler != listHandler()) return onOtherReply(handler, code);
    if (code != 1) return GonghuiModel::dealWithErrorCode(code);
    showBoard();
}

void MDI_BanghuizhanBoard::onOtherReply(const std::string&, std::int32_t) {}

void MDI_BanghuizhanBoard::onGuize(rt::Event&) {
    openGuize();
}

void MDI_BanghuizhanBoard::onZhanbao(rt::Event&) {
    ui::WindowManager::getWindowByClass<BanghuizhanZhanbaoWindow>()->open();
}

void MDI_BanghuizhanBoard::onLingqu(rt::Event&) {
    claim();
}

void MDI_BanghuizhanBoard::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_BanghuizhanZhandou::declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanZhandou>& d) {
    d.setter("view", &MDI_BanghuizhanZhandou::setView);
}

void MDI_BanghuizhanZhandou::setView(BanghuizhanZhandouWindow* window) {
    view = window;
}

std::string MDI_BanghuizhanZhandou::caption() const {
    return "帮会战战斗时间段";
}

std::string MDI_BanghuizhanZhandou::period() const {
    const auto* m = guild::model();
    return m ? m->getBanghuizhanZhandouTimeDesc() : std::string();
}

std::string_view MDI_BanghuizhanZhandou::listHandler() const {
    return E::REQ_banghuiBattleListHandler;
}

void MDI_BanghuizhanZhandou::requestList() const {
    E::banghuizhanJifenList();
}

void MDI_BanghuizhanLingjiang::declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanLingjiang>& d) {
    d.setter("view", &MDI_BanghuizhanLingjiang::setView);
}

void MDI_BanghuizhanLingjiang::setView(BanghuizhanLingjiangWindow* window) {
    view = window;
}

std::string MDI_BanghuizhanLingjiang::caption() const {
    return "帮会战领奖时间段";
}

std::string MDI_BanghuizhanLingjiang::period() const {
    const auto* m = guild::model();
    return m ? m->getBanghuizhanLingjiangTimeDesc() : std::string();
}

std::string_view MDI_BanghuizhanLingjiang::listHandler() const {
    return E::REQ_BanghuiResultListHandler;
}

void MDI_BanghuizhanLingjiang::requestList() const {
    E::banghuizhanResultJifenList();
}

void MDI_BanghuizhanLingjiang::claim() {
    const auto* m = guild::model();
    if (m && passes(m->checkCouldLingjiang_Banghuizhan())) E::HuoquBanghuizhanJiangli();
}

void MDI_BanghuizhanLingjiang::onOtherReply(const std::string& handler, std::int32_t code) {
    if (handler != E::REQ_banghuiGetRewardHandler) return;
    if (code != 1) return GonghuiModel::dealWithErrorCode(code);
    const auto* m = guild::model();
    const auto row = m ? m->getMyRewardXml() : nullptr;
    if (!row) {
        // The claim stands; the stored board names no band for the guild, so
        // there is no reward to show, and the text of the refusal would mislead.
        lightmvc::Logger().warn("guild-war reward claimed without a reward row for the guild's rank");
        return;
    }
    // The reward as the table gives it, not as the reply carries it.
    auto pack = GonghuiModel::warRewardPack(*row);
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, pack}}))
        ->open();
}

// ---- the match report

BanghuizhanZhanbaoWindow::BanghuizhanZhanbaoWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _fnt_zhanbao = ui::artChild<rt::TextField>(*art, "fnt_zhanbao");
}

BanghuizhanZhanbaoWindow::~BanghuizhanZhanbaoWindow() = default;

void BanghuizhanZhanbaoWindow::destory() {
    drop(_btn_close);
    _fnt_zhanbao.reset();
    _WindowBase::destory();
}

MDI_BanghuizhanZhanbao::~MDI_BanghuizhanZhanbao() = default;

void MDI_BanghuizhanZhanbao::declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanZhanbao>& d) {
    d.field("view", &MDI_BanghuizhanZhanbao::view);
}

void MDI_BanghuizhanZhanbao::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &MDI_BanghuizhanZhanbao::onReply);
    listening_ = true;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuizhanZhanbao::onClose);
    E::banghuiJifenDetail();
}

void MDI_BanghuizhanZhanbao::destroy() {
    stopReplies(listening_, this, &MDI_BanghuizhanZhanbao::onReply);
    Mediator::destroy();
}

void MDI_BanghuizhanZhanbao::onReply(const std::string& handler, std::int32_t code) {
    if (handler != E::REQ_banghuiDetailListHandler) return;
    if (code != 1) return GonghuiModel::dealWithErrorCode(code);
    const auto* m = guild::model();
    if (view && view->_fnt_zhanbao && m) view->_fnt_zhanbao->setHtmlText(m->getZhanbaoDetailDesc());
}

void MDI_BanghuizhanZhanbao::onClose(rt::Event&) {
    if (view) view->close();
}

// ---- the rules

BanghuizhanGuizeWindow::BanghuizhanGuizeWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _fnt_guize = ui::artChild<rt::TextField>(*art, "fnt_guize");
}

BanghuizhanGuizeWindow::~BanghuizhanGuizeWindow() = default;

void BanghuizhanGuizeWindow::destory() {
    drop(_btn_close);
    _fnt_guize.reset();
    _WindowBase::destory();
}

MDI_BanghuizhanGuize::~MDI_BanghuizhanGuize() = default;

void MDI_BanghuizhanGuize::declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanGuize>& d) {
    d.field("view", &MDI_BanghuizhanGuize::view);
}

void MDI_BanghuizhanGuize::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuizhanGuize::onClose);
    if (view->_fnt_guize) view->_fnt_guize->setHtmlText(GonghuiModel::getBanghuizhanGuize());
}

void MDI_BanghuizhanGuize::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
