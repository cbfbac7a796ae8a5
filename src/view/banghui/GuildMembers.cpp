/*
 * Runs the window where a guild's members and applicants are listed and handled. The mediator
 * builds the panel of the chosen tab, the window holds it in its one panel area, and the panel
 * sends a list request with the own guild id. Replies arrive on the shared Opt_Message_SN signal
 * as a handler name and a code; on code 1 the panel reads the stored list from GameVOManager and
 * hands it to its scroll list, whose rows fill themselves in loadData. The rows' buttons only send
 * requests, so the screen changes when the reply comes, not on the click.
 */
#include "view/banghui/GuildMembers.h"

#include <utility>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/BanghuipersionVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/GonghuiVO.h"
#include "gamevo/ShengqingpersionVO.h"
#include "global/Util.h"
#include "models/GonghuiModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildJoinWindows.h"
#include "view/banghui/GuildParts.h"

namespace view {

using guild::button;
using guild::drop;
using guild::font;

// Ranks count from 1: rank 3 passes 3 into the "排名" text, while 0 and negative values read as
// unranked.
std::string guildRankText(std::int32_t rank) {
    return rank > 0 ? global::Util::getLanguage("排名", rank) : global::Util::getLanguage("没有擂台排名");
}

namespace {

using E = net::C2SEmitter;

// Gives a pointer into the std::any itself, valid only as long as that any is. A wrong type and an
// empty shared_ptr both give null, so a caller tests once. The cast needs the exact shared_ptr
// type; one to a derived or const class does not match.
template <class Row>
const std::shared_ptr<Row>* held(const std::any& row) {
    const auto* p = std::any_cast<std::shared_ptr<Row>>(&row);
    return p && *p ? p : nullptr;
}

// The level is part of the picture's class name: 3 asks for "vip3", and 0 is not skipped but asks
// for "vip0".
void showVip(ui::Position& place, std::int32_t level) {
    place.fillWithBitmapByClassName("vip" + std::to_string(level));
}

// True means refused, with the message already floated, so the caller only returns. The handlers
// ask at click time because a row keeps the state it had when it was loaded, and the user may have
// lost the leadership since.
bool refusedToMember() {
    if (guild::leader()) return false;
    global::Util::flow("不具有权限");
    return true;
}

}  // namespace

// ---- a member

Item_ChengyuanPanel::Item_ChengyuanPanel() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_zhiwei = font(*art, "fnt_zhiwei");
    _fnt_name = font(*art, "fnt_name");
    _fnt_lv = font(*art, "fnt_lv");
    _fnt_paiming = font(*art, "fnt_paiming");
    _fnt_zonggongxian = font(*art, "fnt_zonggongxian");
    _fnt_shengyugongxian = font(*art, "fnt_shengyugongxian");
    _fnt_banghuizhan = font(*art, "fnt_banghuizhan");
    _pos_vip = guild::place(*art, "pos_vip");
    _btn_tichu = button(*art, "btn_tichu");
    // Added once here and not in loadData, so loading the row again does not stack a second
    // listener. The handler reads uid_ when clicked and so acts on the member loaded last.
    addViewListener(*_btn_tichu->container(), core::QorEvent::BUTTON_CLICK, &Item_ChengyuanPanel::onTichu);
}

Item_ChengyuanPanel::~Item_ChengyuanPanel() = default;

void Item_ChengyuanPanel::loadData(const std::any& row) {
    const auto* p = held<gamevo::BanghuipersionVO>(row);
    // Without usable data or without its widgets the row is left untouched, uid_ and name
    // included.
    if (!p || !_fnt_name) return;
    const auto& member = **p;
    uid_ = member.uid();
    // rowOf finds rows by this name, so it must stay equal to what the members panel's rowName
    // builds: uid 42 gives "member_42" in both.
    setName("member_" + std::to_string(uid_));
    _fnt_lv->setText(guild::number(member.userLevel()));
    _fnt_name->setText(member.userName().value_or(""));
    _fnt_paiming->setText(guildRankText(member.leitaiRank()));
    _fnt_shengyugongxian->setText(guild::number(member.shengyuGongxian()));
    _fnt_zonggongxian->setText(guild::number(member.totalGongxian()));
    const auto* m = guild::model();
    // This is about the member in the row, not the user looking at it. Without a model the row
    // reads as an ordinary member.
    const bool head = m && m->checkHuizhangByUid(uid_);
    _fnt_zhiwei->setText(global::Util::getLanguage(head ? "工会会长" : "工会成员"));
    showVip(*_pos_vip, member.vipLevel());
    _fnt_banghuizhan->setText(global::Util::getLanguage("帮会成员已参加帮会战"));
    // Set both ways on each load, so a row that gets another member does not keep the earlier
    // one's mark.
    _fnt_banghuizhan->setVisible(member.banghuizhanFlag() > 0);
    // Two conditions: the user leads the guild, and the row is not the head's. A leader therefore
    // sees the button on the others' rows but not on their own.
    _btn_tichu->setVisible(guild::leader() && !head);
}

void Item_ChengyuanPanel::onTichu(rt::Event&) {
    if (refusedToMember()) return;
    // The dialog's callback takes a copy of the uid and not the row, since the row may be
    // destroyed or loaded with another member while the dialog is open. The request goes out only
    // from that callback.
    const std::int32_t uid = uid_;
    ui::JinggaoWindow::Data dialog(global::Util::getLanguage("是否确认踢出成员"),
                                   [uid](const auto&) { models::GonghuiModel::tichuGonghui(uid); });
    ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(dialog)))
        ->open();
}

void Item_ChengyuanPanel::destory() {
    for (auto* text : {&_fnt_zhiwei, &_fnt_name, &_fnt_lv, &_fnt_paiming, &_fnt_zonggongxian,
                       &_fnt_shengyugongxian, &_fnt_banghuizhan})
        drop(*text);
    drop(_pos_vip);
    drop(_btn_tichu);
    ui::_ItemBase::destory();
}

// ---- an applicant

Item_ShenhePanel::Item_ShenhePanel() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_name = font(*art, "fnt_name");
    _fnt_lv = font(*art, "fnt_lv");
    _fnt_paiming = font(*art, "fnt_paiming");
    _pos_vip = guild::place(*art, "pos_vip");
    _btn_tongguoqingqiu = button(*art, "btn_tongguoqingqiu");
    _btn_jujueqingqiu = button(*art, "btn_jujueqingqiu");
    addViewListener(*_btn_tongguoqingqiu->container(), core::QorEvent::BUTTON_CLICK,
                    &Item_ShenhePanel::onTongguo);
    addViewListener(*_btn_jujueqingqiu->container(), core::QorEvent::BUTTON_CLICK,
                    &Item_ShenhePanel::onJujue);
}

Item_ShenhePanel::~Item_ShenhePanel() = default;

void Item_ShenhePanel::loadData(const std::any& row) {
    const auto* p = held<gamevo::ShengqingpersionVO>(row);
    if (!p || !_fnt_name) return;
    const auto& applicant = **p;
    uid_ = applicant.uid();
    // Must match rowName of the applicants panel, by which rowOf searches.
    setName("applicant_" + std::to_string(uid_));
    _fnt_lv->setText(guild::number(applicant.userLevel()));
    _fnt_name->setText(applicant.userName().value_or(""));
    _fnt_paiming->setText(guildRankText(applicant.leitaiRank()));
    showVip(*_pos_vip, applicant.vipLevel());
}

// Both buttons end here, so the leader check stands in one place. The answer goes out at once,
// without a dialog, and the row stays until the panel redraws on the reply.
void Item_ShenhePanel::onAnswer(bool accept) {
    if (refusedToMember()) return;
    if (accept)
        models::GonghuiModel::tongyiShenqing(uid_, guild::ownBid());
    else
        models::GonghuiModel::jujueShenqing(uid_, guild::ownBid());
}

void Item_ShenhePanel::onTongguo(rt::Event&) {
    onAnswer(true);
}

void Item_ShenhePanel::onJujue(rt::Event&) {
    onAnswer(false);
}

void Item_ShenhePanel::destory() {
    for (auto* text : {&_fnt_name, &_fnt_lv, &_fnt_paiming}) drop(*text);
    drop(_pos_vip);
    drop(_btn_tongguoqingqiu);
    drop(_btn_jujueqingqiu);
    ui::_ItemBase::destory();
}

// ---- the panels

GuildPeoplePanel::~GuildPeoplePanel() {
    // The signal was given a bare this, so the listener must be gone before the object is. After
    // clear this does nothing.
    stopListening();
}

std::string GuildPeoplePanel::panelClassName() const {
    return "panel_chengyuanshenhe";
}

// Needs _pos_chengyuan set, and already in its final size, since the scroll controller is built on
// it. The row class is given here, ahead of the data that showList sets.
void GuildPeoplePanel::makeList(ui::GridItemClass rows) {
    _scroll = std::make_shared<ui::ScrollController>(*_pos_chengyuan, ui::ScrollController::VERTICAL);
    _pos_chengyuan->addChild(_scroll);
    _scroll->initItemClass(std::move(rows));
}

void GuildPeoplePanel::registerEvent() {
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &GuildPeoplePanel::onReply);
    listening_ = true;
}

// Runs from both clear and the destructor; the flag lets only the first call after registerEvent
// remove the listener. existing() can give null, and then there is nothing to remove from.
void GuildPeoplePanel::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* replies = net::S2CHanlder::existing())
        replies->Opt_Message_SN.remove(this, &GuildPeoplePanel::onReply);
}

// Walks the indexes of the data and asks the list for the item at each; an index without an item
// is passed over. Null also comes back before the list is made or has data.
std::shared_ptr<rt::DisplayObject> GuildPeoplePanel::rowOf(std::int32_t uid) const {
    const std::vector<std::any>* rows = _scroll ? _scroll->getDataArray() : nullptr;
    if (!rows) return nullptr;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        auto row = _scroll->getRealyItemByIndex(static_cast<int>(i));
        if (row && row->name() == rowName(uid)) return row;
    }
    return nullptr;
}

// Listening ends first, so that no reply reaches the panel while its list and area are being
// released.
void GuildPeoplePanel::clear() {
    stopListening();
    drop(_scroll);
    drop(_pos_chengyuan);
    Panel_Base::clear();
}

Panel_Chengyuan_ChengyuanWindow::~Panel_Chengyuan_ChengyuanWindow() = default;

void Panel_Chengyuan_ChengyuanWindow::initModule() {
    _pos_chengyuan = guild::place(*m_panelMaterial, "pos_chengyuan");
    _mc_chengyuanshu_tishi = ui::artChild<rt::MovieClip>(*m_panelMaterial, "mc_chengyuanshu_tishi");
    // The number field is a child of the tip clip, not of the panel, and is looked up there. The
    // progress manager writes through the same field, which is why clear drops the manager before
    // the field.
    _fnt_chengyuan_numText = font(*_mc_chengyuanshu_tishi, "fnt_chengyuan_num");
    _fnt_chengyuan_num = std::make_shared<ui::ProgressManager>(nullptr, _fnt_chengyuan_numText);
    makeList(ui::GridItemClass::of<Item_ChengyuanPanel>());
}

// Only sends the request; the rows appear once onReply accepts the answer.
void Panel_Chengyuan_ChengyuanWindow::setShow() {
    E::getBanghuiChengyuanList(guild::ownBid());
}

void Panel_Chengyuan_ChengyuanWindow::showList() {
    if (!_scroll) return;
    const auto& members = gamevo::GameVOManager::getInstance().banghuipersions();
    // The elements are wrapped one by one in std::any, the form in which a row's loadData gets
    // them and held unwraps them.
    std::vector<std::any> rows(members.begin(), members.end());
    _scroll->setData(rows);
    const auto* m = guild::model();
    // The cap comes from the hall level in the guild record: 12 members at level 3 show as 12 over
    // the cap of level 3. Without a record the level is 0.
    showGuildMembers(*_fnt_chengyuan_num, static_cast<std::int32_t>(members.size()),
                     m && m->gonghuiVo ? m->gonghuiVo->datingLevel() : 0);
}

// The signal also carries replies meant for others, so foreign handler names are dropped before
// the code is looked at. A code other than 1 is reported and the list stays as it was. After an
// expulsion no new list is requested: the redraw shows what the store holds at that moment.
void Panel_Chengyuan_ChengyuanWindow::onReply(const std::string& handler, std::int32_t code) {
    const bool expel = handler == E::REQ_DeleteBanghuiChengyuanHandler;
    if (!expel && handler != E::REQ_GetBanghuiPersonHandler) return;
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    if (expel) global::Util::flow("踢出帮会成员成功");
    showList();
}

std::string Panel_Chengyuan_ChengyuanWindow::rowName(std::int32_t uid) const {
    return "member_" + std::to_string(uid);
}

void Panel_Chengyuan_ChengyuanWindow::clear() {
    drop(_fnt_chengyuan_num);
    drop(_fnt_chengyuan_numText);
    _mc_chengyuanshu_tishi.reset();
    GuildPeoplePanel::clear();
}

Panel_Shenhe_ChengyuanWindow::~Panel_Shenhe_ChengyuanWindow() = default;

void Panel_Shenhe_ChengyuanWindow::initModule() {
    // The whole panel is the list's area, down over the hidden member count.
    auto& art = *m_panelMaterial;
    const auto count = ui::artChild(art, "mc_chengyuanshu_tishi");
    count->setVisible(false);
    _pos_chengyuan = guild::place(art, "pos_chengyuan");
    const rt::Rectangle area = _pos_chengyuan->rect();
    // Stretches the area to the lower edge of the hidden count. With area.y 50 and the count at y
    // 400, 30 high, the height becomes 400 + 30 - 50 = 380, so it ends at 430. This comes before
    // makeList, so the list is built on the larger area.
    _pos_chengyuan->setRect({area.x, area.y, area.width, count->y() + count->height() - area.y});
    makeList(ui::GridItemClass::of<Item_ShenhePanel>());
}

void Panel_Shenhe_ChengyuanWindow::setShow() {
    E::getBanghuishenqingPersionList(guild::ownBid());
}

void Panel_Shenhe_ChengyuanWindow::showList() {
    if (!_scroll) return;
    const auto& applicants = gamevo::GameVOManager::getInstance().shengqingpersions();
    std::vector<std::any> rows(applicants.begin(), applicants.end());
    _scroll->setData(rows);
}

// Takes the list reply and the reply to a handled application alike; both redraw from the store,
// and success floats no message here.
void Panel_Shenhe_ChengyuanWindow::onReply(const std::string& handler, std::int32_t code) {
    if (handler != E::REQ_GetBanghuiShenqingHandler && handler != E::REQ_BanghuiShenqingHandleHandler) return;
    if (code != 1) {
        models::GonghuiModel::dealWithErrorCode(code);
        return;
    }
    showList();
}

std::string Panel_Shenhe_ChengyuanWindow::rowName(std::int32_t uid) const {
    return "applicant_" + std::to_string(uid);
}

// ---- the window

BanghuiChengyuanWindow::BanghuiChengyuanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _btn_liebiao = button(*art, "btn_liebiao");
    _btn_chuangjian = button(*art, "btn_chuangjian");
    _pos_gonghuichengyuan = guild::place(*art, "pos_gonghuichengyuan");
}

BanghuiChengyuanWindow::~BanghuiChengyuanWindow() = default;

int BanghuiChengyuanWindow::firstTab() const {
    if (const auto* tab = _params.as<int>()) return *tab;
    return MDI_BanghuiChengyuan::Label_Chengyuan;
}

// The move leaves panel_ null before the teardown starts, so a nested call returns at once. The
// area is emptied first and the panel cleared after it.
void BanghuiChengyuanWindow::dropPanel() {
    if (!panel_) return;
    // Kept to the end of this call: a switch may come from the panel's own row.
    auto gone = std::move(panel_);
    _pos_gonghuichengyuan->destoryChild();
    _pos_gonghuichengyuan->removeChildren();
    gone->clear();
}

// A null panel just leaves the area empty.
void BanghuiChengyuanWindow::showPanel(std::shared_ptr<GuildPeoplePanel> panel) {
    dropPanel();
    panel_ = std::move(panel);
    if (panel_) _pos_gonghuichengyuan->fillWithObject(panel_->panelContainer(), false);
}

void BanghuiChengyuanWindow::destory() {
    // Must come before the place is dropped, because dropPanel empties the panel through it.
    dropPanel();
    drop(_pos_gonghuichengyuan);
    for (auto* b : {&_btn_close, &_btn_liebiao, &_btn_chuangjian}) drop(*b);
    _WindowBase::destory();
}

// ---- the mediator

void MDI_BanghuiChengyuan::declareInjections(lightmvc::InjectDecl<MDI_BanghuiChengyuan>& d) {
    d.field("view", &MDI_BanghuiChengyuan::view);
}

void MDI_BanghuiChengyuan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_liebiao->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiChengyuan::onMembers);
    addViewListener(*view->_btn_chuangjian->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiChengyuan::onReview);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiChengyuan::onClose);
    showTab(view->firstTab());
}

// tab_ starts at -1, so the first call with 0 or 1 passes; a click on the tab already shown builds
// no panel and sends no request. A value other than Label_Shenhe shows the members.
void MDI_BanghuiChengyuan::showTab(int tab) {
    if (!view || tab == tab_) return;
    tab_ = tab;
    // The panel asks for its list as it is made.
    if (tab == Label_Shenhe)
        view->showPanel(ui::newView<Panel_Shenhe_ChengyuanWindow>());
    else
        view->showPanel(ui::newView<Panel_Chengyuan_ChengyuanWindow>());
    view->_btn_liebiao->setIsSelected(tab != Label_Shenhe);
    view->_btn_chuangjian->setIsSelected(tab == Label_Shenhe);
}

void MDI_BanghuiChengyuan::onMembers(rt::Event&) {
    showTab(Label_Chengyuan);
}

void MDI_BanghuiChengyuan::onReview(rt::Event&) {
    showTab(Label_Shenhe);
}

void MDI_BanghuiChengyuan::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
