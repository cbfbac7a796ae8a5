// The game root: the container of every display layer, and the object that
// starts the client's services in their fixed order once it reaches the
// stage, ending with the module "preload" and its start event.
#pragma once

#include <functional>
#include <memory>

#include "runtime/Sprite.h"

namespace lightmvc {
class IModuleConfig;
}
namespace rt {
class Event;
}

namespace shell {

class Game : public rt::Sprite {
public:
    using PreloadConfigFactory = std::function<std::unique_ptr<lightmvc::IModuleConfig>()>;

    // Starts at once when already on the stage, else when added to it; the
    // entry class adds it after making it, so the start-up runs inside that add.
    Game();
    ~Game() override;

    // The configuration class of the module "preload" that the start-up
    // registers; the executable installs it (no login road of its own yet).
    // Without one nothing is registered and the load is only logged.
    static void setPreloadConfig(PreloadConfigFactory factory);

private:
    void onAddedToStage(rt::Event& e);
    void init();

    bool started_ = false;
};

}  // namespace shell
