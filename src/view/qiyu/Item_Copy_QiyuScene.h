// A stage button of the encounter map (art clip "ItemFuben"): number and
// name, the cleared and next-to-fight marks, a disabled button for a stage
// not reached, the selected look for a hard stage, and a flash for the
// stage a material jump asked for. Redrawn on every change of the stage
// records; a tap on the enabled button opens the stage window.
#pragma once

#include <memory>

#include "ui/Base_Item.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt
namespace ui {
class Button;
class FontField;
}  // namespace ui
namespace models {
class CopyData;
}

namespace view {

class Item_Copy_QiyuScene : public ui::Base_Item {
public:
    static inline const std::string BUTTON_NAME = "ItemFuben";

    Item_Copy_QiyuScene();
    ~Item_Copy_QiyuScene() override;

    std::string itemClassName() const override { return "ItemFuben"; }
    void destory() override;

    std::shared_ptr<models::CopyData> copyData() const;
    // Shows and plays the flash clip.
    void playEffect();

    std::shared_ptr<ui::Button> _btn;
    const std::shared_ptr<ui::FontField>& numText() const { return _fnt_fuben_num; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_fuben_name; }
    const std::shared_ptr<rt::MovieClip>& tongguanMark() const { return _mc_tongguan; }
    const std::shared_ptr<rt::MovieClip>& yindaoMark() const { return _mc_yindao; }
    const std::shared_ptr<rt::MovieClip>& flashClip() const { return _mc_shanshuo; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onRecordsChanged();
    void onClick(rt::Event& event);

    std::shared_ptr<ui::FontField> _fnt_fuben_num;
    std::shared_ptr<ui::FontField> _fnt_fuben_name;
    std::shared_ptr<rt::MovieClip> _mc_tongguan;
    std::shared_ptr<rt::MovieClip> _mc_yindao;
    std::shared_ptr<rt::MovieClip> _mc_shanshuo;
    bool listening_ = false;
};

}  // namespace view
