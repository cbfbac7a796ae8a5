/*
 * Runs the tab where one main card absorbs up to six fodder cards to gain levels. Choice windows
 * hand cards to setMainCardData and setTunshiCards, which draw them and work out experience, cost
 * and stat gains. onShengji checks those choices, notes the starting experience and level, and
 * sends the request without changing a card itself. Changes in the card model then refresh the
 * held cards through onCardArrayChange, and the matching server message makes onMessage redraw the
 * main card and start a tween. The tween drives setOffsetExp, which repaints level and bar. Both
 * signals and the tween call back into the panel, so they must be stopped before it goes.
 */
#include "view/meiren/Panel_Shengji_MeirenScene.h"

#include "core/AnimateManager.h"
#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "global/LevelGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "view/common/KapaiMc.h"
#include "view/common/TouxiangButton.h"
#include "view/meiren/ChooseCardWindows.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

// Must match the number of mc_tunshi clips in the art, since initModule looks them up by number
// from 1 to this value.
constexpr int FodderFrames = 6;

models::CardModel* cardModel() {
    return lightmvc::Context::getInjectInstance<models::CardModel>();
}

// The level is passed apart from the card so that the same card can be valued at a level it has
// not reached. Equipment ids and wuxing stay those of the record, so the difference between two
// calls shows the effect of level alone. Without a record both calls give the same default stats,
// hence gains of 0.
models::CardProperty statsAt(const models::CardData& card, std::int32_t level) {
    const auto& rec = card.cardVo;
    if (!rec) return {};
    return models::CardModel::ComputeCardProperty(card.xid, level, rec->wuqiId(), rec->yishanId(),
                                                  rec->shoushiId(), rec->wuxing());
}

// The experience that takes a card of that star through that level.
std::int32_t levelExp(std::int32_t level, std::int32_t star) {
    // A level without a table row counts as 0 experience, which callers pass on as the bar's
    // divider.
    const auto row = xmldata::XMLDataManager::getKapai_expById(level);
    return row ? xmldata::kapaiExpOfStar(*row, star) : 0;
}

}  // namespace

// Repeats the two stops from clear(), because the panel may be destroyed without it; both do
// nothing harmful the second time.
Panel_Shengji_MeirenScene::~Panel_Shengji_MeirenScene() {
    stopAnimation();
    stopListening();
}

std::string Panel_Shengji_MeirenScene::panelClassName() const {
    return "SceneShengji";
}

// Looks up the art by name and wraps it. The stat fields and the bar are children of
// mc_shengjixianshi, so hiding that one clip hides them together, while the description,
// experience and cost fields sit directly on the panel art.
void Panel_Shengji_MeirenScene::initModule() {
    const auto& art = *m_panelMaterial;
    _btn_shengji = ui::Button::create(ui::artChild<rt::MovieClip>(art, "btn_shengji"));
    _btn_shengji->setName("btn_shenji");
    _mc_shengjixianshi = ui::artChild<rt::MovieClip>(art, "mc_shengjixianshi");
    const auto& show = *_mc_shengjixianshi;
    _fnt_prg_exp = ui::FontField::create(ui::artChild<rt::TextField>(show, "fnt_prg_exp"));
    _prg_exp =
        std::make_shared<ui::ProgressManager>(ui::artChild<rt::MovieClip>(show, "prg_exp"), _fnt_prg_exp);
    _fnt_lvnum = ui::artChild<rt::TextField>(show, "fnt_lvnum");
    _fnt_gongji = ui::artChild<rt::TextField>(show, "fnt_gongji");
    _fnt_gongji_up = ui::artChild<rt::TextField>(show, "fnt_gongji_up");
    _fnt_xueliang = ui::artChild<rt::TextField>(show, "fnt_xueliang");
    _fnt_xueliang_up = ui::artChild<rt::TextField>(show, "fnt_xueliang_up");
    _fnt_def = ui::artChild<rt::TextField>(show, "fnt_def");
    _fnt_def_up = ui::artChild<rt::TextField>(show, "fnt_def_up");
    _fnt_speed = ui::artChild<rt::TextField>(show, "fnt_speed");
    _fnt_speed_up = ui::artChild<rt::TextField>(show, "fnt_speed_up");
    _fnt_desc = ui::artChild<rt::TextField>(art, "fnt_desc");
    _fnt_cardexp = ui::artChild<rt::TextField>(art, "fnt_cardexp");
    _fnt_costnum = ui::artChild<rt::TextField>(art, "fnt_costnum");
    _mc_xuanzekapai = ui::artChild<rt::MovieClip>(art, "mc_xuanzekapai");
    _mc_shengji = ui::artChild<rt::MovieClip>(art, "mc_shengji");
    _pos_kapai = ui::Position::wrap(*ui::artChild(*_mc_shengji, "pos_kapai"));
    // The three vectors are filled in step, so index i means the same frame in each: mc_tunshi1 is
    // index 0, mc_tunshi6 is index 5.
    for (int n = 1; n <= FodderFrames; ++n) {
        auto frame = ui::artChild<rt::MovieClip>(art, "mc_tunshi" + std::to_string(n));
        _pos_tunshi.push_back(ui::Position::wrap(*ui::artChild(*frame, "pos_tunshi")));
        _mc_add.push_back(ui::artChild<rt::MovieClip>(*frame, "mc_add"));
        _mc_tunshi.push_back(std::move(frame));
    }
    _mc_tunshi1 = _mc_tunshi.front();
    _mc_card_shengji = ui::artChild<rt::MovieClip>(art, "mc_card_shengji");
    // The effect clip takes no mouse input, so it cannot swallow taps meant for what lies beneath
    // it.
    _mc_card_shengji->setMouseEnabled(false);
    _mc_card_shengji->setMouseChildren(false);
    _mc_card_shengji->gotoAndStop(1);
    _mc_card_shengji->setVisible(false);
    _mc_shengjixianshi->setVisible(false);
}

// Connects taps, the card model's change signal and the server messages. The listener keys tell
// the lambdas apart by number; the six fodder frames can share key 3 because each is a separate
// target.
void Panel_Shengji_MeirenScene::registerEvent() {
    using core::QORTouchEvent;
    addTargetEvent(*_mc_xuanzekapai, QORTouchEvent::TOUCH_TAP, rt::ListenerKey(this, 1),
                   [this](rt::Event&) { onMainTap(); });
    addTargetEvent(*_mc_shengji, QORTouchEvent::TOUCH_TAP, rt::ListenerKey(this, 2),
                   [this](rt::Event&) { onMainTap(); });
    for (const auto& frame : _mc_tunshi)
        addTargetEvent(*frame, QORTouchEvent::TOUCH_TAP, rt::ListenerKey(this, 3),
                       [this](rt::Event&) { onTunshiTap(); });
    // Every tap reaches the handler, whatever the button's look.
    addTargetEvent(*_btn_shengji->container(), QORTouchEvent::TOUCH_TAP,
                   &Panel_Shengji_MeirenScene::onShengji);
    if (auto* cards = cardModel())
        cards->cardArrayChange_SN.add(this, &Panel_Shengji_MeirenScene::onCardArrayChange);
    net::S2CHanlder::instance().message_SN.add(this, &Panel_Shengji_MeirenScene::onMessage);
    // Lets stopListening know there is something to remove.
    listening_ = true;
}

void Panel_Shengji_MeirenScene::setShow() {
    setMainCardData(nullptr);
}

void Panel_Shengji_MeirenScene::update() {
    setMainCardData(nullptr);
}

void Panel_Shengji_MeirenScene::resetTexts() {
    for (const auto& field :
         {_fnt_cardexp, _fnt_costnum, _fnt_gongji_up, _fnt_xueliang_up, _fnt_def_up, _fnt_speed_up})
        field->setText("0");
}

// Drops the fodder, the totals and the drawn main card, but leaves _mainCard to the caller. The
// place is emptied before the card clip is destroyed, and kapai_ is reset so that showMain builds
// a new one.
void Panel_Shengji_MeirenScene::resetChoice() {
    _pos_kapai->fillWithObject(nullptr);
    if (kapai_) kapai_->destory();
    kapai_.reset();
    for (const auto& place : _pos_tunshi) place->fillWithObject(nullptr);
    _tunshiCards.clear();
    _chooseCardNum = 0;
    _addExp = 0;
    _costMoney = 0;
    resetTexts();
    _mc_card_shengji->gotoAndStop(1);
    _mc_card_shengji->setVisible(false);
}

// Draws the state without a main card. It does not touch the fodder, so resetChoice has to run
// first, as setMainCardData does.
void Panel_Shengji_MeirenScene::showEmpty() {
    _mainCard.reset();
    for (const auto& field : {_fnt_gongji, _fnt_xueliang, _fnt_speed, _fnt_def, _fnt_lvnum})
        field->setText("0");
    _prg_exp->setDevider(0);
    _prg_exp->setProgress(0);
    _mc_xuanzekapai->setVisible(true);
    _mc_shengjixianshi->setVisible(false);
    for (const auto& plus : _mc_add) plus->setVisible(false);
    _fnt_desc->setVisible(true);
}

// Every change of main card passes through here, and a null card is the normal way to empty the
// tab. The running tween is stopped first, since its next step would otherwise paint the old
// card's experience over the new display. Fodder is dropped too, because it was chosen for the
// previous card.
void Panel_Shengji_MeirenScene::setMainCardData(std::shared_ptr<models::CardData> card) {
    if (!m_panelMaterial) return;
    stopAnimation();
    resetChoice();
    const auto row = card ? card->cardXml() : nullptr;
    // A card at its cap is refused here. With lv_max 20, a level 19 card is accepted and a level
    // 20 card gives the empty tab.
    if (!row || card->level() >= row->lv_max) {
        showEmpty();
        return;
    }
    _mainCard = std::move(card);
    showMain(true);
}

// Draws _mainCard's present stats, level and bar. It is used both for a newly chosen card and
// after a level-up, where progressText is false once the cap is reached.
void Panel_Shengji_MeirenScene::showMain(bool progressText) {
    const auto row = _mainCard ? _mainCard->cardXml() : nullptr;
    if (!row) return;
    _fnt_prg_exp->setVisible(progressText);
    // The card clip is placed once and then reused; later calls only load new data into it.
    if (!kapai_) {
        kapai_ = std::make_shared<KapaiMc>();
        _pos_kapai->fillWithObject(kapai_, false);
    }
    kapai_->loadData(_mainCard);
    const auto stats = statsAt(*_mainCard, _mainCard->level());
    _fnt_gongji->setText(std::to_string(stats.attack));
    _fnt_xueliang->setText(std::to_string(stats.blood));
    _fnt_def->setText(std::to_string(stats.defense));
    _fnt_speed->setText(std::to_string(stats.speed));
    _fnt_lvnum->setText(std::to_string(_mainCard->level()));
    _prg_exp->setDevider(levelExp(_mainCard->level(), row->star));
    _prg_exp->setProgress(_mainCard->exp());
    _mc_xuanzekapai->setVisible(false);
    _mc_shengjixianshi->setVisible(true);
    for (const auto& plus : _mc_add) plus->setVisible(true);
    _fnt_desc->setVisible(false);
}

// Replaces the whole fodder selection rather than adding to it. Totals start again from 0, so
// confirming the same cards twice does not count them twice. With no cards or no main card, the
// texts stay at 0.
void Panel_Shengji_MeirenScene::setTunshiCards(const Cards& cards) {
    if (!m_panelMaterial) return;
    for (const auto& place : _pos_tunshi) place->fillWithObject(nullptr);
    resetTexts();
    _tunshiCards = cards;
    _chooseCardNum = static_cast<std::int32_t>(_tunshiCards.size());
    _addExp = 0;
    _costMoney = 0;
    if (_tunshiCards.empty() || !_mainCard) return;
    // Bounded by the number of places as well as cards, so a longer list contributes neither
    // portraits nor totals beyond the last frame.
    for (std::size_t i = 0; i < _tunshiCards.size() && i < _pos_tunshi.size(); ++i) {
        const auto& fodder = _tunshiCards[i];
        const auto row = fodder->cardXml();
        if (row) {
            // Not tappable: a tap goes through to the frame, which opens the fodder choice.
            auto portrait = TouxiangButton::create(*row, false);
            portrait->setMouseEnabled(false);
            portrait->setMouseChildren(false);
            _pos_tunshi[i]->fillWithObject(portrait);
        }
        // Two fodder cards worth 300 and 200 experience with prices 100 and 150 give _addExp 500
        // and _costMoney 250. A card without a table row still adds its experience, but no price
        // and no portrait.
        _addExp += fodder->tunshiExp();
        if (row) _costMoney += row->hecheng_price;
    }
    _fnt_cardexp->setText(std::to_string(_addExp));
    _fnt_costnum->setText(std::to_string(_costMoney));
    // The gains compare the stats at the predicted level with those now, so fodder too weak to
    // gain a level shows 0 for each stat.
    const std::int32_t predicted = models::CardModel::computeLevel(*_mainCard, _addExp);
    const auto now = statsAt(*_mainCard, _mainCard->level());
    const auto then = statsAt(*_mainCard, predicted);
    _fnt_gongji_up->setText(std::to_string(then.attack - now.attack));
    _fnt_xueliang_up->setText(std::to_string(then.blood - now.blood));
    _fnt_def_up->setText(std::to_string(then.defense - now.defense));
    _fnt_speed_up->setText(std::to_string(then.speed - now.speed));
}

void Panel_Shengji_MeirenScene::openMainChoice() {
    // The window's callback holds only a weak pointer: it neither keeps the panel alive nor
    // reaches one already gone by the time a card is chosen.
    const std::weak_ptr<Panel_Base> weak = weak_from_this();
    ChooseShengjiWindow::openFor([weak](const std::shared_ptr<models::CardData>& card) {
        if (const auto self = std::static_pointer_cast<Panel_Shengji_MeirenScene>(weak.lock()))
            self->setMainCardData(card);
    });
}

void Panel_Shengji_MeirenScene::openTunshiChoice() {
    const std::weak_ptr<Panel_Base> weak = weak_from_this();
    // The current selection goes in with the main card, and the confirmed list comes back through
    // setTunshiCards as a full replacement.
    ChooseTunshiWindow::openFor(
        _mainCard,
        [weak](const Cards& cards) {
            if (const auto self = std::static_pointer_cast<Panel_Shengji_MeirenScene>(weak.lock()))
                self->setTunshiCards(cards);
        },
        _tunshiCards);
}

void Panel_Shengji_MeirenScene::onMainTap() {
    global::LevelGuideManager::createFadeButtonClick("mc_xuanzhekapai");
    openMainChoice();
}

// Fodder depends on a main card, so without one the tap shows the tip and opens the main choice
// instead. The guide is told of the click only when the fodder choice really opens.
void Panel_Shengji_MeirenScene::onTunshiTap() {
    if (!_mainCard) {
        global::Util::flow(ChooseMainTip);
        openMainChoice();
        return;
    }
    global::LevelGuideManager::createFadeButtonClick("mc_xuanzhecailiao");
    openTunshiChoice();
}

// Checks run from the first missing choice to the price, and the first failure ends the attempt
// with its tip. The two missing choices also open the window that supplies them.
void Panel_Shengji_MeirenScene::onShengji(rt::Event&) {
    if (!_mainCard) {
        global::Util::flow(ChooseMainTip);
        openMainChoice();
        return;
    }
    if (_tunshiCards.empty()) {
        global::Util::flow(ChooseTunshiTip);
        openTunshiChoice();
        return;
    }
    const auto row = _mainCard->cardXml();
    // Still needed although setMainCardData refuses capped cards: a card that has just levelled up
    // to its cap stays on display.
    if (!row || _mainCard->level() >= row->lv_max) {
        global::Util::flow(MaxLevelTip);
        return;
    }
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    if (!user || !user->couldUseMoneyBuy(_costMoney)) {
        global::Util::flow(MoneyShortTip);
        return;
    }
    // The starting point must be stored before the request, because the held card will show the
    // new values once the model is updated.
    _from_exp = _mainCard->totalExp();
    _from_Level = _mainCard->level();
    std::vector<double> ids;
    ids.reserve(_tunshiCards.size());
    for (const auto& fodder : _tunshiCards) ids.push_back(fodder->cid);
    net::C2SEmitter::levelUpCard(_mainCard->cid, ids);
}

// Exchanges the held cards for the model's current ones by cid, whatever the change was. Fodder no
// longer in the model drops out of the list, and a main card that is gone becomes null, which
// makes onMessage do nothing. _chooseCardNum is left alone because the portraits are still drawn.
void Panel_Shengji_MeirenScene::onCardArrayChange(std::string_view) {
    auto* cards = cardModel();
    if (!cards) return;
    if (_mainCard) _mainCard = cards->getCardDataById(_mainCard->cid);
    Cards still;
    for (const auto& fodder : _tunshiCards)
        if (auto fresh = cards->getCardDataById(fodder->cid)) still.push_back(std::move(fresh));
    _tunshiCards = std::move(still);
}

// Reacts to this tab's handler only. The end values are read from _mainCard, so the gained
// experience must already be in the model's card when this runs.
void Panel_Shengji_MeirenScene::onMessage(const std::string& handler) {
    if (handler != Handler || !m_panelMaterial || !_mainCard) return;
    const auto row = _mainCard->cardXml();
    if (!row) return;
    resetTexts();
    showMain(_mainCard->level() < row->lv_max);
    _tunshiCards.clear();
    _to_exp = _mainCard->totalExp();
    _to_Level = _mainCard->level();
    _cardStar = row->star;
    // Uses _chooseCardNum, as the fodder list may already have been emptied by the model change.
    // With four cards chosen and consumed, the list is empty but four portraits remain to be
    // cleared.
    for (std::int32_t i = 0; i < _chooseCardNum && i < static_cast<std::int32_t>(_pos_tunshi.size()); ++i)
        _pos_tunshi[static_cast<std::size_t>(i)]->fillWithObject(nullptr);
    startAnimation();
}

// The tween's setter: each step stores the running total experience and repaints from it.
void Panel_Shengji_MeirenScene::setOffsetExp(int value) {
    offsetExp_ = value;
    showExp(value);
}

// Turns total experience into a level and the part earned within it, using the star stored by
// onMessage.
void Panel_Shengji_MeirenScene::showExp(std::int32_t total) {
    const auto row = _mainCard ? _mainCard->cardXml() : nullptr;
    if (!row) return;
    const auto at = models::CardModel::calculateObjectFromExp(total, _cardStar, *row);
    _fnt_lvnum->setText(std::to_string(at.level));
    if (at.level >= row->lv_max) {
        // At the cap the bar is shown full, using the amount of the last level that was filled.
        // With lv_max 20, that is level 19's amount set as both divider and progress.
        const std::int32_t full = levelExp(at.level - 1, _cardStar);
        _prg_exp->setDevider(full);
        _prg_exp->setProgress(full);
        _fnt_prg_exp->setVisible(false);
    } else {
        _prg_exp->setDevider(levelExp(at.level, _cardStar));
        _prg_exp->setProgress(at.currentExp);
    }
}

void Panel_Shengji_MeirenScene::startAnimation() {
    stopAnimation();
    _fnt_prg_exp->setVisible(false);
    _mc_card_shengji->gotoAndPlay(1);
    _mc_card_shengji->setVisible(true);
    // Going from level 3 to 5 takes 500 + 500 * 2 = 1500 ms; experience without a new level takes
    // 500 ms.
    const int ms = AnimationBaseMs + AnimationPerLevelMs * std::max(0, _to_Level - _from_Level);
    offsetExp_ = _from_exp;
    rt::TweenVars vars;
    // offsetExp is an int, so the steps are cut to whole experience points.
    vars.rounding = rt::TweenRounding::truncate;
    // Captures the bare panel pointer, which is why clear() and the destructor must kill the
    // tween.
    vars.onComplete = [this] {
        tween_.reset();
        const auto row = _mainCard ? _mainCard->cardXml() : nullptr;
        // The progress text was hidden for the animation and returns only if the card can still
        // gain levels.
        _fnt_prg_exp->setVisible(row && _mainCard->level() < row->lv_max);
        for (const auto& field : {_fnt_gongji_up, _fnt_xueliang_up, _fnt_def_up, _fnt_speed_up})
            field->setText("0");
        _mc_card_shengji->gotoAndStop(1);
        _mc_card_shengji->setVisible(false);
    };
    tween_ = rt::Tween::fromTo(
        rt::TweenTarget(this,
                        {{"offsetExp", rt::TweenProperty::of(this, &Panel_Shengji_MeirenScene::offsetExp,
                                                             &Panel_Shengji_MeirenScene::setOffsetExp)}}),
        ms / 1000.0, {{"offsetExp", _from_exp}}, {{"offsetExp", _to_exp}}, vars);
}

// Ends the tween at its present value and leaves the effect clip as it is; resetChoice is what
// hides that clip when another card is set.
void Panel_Shengji_MeirenScene::stopAnimation() {
    if (tween_) tween_->kill();
    tween_.reset();
    rt::Tween::killTweensOf(this);
}

// The flag makes repeated calls harmless, as clear() and the destructor both come here.
void Panel_Shengji_MeirenScene::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* cards = cardModel())
        cards->cardArrayChange_SN.remove(this, &Panel_Shengji_MeirenScene::onCardArrayChange);
    if (auto* replies = net::S2CHanlder::existing())
        replies->message_SN.remove(this, &Panel_Shengji_MeirenScene::onMessage);
}

// Signals and tween stop first, so that no callback meets half-released widgets. Most widgets are
// tested for null because they exist only after initModule. The base class is cleared last.
void Panel_Shengji_MeirenScene::clear() {
    stopListening();
    core::AnimateManager::clear();
    stopAnimation();
    if (kapai_) kapai_->destory();
    kapai_.reset();
    if (_btn_shengji) _btn_shengji->destory();
    _btn_shengji.reset();
    if (_pos_kapai) _pos_kapai->destory();
    for (const auto& place : _pos_tunshi) place->destory();
    _pos_tunshi.clear();
    if (_prg_exp) _prg_exp->destory();
    _prg_exp.reset();
    _mainCard.reset();
    _tunshiCards.clear();
    Panel_Base::clear();
}

}  // namespace view
