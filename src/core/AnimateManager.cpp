/*
 * Keeps one process-wide Runner with a waiting queue, an active list and a flat list of the
 * objects in use. push fills the queue and remove frees objects, and both then call
 * startWhatCanStart, which moves animations from waiting to active and runs them. Stopping an
 * animation leads back into remove, so these functions re-enter one another; code here must expect
 * the lists to change during a call to run or stop.
 */
#include "core/AnimateManager.h"

#include <algorithm>
#include <vector>

#include "core/TransformAnimate.h"
#include "core/_AnimateBase.h"
#include "runtime/DisplayObjectContainer.h"
#include "util/Queue.h"

namespace core {

namespace {

struct Active {
    std::shared_ptr<_AnimateInterface> animation;
    // The objects it took when it started: its related list may change later
    // (destory drops the target), the holdings may not.
    std::vector<const rt::DisplayObject*> held;
};

struct Runner {
    util::Queue<std::shared_ptr<_AnimateInterface>> _waiting;
    std::vector<Active> _active;
    // Union of the held lists of the active animations. The pointers serve only for comparison and
    // are not dereferenced here.
    util::Queue<const rt::DisplayObject*> _related;
    bool walking = false;
    bool walkAgain = false;
};

Runner& runner() {
    static Runner r;
    return r;
}

bool allFree(const _AnimateInterface& a) {
    for (const auto& object : a.relatedObjects())
        if (object && runner()._related.contains(object.get())) return false;
    return true;
}

}  // namespace

void AnimateManager::push(std::shared_ptr<_AnimateInterface> animation) {
    if (!animation) return;
    runner()._waiting.push(std::move(animation));
    startWhatCanStart();
}

std::shared_ptr<_AnimateInterface> AnimateManager::run(std::shared_ptr<rt::DisplayObject> target,
                                                       int duration, AnimateOptions options) {
    // Only the chosen branch is evaluated, so target and options are moved from just when a
    // TransformAnimate is built; a factory receives them intact.
    std::shared_ptr<_AnimateInterface> animation =
        options.animate ? options.animate(target, duration, options)
                        : std::make_shared<TransformAnimate>(std::move(target), duration, std::move(options));
    push(animation);
    return animation;
}

void AnimateManager::startWhatCanStart() {
    Runner& r = runner();
    // An animation's run may push or remove (and so walk again): the inner
    // call only asks for another walk, which this one makes.
    if (r.walking) {
        r.walkAgain = true;
        return;
    }
    r.walking = true;
    // An animation whose start throws ends the walk; the runner stays usable.
    struct EndWalk {
        Runner& r;
        ~EndWalk() { r.walking = false; }
    } endWalk{r};
    do {
        r.walkAgain = false;
        for (std::size_t i = 0; i < r._waiting.length();) {
            // This copy keeps the animation alive when removeAt drops the queue's share.
            std::shared_ptr<_AnimateInterface> a = r._waiting[i];
            if (!allFree(*a)) {
                ++i;
                continue;
            }
            r._waiting.removeAt(i);
            // The objects are booked and the entry is listed before run is called, so a remove
            // from inside run finds the animation among the active ones and frees what it took.
            Active entry{a, {}};
            for (const auto& object : a->relatedObjects())
                if (object) {
                    entry.held.push_back(object.get());
                    r._related.push(object.get());
                }
            r._active.push_back(std::move(entry));
            a->run();
            // run may have changed the waiting list: start the walk over.
            i = 0;
        }
    } while (r.walkAgain);
}

void AnimateManager::remove(_AnimateInterface* animation, bool dontStop) {
    if (!animation) return;
    // Holds a share until the function returns, since erasing the list entry may drop the last
    // other one.
    std::shared_ptr<_AnimateInterface> keep = animation->weak_from_this().lock();
    if (!dontStop && !animation->done()) {
        animation->stop();  // comes back here, done
        return;
    }
    Runner& r = runner();
    auto active = std::find_if(r._active.begin(), r._active.end(),
                               [&](const Active& e) { return e.animation.get() == animation; });
    if (active != r._active.end()) {
        // Moved out before the erase, so that the held list is still there to release the objects.
        Active entry = std::move(*active);
        r._active.erase(active);
        for (const rt::DisplayObject* object : entry.held) r._related.remove(object);
    } else {
        // A waiting animation has booked no objects, so leaving the queue is enough.
        for (std::size_t i = 0; i < r._waiting.length(); ++i)
            if (r._waiting[i].get() == animation) {
                r._waiting.removeAt(i);
                break;
            }
    }
    startWhatCanStart();
}

void AnimateManager::clear() {
    Runner& r = runner();
    // Callbacks run by stop may push new animations, hence the repeat until both lists are empty;
    // it ends only once they stop pushing.
    while (!r._waiting.empty() || !r._active.empty()) {
        // Copies are walked because stop re-enters remove, which alters the live lists. Emptying
        // the queue first keeps those removals from starting an animation that is about to be
        // stopped.
        std::vector<std::shared_ptr<_AnimateInterface>> waiting = r._waiting.items();
        r._waiting.clear();
        for (const auto& a : waiting) a->stop();
        std::vector<std::shared_ptr<_AnimateInterface>> active;
        for (const Active& e : r._active) active.push_back(e.animation);
        for (const auto& a : active) {
            // A done animation that is still listed is taken out directly; left in the list, it
            // would keep the outer loop going.
            if (!a->done())
                a->stop();
            else
                remove(a.get(), true);
        }
    }
    r._related.clear();
}

std::size_t AnimateManager::waitingCount() {
    return runner()._waiting.length();
}

std::size_t AnimateManager::activeCount() {
    return runner()._active.size();
}

bool AnimateManager::isHeld(const rt::DisplayObject* object) {
    return runner()._related.contains(object);
}

bool AnimateManager::moving(const rt::DisplayObject* apart) {
    // The climb begins at the object itself, so `apart` counts as lying under `apart`.
    const auto under = [apart](const rt::DisplayObject& object) {
        for (const rt::DisplayObject* o = &object; o; o = o->parent())
            if (o == apart) return true;
        return false;
    };
    for (const Active& a : runner()._active) {
        if (!a.animation || !a.animation->running()) continue;
        // Only an _AnimateBase can be recognised as a loop; any other implementation counts as one
        // that ends.
        if (const auto* base = dynamic_cast<const _AnimateBase*>(a.animation.get()); base && base->loop())
            continue;
        // Reads the current related objects, not the held ones, so an animation that has dropped
        // its target counts as moving nothing.
        for (const auto& object : a.animation->relatedObjects())
            if (object && !(apart && under(*object))) return true;
    }
    return false;
}

}  // namespace core
