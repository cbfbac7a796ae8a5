/*
 * Shows a short text that rises and removes itself. The installed service makes a Flowtext and
 * calls go(), which ends the texts still on the floating layer, adds the new one and starts its
 * animation. Completion leads to finish(), which takes the text off the layer.
 */
#include "ui/Flowtext.h"

#include <vector>

#include "core/AnimateManager.h"
#include "core/TransformAnimate.h"
#include "global/FlowTextService.h"
#include "lightmvc/Logger.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/_LayerBase.h"
#include "util/Density.h"

namespace ui {

namespace {

class FlowtextService : public global::FlowTextService {
public:
    void showFlowText(const std::string& text) override {
        if (!LayerController::instance().floatLayer()) {
            // Between a battle's clear and the next init there is no layer to rise on.
            lightmvc::Logger().warn("floating text dropped, the display layers are down: {0}", {text});
            return;
        }
        // go() needs a shared_ptr owner; once added, the text is kept by the layer's scene after
        // this temporary goes.
        std::make_shared<Flowtext>(text)->go();
    }
};

}  // namespace

Flowtext::Flowtext(const std::string& text) {
    auto clip = rt::ClipLibrary::create("McFlowText");
    _label = FontField::create(clip->getChildByName<rt::TextField>("fnt_flowtext"));
    _label->setText(text);
    _scene = clip;
    setMouseEnabled(false);
    setMouseChildren(false);
}

Flowtext::~Flowtext() = default;

void Flowtext::installService() {
    global::FlowTextService::install(std::make_shared<FlowtextService>());
}

void Flowtext::go() {
    const auto& layer = LayerController::instance().floatLayer();
    if (!layer || !layer->scene()) return;
    const auto& scene = layer->scene();
    // Gathered before stopping, because a stopped text leaves the scene and would change the
    // children during the loop.
    std::vector<std::shared_ptr<Flowtext>> rising;
    for (const auto& child : scene->children())
        if (auto other = std::dynamic_pointer_cast<Flowtext>(child)) rising.push_back(other);
    for (const auto& other : rising) other->stop();

    auto self = std::static_pointer_cast<Flowtext>(shared_from_this());
    scene->addChild(self);
    // Half the clip's width is taken off the centre: a clip 100 wide starts 50 left of it.
    const double x = util::Density::WIDTH / 2.0 - (_scene ? _scene->width() : 0) / 2;
    setX(x);
    setY(START_Y);
    core::AnimateOptions options;
    // x is equal at both ends, so only y moves, by 96 in two seconds.
    options.from = core::PropertyValues{{"x", x}, {"y", START_Y}};
    options.to = core::PropertyValues{{"x", x}, {"y", END_Y}};
    // Weak, because the text owns the animation and the animation its callback; a strong pointer
    // would form a cycle.
    std::weak_ptr<Flowtext> weak = self;
    options.onComplete = [weak](core::_AnimateBase&) {
        if (auto text = weak.lock()) text->finish();
    };
    _animate = core::AnimateManager::run(self, DURATION_MS, std::move(options));
}

void Flowtext::stop() {
    // The local copy keeps the animation alive while it stops, as finish() clears the member.
    if (auto animate = _animate) animate->stop();
}

void Flowtext::finish() {
    // Removal from the parent may drop the last other owner, so this keeps the object alive until
    // the method returns.
    auto keep = shared_from_this();
    _animate.reset();
    if (auto* parent = this->parent()) parent->removeChild(*this);
}

}  // namespace ui
