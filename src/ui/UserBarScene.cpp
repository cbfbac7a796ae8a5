#include "ui/UserBarScene.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/CommonControlFun.h"

namespace ui {

UserBarScene::UserBarScene() {
    auto art = showArt("UserBar");
    _mc_vip = artChild<rt::MovieClip>(*art, "mc_vip");
    _mc_shanshuo = artChild<rt::MovieClip>(*art, "mc_vip.mc_shanshuo");
}

UserBarScene::~UserBarScene() = default;

void UserBarScene::destory() {
    if (_scene) CommonControlFun::clearMaterial(*_scene);
    _scene.reset();
    _mc_vip.reset();
    _mc_shanshuo.reset();
    _SceneBase::destory();
}

}  // namespace ui
