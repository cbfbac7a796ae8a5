// Base of every view that shows an art clip: its content `_scene` goes on
// top of the view whenever the view reaches the stage, and the open and close
// hooks follow the view onto and off the stage.
#pragma once

#include <any>
#include <memory>

#include "runtime/Sprite.h"

namespace ui {

class _McBase : public rt::Sprite {
public:
    // Starts listening for the view's arrival on the stage.
    _McBase();
    ~_McBase() override;

    // Hooks run on each arrival on the stage and each removal from it.
    virtual void onAddToStage(rt::Event* event = nullptr);
    virtual void onRemoveFromStage(rt::Event* event = nullptr);

    const std::shared_ptr<rt::DisplayObjectContainer>& scene() const { return _scene; }

    // What the view's mediator receives in initialize when it is bound;
    // nothing by default.
    virtual std::any mediatorData() const { return {}; }

    // Stops both stage listeners, removes the view's children, clears the
    // content's own children (CommonControlFun::clearMaterial) and drops it.
    virtual void destory();

protected:
    // The view's content, as a rule its art clip; set by the subclass's
    // constructor before the view first reaches the stage.
    std::shared_ptr<rt::DisplayObjectContainer> _scene;

private:
    void arrive(rt::Event& event);
    void leave(rt::Event& event);
};

}  // namespace ui
