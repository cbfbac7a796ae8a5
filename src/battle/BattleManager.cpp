/*
 * Carries one battle from start to removal. startBattle records the type and the stage, then adds
 * a BattleRoot to the game root; that root's stage listener calls back into setBRoot, which builds
 * the layers, the replay and the screen in that order. removeBattle takes the screen down before
 * the layers it stands in.
 */
#include "battle/BattleManager.h"

#include <algorithm>
#include <utility>

#include "battle/BattleActionControl.h"
#include "battle/BattleDataError.h"
#include "battle/BattleLayerControl.h"
#include "battle/BattleRoot.h"
#include "battle/SceneFightProxy.h"
#include "battle/ShakeParticle.h"
#include "core/Music.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Stage.h"
#include "runtime/TweenEngine.h"

namespace battle {

namespace {
std::unique_ptr<BattleManager>& slot() {
    static std::unique_ptr<BattleManager> manager;
    return manager;
}

std::function<void()>& enterFlashHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

BattleManager::BattleManager() = default;
BattleManager::~BattleManager() = default;

BattleManager& BattleManager::instance() {
    if (!slot()) slot() = std::make_unique<BattleManager>();
    return *slot();
}

void BattleManager::resetInstance() {
    // Reads the slot directly, so a reset with no manager does not create one just to drop it.
    if (slot() && (slot()->sceneFight_ || slot()->bRoot_)) slot()->removeBattle();
    slot().reset();
}

bool BattleManager::hasNPC() const {
    return battleType == BT_Copy || battleType == BT_Maoxian || battleType == BT_Boss;
}

void BattleManager::startBattle(std::int32_t type, rt::Stage& stage,
                                const std::shared_ptr<rt::DisplayObjectContainer>& gameRoot) {
    battleType = type;
    ShakeParticle::init(&stage);
    BattleLayerControl::setFlashLayer(&stage, gameRoot);
    const double w = stage.stageWidth();
    const double h = stage.stageHeight();
    // A 960 by 640 stage and a 640 by 960 stage both give width 640 and height 960.
    gameWidth = std::min(w, h);
    gameHeight = std::max(w, h);
    auto root = BattleRoot::create();
    // Must come last: with the game root on the stage, setBRoot runs inside this call and uses the
    // layers' stage record and the sizes set above.
    gameRoot->addChild(root);
}

void BattleManager::setBRoot(const std::shared_ptr<BattleRoot>& root) {
    bRoot_ = root;
    BattleLayerControl::createLayer(root);
    auto control = BattleActionControl::create();
    // The old replay goes before the new record is read, so after a refusal actionControl() is
    // null. The layers and bRoot_ are already set by then and stay until removeBattle.
    actionControl_.reset();
    refusedReason.clear();
    try {
        control->init();
    } catch (const BattleDataError& e) {
        refusedReason = e.what();
        return;
    }
    actionControl_ = control;
    auto screen = SceneFightProxy::create();
    // Stored before init, so sceneFight() already returns the screen while init runs.
    sceneFight_ = screen;
    screen->init();
    battleInitCompleteSN.dispatch();
    core::Music::play(core::Music::BattleBackground);
}

void BattleManager::removeBattle() {
    battleInitCompleteSN.removeAll();
    // The exchange empties the member first, so a nested removeBattle does not destroy the screen
    // twice, and the local pointer keeps it alive through the call.
    if (auto screen = std::exchange(sceneFight_, nullptr)) screen->destory();
    BattleLayerControl::destory();
    bRoot_.reset();
    rt::TweenEngine::instance().killAll();
}

void installEnterFlash(std::function<void()> hook) {
    enterFlashHook() = std::move(hook);
}

void enterFlash() {
    if (auto hook = enterFlashHook()) hook();  // a copy: the return may install another
}

}  // namespace battle
