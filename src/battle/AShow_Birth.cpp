/*
 * Brings a new card into the fight. setProxy picks the side and creates the card from its slot,
 * timeLineStart adds it to the world and fills the attribute panel, and show schedules its bounce
 * to the slot's x.
 */
#include "battle/AShow_Birth.h"

#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BTTouxinagBar.h"
#include "battle/BattleAction.h"
#include "battle/BattleEnity.h"
#include "battle/SceneFightProxy.h"
#include "runtime/Ease.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "ui/Position.h"

namespace battle {

AShow_Birth::AShow_Birth() {
    couldSynchronization = true;
    isBirth = true;
}

void AShow_Birth::setProxy(SceneFightProxy& screen) {
    ActionShow::setProxy(screen);
    if (!action() || !action()->mainKapai) return;
    isGongji = action()->mainKapai->isGongji;
    const auto& slot = isGongji ? screen.pos_kapai_down() : screen.pos_kapai_up();
    // Both fields of the chosen side receive the same card; the other side's are left alone.
    auto card = BTKapai::create(slot, action()->mainKapai);
    (isGongji ? _jgKapai : _fyKapai) = card;
    (isGongji ? jpKapai : fyKapai) = card;
}

void AShow_Birth::show() {
    const auto& card = mainKapai();
    if (!timeline || !card) return;
    auto& tl = *timeline;
    rt::TweenVars enter;
    enter.ease = rt::Ease::bounceOut;
    const double x = card->position() ? card->position()->rect().x : 0;
    tl.add(rt::Tween::to(card, 1 * TimeScale, {{"x", x}}, enter));
    // The entry lasts TimeScale, so a scroll placed that far before the end starts together with
    // it.
    if (const auto& bar = mainTouxiangBar())
        if (auto scroll = bar->cardBirth(action()->mainKapai->id))
            tl.add(scroll, rt::TimelinePosition::end(-TimeScale));
    // The panel makes its entrance only while _roundTick is 0; later births just refresh its data
    // in timeLineStart.
    if (_roundTick == 0)
        if (const auto& panel = mainShuxin())
            tl.add(panel->enterWorld(TimeScale), rt::TimelinePosition::end(-1));
}

void AShow_Birth::timeLineStart() {
    if (const auto& card = mainKapai()) card->addToWorld();
    if (const auto& panel = mainShuxin(); panel && action()) panel->setData(action()->mainKapiAttr);
}

void AShow_Birth::timeLineComplete() {
    // A listener may drop the last other reference during the dispatch, and destory still has to
    // run on this object.
    auto keep = shared_from_this();
    completeSN.dispatch();
    destory();
}

void AShow_Birth::destory() {
    if (const auto& card = mainKapai()) rt::Tween::killTweensOf(static_cast<rt::DisplayObject*>(card.get()));
    ActionShow::destory();
}

}  // namespace battle
