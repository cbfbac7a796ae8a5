/*
 * Looks up the named parts of the home scene's art once and keeps them as shared widgets for the
 * scene to use. Parents are found before the children searched inside them, and buttons and text
 * fields are wrapped on the way. The bird and cloud clips can be paused and resumed together.
 * Teardown runs the other way: widgets are destroyed, plain clips only let go, and the base class
 * releases the art last.
 */
#include "view/dongfu/Material_DongfuScene.h"

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"

namespace view {

namespace {

// The path may descend through several clips with dots, as "mc_tishi_num.fnt_num" does.
std::shared_ptr<rt::MovieClip> clipOf(const rt::DisplayObjectContainer& art, const std::string& path) {
    return ui::artChild<rt::MovieClip>(art, path);
}

std::shared_ptr<ui::Button> buttonOf(const rt::DisplayObjectContainer& art, const std::string& path) {
    return ui::Button::create(clipOf(art, path));
}

std::shared_ptr<ui::FontField> fieldOf(const rt::DisplayObjectContainer& art, const std::string& path) {
    return ui::FontField::create(ui::artChild<rt::TextField>(art, path));
}

// Takes the member itself by reference and empties it, so a widget that was never made, or is
// already destroyed, is simply skipped.
template <class W>
void destroyWidget(std::shared_ptr<W>& widget) {
    if (widget) widget->destory();
    widget.reset();
}

}  // namespace

std::string Material_DongfuScene::windowMaterialName() const {
    return ART_CLASS;
}

// The art must already be loaded, as it is dereferenced at once. A child path is relative to the
// clip passed in, which is why each group's clip is assigned before its contents.
void Material_DongfuScene::initModule() {
    const rt::MovieClip& art = *m_windowMaterial;
    _btn_baoguo = buttonOf(art, "btn_baoguo");
    _btn_haoyou = buttonOf(art, "btn_haoyou");
    _btn_help = buttonOf(art, "btn_help");
    _btn_shezhi = buttonOf(art, "btn_shezhi");
    _btn_bianqiang = buttonOf(art, "btn_bianqiang");
    _btn_chongzhi = buttonOf(art, "btn_chongzhi");
    _btn_tujian = buttonOf(art, "btn_tujian");
    _btn_liaotian = buttonOf(art, "btn_liaotian");

    _mc_jiangli = clipOf(art, "mc_jiangli");
    _fnt_jiangliNum = fieldOf(*_mc_jiangli, "mc_tishi_num.fnt_num");
    _mc_nvpu = clipOf(art, "mc_nvpu");

    _mc_yaoqianshu = clipOf(art, "mc_yaoqianshu");
    _mc_imageyaoqianshu = clipOf(*_mc_yaoqianshu, "mc_imageyaoqianshu");
    // Holds the picture on its first frame; otherwise the clip would be free to play through its
    // frames.
    _mc_imageyaoqianshu->gotoAndStop(1);
    _fnt_treeNum = fieldOf(*_mc_yaoqianshu, "fnt_num");
    _fnt_treeTime = fieldOf(*_mc_yaoqianshu, "fnt_time");
    // There is no bar, hence the null: the manager only writes the text, into the same field that
    // _fnt_treeNum holds.
    _pro_tree = std::make_shared<ui::ProgressManager>(nullptr, _fnt_treeNum);

    _mc_baibaoxiang = clipOf(art, "mc_baibaoxiang");
    // The clip's children take no mouse events of their own, so a tap on any of them reports the
    // clip itself as its target. The same holds for the next clip.
    _mc_baibaoxiang->setMouseChildren(false);
    _mc_jinkuang = clipOf(art, "mc_jinkuang");
    _mc_jinkuang->setMouseChildren(false);
    _mc_lianhua = clipOf(art, "mc_lianhua");
    _mc_xuanshang = clipOf(art, "mc_xuanshang");
    _mc_meirirenwu = clipOf(art, "mc_meirirenwu");
    _mc_youjian = clipOf(art, "mc_youjian");
    _mc_youjianTishi = clipOf(*_mc_youjian, "mc_tishi_num");
    _fnt_youjianNum = fieldOf(*_mc_youjianTishi, "fnt_num");

    // The three drawers use the same child names, btn_1 to btn_3, so each button must be looked up
    // inside its own drawer.
    _mc_zuoqi = clipOf(art, "mc_zuoqi");
    _btn_zuoqiLabel = buttonOf(*_mc_zuoqi, "btn_1");
    _btn_shoulan = buttonOf(*_mc_zuoqi, "btn_2");
    _btn_zuoqiChakan = buttonOf(*_mc_zuoqi, "btn_3");
    _mc_dazao = clipOf(art, "mc_dazao");
    _btn_dazaoLabel = buttonOf(*_mc_dazao, "btn_1");
    _btn_skillHecheng = buttonOf(*_mc_dazao, "btn_2");
    _btn_skillChakan = buttonOf(*_mc_dazao, "btn_3");
    _mc_zhaungbei = clipOf(art, "mc_zhaungbei");
    _btn_zhuangbeiLabel = buttonOf(*_mc_zhaungbei, "btn_1");
    _btn_zhuangbeiDazao = buttonOf(*_mc_zhaungbei, "btn_2");
    _btn_zhuangbei = buttonOf(*_mc_zhaungbei, "btn_3");
    // The names the guides wait for; the other buttons keep their own.
    _btn_dazaoLabel->setName("btn_1");
    _btn_skillHecheng->setName("btn_2");
    _btn_zhuangbeiDazao->setName("btn_2");
    // This button was found as "btn_3" but answers to "btn_1" from here on. The renaming stands
    // after all the lookups, which go by the art's own names.
    _btn_zhuangbei->setName("btn_1");

    // Placeholders may be any kind of display object, so they are looked up without a clip type
    // and only wrapped.
    _pos_huodong = ui::Position::wrap(*ui::artChild(art, "pos_huodong"));
    _pos_doudou = ui::Position::wrap(*ui::artChild(art, "pos_doudou"));
    _mc_xitonggonggao = clipOf(art, "mc_xitonggonggao");
    _mc_maoming_bird = clipOf(art, "mc_maoming_bird");
    _mc_maoming_yunduo = clipOf(art, "mc_maoming_yunduo");
}

// A clip not yet made or already let go is skipped, so this may be called before the art is set up
// or after teardown.
void Material_DongfuScene::stopMovie() {
    for (const auto& clip : {_mc_maoming_bird, _mc_maoming_yunduo}) {
        if (!clip) continue;
        clip->stop();
        clip->setVisible(false);
    }
}

void Material_DongfuScene::resumeMovie() {
    for (const auto& clip : {_mc_maoming_bird, _mc_maoming_yunduo}) {
        if (!clip) continue;
        clip->play();
        clip->setVisible(true);
    }
}

// The progress manager goes before the text fields because it writes into one of them. The clips
// belong to the art, so their pointers are only dropped, and the art itself is released last.
void Material_DongfuScene::destory() {
    for (auto* button :
         {&_btn_baoguo, &_btn_haoyou, &_btn_help, &_btn_shezhi, &_btn_bianqiang, &_btn_chongzhi, &_btn_tujian,
          &_btn_liaotian, &_btn_zuoqiLabel, &_btn_shoulan, &_btn_zuoqiChakan, &_btn_dazaoLabel,
          &_btn_skillHecheng, &_btn_skillChakan, &_btn_zhuangbeiLabel, &_btn_zhuangbeiDazao, &_btn_zhuangbei})
        destroyWidget(*button);
    destroyWidget(_pro_tree);
    for (auto* field : {&_fnt_jiangliNum, &_fnt_treeNum, &_fnt_treeTime, &_fnt_youjianNum})
        destroyWidget(*field);
    destroyWidget(_pos_huodong);
    destroyWidget(_pos_doudou);
    for (auto* clip :
         {&_mc_jiangli, &_mc_nvpu, &_mc_yaoqianshu, &_mc_imageyaoqianshu, &_mc_baibaoxiang, &_mc_jinkuang,
          &_mc_lianhua, &_mc_xuanshang, &_mc_meirirenwu, &_mc_youjian, &_mc_youjianTishi, &_mc_zuoqi,
          &_mc_dazao, &_mc_zhaungbei, &_mc_xitonggonggao, &_mc_maoming_bird, &_mc_maoming_yunduo})
        clip->reset();
    Material_Base::destory();
}

}  // namespace view
