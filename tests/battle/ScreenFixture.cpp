#include "ScreenFixture.h"

#include "battle/ActionShow.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BTTouxinagBar.h"
#include "battle/BattleAction.h"
#include "battle/BattleEnity.h"
#include "battle/BattleLayerControl.h"
#include "battle/BattleManager.h"
#include "battle/SceneFightProxy.h"
#include "battle/ShakeParticle.h"
#include "core/Music.h"
#include "devserver/BattleScripts.h"
#include "devserver/GameServer.h"
#include "global/PlayerGuideManager.h"
#include "net/S2CHanlder.h"
#include "proto/Codec.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "runtime/TweenEngine.h"
#include "ui/BitdataChache.h"
#include "ui/Position.h"
#include "util/ClipControl.h"
#include "util/GameSession.h"

namespace battletest {

void FightScreenTest::SetUp() {
    BattleTest::SetUp();
    // The runtime comes before the session setup below, which takes its stage.
    runtime = std::make_unique<rt::Runtime>();
    rt::ClipLibrary::reset();
    ui::BitdataChache::reset();
    core::Music::reset();
    global::PlayerGuideManager::reset();
    battle::BattleLayerControl::reset();
    battle::ShakeParticle::reset();
    battle::ActionShow::installMaker(nullptr);
    // A fixed seed gives the same random sequence in every run.
    rt::Random::seed(42);
    util::GameSession::reset();
    // This has to follow the session's reset, which would otherwise discard the stage. The root is
    // left null; the battle gets gameRoot when it is started.
    util::GameSession::instance().setStageAndRoot(runtime->stage(), nullptr);
    util::GameSession::instance().startTick();
    gameRoot = std::make_shared<rt::Sprite>();
    runtime->stage().addChild(gameRoot);
    // The hook counts the return and notes its frame first, then runs beforeReturn while the
    // battle still exists, and removes the battle last. A test can therefore inspect the final
    // screen from beforeReturn.
    battle::installEnterFlash([this] {
        ++returns;
        returnFrame = runtime->frameCount();
        if (beforeReturn) beforeReturn();
        battle::BattleManager::instance().removeBattle();
    });
}

void FightScreenTest::TearDown() {
    // The hook captures this fixture, so it is taken out before the fixture goes away.
    battle::installEnterFlash(nullptr);
    beforeReturn = nullptr;
    // The battle, its animations and the session were set up on the runtime's stage, so they are
    // let go while the runtime is still alive. gameRoot and the runtime follow further down, and
    // the base class finishes last, the reverse of SetUp.
    battle::BattleManager::resetInstance();
    battle::ActionShow::installMaker(nullptr);
    battle::BattleLayerControl::reset();
    battle::ShakeParticle::reset();
    util::ClipControl::reset();
    util::GameSession::reset();
    global::PlayerGuideManager::reset();
    core::Music::reset();
    gameRoot.reset();
    runtime.reset();
    rt::ClipLibrary::reset();
    rt::Random::reset();
    BattleTest::TearDown();
}

// The record is encoded by the server and decoded again here, so the battle sees what survives the
// wire format and not the record object itself. The reply script holds the record by reference,
// which is enough because the local server does not outlive this call.
void FightScreenTest::deliverRecord(const devserver::BattleRecord& record) {
    devserver::GameServer game;
    game.setTimeStart(1600000000000);
    game.setClock([] { return std::uint64_t{1700000000000}; });
    game.scriptReply([&record](msg::VossaS2CProto& reply) {
        devserver::putBattle(record, reply);
        reply.retCode = 1;
    });
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = "ChallengeCopyHandler";
    request.authkey = "key";
    const proto::Bytes body = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(body.begin(), body.end()));
    // ASSERT_EQ returns from the function it stands in, so this function has to stay void.
    ASSERT_EQ(answer.status, 200);
    auto reply = proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
    net::S2CHanlder::instance().processMessage(reply, request);
}

void FightScreenTest::start(const std::string& scriptName) {
    startRecord(devserver::battleScript(scriptName));
}

void FightScreenTest::startRecord(const devserver::BattleRecord& record) {
    deliverRecord(record);
    // Taken after delivery and just before startBattle, so whatever the start schedules is
    // measured from zero.
    startTime = rt::TweenEngine::instance().now();
    battle::BattleManager::instance().startBattle(record.battleType, runtime->stage(), gameRoot);
}

double FightScreenTest::elapsed() const {
    return rt::TweenEngine::instance().now() - startTime;
}

// A frame runs before the first check, so a condition that already holds still costs one frame. A
// limit of 0 runs none and returns false. The default of 3000 frames at 30 per second is 100
// seconds of battle time.
bool FightScreenTest::runUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        frames(1);
        if (done()) return true;
    }
    return false;
}

// The time is read right after the frame in which the condition first held, so it is exact only to
// one frame, about 0.033 s.
double FightScreenTest::timeWhen(const std::function<bool()>& done, int limit) {
    return runUntil(done, limit) ? elapsed() : -1;
}

// A borrowed pointer; the manager keeps ownership, so do not hold on to it past the battle.
battle::SceneFightProxy* FightScreenTest::screen() const {
    return battle::BattleManager::instance().sceneFight().get();
}

void FightScreenTest::installFixtureAnimations(double seconds) {
    battle::ActionShow::installMaker([this, seconds](const std::shared_ptr<battle::BattleAction>& action,
                                                     battle::SceneFightProxy& fight, std::int32_t) {
        auto show = std::make_shared<battle::ActionShow>();
        // The callbacks keep an index and not a reference, because the entry is not in the vector
        // yet and later push_backs may move the elements. The index is right only while the maker
        // appends exactly one entry per call, at its end.
        const std::size_t index = shows.size();
        ShowLog entry;
        entry.kind = action->type;
        entry.gongji = action->mainKapai && action->mainKapai->isGongji;
        entry.built = elapsed();
        entry.builtFrame = runtime->frameCount();
        rt::TimelineVars vars;
        vars.onStart = [this, index] {
            shows[index].start = elapsed();
            shows[index].startFrame = runtime->frameCount();
        };
        vars.onComplete = [this, index] {
            shows[index].end = elapsed();
            shows[index].endFrame = runtime->frameCount();
        };
        show->timeline = rt::Timeline::create(vars);
        // A tween on a throwaway sprite gives the timeline its full length even for actions that
        // animate nothing else.
        show->timeline->add(rt::Tween::to(std::make_shared<rt::Sprite>(), seconds, {{"x", 1}}), 0);
        show->jpKapai = fight.curDownKapai();
        show->fyKapai = fight.curUpKapai();
        const bool gongji = entry.gongji;
        if (action->type == battle::BattleAction::AT_Birth) {
            show->couldSynchronization = true;
            show->isBirth = true;
            show->isGongji = gongji;
            // The side called gongji uses the lower slot, panel and strip; the other side uses the
            // upper ones.
            const auto& slot = gongji ? fight.pos_kapai_down() : fight.pos_kapai_up();
            auto card = battle::BTKapai::create(slot, action->mainKapai);
            auto panel = gongji ? fight.shuxinProxyDown() : fight.shuxinProxyUp();
            const battle::KapaiAttr attr = action->mainKapiAttr;
            // The card is shown and the panel filled when the timeline plays, not when it is
            // built. The captures are copies because the maker has returned by then.
            show->timeline->call(
                [card, panel, attr] {
                    card->addToWorld();
                    panel->setData(attr);
                },
                0);
            show->timeline->add(rt::Tween::to(card, seconds, {{"x", slot->rect().x}}), 0);
            // A panel already shown in full by an earlier card is not brought in again.
            if (panel->panel()->alpha() < 1 || !panel->panel()->visible())
                show->timeline->add(panel->enterWorld(seconds / 2), 0);
            // cardBirth may give no scroll, and then nothing is added.
            if (auto scroll = (gongji ? fight.downTouxiangBar() : fight.upTouxiangBar())
                                  ->cardBirth(action->mainKapai->id))
                show->timeline->add(scroll, 0);
            (gongji ? show->jpKapai : show->fyKapai) = card;
        } else if (action->type == battle::BattleAction::AT_Die) {
            show->couldSynchronization = true;
            auto card = gongji ? fight.curDownKapai() : fight.curUpKapai();
            auto bar = gongji ? fight.downTouxiangBar() : fight.upTouxiangBar();
            const double id = action->mainKapai->id;
            // The portrait is marked dead at the start, even when the side has no card view to
            // fade.
            show->timeline->call([bar, id] { bar->dieCard(id); }, 0);
            if (card) {
                show->timeline->add(rt::Tween::to(card, seconds, {{"alpha", 0}}), 0);
                // Runs at the moment the fade ends. The captured pointer keeps the card alive
                // through its own removal, and a card already off its layer has no parent to
                // leave.
                show->timeline->call(
                    [card] {
                        card->destory();
                        if (auto* layer = card->parent()) layer->removeChild(*card);
                    },
                    seconds);
            }
        }
        // Read after the branches, since births and deaths switch it on there.
        entry.sync = show->couldSynchronization;
        shows.push_back(entry);
        return show;
    });
}

// Press and release reach the stage with no frame between them. The frame afterwards lets work
// that waits for a tick happen before the caller checks.
void FightScreenTest::tap(double x, double y) {
    runtime->pointerDown(x, y);
    runtime->pointerUp(x, y);
    frames(1);
}

}  // namespace battletest
