// Base of the persistent sub-scenes (the main shell and its bars, pages that
// live as long as their host): a clip view that binds the mediator mapped to
// its class on its first arrival on the stage only, and unbinds it when it
// is destroyed. Its listeners go through a proxy cleared at release.
#pragma once

#include <memory>
#include <string>

#include "ui/ListenerRecords.h"
#include "ui/_McBase.h"

namespace rt {
class MovieClip;
}

namespace ui {

class _SceneBase : public _McBase, public ViewListeners {
public:
    // Starts listening for the first arrival on the stage.
    _SceneBase();
    ~_SceneBase() override;

    // Unbinds the mediator, clears the listener proxy, then the base's release.
    void destory() override;

    // Set once the first arrival has bound the mediator.
    bool bindFlag = false;

protected:
    std::weak_ptr<const void> lifeline() const override { return weak_from_this(); }

    // Makes the art of the class the content and shows it at once, so that
    // the scene has its size before it reaches the stage.
    std::shared_ptr<rt::MovieClip> showArt(const std::string& className);

private:
    void firstArrival(rt::Event& event);
};

}  // namespace ui
