/*
 * Keeps each board's scroll list in step with the rank model. RankBoardPanel sets up the list,
 * sends the board's request in setShow and draws nothing then; rows appear when a signal or update
 * leads to fill, which takes a fresh list from rows(). The subclasses supply the request, the
 * rows, the item class and the entry type that marks their board. The signals are attached with a
 * pointer to the panel, so they must be detached before it goes away.
 */
#include "view/paihangbang/RankingPanels.h"

#include "gamevo/DengjirankVO.h"
#include "gamevo/LianshengrankVO.h"
#include "gamevo/TuhaorankVO.h"
#include "gamevo/XiongbarankVO.h"
#include "lightmvc/Context.h"
#include "models/RankModel.h"
#include "models/RankRowData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "view/paihangbang/RankingItems.h"

namespace view {

namespace {

models::RankModel* rankModel() {
    return lightmvc::Context::getInjectInstance<models::RankModel>();
}

// Each std::any holds a std::shared_ptr<Row>, the exact type the row items cast back to; the row
// data itself is shared, not copied.
template <class Row>
std::vector<std::any> anyRows(const std::vector<std::shared_ptr<Row>>& rows) {
    return std::vector<std::any>(rows.begin(), rows.end());
}

}  // namespace

RankBoardPanel::RankBoardPanel(std::type_index entryClass, ui::GridItemClass rowClass)
    : entryClass_(entryClass), rowClass_(std::move(rowClass)) {}

// Covers a panel that is dropped without clear(), whose pointer would otherwise stay in the
// signals.
RankBoardPanel::~RankBoardPanel() {
    stopListening();
}

void RankBoardPanel::initModule() {
    _pos_paihangbang = ui::art::position(*m_panelMaterial, "pos_paihangbang");
    // The placeholder is emptied before the list goes in, so the list does not share it with
    // earlier content.
    _pos_paihangbang->destory();
    _scroll = std::make_shared<ui::ScrollController>(*_pos_paihangbang, ui::ScrollController::VERTICAL);
    _pos_paihangbang->addChild(_scroll);
    _scroll->initItemClass(rowClass_);
}

void RankBoardPanel::registerEvent() {
    auto* model = rankModel();
    // Without a model nothing is attached and listening_ stays false, so there is nothing to undo
    // later.
    if (!model) return;
    model->VoArrayChane.add(this, &RankBoardPanel::onArrayChange);
    model->rankOpt_SN.add(this, &RankBoardPanel::onRankOpt);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &RankBoardPanel::onReply);
    listening_ = true;
}

void RankBoardPanel::setShow() {
    request();
}

void RankBoardPanel::update() {
    fill();
}

bool RankBoardPanel::refillsOn(const std::string&) const {
    return false;
}

void RankBoardPanel::fill() {
    // The list is gone after clear(), and an update from then on does nothing.
    if (_scroll) _scroll->setData(rows());
}

void RankBoardPanel::onArrayChange(std::type_index type) {
    // The signal carries the type of the merged entries: DengjirankVO refills the level panel and
    // leaves the other boards alone.
    if (type == entryClass_) fill();
}

void RankBoardPanel::onRankOpt() {
    fill();
}

void RankBoardPanel::onReply(const std::string& handler, std::int32_t code) {
    // Zero and negative codes are ignored before the handler name is looked at.
    if (code > 0 && refillsOn(handler)) fill();
}

void RankBoardPanel::stopListening() {
    // clear() and the destructor both come here; the flag makes the second call harmless.
    if (!listening_) return;
    listening_ = false;
    if (auto* model = rankModel()) {
        model->VoArrayChane.remove(this, &RankBoardPanel::onArrayChange);
        model->rankOpt_SN.remove(this, &RankBoardPanel::onRankOpt);
    }
    // Unlike instance(), this may give null, and then no dispatcher is left to detach from.
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->Opt_Message_SN.remove(this, &RankBoardPanel::onReply);
}

void RankBoardPanel::clear() {
    // Detached first, so no signal can refill a list that is being taken down; the list then goes
    // before the place that holds it.
    stopListening();
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (_pos_paihangbang) _pos_paihangbang->destory();
    _pos_paihangbang.reset();
    Panel_Base::clear();
}

Panel_Dengji_RankingWindow::Panel_Dengji_RankingWindow()
    : RankBoardPanel(typeid(gamevo::DengjirankVO), ui::GridItemClass::of<Item_DengjiPanel>()) {}

void Panel_Dengji_RankingWindow::request() const {
    net::C2SEmitter::sendLevelRank();
}

std::vector<std::any> Panel_Dengji_RankingWindow::rows() const {
    const auto* model = rankModel();
    // Without a model the board is an empty list, as in the other panels.
    return model ? anyRows(model->dengjiDataArray()) : std::vector<std::any>{};
}

Panel_Xiongba_RankingWindow::Panel_Xiongba_RankingWindow()
    : RankBoardPanel(typeid(gamevo::XiongbarankVO), ui::GridItemClass::of<Item_XiongbaPanel>()) {}

void Panel_Xiongba_RankingWindow::request() const {
    net::C2SEmitter::sendLeitaiRank();
}

std::vector<std::any> Panel_Xiongba_RankingWindow::rows() const {
    const auto* model = rankModel();
    return model ? anyRows(model->xiongbaDataArray()) : std::vector<std::any>{};
}

Panel_Liansheng_RankingWindow::Panel_Liansheng_RankingWindow()
    : RankBoardPanel(typeid(gamevo::LianshengrankVO), ui::GridItemClass::of<Item_LianshengPanel>()) {}

void Panel_Liansheng_RankingWindow::request() const {
    net::C2SEmitter::sendLianshengRank();
}

std::vector<std::any> Panel_Liansheng_RankingWindow::rows() const {
    const auto* model = rankModel();
    return model ? anyRows(model->lianshengDataArray()) : std::vector<std::any>{};
}

Panel_Tuhao_RankingWindow::Panel_Tuhao_RankingWindow()
    : RankBoardPanel(typeid(gamevo::TuhaorankVO), ui::GridItemClass::of<Item_TuhaoPanel>()) {}

void Panel_Tuhao_RankingWindow::request() const {
    net::C2SEmitter::sendTuhaoRank();
}

std::vector<std::any> Panel_Tuhao_RankingWindow::rows() const {
    const auto* model = rankModel();
    return model ? anyRows(model->tuhaoDataArray()) : std::vector<std::any>{};
}

bool Panel_Tuhao_RankingWindow::refillsOn(const std::string& handler) const {
    // The recharge row picks its hide or show switch while drawing, so a refill after this reply
    // brings the switch up to date.
    return handler == net::C2SEmitter::REQ_HideChongzhiHonorHandler;
}

}  // namespace view
