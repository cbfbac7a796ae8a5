#include "ui/StatusBarScene.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"

namespace ui {

StatusBarScene::StatusBarScene() {
    _scene = rt::ClipLibrary::create("StatusBar");
    addChild(_scene);
}

StatusBarScene::~StatusBarScene() = default;

}  // namespace ui
