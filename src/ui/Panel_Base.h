// Base of the tab pages that a scene or a window hosts: a container holding
// the art made from panelClassName, shown at once. The host builds a page
// anew on every switch and clears the one it drops.
#pragma once

#include <memory>
#include <string>

#include "ui/ListenerRecords.h"

namespace rt {
class MovieClip;
class Sprite;
}  // namespace rt

namespace ui {

class Panel_Base : public TargetEvents, public std::enable_shared_from_this<Panel_Base> {
public:
    Panel_Base();
    ~Panel_Base() override;

    // Makes the container and the art, puts the art into the container, then
    // initModule, registerEvent and setShow; once (newView runs it).
    void build();

    // Refreshes the shown page; empty in the base.
    virtual void update();
    // Removes the recorded listeners, the container's children and the art's
    // children (without stopping or releasing them), and drops the art.
    virtual void clear();
    // The art's library class; the base throws MustOverrideError.
    virtual std::string panelClassName() const;

    // What the host shows.
    const std::shared_ptr<rt::Sprite>& panelContainer() const { return m_container; }
    const std::shared_ptr<rt::MovieClip>& material() const { return m_panelMaterial; }

protected:
    virtual void initModule();
    virtual void registerEvent();
    virtual void setShow();

    std::weak_ptr<const void> lifeline() const override { return weak_from_this(); }

    std::shared_ptr<rt::MovieClip> m_panelMaterial;
    std::shared_ptr<rt::Sprite> m_container;

private:
    bool built_ = false;
};

}  // namespace ui
