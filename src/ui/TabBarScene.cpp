#include "ui/TabBarScene.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"

namespace ui {

TabBarScene::TabBarScene() {
    auto art = rt::ClipLibrary::create("TabBar");
    _scene = art;
    // The bar has its size before it reaches the stage: the slides read it.
    addChild(art);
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
