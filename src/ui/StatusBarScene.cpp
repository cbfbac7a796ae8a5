#include "ui/StatusBarScene.h"

namespace ui {

StatusBarScene::StatusBarScene() {
    showArt("StatusBar");
}

StatusBarScene::~StatusBarScene() = default;

}  // namespace ui
