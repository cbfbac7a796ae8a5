/*
 * Shows the guild's red packets as claimable rows beside two text logs and redraws them from the
 * guild model when the server answers. MDI_BanghuiHongbao gives the scroller its row class,
 * subscribes to replies and only then asks for the lists. A row's click sends the claim by itself
 * but does not change the row; the answer goes to the mediator's onReply, which reports an error
 * or calls refresh. Rows are found again by the name loadData gives them, so that name and rowOf
 * have to agree.
 */
#include "view/banghui/GuildHongbao.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/HongbaoVO.h"
#include "global/Util.h"
#include "models/BanghuiHongbaoData.h"
#include "models/GonghuiModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/HtmlText.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "view/banghui/GuildParts.h"
#include "view/common/Util.h"

namespace view {

using guild::button;
using guild::drop;
using guild::font;

namespace {

using E = net::C2SEmitter;
using models::GonghuiModel;

// "{left}/{shares}", empty without shares.
std::string sharesText(int left, int shares) {
    // With 3 left of 10 shares this gives "3/10"; a share count of 0 gives an empty text, not
    // "0/0".
    return shares == 0 ? std::string() : global::Util::stringFormat("{0}/{1}", left, shares);
}

}  // namespace

// ---- a packet

Item_BanghuiHongbaoWindow::Item_BanghuiHongbaoWindow() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _btnlingqu = button(*art, "btnlingqu");
    _fnt_name = font(*art, "fnt_name");
    _fnt_kede = font(*art, "fnt_kede");
    _fnt_shuliangText = font(*art, "fnt_shuliang");
    // The counter wraps the text field found above, so loadData hands it two numbers and
    // sharesText makes the wording.
    _fnt_shuliang = std::make_shared<ui::ProgressManager>(nullptr, _fnt_shuliangText,
                                                          ui::ProgressManager::NORMAL, &sharesText);
    addViewListener(*_btnlingqu->container(), core::QorEvent::BUTTON_CLICK,
                    &Item_BanghuiHongbaoWindow::onLingqu);
}

Item_BanghuiHongbaoWindow::~Item_BanghuiHongbaoWindow() = default;

void Item_BanghuiHongbaoWindow::loadData(const std::any& row) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a row of
    // the wrong type, or one without a packet, leaves the item as it was.
    const auto* data = std::any_cast<models::BanghuiHongbaoData>(&row);
    if (!data || !data->vo || !_fnt_name) return;
    packet_ = data->vo;
    // Packet 17 becomes "hongbao_17", the same text rowOf builds for its search. Change both
    // together.
    setName("hongbao_" + std::to_string(packet_->id()));
    // Other players' names: plain text, shown as typed.
    _fnt_name->setText(data->userName());
    _fnt_kede->setText(data->HongbaoCashRange());
    // The divider is the total of shares and the progress is what is left, in line with the
    // arguments of sharesText.
    _fnt_shuliang->setDevider(GonghuiModel::HongbaoCouldLingquNum());
    _fnt_shuliang->setProgress(data->leftHongbaoNum());
}

void Item_BanghuiHongbaoWindow::onLingqu(rt::Event&) {
    if (!packet_) return;
    // This count is the one held since the rows were last loaded, so an empty packet is refused
    // without a request. The server still decides the claim, as others may have taken shares
    // since.
    if (packet_->leftCount() <= 0) {
        global::Util::flow("下次早点来吧，红包已经被抢光了");
        return;
    }
    E::LingquBanghuiHongbaoList(packet_->id());
}

// The counter goes before the text field it was built on, and the base class comes last. With
// packet_ empty, a late click ends at the first check of onLingqu.
void Item_BanghuiHongbaoWindow::destory() {
    drop(_fnt_shuliang);
    for (auto* text : {&_fnt_name, &_fnt_kede, &_fnt_shuliangText}) drop(*text);
    drop(_btnlingqu);
    packet_.reset();
    ui::_ItemBase::destory();
}

// ---- the window

BanghuiHongbaoWindow::BanghuiHongbaoWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = button(*art, "btn_close");
    _btnchongzhi = button(*art, "btnchongzhi");
    _fnt_percent = font(*art, "fnt_percent");
    _pos_item_lingqu = guild::place(*art, "pos_item_lingqu");
    // The scroller is built on the position and then added as its child, so the position has to be
    // looked up first.
    _scroller = std::make_shared<ui::ScrollController>(*_pos_item_lingqu, ui::ScrollController::VERTICAL);
    _pos_item_lingqu->addChild(_scroller);
    _fnt_chongzhijilu = ui::artChild<rt::TextField>(*art, "fnt_chongzhijilu");
    _fnt_lingqujilu = ui::artChild<rt::TextField>(*art, "fnt_lingqujilu");
}

BanghuiHongbaoWindow::~BanghuiHongbaoWindow() = default;

// Walks the data by index and compares row names, without looking into the data itself. The result
// is null without a scroller, without data or when no row has the name.
std::shared_ptr<rt::DisplayObject> BanghuiHongbaoWindow::rowOf(std::int32_t id) const {
    const std::vector<std::any>* rows = _scroller ? _scroller->getDataArray() : nullptr;
    if (!rows) return nullptr;
    const std::string name = "hongbao_" + std::to_string(id);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        // An index can have data but no row object, so each result is tested before its name is
        // read.
        auto row = _scroller->getRealyItemByIndex(static_cast<int>(i));
        if (row && row->name() == name) return row;
    }
    return nullptr;
}

void BanghuiHongbaoWindow::destory() {
    // The scroller goes before the position that hosts it, the reverse of how they were built.
    drop(_scroller);
    drop(_pos_item_lingqu);
    drop(_fnt_percent);
    for (auto* b : {&_btn_close, &_btnchongzhi}) drop(*b);
    _fnt_chongzhijilu.reset();
    _fnt_lingqujilu.reset();
    _WindowBase::destory();
}

// ---- the mediator

MDI_BanghuiHongbao::~MDI_BanghuiHongbao() = default;

void MDI_BanghuiHongbao::declareInjections(lightmvc::InjectDecl<MDI_BanghuiHongbao>& d) {
    d.field("view", &MDI_BanghuiHongbao::view);
}

// The percent is cut to a whole number after adding 1e-9, because a product can land just under
// it: 0.29 as a double times 100 is 28.999999999999996, which would otherwise show as 28%.
void MDI_BanghuiHongbao::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    view->_scroller->initItemClass(ui::GridItemClass::of<Item_BanghuiHongbaoWindow>());
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &MDI_BanghuiHongbao::onReply);
    // Remembers that the handler was added by hand, so that destroy removes it only if initialize
    // got this far.
    listening_ = true;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiHongbao::onClose);
    addViewListener(*view->_btnchongzhi->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BanghuiHongbao::onChongzhi);
    // The rate as a whole percent, whatever the data.
    view->_fnt_percent->setText(
        std::to_string(static_cast<int>(std::trunc(GonghuiModel::XitongZengsongNum * 100 + 1e-9))) + "%");
    // Sent last, when onReply is already subscribed and can take the answer.
    E::openBanghuiHongbaoList();
}

void MDI_BanghuiHongbao::destroy() {
    if (listening_) {
        listening_ = false;
        if (auto* replies = net::S2CHanlder::existing())
            replies->Opt_Message_SN.remove(this, &MDI_BanghuiHongbao::onReply);
    }
    Mediator::destroy();
}

void MDI_BanghuiHongbao::onReply(const std::string& handler, std::int32_t code) {
    const bool claim = handler == E::REQ_BanghuiRedPacketGetHandler;
    // The signal carries the replies of other requests too, so all but the list and the claim are
    // ignored here.
    if (!claim && handler != E::REQ_BanghuiRedPacketListHandler) return;
    // Code 1 is success. After a failed claim the rows and logs stay as they were.
    if (code != 1) {
        GonghuiModel::dealWithErrorCode(code);
        return;
    }
    if (claim) global::Util::flow("恭喜你成功领取到充值红包");
    refresh();
}

void MDI_BanghuiHongbao::refresh() {
    const auto* m = guild::model();
    if (!view || !m) return;
    std::vector<std::any> rows;
    // loadData accepts exactly models::BanghuiHongbaoData out of the std::any, so storing another
    // element type here would leave the rows unfilled.
    for (auto& packet : m->hongbaoDataArray()) rows.emplace_back(std::move(packet));
    view->_scroller->setData(rows);
    // Names enter the logs' markup escaped, so they read as typed.
    std::string recharges;
    // Each record adds one line ending in a line break. Without records the text stays empty,
    // which clears the old log.
    for (const auto& r : m->chongzhiDataArray())
        recharges += global::Util::getLanguage("帮会充值记录", rt::escapeHtmlText(r.userName()),
                                               r.chongzhiNum(), r.fanhuanNum()) +
                     "\n";
    if (view->_fnt_chongzhijilu) view->_fnt_chongzhijilu->setHtmlText(recharges);
    std::string claims;
    for (const auto& c : m->hongbaoLingquLog())
        claims += global::Util::getLanguage("帮会红包领取记录", rt::escapeHtmlText(c.lingquUserName()),
                                            rt::escapeHtmlText(c.chongzhiUserName()), c.lingquCashNum()) +
                  "\n";
    if (view->_fnt_lingqujilu) view->_fnt_lingqujilu->setHtmlText(claims);
}

void MDI_BanghuiHongbao::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_BanghuiHongbao::onChongzhi(rt::Event&) {
    // The recharge window is opened first, then this one is closed.
    Util::openChongzhiWinodow();
    if (view) view->close();
}

}  // namespace view
