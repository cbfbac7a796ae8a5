/*
 * Packs a scene change into one event and sends it through the view dispatcher.
 */
#include "view/common/SceneJump.h"

#include "core/CoreViewEvent.h"
#include "lightmvc/ViewDispatcher.h"

namespace view {

void jumpScene(const std::string& sceneLabel, int tab) {
    lightmvc::LightEvent::Data data{{"scene", sceneLabel}};
    // Tab 0 is a real tab and is sent; -1 leaves the "label" key out altogether.
    if (tab >= 0) data["label"] = tab;
    core::CoreViewEvent event(core::CoreViewEvent::JumpScene, data);
    lightmvc::ViewDispatcher::getInstance().dispatchEvent(event);
}

}  // namespace view
