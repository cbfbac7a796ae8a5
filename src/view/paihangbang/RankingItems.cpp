/*
 * Draws the rows of the ranking lists and answers their buttons. loadData builds a row's art on
 * the first call and passes every datum on to setData; setShow then reads m_data back and writes
 * the texts, pictures and button states. The three trophy boards share RankBoardItem and differ in
 * board key, figure field and read override, while the recharge row repeats the pattern with more
 * buttons. Tap handlers ask the rank model for today's record before they send anything, so the
 * state drawn on a button is only a hint and the check at the tap decides.
 */
#include "view/paihangbang/RankingItems.h"

#include <iostream>

#include "core/QorEvent.h"
#include "gamevo/RankoptVO.h"
#include "global/KWBaseData.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/RankModel.h"
#include "models/RankRowData.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "view/common/TouxiangButton.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::release;

using ui::art::namedButton;

// Looked up on each call and not kept; it may be null, and each caller here tests for that.
models::RankModel* rankModel() {
    return lightmvc::Context::getInjectInstance<models::RankModel>();
}

// The worship check in its order: done today on this board, the day's cap,
// then the request.
void worship(std::int32_t userId, const std::string& boardKey) {
    auto* model = rankModel();
    if (!model) return;
    // The order picks the notice: a player already worshipped today gets this text even when the
    // day's cap is reached as well.
    if (model->checkIfAreadyChongbai(userId, boardKey)) return global::Util::flow("今日已经崇拜过了");
    if (model->checkIfReachMaxRankOptNum()) return global::Util::flow("已达今日最大排行榜操作次数");
    model->chongbai(userId, boardKey);
}

// Falls back to 0, not hidden, when the model or its record is absent, so the player's own row
// then offers the hide switch.
std::int32_t isHide() {
    const auto* model = rankModel();
    return model && model->rankOptVo ? model->rankOptVo->isHide() : 0;
}

// Shared by the three trophy boards: the figure getter comes in as a member pointer, and the other
// getters must have the same names in each row class. The pointer form of any_cast gives null on a
// mismatch instead of throwing, and the held type must be exactly std::shared_ptr<Data>. When it
// returns false, the line is untouched.
template <class Data>
bool lineOf(const std::any& row, RankBoardLine& line, std::int32_t (Data::*figure)() const) {
    const auto* held = std::any_cast<std::shared_ptr<Data>>(&row);
    if (!held || !*held) return false;
    const Data& data = **held;
    // The values follow the field order of RankBoardLine. Rank and figure are both integers, so
    // swapping them would still compile.
    line = {data.rank(),   (data.*figure)(),     data.name(),
            data.userId(), data.chongbaiCount(), data.cardXidArray()};
    return true;
}

}  // namespace

// ---- the trophy boards' rows

RankBoardItem::RankBoardItem(std::string boardKey, std::string figureField)
    : boardKey_(std::move(boardKey)), figureField_(std::move(figureField)) {}

// built_ is never reset, so the art is built at most once in a row's life; later calls only
// exchange the data.
void RankBoardItem::loadData(const std::any& row) {
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

void RankBoardItem::initModule() {
    _btn_chongbai = namedButton(*m_mc, "btn_chongbai");
    _fnt_mingci = field(*m_mc, "fnt_mingci");
    // The one art name that varies by board: "fnt_lv", "fnt_leitai" or "fnt_liansheng".
    _fnt_figure = field(*m_mc, figureField_);
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_chongbai = field(*m_mc, "fnt_chongbai");
    _pos_jiangbei = ui::art::position(*m_mc, "pos_jiangbei");
    // Art names count from 1 and the vector from 0, so "pos_touxiang1" is head(0) and
    // "pos_touxiang5" is head(4).
    for (std::size_t i = 1; i <= ShowCardMaxNum; ++i)
        _pos_touxiang.push_back(ui::art::position(*m_mc, "pos_touxiang" + std::to_string(i)));
}

// Enabled and disabled taps share one handler, which is how a greyed button still reaches worship
// and its notice. The button must exist by now, since its container is dereferenced.
void RankBoardItem::registerEvent() {
    addTargetEvent(*_btn_chongbai->container(), core::QorEvent::BUTTON_CLICK, &RankBoardItem::onChongbai);
    addTargetEvent(*_btn_chongbai->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                   &RankBoardItem::onChongbai);
}

void RankBoardItem::setShow() {
    if (!_fnt_name) return;
    // Read into a local first, so a datum of the wrong class leaves the previous line, its texts
    // and hasLine_ as they were.
    RankBoardLine line;
    if (!read(m_data, line)) return;
    line_ = std::move(line);
    hasLine_ = true;
    setName("item_rank_" + std::to_string(line_.userId));
    _fnt_mingci->setText(std::to_string(line_.rank));
    _fnt_figure->setText(std::to_string(line_.figure));
    _fnt_name->setText(line_.name);  // another player's text: plain, never markup
    _fnt_chongbai->setText(std::to_string(line_.chongbaiCount));
    // Rank 2 loads "jiangbei2"; rank 4 or 0 empties the place, or a trophy from the row's previous
    // datum would stay.
    if (line_.rank >= 1 && line_.rank <= MaxShowJiangbeiNum)
        _pos_jiangbei->fillWithBitmapByClassName("jiangbei" + std::to_string(line_.rank));
    else
        _pos_jiangbei->destory();
    // Runs over the places, not the cards: with two cards, places 0 and 1 are filled and 2 to 4
    // emptied, and cards past the last place are ignored. An id without a card row is logged and
    // its place emptied too.
    for (std::size_t i = 0; i < _pos_touxiang.size(); ++i) {
        std::shared_ptr<TouxiangButton> head;
        if (i < line_.cards.size()) {
            if (const auto row = xmldata::XMLDataManager::getKapaiById(line_.cards[i]))
                head = TouxiangButton::create(*row, false);
            else
                std::clog << "rankings: no card row " << line_.cards[i] << '\n';
        }
        if (head)
            _pos_touxiang[i]->fillWithObject(head);
        else
            _pos_touxiang[i]->destory();
    }
    const auto* model = rankModel();
    // Only the worship record greys the button. The day's cap shows up as a notice on the tap, and
    // without a model the button stays enabled though a tap does nothing.
    _btn_chongbai->setIsEnabled(!(model && model->checkIfAreadyChongbai(line_.userId, boardKey_)));
}

void RankBoardItem::onChongbai(rt::Event&) {
    // Before the first good read line_.userId is still 0, which must not be sent as a player.
    if (hasLine_) worship(line_.userId, boardKey_);
}

void RankBoardItem::destory() {
    release(_btn_chongbai);
    release(_fnt_mingci);
    release(_fnt_figure);
    release(_fnt_name);
    release(_fnt_chongbai);
    release(_pos_jiangbei);
    for (auto& place : _pos_touxiang) release(place);
    // initModule appends to this vector, so it is emptied along with its places.
    _pos_touxiang.clear();
    hasLine_ = false;
    Base_Item::destory();
}

Item_DengjiPanel::Item_DengjiPanel() : RankBoardItem(models::RankModel::Label_Level, "fnt_lv") {}

// Accepts only DengjiData rows; the figure shown is the player's level.
bool Item_DengjiPanel::read(const std::any& row, RankBoardLine& line) const {
    return lineOf<models::DengjiData>(row, line, &models::DengjiData::level);
}

Item_XiongbaPanel::Item_XiongbaPanel() : RankBoardItem(models::RankModel::Label_Xiongba, "fnt_leitai") {}

bool Item_XiongbaPanel::read(const std::any& row, RankBoardLine& line) const {
    // leitaiRank is the figure; the place that picks the trophy comes from rank().
    return lineOf<models::XiongbaData>(row, line, &models::XiongbaData::leitaiRank);
}

Item_LianshengPanel::Item_LianshengPanel()
    : RankBoardItem(models::RankModel::Label_Liansheng, "fnt_liansheng") {}

bool Item_LianshengPanel::read(const std::any& row, RankBoardLine& line) const {
    return lineOf<models::LianshengData>(row, line, &models::LianshengData::lianshengCount);
}

// ---- the recharge board's row

void Item_TuhaoPanel::loadData(const std::any& row) {
    // This class does not derive from RankBoardItem, so it keeps its own flag for the single
    // build.
    if (!built_) {
        built_ = true;
        build();
    }
    setData(row);
}

void Item_TuhaoPanel::initModule() {
    _btn_chongbai = namedButton(*m_mc, "btn_chongbai");
    _btn_bishi = namedButton(*m_mc, "btn_bishi");
    _btn_yincang = namedButton(*m_mc, "btn_yincang");
    _btn_xianshi = namedButton(*m_mc, "btn_xianshi");
    _fnt_lv = field(*m_mc, "fnt_lv");
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_chongbai = field(*m_mc, "fnt_chongbai");
    _fnt_bishi = field(*m_mc, "fnt_bishi");
    _pos_vip = ui::art::position(*m_mc, "pos_vip");
}

void Item_TuhaoPanel::registerEvent() {
    using core::QorEvent;
    // Two event types on four buttons make eight listeners; each handler therefore has to check
    // for itself whether the action is allowed.
    for (const auto& type : {QorEvent::BUTTON_CLICK, QorEvent::BUTTON_CLICK_DISABLE}) {
        addTargetEvent(*_btn_chongbai->container(), type, &Item_TuhaoPanel::onChongbai);
        addTargetEvent(*_btn_bishi->container(), type, &Item_TuhaoPanel::onBishi);
        addTargetEvent(*_btn_yincang->container(), type, &Item_TuhaoPanel::onYincang);
        addTargetEvent(*_btn_xianshi->container(), type, &Item_TuhaoPanel::onXianshi);
    }
}

void Item_TuhaoPanel::setShow() {
    const auto* held = std::any_cast<std::shared_ptr<models::TuhaoData>>(&m_data);
    // A datum of another class returns before any member changes, so the row keeps its former
    // player.
    if (!held || !*held || !_fnt_name) return;
    const models::TuhaoData& data = **held;
    userId_ = data.userId();
    hasRow_ = true;
    setName("item_rank_" + std::to_string(userId_));
    _fnt_lv->setText(std::to_string(data.level()));
    _fnt_name->setText(data.name());  // another player's text: plain, never markup
    _fnt_chongbai->setText(std::to_string(data.chongbaiCount()));
    _fnt_bishi->setText(std::to_string(data.bishiCount()));
    _pos_vip->fillWithBitmapByClassName("vip" + std::to_string(data.vipLevel()));
    const auto* model = rankModel();
    _btn_chongbai->setIsEnabled(
        !(model && model->checkIfAreadyChongbai(userId_, models::RankModel::Label_Tuhao)));
    _btn_bishi->setIsEnabled(!(model && model->checkIfAreadyBishi(userId_)));
    // The player's id is held as text and may be unset, in which case no row counts as the
    // player's own.
    const bool own = global::KWBaseData::userId && *global::KWBaseData::userId == std::to_string(userId_);
    const bool hidden = isHide() != 0;
    // At most one switch shows: on the own row the one that would change the present state, on
    // other rows neither.
    _btn_yincang->setVisible(own && !hidden);
    _btn_xianshi->setVisible(own && hidden);
}

void Item_TuhaoPanel::onChongbai(rt::Event&) {
    if (hasRow_) worship(userId_, models::RankModel::Label_Tuhao);
}

void Item_TuhaoPanel::onBishi(rt::Event&) {
    // Same order of checks as worship, with a separate record for "already done" but the same
    // daily cap.
    auto* model = rankModel();
    if (!hasRow_ || !model) return;
    if (model->checkIfAreadyBishi(userId_)) return global::Util::flow("今日已经鄙视过了");
    if (model->checkIfReachMaxRankOptNum()) return global::Util::flow("已达今日最大排行榜操作次数");
    model->bishi(userId_, models::RankModel::Label_Tuhao);
}

// Hiding is not tested against the daily cap. The flag is read at the tap, so a change since the
// row was drawn is noticed.
void Item_TuhaoPanel::onYincang(rt::Event&) {
    auto* model = rankModel();
    if (!hasRow_ || !model) return;
    if (isHide() == 1) return global::Util::flow("排行榜已经隐藏自己了");
    model->rank_yincang(userId_, models::RankModel::Label_Tuhao);
}

void Item_TuhaoPanel::onXianshi(rt::Event&) {
    auto* model = rankModel();
    if (!hasRow_ || !model) return;
    // A missing record also reads as 0, so it ends in this notice and no request goes out.
    if (isHide() == 0) return global::Util::flow("排行榜已经显示自己了");
    model->rank_xianshi(userId_, models::RankModel::Label_Tuhao);
}

void Item_TuhaoPanel::destory() {
    release(_btn_chongbai);
    release(_btn_bishi);
    release(_btn_yincang);
    release(_btn_xianshi);
    release(_fnt_lv);
    release(_fnt_name);
    release(_fnt_chongbai);
    release(_fnt_bishi);
    release(_pos_vip);
    // From here the handlers return early until a new datum is shown.
    hasRow_ = false;
    Base_Item::destory();
}

}  // namespace view
