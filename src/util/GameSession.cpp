/*
 * Runs registered tick objects from the stage's frame event through one instance, created on first
 * use. The stage has to be set before startTick, which otherwise reads the clock but hooks
 * nothing. The frame handler works on a copy of the table, and a flag shared through the entries
 * tells it which ones were removed or replaced meanwhile.
 */
#include "util/GameSession.h"

#include <vector>

#include "util/Clock.h"

namespace util {

namespace {
std::unique_ptr<GameSession>& instanceSlot() {
    static std::unique_ptr<GameSession> instance;
    return instance;
}
}  // namespace

GameSession& GameSession::instance() {
    if (!instanceSlot()) instanceSlot().reset(new GameSession());
    return *instanceSlot();
}

void GameSession::reset() {
    instanceSlot().reset();
    nowTickId = 1000;
}

GameSession::~GameSession() {
    unhook();
}

std::int32_t GameSession::createTickId() {
    return ++nowTickId;
}

void GameSession::setStageAndRoot(rt::Stage& stage, std::shared_ptr<rt::DisplayObjectContainer> root) {
    // The stage must already be owned by a shared_ptr, or shared_from_this throws. It is held
    // weakly here, the root strongly.
    stage_ = std::static_pointer_cast<rt::Stage>(stage.shared_from_this());
    root_ = std::move(root);
}

void GameSession::startTick() {
    // The first frame's elapsed time is counted from this reading, not from 0.
    timestamp = clockMs();
    if (rt::Stage* s = stage()) s->addEventListener(rt::Event::ENTER_FRAME, this, &GameSession::onEnterFrame);
}

void GameSession::unhook() {
    if (rt::Stage* s = stage())
        s->removeEventListener(rt::Event::ENTER_FRAME, this, &GameSession::onEnterFrame);
}

void GameSession::addTickObj(std::shared_ptr<ITickObj> object) {
    if (!object) return;
    auto entry = std::make_shared<Entry>();
    // Taken before the move below empties the argument.
    entry->object = object.get();
    entry->owner = std::move(object);
    auto& slot = tickObjDic[entry->object->tickId()];
    // A running pass has its own reference to the old entry, so only this flag stops it from
    // updating the replaced object.
    if (slot) slot->removed = true;
    slot = std::move(entry);
}

void GameSession::addTickObj(ITickObj* object) {
    if (!object) return;
    auto entry = std::make_shared<Entry>();
    entry->object = object;
    auto& slot = tickObjDic[object->tickId()];
    if (slot) slot->removed = true;
    slot = std::move(entry);
}

void GameSession::removeTickObj(const ITickObj* object) {
    if (!object) return;
    auto it = tickObjDic.find(object->tickId());
    if (it == tickObjDic.end()) return;
    it->second->removed = true;
    tickObjDic.erase(it);
}

void GameSession::onEnterFrame(rt::Event&) {
    const std::int64_t reading = clockMs();
    const auto elapsed = static_cast<double>(reading - timestamp);
    timestamp = reading;
    std::vector<std::shared_ptr<Entry>> pass;
    pass.reserve(tickObjDic.size());
    // Updates may add or erase table entries, which would upset a direct walk of the map. The copy
    // follows ascending tick id.
    for (const auto& [id, entry] : tickObjDic) pass.push_back(entry);
    for (const auto& entry : pass) {
        if (entry->removed) continue;
        std::shared_ptr<ITickObj> keep = entry->owner;
        if (entry->object->tickActive()) entry->object->update(elapsed);
    }
}

}  // namespace util
