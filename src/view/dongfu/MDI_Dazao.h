// The forge's mediator: opens on the first type with recipes (weapon,
// clothing, accessory), enables the tabs that have some, runs the bag
// model's check on a press and sends the forge. A successful forge, while
// home or the encounter map is the open main scene, stops the window's input,
// plays its forge clip for a second, then flies the new piece's icon towards
// home and closes the window. Closing stops only this window's clip,
// without its completion.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "runtime/Geometry.h"

namespace rt {
class Event;
}
namespace core {
class McAnimate;
}
namespace models {
class ItemModel;
}

namespace view {

class DazaoScene;
class DazaoWindow;

class MDI_Dazao : public lightmvc::Mediator {
public:
    static constexpr const char* NoMaterialTip = "没有材料";
    static constexpr int MovieMs = 1000;

    static void declareInjections(lightmvc::InjectDecl<MDI_Dazao>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    DazaoWindow* winodw = nullptr;
    models::ItemModel* model = nullptr;

    // The forge clip's animation while it plays.
    const std::shared_ptr<core::McAnimate>& movie() const { return movie_; }

private:
    void onClose(rt::Event& event);
    void onDisabledTab(rt::Event& event);
    void onDazao(rt::Event& event);
    void onMessage(const std::string& handler);
    void onMovieEnd(const rt::Rectangle& from, const rt::Rectangle& to);
    void stopMovie();

    std::shared_ptr<core::McAnimate> movie_;
};

}  // namespace view
