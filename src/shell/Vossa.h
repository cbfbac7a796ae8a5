// The client's entry class: the container the executable puts on the stage
// first. It prepares the device and the stage for the 640 by 960 portrait
// canvas, shows the start-up splashes and then builds the client: the game
// root, the top layer, the back key and the black bands around the canvas.
#pragma once

#include <memory>

#include "runtime/Sprite.h"

namespace rt {
class Event;
class Stage;
}  // namespace rt
namespace login {
class SplashScreen;
}

namespace shell {

class Game;

class Vossa : public rt::Sprite {
public:
    // `stage` is the runtime's stage; the splashes start at once when this
    // object is on it already, else when it is added to it.
    explicit Vossa(rt::Stage& stage);
    ~Vossa() override;

    // Scale and alignment of the canvas on the stage's screen, the display
    // state, quality, the loading frame rate and the sizes in GlobalRef.
    static void initGameSize(rt::Stage& stage);

    // The game root and the top layer once the init step has run.
    const std::shared_ptr<Game>& game() const { return game_; }
    const std::shared_ptr<rt::Sprite>& topLayer() const { return topLayer_; }

private:
    void setStageAndPreInit();
    void onAddedToStage(rt::Event& e);
    void splashPlat();
    void splashDellora();
    void init();

    rt::Stage* stage_;
    // Each splash is kept to the end of this object: the next step starts
    // inside its finish signal.
    std::shared_ptr<login::SplashScreen> platSplash_;
    std::shared_ptr<login::SplashScreen> delloraSplash_;
    std::shared_ptr<Game> game_;
    std::shared_ptr<rt::Sprite> topLayer_;
};

}  // namespace shell
