#include "ScreenFixture.h"

#include "battle/ActionShow.h"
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
#include "runtime/Random.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TweenEngine.h"
#include "ui/BitdataChache.h"
#include "util/ClipControl.h"
#include "util/GameSession.h"

namespace battletest {

void FightScreenTest::SetUp() {
    BattleTest::SetUp();
    runtime = std::make_unique<rt::Runtime>();
    rt::ClipLibrary::reset();
    ui::BitdataChache::reset();
    core::Music::reset();
    global::PlayerGuideManager::reset();
    battle::BattleLayerControl::reset();
    battle::ShakeParticle::reset();
    battle::ActionShow::installMaker(nullptr);
    rt::Random::seed(42);
    util::GameSession::reset();
    util::GameSession::instance().setStageAndRoot(runtime->stage(), nullptr);
    util::GameSession::instance().startTick();
    gameRoot = std::make_shared<rt::Sprite>();
    runtime->stage().addChild(gameRoot);
    battle::installEnterFlash([this] {
        ++returns;
        returnFrame = runtime->frameCount();
        battle::BattleManager::instance().removeBattle();
    });
}

void FightScreenTest::TearDown() {
    battle::installEnterFlash(nullptr);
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
    ASSERT_EQ(answer.status, 200);
    auto reply = proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
    net::S2CHanlder::instance().processMessage(reply, request);
}

void FightScreenTest::start(const std::string& scriptName) {
    startRecord(devserver::battleScript(scriptName));
}

void FightScreenTest::startRecord(const devserver::BattleRecord& record) {
    deliverRecord(record);
    startTime = rt::TweenEngine::instance().now();
    battle::BattleManager::instance().startBattle(record.battleType, runtime->stage(), gameRoot);
}

double FightScreenTest::elapsed() const {
    return rt::TweenEngine::instance().now() - startTime;
}

bool FightScreenTest::runUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        frames(1);
        if (done()) return true;
    }
    return false;
}

battle::SceneFightProxy* FightScreenTest::screen() const {
    return battle::BattleManager::instance().sceneFight().get();
}

void FightScreenTest::tap(double x, double y) {
    runtime->pointerDown(x, y);
    runtime->pointerUp(x, y);
    frames(1);
}

}  // namespace battletest
