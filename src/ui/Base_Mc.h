// Base of the composite widgets and the login panels: the art made from
// mcClassName, over a full-canvas dimmer when the subclass asks for one, and
// listeners recorded for the release.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "runtime/Sprite.h"
#include "ui/ListenerRecords.h"

namespace rt {
class MovieClip;
}

namespace ui {

class Base_Mc : public rt::Sprite, public TargetEvents {
public:
    Base_Mc();
    ~Base_Mc() override;

    // Adds the blocker when isNeedBlock, then the art from mcClassName above
    // it, then initModule and registerEvent; once (newView runs it).
    void build();

    // Removes the blocker, the recorded listeners, the data and the
    // children, then clears and drops the art.
    virtual void destory();
    // The art's library class; the base throws MustOverrideError.
    virtual std::string mcClassName() const;
    // Whether the whole canvas is dimmed under the art; false.
    virtual bool isNeedBlock() const;

protected:
    virtual void initModule();
    virtual void registerEvent();
    // The base never calls it; the subclass does.
    virtual void setShow();

    std::weak_ptr<const void> lifeline() const override { return weak_from_this(); }

    std::any m_data;
    std::shared_ptr<rt::MovieClip> m_mc;
    std::shared_ptr<rt::Sprite> m_blocker;

private:
    bool built_ = false;
};

}  // namespace ui
