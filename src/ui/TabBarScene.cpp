/*
 * Builds the tab bar from its art, wrapping five named clips as buttons and keeping a sixth clip
 * as the pointer. The pointer is switched by a show and hide pair that changes visibility and
 * playback together. After destory the members are null, so a late show or hide call returns
 * without effect.
 */
#include "ui/TabBarScene.h"

#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"

namespace ui {

TabBarScene::TabBarScene() {
    auto art = showArt("TabBar");
    _btn_dongfu = Button::create(artChild<rt::MovieClip>(*art, "btn_dongfu"));
    _btn_jishi = Button::create(artChild<rt::MovieClip>(*art, "btn_jishi"));
    _btn_leitai = Button::create(artChild<rt::MovieClip>(*art, "btn_leitai"));
    _btn_meiren = Button::create(artChild<rt::MovieClip>(*art, "btn_meiren"));
    _btn_qiyu = Button::create(artChild<rt::MovieClip>(*art, "btn_qiyu"));
    _btn_dongfu->setName(BTN_DONGFU);
    _btn_meiren->setName(BTN_MEIREN);
    _btn_qiyu->setName(BTN_QIYU);
    _mc_yindao = artChild<rt::MovieClip>(*art, "mc_yindao");
    // With the mouse off for the clip and its children, the pointer can't take a tap meant for a
    // button beneath it.
    _mc_yindao->setMouseEnabled(false);
    _mc_yindao->setMouseChildren(false);
    _mc_yindao->setVisible(false);
    _mc_yindao->stop();
}

TabBarScene::~TabBarScene() = default;

void TabBarScene::showQiyuYingdao() {
    if (!_mc_yindao) return;
    _mc_yindao->setVisible(true);
    if (!_mc_yindao->isPlaying()) _mc_yindao->play();
}

void TabBarScene::hideQiyuYingdao() {
    if (!_mc_yindao) return;
    _mc_yindao->setVisible(false);
    _mc_yindao->stop();
}

void TabBarScene::destory() {
    // The loop takes addresses so that reset empties the members themselves, not copies.
    for (auto* button : {&_btn_dongfu, &_btn_jishi, &_btn_leitai, &_btn_meiren, &_btn_qiyu}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    _mc_yindao.reset();
    _SceneBase::destory();
}

}  // namespace ui
