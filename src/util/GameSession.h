// The frame tick service: tick objects registered by id receive, every frame,
// the milliseconds elapsed since the previous frame while they are active.
//
// The table may change during a pass: an object removed (or replaced under its
// id) is not updated after that in the pass; one added is served from the next
// frame. An object registered by shared_ptr is held by the service and kept
// alive through its own update; one registered by plain pointer must leave the
// service before it is destroyed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Stage.h"
#include "util/ITickObj.h"

namespace util {

class GameSession {
public:
    static GameSession& instance();
    // A fresh service (no stage, no objects, ids from 1001 again): for tests.
    static void reset();

    // The next tick id: 1001, 1002, ... never reused in the process.
    static std::int32_t createTickId();
    // The default frame rate at which clip controls play clips.
    static constexpr std::int32_t frameRate = 30;

    void setStageAndRoot(rt::Stage& stage, std::shared_ptr<rt::DisplayObjectContainer> root);
    rt::Stage* stage() const { return stage_.lock().get(); }
    const std::shared_ptr<rt::DisplayObjectContainer>& root() const { return root_; }
    // Reads the clock and hooks the stage's frame event.
    void startTick();

    // Stores the object under its tick id, replacing what was there; null is ignored.
    void addTickObj(std::shared_ptr<ITickObj> object);
    void addTickObj(ITickObj* object);
    // Deletes the entry under the object's tick id; null is ignored.
    void removeTickObj(const ITickObj* object);
    bool hasTickObj(std::int32_t tickId) const { return tickObjDic.count(tickId) != 0; }

    ~GameSession();

private:
    GameSession() = default;
    struct Entry {
        ITickObj* object = nullptr;
        std::shared_ptr<ITickObj> owner;
        bool removed = false;
    };
    void onEnterFrame(rt::Event& e);
    void unhook();

    std::weak_ptr<rt::Stage> stage_;
    std::shared_ptr<rt::DisplayObjectContainer> root_;
    std::int64_t timestamp = 0;
    std::map<std::int32_t, std::shared_ptr<Entry>> tickObjDic;
    static inline std::int32_t nowTickId = 1000;
};

}  // namespace util
