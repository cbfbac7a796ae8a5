// Base of the list rows that the scrollers and grids show: the art made from
// itemClassName, data handed in by setData (which shows it at once), and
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

class Base_Item : public rt::Sprite, public TargetEvents {
public:
    Base_Item();
    ~Base_Item() override;

    // Makes the art from itemClassName and adds it, then initModule and
    // registerEvent; once (newView runs it).
    void build();

    // Keeps the data, then setShow.
    virtual void setData(const std::any& data);
    // Keeps the parameter; shows nothing.
    virtual void setParam(const std::any& param);
    // Removes the recorded listeners, drops the data and the parameter,
    // removes the row's children, clears and drops the art.
    virtual void destory();
    // The art's library class; the base throws MustOverrideError.
    virtual std::string itemClassName() const;

protected:
    // Wraps the art's children.
    virtual void initModule();
    // Adds listeners and model signals.
    virtual void registerEvent();
    // Shows m_data.
    virtual void setShow();

    std::weak_ptr<const void> lifeline() const override { return weak_from_this(); }

    std::any m_data;
    std::shared_ptr<rt::MovieClip> m_mc;
    std::any m_param;

private:
    bool built_ = false;
};

}  // namespace ui
