/*
 * Steps clips through their frames from accumulated tick time and ends them after a given number
 * of loops. A control is co-owned by the clip table and the tick service, and itself holds its
 * clip, so a table key stays the address of a live clip. Stopping, replacement, reset and the end
 * of play take the control out of the table, then call destroy, which leaves the tick service and
 * releases the clip.
 */
#include "util/ClipControl.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "runtime/Signal.h"
#include "util/GameSession.h"
#include "util/ITickObj.h"

namespace util {

namespace {
// The values are shared_ptr<void> because the control class is private to ClipControl and cannot
// be named here.
std::unordered_map<const rt::MovieClip*, std::shared_ptr<void>>& opDic() {
    static std::unordered_map<const rt::MovieClip*, std::shared_ptr<void>> table;
    return table;
}
}  // namespace

class ClipControl::ClipControlOP : public ITickObj {
public:
    ClipControlOP(std::shared_ptr<rt::MovieClip> clip, int frameRate, int loop)
        : _tickId(GameSession::createTickId()),
          _mc(std::move(clip)),
          _frameRate(frameRate),
          _loop(loop),
          _totalFrame(std::max(1, _mc->totalFrames())) {
        _mc->gotoAndStop(1);
    }

    void start() {
        _active = true;
        _samp = 0;
        GameSession::instance().addTickObj(std::static_pointer_cast<ITickObj>(self_.lock()));
    }

    void update(double elapsed) override {
        if (!_mc) return;
        _samp += elapsed;
        // Rounds to the nearest frame: at 30 frames a second, 40 ms gives 1.2, so n is 1 and frame
        // 2 shows. With 10 frames and 2 loops, play ends at n = 20, after about 650 ms.
        const long long n = static_cast<long long>(std::floor(_samp / 1000.0 * _frameRate + 0.5));
        if (_loop > 0 && n >= static_cast<long long>(_loop) * _totalFrame) {
            // A completion may stop or replace this control, which resets _mc; the local pointer
            // keeps the clip alive for the signal.
            std::shared_ptr<rt::MovieClip> clip = _mc;
            clip->gotoAndStop(_totalFrame);
            _active = false;
            // Destroyed after its end signal, also when a completion throws.
            struct Destroy {
                ClipControlOP* op;
                const rt::MovieClip* key;
                ~Destroy() {
                    auto it = opDic().find(key);
                    // A completion may have started a new control on the same clip, and that entry
                    // has to stay.
                    if (it != opDic().end() && it->second.get() == op) opDic().erase(it);
                    op->destroy();
                }
            } destroyAfter{this, clip.get()};
            sn_PlayConpletes.dispatch(*clip);
            return;
        }
        const int frame = static_cast<int>(n % _totalFrame) + 1;
        if (frame != _mc->currentFrame()) _mc->gotoAndStop(frame);
    }
    bool tickActive() const override { return _active; }
    std::int32_t tickId() const override { return _tickId; }

    void destroy() {
        GameSession::instance().removeTickObj(this);
        sn_PlayConpletes.removeAll();
        _mc.reset();
        _active = false;
    }

    std::weak_ptr<ClipControlOP> self_;
    rt::Signal<rt::MovieClip&> sn_PlayConpletes;

private:
    std::int32_t _tickId;
    std::shared_ptr<rt::MovieClip> _mc;
    int _frameRate;
    int _loop;
    int _totalFrame;
    double _samp = 0;
    bool _active = false;
};

void ClipControl::controlClip(const std::shared_ptr<rt::MovieClip>& clip, Completion completion,
                              int frameRate, int loop) {
    if (!clip) return;
    const rt::MovieClip* key = clip.get();
    stopControlMovie(*clip);

    auto op = std::make_shared<ClipControlOP>(clip, frameRate > 0 ? frameRate : GameSession::frameRate, loop);
    // Must precede start(), which locks self_ to register; unset, it would yield null, which the
    // tick service ignores.
    op->self_ = op;
    if (completion) op->sn_PlayConpletes.add(std::move(completion));
    // Weak, since the control owns the signal that stores this lambda; a strong pointer would form
    // a cycle.
    std::weak_ptr<ClipControlOP> weakOp = op;
    op->sn_PlayConpletes.add([key, weakOp](rt::MovieClip&) {
        auto it = opDic().find(key);
        if (it != opDic().end() && it->second == weakOp.lock()) opDic().erase(it);
    });
    op->start();
    opDic()[key] = op;
}

void ClipControl::stopControlMovie(const rt::MovieClip& clip) {
    auto it = opDic().find(&clip);
    if (it == opDic().end()) return;
    auto op = std::static_pointer_cast<ClipControlOP>(it->second);
    opDic().erase(it);
    op->destroy();
}

bool ClipControl::isControlled(const rt::MovieClip& clip) {
    return opDic().count(&clip) != 0;
}

void ClipControl::reset() {
    auto table = std::move(opDic());
    opDic().clear();
    for (auto& [clip, op] : table) std::static_pointer_cast<ClipControlOP>(op)->destroy();
}

}  // namespace util
