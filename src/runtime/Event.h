// Events of the display tree and of plain dispatchers: a string type, the
// propagation flags, and the target/currentTarget set while dispatching.
#pragma once

#include <any>
#include <cstdint>
#include <string>

namespace rt {

class EventDispatcher;

enum class EventPhase : std::uint8_t { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    // Event types the runtime itself raises.
    static inline const std::string ENTER_FRAME = "enterFrame";
    static inline const std::string ADDED = "added";
    static inline const std::string REMOVED = "removed";
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string DEACTIVATE = "deactivate";
    static inline const std::string RESIZE = "resize";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string CHANGE = "change";
    static inline const std::string IO_ERROR = "ioError";
    static inline const std::string HTTP_STATUS = "httpStatus";
    static inline const std::string PROGRESS = "progress";
    static inline const std::string TIMER = "timer";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventPhase eventPhase() const { return phase_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    // The target or current target as a given class; nullptr when it is not one.
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget_);
    }

    // Optional payload (a button's name, a reply, ...).
    std::any data;

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool isPropagationStopped() const { return stopped_; }
    bool isImmediatePropagationStopped() const { return stoppedNow_; }

    // A typed view of this event; nullptr when it is of another class.
    template <class E>
    E* as() {
        return dynamic_cast<E*>(this);
    }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_ = false;
    bool cancelable_ = false;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
    EventPhase phase_ = EventPhase::None;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace rt
