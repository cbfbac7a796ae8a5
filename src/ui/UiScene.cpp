/*
 * Assembles the shell's scene by creating the art and three bar scenes, then swapping each bar in
 * for a named placeholder. Release runs the other way: the art is cleared first, then the bars are
 * destroyed.
 */
#include "ui/UiScene.h"

#include "global/Util.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/CommonControlFun.h"
#include "ui/StatusBarScene.h"
#include "ui/TabBarScene.h"
#include "ui/UserBarScene.h"

namespace ui {

UiScene::UiScene() {
    auto art = rt::ClipLibrary::create("SceneUi");
    _scene = art;
    _bar_tab = std::make_shared<TabBarScene>();
    _bar_user = std::make_shared<UserBarScene>();
    _bar_status = std::make_shared<StatusBarScene>();
    global::Util::replace(*artChild(*art, "tab_bar"), _bar_tab);
    global::Util::replace(*artChild(*art, "user_bar"), _bar_user);
    global::Util::replace(*artChild(*art, "status_bar"), _bar_status);
}

UiScene::~UiScene() = default;

void UiScene::destory() {
    if (_scene) CommonControlFun::clearMaterial(*_scene);
    _scene.reset();
    // The casts give three unrelated pointer types one common type for the list. Each bar is
    // destroyed explicitly because others may share it, so dropping the pointers alone might not
    // release it.
    for (_SceneBase* bar :
         {static_cast<_SceneBase*>(_bar_tab.get()), static_cast<_SceneBase*>(_bar_user.get()),
          static_cast<_SceneBase*>(_bar_status.get())})
        if (bar) bar->destory();
    _bar_tab.reset();
    _bar_user.reset();
    _bar_status.reset();
    _SceneBase::destory();
}

}  // namespace ui
