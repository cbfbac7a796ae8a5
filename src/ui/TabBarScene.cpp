#include "ui/TabBarScene.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"

namespace ui {

TabBarScene::TabBarScene() {
    auto art = showArt("TabBar");
    _mc_yindao = artChild<rt::MovieClip>(*art, "mc_yindao");
    _mc_yindao->setMouseEnabled(false);
    _mc_yindao->setMouseChildren(false);
    _mc_yindao->setVisible(false);
    _mc_yindao->stop();
}

TabBarScene::~TabBarScene() = default;

void TabBarScene::destory() {
    _mc_yindao.reset();
    _SceneBase::destory();
}

}  // namespace ui
