/*
 * Runs the card evolution tab: the player picks a main card, sees the evolved card beside it and
 * the materials it would use up, and sends the request. The main card drives the display: redraw
 * empties the tab, rebuilds it from that card and ends by picking materials from the player's
 * cards. A tap on the evolve button goes through a chain of checks over this same state and sends
 * the request when they pass. The answer comes in two steps that depend on their order: a record
 * signal notes a card id, then the reply message looks that id up and shows the card.
 */
#include "view/meiren/Panel_Jinhua_MeirenScene.h"

#include <algorithm>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/ItemVO.h"
#include "global/LevelGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/ChuzhenModel.h"
#include "models/ChuzhenRequest.h"
#include "models/FadeCardData.h"
#include "models/ItemModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/common/KapaiMc.h"
#include "view/common/TouxiangButton.h"
#include "view/meiren/ChooseCardWindows.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/meiren/JinhuaChakanWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

// Can give null, so callers test the pointer before using it.
template <class M>
M* model() {
    return lightmvc::Context::getInjectInstance<M>();
}

// A card without a table row counts as untagged, so the sort in chooseSucai places it among the
// ordinary cards.
bool taggedJinhua(const models::CardData& card) {
    const auto row = card.cardXml();
    return row && row->tag == "jinhua";
}

}  // namespace

// Covers a panel destroyed without clear(); after clear() the listening_ flag makes this call do
// nothing.
Panel_Jinhua_MeirenScene::~Panel_Jinhua_MeirenScene() {
    stopListening();
}

std::string Panel_Jinhua_MeirenScene::panelClassName() const {
    return "SceneJinhua";
}

void Panel_Jinhua_MeirenScene::initModule() {
    const auto& art = *m_panelMaterial;
    _btn_jinhua = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_jinhua"));
    _btn_jinhua->setName("btn_jinhua");
    _btn_chakan = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_chakan"));
    _fnt_zhuanshengdan = ui::artChild<rt::TextField>(art, "fnt_zhuanshengdan");
    _fnt_cost = ui::artChild<rt::TextField>(art, "fnt_cost");
    _fnt_jinhuadan_num = ui::artChild<rt::TextField>(art, "fnt_jinhuadan_num");
    _fnt_desc = ui::artChild<rt::TextField>(art, "fnt_desc");
    _mc_xuanzekapai = ui::artChild<rt::MovieClip>(art, "mc_xuanzekapai");
    _mc_jinhua1 = ui::artChild<rt::MovieClip>(art, "mc_jinhua1");
    _mc_jinhua2 = ui::artChild<rt::MovieClip>(art, "mc_jinhua2");
    _pos_kapai1 = ui::Position::wrap(*ui::artChild(*_mc_jinhua1, "pos_kapai"));
    _pos_kapai2 = ui::Position::wrap(*ui::artChild(*_mc_jinhua2, "pos_kapai"));
    _mc_jinhuaxianshi = ui::artChild<rt::MovieClip>(art, "mc_jinhuaxianshi");
    // The art numbers its slots from 1 and the vectors count from 0, so mc_sucai1 and
    // fnt_cailiaobuzu1 both land at index 0. The two vectors must grow together, because redraw
    // and chooseSucai use one index for both.
    for (int n = 1; n <= SucaiSlots; ++n) {
        const auto frame = ui::artChild<rt::MovieClip>(*_mc_jinhuaxianshi, "mc_sucai" + std::to_string(n));
        _pos_sucai.push_back(ui::Position::wrap(*ui::artChild(*frame, "pos_sucai")));
        _fnt_cailiaobuzu.push_back(
            ui::artChild<rt::TextField>(*_mc_jinhuaxianshi, "fnt_cailiaobuzu" + std::to_string(n)));
    }
    _mc_jinhuaxianshi->setVisible(false);
    _fnt_zhuanshengdan->setText("0");
    _fnt_cost->setText("0");
    showPills();
}

void Panel_Jinhua_MeirenScene::registerEvent() {
    using core::QORTouchEvent;
    // The prompt and the main card's frame both lead to the choice window, so a card already
    // chosen can be swapped by tapping it.
    addTargetEvent(*_mc_xuanzekapai, QORTouchEvent::TOUCH_TAP, rt::ListenerKey(this, 1),
                   [this](rt::Event&) { onMainTap(); });
    addTargetEvent(*_mc_jinhua1, QORTouchEvent::TOUCH_TAP, rt::ListenerKey(this, 2),
                   [this](rt::Event&) { onMainTap(); });
    // Every tap reaches the handler, whatever the button's look.
    addTargetEvent(*_btn_jinhua->container(), QORTouchEvent::TOUCH_TAP, &Panel_Jinhua_MeirenScene::onJinhua);
    addTargetEvent(*_btn_chakan->container(), core::QorEvent::BUTTON_CLICK, rt::ListenerKey(this, 3),
                   [](rt::Event&) { JinhuaChakanWindow::openFor(); });
    // These signals belong to objects outside the panel and are given its raw address, so each one
    // added here needs its matching removal in stopListening. listening_ records that there is
    // something to remove.
    if (auto* items = model<models::ItemModel>())
        items->modelUpdata_SN.add(this, &Panel_Jinhua_MeirenScene::showPills);
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &Panel_Jinhua_MeirenScene::onArrayVoOP);
    net::S2CHanlder::instance().message_SN.add(this, &Panel_Jinhua_MeirenScene::onMessage);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &Panel_Jinhua_MeirenScene::onOptMessage);
    listening_ = true;
}

void Panel_Jinhua_MeirenScene::setShow() {
    redraw();
}

// Unlike setShow, which redraws with the card already chosen, this drops the choice and returns
// the tab to its prompt.
void Panel_Jinhua_MeirenScene::update() {
    _mainCard.reset();
    redraw();
}

// Accepts a card that has an evolution target and has reached its level cap: with lv_max 30, level
// 30 passes and level 29 does not. A refused or null card also clears the earlier choice, so the
// tab falls back to the prompt.
void Panel_Jinhua_MeirenScene::setMainCardData(std::shared_ptr<models::CardData> card) {
    const auto row = card ? card->cardXml() : nullptr;
    if (row && row->promote_id != 0 && card->level() >= row->lv_max)
        _mainCard = std::move(card);
    else
        _mainCard.reset();
    redraw();
}

// Runs once while the panel is built and again on every item model update. With no pill record the
// count reads 0.
void Panel_Jinhua_MeirenScene::showPills() {
    if (!_fnt_jinhuadan_num) return;
    const auto pills = models::ItemModel::getJinhuadan();
    _fnt_jinhuadan_num->setText(pills ? std::to_string(pills->num()) : std::string("0"));
}

// Rebuilds the whole tab from _mainCard, so it can be called at any time and repeatedly. Old card
// clips are destroyed and all places emptied first, which keeps a previous card's preview,
// materials or shortage texts from showing under the new one.
void Panel_Jinhua_MeirenScene::redraw() {
    if (!m_panelMaterial) return;
    _sucaiCards.clear();
    if (mainKapai_) mainKapai_->destory();
    mainKapai_.reset();
    if (previewKapai_) previewKapai_->destory();
    previewKapai_.reset();
    _pos_kapai1->fillWithObject(nullptr);
    _pos_kapai2->fillWithObject(nullptr);
    for (std::size_t i = 0; i < _pos_sucai.size(); ++i) {
        _pos_sucai[i]->fillWithObject(nullptr);
        _fnt_cailiaobuzu[i]->setVisible(false);
    }
    const auto row = _mainCard ? _mainCard->cardXml() : nullptr;
    // With no main card, or one lacking a table row, the prompt and description replace the
    // material display. _sucaiCards is already empty by now.
    if (!row) {
        _fnt_zhuanshengdan->setText("0");
        _fnt_cost->setText("0");
        _mc_jinhuaxianshi->setVisible(false);
        _mc_xuanzekapai->setVisible(true);
        _fnt_desc->setVisible(true);
        return;
    }
    mainKapai_ = std::make_shared<KapaiMc>();
    mainKapai_->loadData(_mainCard);
    _pos_kapai1->fillWithObject(mainKapai_, false);
    // If the target's row is missing, the second place stays empty while costs and materials are
    // still shown.
    if (const auto target = xmldata::XMLDataManager::getKapaiById(row->promote_id)) {
        const auto& rec = _mainCard->cardVo;
        auto preview = std::make_shared<models::FadeCardData>();
        preview->cardXml = target;
        preview->wuxing = rec ? rec->wuxing() : 0;
        // The preview's properties are computed at the target's starting level, not the main
        // card's present one, with the main card's own wuxing and equipment ids carried over.
        // Without a card record, -1 stands in for each equipment id and 0 for wuxing.
        preview->cardProperty = std::make_shared<models::CardProperty>(models::CardModel::ComputeCardProperty(
            target->id, target->lv_init, rec ? rec->wuqiId() : -1, rec ? rec->yishanId() : -1,
            rec ? rec->shoushiId() : -1, preview->wuxing));
        previewKapai_ = std::make_shared<KapaiMc>();
        previewKapai_->loadData(preview);
        _pos_kapai2->fillWithObject(previewKapai_, false);
    }
    _fnt_cost->setText(std::to_string(row->jinhua_price));
    _fnt_zhuanshengdan->setText(std::to_string(row->promote_zhuansheng_num));
    _mc_xuanzekapai->setVisible(false);
    _fnt_desc->setVisible(false);
    _mc_jinhuaxianshi->setVisible(true);
    chooseSucai();
}

void Panel_Jinhua_MeirenScene::chooseSucai() {
    const auto row = _mainCard->cardXml();
    auto* cards = model<models::CardModel>();
    if (!row || !cards) return;
    // A negative count cast straight to size_t would turn into a huge one and take every matching
    // card; the clamp makes it 0.
    const auto need = static_cast<std::size_t>(std::max(0, row->promote_need_num));
    Cards taken;
    Cards standIns;
    for (const auto& card : cards->cardDataArray()) {
        // The main card may itself be of the material kind and must not be counted as its own
        // material.
        if (card->cid == _mainCard->cid) continue;
        if (card->xid == row->promote_need_id) {
            if (taken.size() < need) {
                taken.push_back(card);
                continue;
            }
            // Reached with an empty list when need is 0; there is then no card to replace, and
            // reading *most would be invalid.
            if (taken.empty()) continue;
            // The taken card with the most experience (the first met among equals) gives way
            // to one with strictly less.
            auto most = taken.begin();
            for (auto it = taken.begin(); it != taken.end(); ++it)
                if ((*it)->totalExp() > (*most)->totalExp()) most = it;
            // With need 2 and experience 50, 10, 30 in that order, 50 and 10 are taken first, then
            // 30 replaces 50, leaving 30 and 10.
            if (card->totalExp() < (*most)->totalExp()) *most = card;
        } else if (card->xid == row->jinhua_card) {
            standIns.push_back(card);
        }
    }
    for (const auto& card : standIns) {
        if (taken.size() >= need) break;
        taken.push_back(card);
    }
    // Cards tagged "jinhua" go to the end; the stable sort keeps the picking order within both
    // groups.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const auto& a, const auto& b) { return !taggedJinhua(*a) && taggedJinhua(*b); });
    // onJinhua counts this list and checks its cards against the line-up.
    _sucaiCards = taken;
    const auto material = xmldata::XMLDataManager::getKapaiById(row->promote_need_id);
    for (std::size_t i = 0; i < _pos_sucai.size(); ++i) {
        if (i < taken.size()) {
            if (const auto r = taken[i]->cardXml())
                _pos_sucai[i]->fillWithObject(TouxiangButton::create(*r, false));
        } else if (i < need) {
            // A slot still needed but not filled shows the head of the required kind together with
            // the shortage text. Slots beyond need stay empty.
            if (material) _pos_sucai[i]->fillWithObject(TouxiangButton::create(*material, false));
            _fnt_cailiaobuzu[i]->setVisible(true);
        }
    }
}

void Panel_Jinhua_MeirenScene::openChoice() {
    global::LevelGuideManager::createFadeButtonClick("mc_xuanzhekapai");
    // The window's callback holds the panel weakly, so a card picked after the tab is gone is
    // ignored.
    const std::weak_ptr<Panel_Base> weak = weak_from_this();
    ChooseJinhuaWindow::openFor([weak](const std::shared_ptr<models::CardData>& card) {
        if (const auto self = std::static_pointer_cast<Panel_Jinhua_MeirenScene>(weak.lock()))
            self->setMainCardData(card);
    });
}

void Panel_Jinhua_MeirenScene::onMainTap() {
    openChoice();
}

// Shows a confirmation and runs onOk if the player agrees. Since onOk is skipped once the panel is
// gone, callers can capture this in it.
void Panel_Jinhua_MeirenScene::ask(const char* text, std::function<void()> onOk) {
    auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage(text)}));
    const std::weak_ptr<Panel_Base> weak = weak_from_this();
    alert->addEventListener(core::QorEvent::ALERT_OK, [weak, onOk = std::move(onOk)](rt::Event&) {
        // The tab may have gone while the dialog was up.
        if (weak.lock()) onOk();
    });
    alert->open();
}

// Checks in order: main card, material count, pills, money, then whether the main card or a
// material is deployed. The button is disabled on entry, and the refusals that show a tip or a
// dialog enable it again. Once the request is sent it stays disabled until onMessage, which stops
// a second tap from sending the request twice.
void Panel_Jinhua_MeirenScene::onJinhua(rt::Event&) {
    _btn_jinhua->setIsEnabled(false);
    // The first place is emptied when a request goes out, so until a redraw fills it a tap leads
    // to the choice window even if _mainCard is set.
    if (!_mainCard || !_pos_kapai1->child()) {
        global::Util::flow(ChooseMainTip);
        openChoice();
        _btn_jinhua->setIsEnabled(true);
        return;
    }
    const auto row = _mainCard->cardXml();
    if (!row) return;
    if (static_cast<std::int32_t>(_sucaiCards.size()) < row->promote_need_num) {
        global::Util::flow(SucaiShortTip);
        _btn_jinhua->setIsEnabled(true);
        return;
    }
    // A kind that needs no pills evolves without a pill record in the bag.
    if (row->promote_zhuansheng_num > 0 &&
        !models::ItemModel::zhuanShengdanCouldJinhua(row->promote_zhuansheng_num)) {
        global::Util::flow(PillShortTip);
        _btn_jinhua->setIsEnabled(true);
        return;
    }
    auto* user = model<models::UserModel>();
    if (!user || !user->couldUseMoneyBuy(row->jinhua_price)) {
        global::Util::flow(MoneyShortTip);
        _btn_jinhua->setIsEnabled(true);
        return;
    }
    auto* lineUp = model<models::ChuzhenModel>();
    if (lineUp && lineUp->checkCardChuzhenStatus(*_mainCard)) {
        // The id is copied because _mainCard may have changed by the time the player answers the
        // dialog.
        const double id = _mainCard->cid;
        ask(MainDeployedAsk, [this, id] {
            // The line-up is asked afresh on confirmation, as it may have changed while the dialog
            // was up. Confirming just takes the card off; the player has to tap evolve again.
            auto* live = model<models::ChuzhenModel>();
            if (live && live->couldXiexia())
                xiexia({id});
            else
                global::Util::flow(MainLastTip);
        });
        _btn_jinhua->setIsEnabled(true);
        return;
    }
    // Materials are looked at after the main card has passed. With both deployed, one tap asks
    // about the main card, the next about the materials, and a third sends the request.
    std::vector<double> deployed;
    for (const auto& card : _sucaiCards)
        if (lineUp && lineUp->checkCardChuzhenStatus(*card)) deployed.push_back(card->cid);
    if (!deployed.empty()) {
        // All deployed materials are tested and taken off as one group, not card by card.
        ask(SucaiDeployedAsk, [this, deployed] {
            auto* live = model<models::ChuzhenModel>();
            if (live && live->couldXiexiaCardArray(deployed))
                xiexia(deployed);
            else
                global::Util::flow(SucaiLastTip);
        });
        _btn_jinhua->setIsEnabled(true);
        return;
    }
    _pos_kapai1->fillWithObject(nullptr);
    if (mainKapai_) mainKapai_->destory();
    mainKapai_.reset();
    for (std::size_t i = 0; i < _sucaiCards.size() && i < _pos_sucai.size(); ++i)
        _pos_sucai[i]->fillWithObject(nullptr);
    // The main card's id is all that is sent; the picked materials are not part of the request.
    net::C2SEmitter::JinhuaCard(_mainCard->cid);
}

// Reports a refusal at once. The success tip comes later, from onOptMessage when the server's
// answer arrives.
void Panel_Jinhua_MeirenScene::xiexia(const std::vector<double>& ids) {
    const auto result = models::ChuzhenRequest::xiexia(ids);
    if (!result.success && result.desc) global::Util::flow(*result.desc);
}

// Notes the id of the first card record in the batch whose modifyType is above 0, for onMessage to
// look up. Batches of other record types are ignored.
void Panel_Jinhua_MeirenScene::onArrayVoOP(std::type_index type,
                                           const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    if (type != typeid(gamevo::CardVO)) return;
    for (const auto& vo : touched) {
        const auto card = std::dynamic_pointer_cast<gamevo::CardVO>(vo);
        if (card && card->modifyType() > 0) {
            _jinhuahouCardId = card->id();
            return;
        }
    }
}

// Relies on onArrayVoOP having noted the id before this message arrives. The card found becomes
// the main card and is handed to the announcement window.
void Panel_Jinhua_MeirenScene::onMessage(const std::string& handler) {
    if (handler != Handler || !m_panelMaterial) return;
    auto* cards = model<models::CardModel>();
    _mainCard = cards ? cards->getCardDataById(_jinhuahouCardId) : nullptr;
    _btn_jinhua->setIsEnabled(true);
    if (!_mainCard) {
        // The reply added no card: nothing to announce; the tab asks for a main card.
        lightmvc::Context::getInsance().logger().warn("evolution reply added no card; noted id {0}",
                                                      {std::to_string(_jinhuahouCardId)});
        return;
    }
    ui::WindowManager::getWindowByClass<HuodeKapaiWindow>(ui::WindowParams::whole(_mainCard))->open();
}

// The signal carries results of other operations too, so both the handler name and code 1 must
// match before the tip is shown.
void Panel_Jinhua_MeirenScene::onOptMessage(const std::string& handler, std::int32_t code) {
    if (handler == XiexiaHandler && code == 1) global::Util::flow(XiexiaDoneTip);
}

void Panel_Jinhua_MeirenScene::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* items = model<models::ItemModel>())
        items->modelUpdata_SN.remove(this, &Panel_Jinhua_MeirenScene::showPills);
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &Panel_Jinhua_MeirenScene::onArrayVoOP);
    // existing() may give null, in which case there are no reply signals to leave.
    if (auto* replies = net::S2CHanlder::existing()) {
        replies->message_SN.remove(this, &Panel_Jinhua_MeirenScene::onMessage);
        replies->Opt_Message_SN.remove(this, &Panel_Jinhua_MeirenScene::onOptMessage);
    }
}

// Listeners go first, so no signal reaches the panel while its parts are being taken down. The
// base class is cleared last, after the buttons and places built on its art.
void Panel_Jinhua_MeirenScene::clear() {
    stopListening();
    for (auto* kapai : {&mainKapai_, &previewKapai_}) {
        if (*kapai) (*kapai)->destory();
        kapai->reset();
    }
    for (auto* button : {&_btn_jinhua, &_btn_chakan}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    for (auto* place : {&_pos_kapai1, &_pos_kapai2}) {
        if (*place) (*place)->destory();
    }
    for (const auto& place : _pos_sucai) place->destory();
    // Emptying both vectors together keeps their shared index valid and leaves no destroyed place
    // to be reached through them.
    _pos_sucai.clear();
    _fnt_cailiaobuzu.clear();
    _mainCard.reset();
    _sucaiCards.clear();
    Panel_Base::clear();
}

}  // namespace view
