// The art of the home scene (clip SceneDongfu), wrapped into the widgets the
// scene reads: its buttons, the money tree's texts and picture, the badges,
// the three drawers with their buttons, the carousel's and marks'
// placeholders, the notice strip and the bird and cloud clips.
#pragma once

#include <memory>

#include "ui/Material_Base.h"

namespace rt {
class MovieClip;
}

namespace ui {
class Button;
class FontField;
class Position;
class ProgressManager;
}  // namespace ui

namespace view {

class Material_DongfuScene : public ui::Material_Base {
public:
    static constexpr const char* ART_CLASS = "SceneDongfu";

    std::string windowMaterialName() const override;

    // Stop and hide, or play and show, the bird and the cloud.
    void stopMovie();
    void resumeMovie();

    // Destroys every widget made here, then releases the art.
    void destory() override;

    std::shared_ptr<ui::Button> _btn_baoguo, _btn_haoyou, _btn_help, _btn_shezhi, _btn_bianqiang,
        _btn_chongzhi, _btn_tujian, _btn_liaotian;

    std::shared_ptr<rt::MovieClip> _mc_jiangli;
    std::shared_ptr<ui::FontField> _fnt_jiangliNum;
    std::shared_ptr<rt::MovieClip> _mc_nvpu;

    std::shared_ptr<rt::MovieClip> _mc_yaoqianshu, _mc_imageyaoqianshu;
    std::shared_ptr<ui::FontField> _fnt_treeNum, _fnt_treeTime;
    // The uses text "{0}/{1}", empty while the limit is 0.
    std::shared_ptr<ui::ProgressManager> _pro_tree;

    std::shared_ptr<rt::MovieClip> _mc_baibaoxiang, _mc_jinkuang, _mc_lianhua, _mc_xuanshang, _mc_meirirenwu;
    std::shared_ptr<rt::MovieClip> _mc_youjian, _mc_youjianTishi;
    std::shared_ptr<ui::FontField> _fnt_youjianNum;

    // The drawers: mount, skill, equipment; each with its handle "btn_1" and
    // its buttons "btn_2" and "btn_3".
    std::shared_ptr<rt::MovieClip> _mc_zuoqi, _mc_dazao, _mc_zhaungbei;
    std::shared_ptr<ui::Button> _btn_zuoqiLabel, _btn_shoulan, _btn_zuoqiChakan;
    std::shared_ptr<ui::Button> _btn_dazaoLabel, _btn_skillHecheng, _btn_skillChakan;
    // The equipment button reports "btn_1" to the guides.
    std::shared_ptr<ui::Button> _btn_zhuangbeiLabel, _btn_zhuangbeiDazao, _btn_zhuangbei;

    std::shared_ptr<ui::Position> _pos_huodong, _pos_doudou;
    std::shared_ptr<rt::MovieClip> _mc_xitonggonggao;
    std::shared_ptr<rt::MovieClip> _mc_maoming_bird, _mc_maoming_yunduo;

protected:
    void initModule() override;
};

}  // namespace view
