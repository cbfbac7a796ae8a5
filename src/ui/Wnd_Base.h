// Base of the five main-scene windows. Not a display object itself: it owns
// a container, which the scene manager puts on the scene layer, and the
// scene's material (its art wrapper). It binds no mediator, pushes no bar
// status, plays no sound and dims nothing unless it asks for the blocker.
#pragma once

#include <any>
#include <memory>

#include "ui/ListenerRecords.h"
#include "ui/ViewBuild.h"

namespace rt {
class Sprite;
}

namespace ui {

class Material_Base;
class WindowManager_New;

class Wnd_Base : public TargetEvents, public std::enable_shared_from_this<Wnd_Base> {
public:
    Wnd_Base();
    ~Wnd_Base() override;

    // Makes the container and the material from windowClassName, puts the
    // blocker (when isNeedBlock) and then the material into the container,
    // and runs initOther; once (newView runs it).
    void build();

    // The class of the scene's material; the base throws MustOverrideError.
    virtual ViewClass<Material_Base> windowClassName() const;
    // Keeps the arguments, then excuteBeforeOpen and excuteAfterOpen.
    virtual void openWindow(WindowManager_New& manager, const std::any& first, const std::any& second);
    // Removes the recorded listeners, runs excuteBeforeClose and
    // excuteAfterClose, releases the arguments, the blocker, the container's
    // children, the container's place in its parent and the material, and
    // tells the manager; a second call does nothing. The scene stays alive
    // until the call returns.
    virtual void closeWindow(rt::Event* event = nullptr);

    const std::shared_ptr<Material_Base>& material() const { return m_windowMaterial; }
    void setMaterial(std::shared_ptr<Material_Base> material) { m_windowMaterial = std::move(material); }
    const std::shared_ptr<rt::Sprite>& windowContainer() const { return m_container; }
    // Whether the whole canvas is dimmed under the material; false.
    virtual bool isNeedBlock() const;

    bool closed() const { return closed_; }

protected:
    virtual void initOther();
    // The scenes register their listeners, subscribe to their models and show
    // themselves here.
    virtual void excuteBeforeOpen();
    virtual void excuteAfterOpen();
    // The scenes unsubscribe, destroy their controllers and pages and their
    // material here.
    virtual void excuteBeforeClose();
    virtual void excuteAfterClose();

    std::weak_ptr<const void> lifeline() const override { return weak_from_this(); }

    std::shared_ptr<rt::Sprite> m_container;
    // The page to show (heroines and market scenes).
    std::any m_arg1;
    std::any m_arg2;
    std::shared_ptr<rt::Sprite> m_blocker;

private:
    std::shared_ptr<Material_Base> m_windowMaterial;
    bool built_ = false;
    bool closed_ = false;
};

}  // namespace ui
