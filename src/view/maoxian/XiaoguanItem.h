// A small stage row of the stage window ("ItemMaoxian3"): its place, base
// rewards, steps done and courage cost, the boss or ordinary mark, and one
// of three buttons by the stage's state. Any of them sends the challenge
// when the stage is open and the courage suffices.
#pragma once

#include <any>
#include <memory>

#include "ui/GridItemMaxDefaults.h"
#include "ui/_ItemBase.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui
namespace models {
class MaoxianXiaoguanData;
}

namespace view {

class XiaoguanItem : public ui::_ItemBase, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "ItemMaoxian3";

    XiaoguanItem();
    ~XiaoguanItem() override;

    // What a press does: reports "btn_shilian" to the level guide; then
    // nothing for a closed stage; the courage window when the courage is
    // below the stage's cost; else the model's bookkeeping and the boss or
    // ordinary challenge request.
    static void challenge(const models::MaoxianXiaoguanData& stage);

    void loadData(const std::any& row) override;
    const std::any& data() const override { return data_; }
    bool enable() const override { return true; }
    std::shared_ptr<rt::TweenCore> enterMovie() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& shilianButton() const { return _btn_shilian; }
    const std::shared_ptr<ui::Button>& wanchengButton() const { return _btn_wancheng; }
    const std::shared_ptr<ui::Button>& tiaozhanButton() const { return _btn_tiaozhan; }
    const std::shared_ptr<rt::MovieClip>& guandiMark() const { return _mc_guandi; }
    const std::shared_ptr<rt::MovieClip>& putongMark() const { return _mc_putong; }
    const std::shared_ptr<ui::FontField>& stepsText() const { return _fnt_wanchengdu_num; }

private:
    void onPress(rt::Event& event);

    std::shared_ptr<ui::Position> _pos_num;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_exp;
    std::shared_ptr<ui::FontField> _fnt_wanchengdu_num;
    std::shared_ptr<ui::FontField> _fnt_yongqi_num;
    std::shared_ptr<ui::Button> _btn_shilian;
    std::shared_ptr<ui::Button> _btn_wancheng;
    std::shared_ptr<ui::Button> _btn_tiaozhan;
    std::shared_ptr<rt::MovieClip> _mc_putong;
    std::shared_ptr<rt::MovieClip> _mc_guandi;
    std::shared_ptr<models::MaoxianXiaoguanData> stage_;
    std::any data_;
};

}  // namespace view
