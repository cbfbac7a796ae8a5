// Flips one face of a container into another about the vertical centre line
// of the flip's rectangle (the card flip): the shown face's width follows
// |cos(pi x progress)| of the full width, and the other face takes its place
// at half time; at the end the `to` face shows at the full rectangle.
#pragma once

#include "core/_AnimateBase.h"
#include "runtime/DisplayObjectContainer.h"

namespace core {

class ReverseAnimate : public _AnimateBase {
public:
    // The faces come from the options `fromFace` and `toFace` (toFace
    // defaults to fromFace); `rect` is the flip's rectangle.
    ReverseAnimate(std::shared_ptr<rt::DisplayObjectContainer> target, int duration,
                   AnimateOptions options = {});

    std::vector<std::shared_ptr<rt::DisplayObject>> relatedObjects() const override {
        return {_target, _from, _to};
    }

protected:
    void beforeRun() override;
    void render(std::int64_t loops, double progress) override;
    void afterStop() override;

private:
    rt::DisplayObjectContainer* container() const {
        return static_cast<rt::DisplayObjectContainer*>(_target.get());
    }
    void takeRect();

    std::shared_ptr<rt::DisplayObject> _from;
    std::shared_ptr<rt::DisplayObject> _to;
    std::optional<rt::Rectangle> _rect;
    double _percent = 1;
};

}  // namespace core
