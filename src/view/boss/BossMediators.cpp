/*
 * Runs the boss windows: the paged list, the attack window, and the heroine, reward and ranking
 * windows opened from them. The list requests the records of all bosses, activates its pages on
 * the first reply and passes the selected record on through the window parameters. The attack
 * window redraws from that record on every second tick, while a timer of its own asks the server
 * for fresh data. BossModel judges whether an action is allowed, and the mediators then send the
 * request or show the refusal. Closing the attack window dispatches RefreshWindow, which makes an
 * open list request everything again.
 */
#include "view/boss/BossMediators.h"

#include <cmath>
#include <string>
#include <typeindex>

#include "core/CoreViewEvent.h"
#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/BosstiaozhanVO.h"
#include "gamevo/UserVO.h"
#include "global/HeldNumber.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/ViewDispatcher.h"
#include "models/BossModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Timer.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "util/GameTime.h"
#include "view/boss/BossWindows.h"
#include "view/common/CommonControlFun.h"
#include "view/common/MonsterKapai.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CampaignTables.h"

namespace view {

namespace {

using global::Util;
using models::JudgeResult;
using net::C2SEmitter;
using xmldata::ConstReader;

// The record travels in the window's parameters, and the opened window's mediator reads it back
// with bossVoOf.
template <class W>
void openWith(const std::shared_ptr<gamevo::BosstiaozhanVO>& record) {
    ui::WindowManager::getWindowByClass<W>(bossParams(record))->open();
}

double serverTime(const net::TimerModel* clock) {
    return clock ? clock->serverTime() : 0;
}

// The pointer is borrowed from the user model and is null before the model or its record exists.
// Callers look it up at each use instead of keeping it.
const gamevo::UserVO* userVo() {
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    return user && user->userVo ? user->userVo.get() : nullptr;
}

// "(" + int(damage x 100 / hp) + "%)".
std::string shareText(double damage, const std::shared_ptr<const xmldata::Node_monster>& monster) {
    // A missing monster row counts as 0 hp. With 250 damage on 1000 hp the text is "(25%)".
    return "(" + std::to_string(xmldata::bossDamagePercent(damage, monster ? monster->hp : 0)) + "%)";
}

// The whole part of a fraction in per cent.
int wholePercent(double fraction) {
    return global::heldInt32(fraction * 100);
}

std::shared_ptr<const xmldata::Node_monster> monsterRow(std::int32_t id) {
    return xmldata::XMLDataManager::getMonsterById(id);
}

}  // namespace

// ---- the list

MDI_Boss::MDI_Boss() = default;
MDI_Boss::~MDI_Boss() = default;

void MDI_Boss::declareInjections(lightmvc::InjectDecl<MDI_Boss>& d) {
    d.field("view", &MDI_Boss::view).field("bossModel", &MDI_Boss::bossModel);
}

// Order matters here: the pages must exist before one can be shown, and select needs the dots that
// createBossQueue makes. Without a view or model nothing is set up.
void MDI_Boss::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view || !bossModel) return;
    const auto& params = view->params();
    const bool* openAtk = params.get<bool>("openAtk");
    openAtk_ = openAtk && *openAtk;
    createBossQueue();
    addViewListener(*view->pageScroll(), core::QorEvent::TAB_SELECT, &MDI_Boss::onTabSelect);

    const std::int32_t* given = params.get<std::int32_t>("bossXid");
    std::int32_t wanted = given ? *given : -1;
    // Both -1 and 0 mean that the opener named no boss, so the model picks one. If it finds none
    // either, boss 1 is wanted. A wanted boss without a page leaves index at 0, the first page.
    if (wanted == -1 || wanted == 0) wanted = bossModel->getSuitableBossXid();
    if (wanted == -1) wanted = 1;
    int index = 0;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]->targetBossXid() == wanted) index = static_cast<int>(i);
    if (!pages_.empty()) view->pageScroll()->setShowIndex(index);
    select(index);

    requestAll();
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Boss::onFirstData);
    // select may just have shown the badge from a record the model already held. It stays hidden
    // until a reply arrives or another page is selected.
    view->badge()->setVisible(false);
    addViewListener(*view->leftButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Boss::onLeft);
    addViewListener(*view->rightButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Boss::onRight);
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK, &MDI_Boss::onClose);
    addViewListener(lightmvc::Context::getInsance().viewDispatcher(), core::CoreViewEvent::RefreshWindow,
                    &MDI_Boss::onRefreshWindow);
}

// Builds pages, dots and scroller from one pass over the boss table, so that a page has the same
// index in pages_, in the dots and in the scroller. pages_ shares ownership with the queue because
// the mediator activates and destroys the pages itself.
void MDI_Boss::createBossQueue() {
    auto queue = std::make_shared<ui::PageController::ItemQueue>();
    for (const auto& row : *xmldata::XMLDataManager::Node_bossArray) {
        auto page = makeBossPage(row->id);
        if (!page) continue;  // a boss without a page class gets no page
        page->initNode(*row);
        pages_.push_back(page);
        queue->push(page);
    }
    // Counts pages, not table rows: five rows of which one has no page give 4, and valid indices
    // run from 0 to 3. The arrows and the dots rely on this.
    MaxItemNum = static_cast<int>(pages_.size());
    dots_ = std::make_shared<ui::Mark_PageScroll>();
    dots_->setBaseData(ui::Mark_PageScroll::kMarkClass, MaxItemNum);
    view->dotsPlace()->fillWithObject(dots_, false);
    view->pageScroll()->initItems(queue);
}

// Asks for every row of the table, including bosses that got no page.
void MDI_Boss::requestAll() {
    std::vector<std::int32_t> ids;
    for (const auto& row : *xmldata::XMLDataManager::Node_bossArray) ids.push_back(row->id);
    C2SEmitter::getBossData(ids);
}

// Looks up the record of the selected page. The range check covers an empty page list, where
// select(0) still runs. If the model has no record for the boss, targetVo and the badge stay as
// they were.
void MDI_Boss::takeTargetVo() {
    if (selected_ < 0 || selected_ >= static_cast<int>(pages_.size())) return;
    if (auto record = bossModel->getBossVoByXid(pages_[selected_]->targetBossXid())) {
        targetVo = std::move(record);
        refreshBadge();
    }
}

// The one place where the selection changes. The start, swipes and both arrows come through here,
// which keeps record, dots and arrows in step. Repeating the same index only redoes the updates.
void MDI_Boss::select(int index) {
    selected_ = index;
    takeTargetVo();
    if (dots_) dots_->changeToMark(index);
    setArrows();
}

// With three pages, index 0 shows only the right arrow, index 1 both and index 2 only the left
// one. One page or none hides both, and this is tested first because index 0 would then count as
// the last page.
void MDI_Boss::setArrows() {
    auto& left = *view->leftButton();
    auto& right = *view->rightButton();
    if (MaxItemNum <= 1) {
        left.setVisible(false);
        right.setVisible(false);
    } else if (selected_ >= MaxItemNum - 1) {
        right.setVisible(false);
        left.setVisible(true);
    } else if (selected_ <= 0) {
        right.setVisible(true);
        left.setVisible(false);
    } else {
        left.setVisible(true);
        right.setVisible(true);
    }
}

// The badge follows the same check that onClaim makes, so it is visible exactly when a claim would
// be sent. Without a record it is hidden.
void MDI_Boss::refreshBadge() {
    view->badge()->setVisible(targetVo && bossModel->couldLinquJiangli(*targetVo).success);
}

// The pointer form of any_cast gives null for any other payload, so such an event is ignored
// instead of throwing.
void MDI_Boss::onTabSelect(rt::Event& event) {
    if (const auto* selected = std::any_cast<ui::TabSelectData>(&event.data)) select(selected->index);
}

// The bounds check stands apart from the arrow's visibility, so a click at the first page cannot
// produce index -1.
void MDI_Boss::onLeft(rt::Event&) {
    if (selected_ <= 0) return;
    const int target = selected_ - 1;
    view->pageScroll()->setShowIndex(target);
    select(target);
}

void MDI_Boss::onRight(rt::Event&) {
    if (selected_ + 1 >= MaxItemNum) return;
    const int target = selected_ + 1;
    view->pageScroll()->setShowIndex(target);
    select(target);
}

void MDI_Boss::onClose(rt::Event&) {
    view->close();
}

// Handles only the first reply with boss data, then swaps itself for onReply, which takes the
// later ones. The claim clip gets its listener here too, so a tap before the data arrives does
// nothing.
void MDI_Boss::onFirstData(const std::string& handler) {
    if (handler != C2SEmitter::REQ_PreBattleBossHandler || hasData_) return;
    hasData_ = true;
    removeSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Boss::onFirstData);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Boss::onReply);
    takeTargetVo();
    for (const auto& page : pages_) page->active();
    // Opening straight into the attack window has to wait until here, because that window needs a
    // record in its parameters.
    if (openAtk_ && targetVo) openWith<BossAtkWindow>(targetVo);
    addViewListener(*view->claimClip(), core::QORTouchEvent::TOUCH_TAP, &MDI_Boss::onClaim);
}

// The reward is not shown yet: a successful check only sends the request, and the reward window
// opens when onReply sees a positive code.
void MDI_Boss::onClaim(rt::MouseEvent&) {
    if (!targetVo) return;
    const auto result = bossModel->couldLinquJiangli(*targetVo);
    if (result.success)
        C2SEmitter::lingquBossRankReward(targetVo->xid());
    else
        Util::flow(result.desc.value_or(""));
}

void MDI_Boss::onReply(const std::string& handler, std::int32_t code) {
    if (handler == C2SEmitter::REQ_BossRewardLingquHandler) {
        if (code > 0) {
            // The window gets the record held when the reply came in. takeTargetVo follows because
            // the model may hold another record by now.
            if (targetVo) openWith<BossRewardWindow>(targetVo);
            takeTargetVo();
        } else if (code == -13) {
            Util::flow("正在生成挑战数据");
        }
    } else if (handler == C2SEmitter::REQ_PreBattleBossHandler && code > 0) {
        takeTargetVo();
        for (const auto& page : pages_) page->active();
    }
    refreshBadge();
}

// MDI_BossAtk::destroy sends this event when the attack window closes. Events for other window
// types, or of another event class, are ignored.
void MDI_Boss::onRefreshWindow(rt::Event& event) {
    const auto* refresh = dynamic_cast<core::CoreViewEvent*>(&event);
    if (!refresh || refresh->windowType != std::type_index(typeid(BossWindow))) return;
    if (!delayed_) {
        delayed_ = std::make_unique<rt::Timer>(100, 1);
        addViewListener(*delayed_, rt::Timer::TIMER, &MDI_Boss::onDelayed);
    }
    // Resetting before starting restarts a pending wait, so several events in quick succession end
    // in one requestAll. The timer is created once, with its listener, and then reused.
    delayed_->reset();
    delayed_->start();
}

void MDI_Boss::onDelayed(rt::Event&) {
    requestAll();
}

// The timer is stopped first so that it starts no request during teardown. It is released only
// after Mediator::destroy, since the mediator registered a listener on it and the object should
// outlive the base class's cleanup.
void MDI_Boss::destroy() {
    if (delayed_) delayed_->stop();
    for (const auto& page : pages_) page->destroy();
    pages_.clear();
    if (dots_) dots_->destory();
    dots_.reset();
    Mediator::destroy();
    delayed_.reset();
}

// ---- the attack window

MDI_BossAtk::MDI_BossAtk() = default;
MDI_BossAtk::~MDI_BossAtk() = default;

void MDI_BossAtk::declareInjections(lightmvc::InjectDecl<MDI_BossAtk>& d) {
    d.field("view", &MDI_BossAtk::view)
        .field("bossModel", &MDI_BossAtk::bossModel)
        .field("timerModel", &MDI_BossAtk::timerModel);
}

// Without a view, model or record this returns before any listener is added, so the handlers below
// may use bossVo and bossModel unchecked. Boss or monster rows may be missing, which is why boss_
// and monster_ are tested at each use.
void MDI_BossAtk::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view || !bossModel) return;
    bossVo = bossVoOf(view->params());
    if (!bossVo) return;
    boss_ = xmldata::XMLDataManager::getBossById(bossVo->xid());
    monster_ = monsterRow(bossVo->monsterId());
    auto card = std::make_shared<MonsterKapai>();
    card->loadData(monster_);
    view->_pos_kapai->fillWithObject(card, false);

    // The texts of the opening; a missing row leaves its texts empty.
    view->_fnt_name->setText(boss_ ? boss_->name : std::string());
    view->_fnt_lv->setText(monster_ ? std::to_string(monster_->lv) : std::string());
    view->_fnt_cost_cash->setText(std::to_string(ConstReader::intValue("boss_cash")));
    view->_fnt_shouhuo_money->setText(std::to_string(ConstReader::intValue("boss_money")));
    view->_fnt_cishu->setText(std::to_string(bossVo->curAtkCount()));
    view->_fnt_shanghai->setText(std::to_string(bossVo->curUserAtkXueliang()));
    view->_fnt_baifenbi->setText(shareText(bossVo->curUserAtkXueliang(), monster_));
    view->_fnt_paiming->setText(Util::getLanguage("排名", bossVo->curRank()));
    setBonusText();
    // Fills the health bar, the remaining time and the cooldowns at once, rather than leaving them
    // blank until the first tick.
    onSecond();

    const auto& click = core::QorEvent::BUTTON_CLICK;
    addViewListener(*view->_btn_close->container(), click, &MDI_BossAtk::onClose);
    addViewListener(*view->_btn_paiming->container(), click, &MDI_BossAtk::onPaiming);
    addViewListener(*view->_btn_meiren->container(), click, &MDI_BossAtk::onMeiren);
    addViewListener(*view->_btn_tiaozhan->container(), click, &MDI_BossAtk::onTiaozhan);
    addViewListener(*view->_btn_guwu1->container(), click, &MDI_BossAtk::onGuwuMoney);
    addViewListener(*view->_btn_guwu2->container(), click, &MDI_BossAtk::onGuwuCash);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_BossAtk::onReply);
    // Without a timer model the window still opens, but its countdowns do not advance.
    if (timerModel) addSignalListener(timerModel->secondTimer_SN, &MDI_BossAtk::onSecond);

    timer_ = std::make_unique<rt::Timer>(FreshTime);
    addViewListener(*timer_, rt::Timer::TIMER, &MDI_BossAtk::onTimer);
    timer_->start();
    // The timer first fires after a full FreshTime, so the first request is sent by hand.
    refresh();
}

void MDI_BossAtk::setBonusText() {
    // A record without a bought bonus reads as none.
    const double bought = std::isfinite(bossVo->hurtBuff()) ? bossVo->hurtBuff() : 0;
    // Both parts are fractions, added before rounding to the nearest whole per cent. A heroine
    // bonus of 0.25 and a bought one of 0.125 make 37.5, which floor(37.5 + 0.5) turns into "38%".
    const double bonus = (bossModel->calcTeshuMeirenBuff(*bossVo) + bought) * 100;
    view->_fnt_shanghaijiacheng->setText(std::to_string(global::heldInt64(std::floor(bonus + 0.5))) + "%");
}

// Draws everything that changes with time. It only reads the record and sends nothing; fresh
// values come through refresh.
void MDI_BossAtk::onSecond() {
    if (!bossVo || !view || !view->_prg_blood) return;
    const double now = serverTime(timerModel);
    view->_prg_blood->setDevider(monster_ ? monster_->hp : 0);
    // Health is cut to a whole number and held at 0 or above, so a negative value shows as an
    // empty bar.
    view->_prg_blood->setProgress(std::max(0, static_cast<int>(bossVo->curBossXueliang())));
    // The difference is negated to count up to the end time, and the text below stops at zero once
    // that has passed. A missing boss row also shows zero.
    const double toEnd = boss_ ? -static_cast<double>(Util::contrastTime(now, boss_->end_time)) : 0;
    view->_fnt_time->setText(util::GameTime(std::max(0.0, toEnd)).toString3());

    // An absent end reads as not-a-number: no cooldown.
    const double guwuLeft = bossVo->guwuMoneyLengque() - now;
    view->_mc_lengque_guwu->setVisible(guwuLeft > 0);
    // The cooldown and the price take turns in the window. The test is a negated "greater than"
    // because "less or equal" is false for not-a-number as well, and would hide the price together
    // with the cooldown.
    view->_fnt_shouhuo_money->setVisible(!(guwuLeft > 0));
    if (guwuLeft > 0)
        view->_fnt_guwu_lengque->setText(util::GameTime(guwuLeft).toString2());
    else
        view->_fnt_shouhuo_money->setText(std::to_string(ConstReader::intValue("boss_money")));

    const double fightLeft = bossVo->tiaozhanLenque() - now;
    view->_mc_fuhuo->setVisible(fightLeft > 0);
    if (fightLeft > 0) view->_fnt_fuhuo_lengque->setText(util::GameTime(fightLeft).toString2());
}

// Asks for fresh data only while a fight is possible or merely cooling down. On any other refusal
// the timer keeps running, but its ticks send nothing.
void MDI_BossAtk::refresh() {
    const auto result = bossModel->couldTiaozhanBoss(*bossVo);
    if (result.success || result.code == JudgeResult::CD_CoolDown) C2SEmitter::refreshBossData(bossVo->xid());
}

void MDI_BossAtk::onTimer(rt::Event&) {
    refresh();
}

// Shared by the challenge button and the reply to a cleared cooldown. The boss id is stored in the
// model's static cacheXid before the request goes out.
void MDI_BossAtk::challenge() {
    models::BossModel::cacheXid = bossVo->xid();
    C2SEmitter::tiaozhanBoss(bossVo->xid());
}

// A cooldown is the one refusal the player can pay to lift, so it opens a dialog; other refusals
// only show their text. The paid path continues in onReply, which starts the fight once the
// cooldown is cleared.
void MDI_BossAtk::onTiaozhan(rt::Event&) {
    const auto result = bossModel->couldTiaozhanBoss(*bossVo);
    if (result.success) {
        challenge();
        return;
    }
    if (result.code == JudgeResult::CD_CoolDown) {
        const int cost = ConstReader::intValue("boss_cd_cost");
        const std::int32_t xid = bossVo->xid();
        // The callback captures cost and id by value and not the mediator, which may be gone when
        // the player answers. Cash is read at that moment, not when the dialog opens. Having
        // exactly the cost is enough: 20 against 20 sends the request.
        ui::JinggaoWindow::Data dialog(Util::getLanguage("挑战清除cd", cost), [cost, xid](const auto&) {
            const auto* user = userVo();
            const double cash = user ? static_cast<double>(user->userCash()) : 0;
            if (cost > cash)
                CommonControlFun::cashNotEnoughDo();
            else
                C2SEmitter::clearBossTiaozhanCd(xid);
        });
        ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(dialog)))
            ->open();
        return;
    }
    Util::flow(result.desc.value_or(""));
}

void MDI_BossAtk::onGuwuMoney(rt::Event&) {
    const auto result = bossModel->couldGuwuUseMoney(*bossVo);
    if (result.success)
        C2SEmitter::bossGuwu(bossVo->xid(), false);
    else
        Util::flow(result.desc.value_or(""));
}

// Unlike the money variant, a lack of cash gets its own handling through cashNotEnoughDo instead
// of a refusal text.
void MDI_BossAtk::onGuwuCash(rt::Event&) {
    const auto result = bossModel->couldGuwuUseCash(*bossVo);
    if (result.success)
        C2SEmitter::bossGuwu(bossVo->xid(), true);
    else if (result.code == JudgeResult::CD_CashNotEnough)
        CommonControlFun::cashNotEnoughDo();
    else
        Util::flow(result.desc.value_or(""));
}

// For the fight itself only the listed refusals show a message, and other codes pass silently. The
// two later branches act only on a positive code, the sign of success.
void MDI_BossAtk::onReply(const std::string& handler, std::int32_t code) {
    if (handler == C2SEmitter::REQ_BattleBossHandler) {
        switch (code) {
            case -6:
                Util::flow("挑战时间还没开始");
                break;
            case -59:
                Util::flow("挑战时间已经过去");
                break;
            case -58:
                Util::flow("boss已经死亡");
                break;
            case -62:
                Util::flow("boss挑战");
                break;
            default:
                break;
        }
    } else if (handler == C2SEmitter::REQ_ClearBattleCdHandler && code > 0) {
        // Clearing the cooldown removes one obstacle only, so the full check runs again before the
        // fight is requested.
        if (bossModel->couldTiaozhanBoss(*bossVo).success) challenge();
    } else if (handler == C2SEmitter::REQ_GuwuBattleHandler && code > 0) {
        setBonusText();
        Util::flow("鼓舞成功提示", wholePercent(ConstReader::value("boss_jiacheng")));
    }
}

void MDI_BossAtk::onPaiming(rt::Event&) {
    openWith<BossShanghaiPaiming>(bossVo);
}

void MDI_BossAtk::onMeiren(rt::Event&) {
    openWith<BossMeirenWindow>(bossVo);
}

void MDI_BossAtk::onClose(rt::Event&) {
    view->close();
}

// The timer is stopped before the base class cleans up and released after it, as its listener was
// registered through the mediator.
void MDI_BossAtk::destroy() {
    if (timer_) timer_->stop();
    Mediator::destroy();
    timer_.reset();
    // The refresh is dispatched at most once, even if destroy runs again, and not at all when the
    // window opened without a record.
    if (closed_ || !bossVo) return;
    closed_ = true;
    core::CoreViewEvent refreshList(core::CoreViewEvent::RefreshWindow,
                                    {{"windowType", std::type_index(typeid(BossWindow))}});
    lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(refreshList);
}

// ---- the special heroines

void MDI_BossMeiren::declareInjections(lightmvc::InjectDecl<MDI_BossMeiren>& d) {
    d.field("view", &MDI_BossMeiren::view).field("bossModel", &MDI_BossMeiren::bossModel);
}

// The damage texts depend only on constants, so they are filled even without a record or model. In
// that case states stays empty and every card place is cleared.
void MDI_BossMeiren::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_BossMeiren::onClose);
    // Indexed together with view->_fnt_desc, so this needs at least as many keys as there are text
    // fields. A constant of 0.5 is shown as 50.
    const char* keys[] = {"shanghai_xishu_1", "shanghai_xishu_2", "shanghai_xishu_3"};
    for (std::size_t i = 0; i < view->_fnt_desc.size(); ++i)
        view->_fnt_desc[i]->setText(
            Util::getLanguage("特殊美人伤害描述", wholePercent(ConstReader::value(keys[i]))));
    const auto bossVo = bossVoOf(view->params());
    std::vector<models::TeshuMeirenState> states;
    if (bossVo && bossModel) states = bossModel->getTeshuMeireStateArray(*bossVo);
    // Cards and markers share one index. With two states, places 0 and 1 are filled, while later
    // places are cleared and their markers hidden. A state without a card row also clears its
    // place but can still show its marker.
    for (std::size_t i = 0; i < view->_pos_card.size(); ++i) {
        const bool listed = i < states.size();
        if (listed && states[i].node) {
            auto card = std::make_shared<BossTeshuKapai>();
            card->loadData(states[i].node);
            // The card is drawn larger than the window's places: it is fitted to its place.
            view->_pos_card[i]->fillWithObject(card);
        } else {
            view->_pos_card[i]->destory();
        }
        view->_mc_yichuzhen[i]->setVisible(listed && states[i].chuzhen);
    }
}

void MDI_BossMeiren::onClose(rt::Event&) {
    view->close();
}

// ---- the rank reward

void MDI_BossReward::declareInjections(lightmvc::InjectDecl<MDI_BossReward>& d) {
    d.field("view", &MDI_BossReward::view).field("bossModel", &MDI_BossReward::bossModel);
}

// Both buttons only close the window, since the reward was already claimed when it opened. They
// are connected before the record is read, so the window can be closed even without one.
void MDI_BossReward::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_BossReward::onClose);
    addViewListener(*view->_btn_queding->container(), core::QorEvent::BUTTON_CLICK, &MDI_BossReward::onClose);
    const auto bossVo = bossVoOf(view->params());
    if (!bossVo) return;
    const auto boss = xmldata::XMLDataManager::getBossById(bossVo->xid());
    const auto monster = boss ? monsterRow(boss->monster) : nullptr;
    view->_fnt_shanghai->setText(std::to_string(bossVo->curUserAtkXueliang()));
    view->_fnt_baifenbi->setText(shareText(bossVo->curUserAtkXueliang(), monster));
    view->_fnt_paiming->setText(Util::getLanguage("排名", bossVo->lastUserRank()));
    // The amounts come from the row of the reward id stored in the record, not from the rank shown
    // above. Without such a row all the reward texts are empty.
    const auto rank = xmldata::XMLDataManager::getYingxiongbangById(bossVo->rankJiangliId());
    view->_fnt_money_num->setText(rank ? std::to_string(rank->reward_money) : std::string());
    view->_fnt_shengwang_num->setText(rank ? std::to_string(rank->reward_shengwang) : std::string());
    const auto* user = userVo();
    // From this VIP level on, the extra field repeats the same amount as a bonus: a reward of 30
    // reads "30" and "+30". Without user data there is no bonus.
    const bool vip = user && user->vipLevel() >= ConstReader::value("vip_shengwang");
    view->_fnt_shengwang_num_extra->setText(rank && vip ? "+" + std::to_string(rank->reward_shengwang)
                                                        : std::string());
}

void MDI_BossReward::onClose(rt::Event&) {
    view->close();
}

// ---- the damage ranking

void MDI_BossShanghaiPaiming::declareInjections(lightmvc::InjectDecl<MDI_BossShanghaiPaiming>& d) {
    d.field("view", &MDI_BossShanghaiPaiming::view).field("bossModel", &MDI_BossShanghaiPaiming::bossModel);
}

// The row class is set before any data can arrive, and both listeners are added before the
// request, so that even an immediate answer reaches them.
void MDI_BossShanghaiPaiming::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view || !bossModel) return;
    view->_scroller->initClass(ui::GridItemMaxClass::of<Item_BossShanghaiPaiming>());
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_BossShanghaiPaiming::onClose);
    addSignalListener(bossModel->rankRefresh_SN, &MDI_BossShanghaiPaiming::onRows);
    addSignalListener(bossModel->rankError_SN, &MDI_BossShanghaiPaiming::onError);
    if (const auto bossVo = bossVoOf(view->params())) bossModel->getBossHurtRank(bossVo->xid());
}

void MDI_BossShanghaiPaiming::onClose(rt::Event&) {
    view->close();
}

// Each row is wrapped in std::any as a shared pointer, the form the scroller hands to its items.
// An empty result is still passed on, which clears older rows before the message appears.
void MDI_BossShanghaiPaiming::onRows(const std::vector<std::shared_ptr<models::BossRankPersionData>>& rows) {
    std::vector<std::any> cells(rows.begin(), rows.end());
    view->_scroller->setData(cells);
    if (rows.empty()) Util::flow("暂时没有排名数据");
}

// A failed request shows the same message as an empty ranking, but leaves the rows already in the
// list alone.
void MDI_BossShanghaiPaiming::onError() {
    Util::flow("暂时没有排名数据");
}

}  // namespace view
