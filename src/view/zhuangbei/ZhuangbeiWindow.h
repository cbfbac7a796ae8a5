// The equipment window ("WindowZhuangbei"): one list per equipment type
// (ZhuangbeiScene) under three tab buttons, the weapon tab first; each row
// (ZhuangbeiItem) opens the strengthen window or the re-roll window over it.
// The lists follow the equipment model: the shown one reloads on each
// change, a hidden one when its tab is shown again.
#pragma once

#include <memory>
#include <string>

#include "ui/IGridItem.h"
#include "ui/_ItemBase.h"
#include "ui/_McBase.h"
#include "ui/_WindowBase.h"
#include "view/common/EquipRowFace.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class Position;
class ScrollController;
class TabController;
}  // namespace ui
namespace models {
class EquipData;
class EquipModel;
}  // namespace models

namespace view {

// One type's list ("SceneZhuangbei"): the model's pieces of the type in
// store order.
class ZhuangbeiScene : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "SceneZhuangbei";

    // Fills the list from the model at once and follows its changes.
    explicit ZhuangbeiScene(std::string type);
    ~ZhuangbeiScene() override;

    // Hands the model's pieces of the type to the list and clears the stale mark.
    void reload();
    // Reloads when the list changed while the tab was hidden.
    void onAddToStage(rt::Event* event = nullptr) override;
    void destory() override;

    const std::string& type() const { return _type; }
    bool stale() const { return _stale; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }

private:
    void onModelChange();
    void stopListening();

    std::string _type;
    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollController> _scroll;
    models::EquipModel* _model = nullptr;
    bool _stale = false;
};

// A row of the list ("ItemZhuangbei"), named "item_zhuangbei_<piece id>".
class ZhuangbeiItem : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemZhuangbei";
    static constexpr const char* CannotUpgradeTip = "该装备无法升级";

    ZhuangbeiItem();
    ~ZhuangbeiItem() override;

    // A std::shared_ptr<models::EquipData>.
    void loadData(const std::any& view) override;
    void destory() override;

    const std::shared_ptr<models::EquipData>& equipData() const { return data_; }

    EquipRowFace face;
    std::shared_ptr<ui::Button> _btn_qianghua;
    std::shared_ptr<ui::Button> _btn_xilian;

private:
    // A piece whose row has crit or dodge cannot be strengthened; any other
    // opens the strengthen window with its id.
    void onQianghua(rt::Event& event);
    // Opens the re-roll window with the row's piece, unchecked.
    void onXilian(rt::Event& event);

    std::shared_ptr<models::EquipData> data_;
};

class ZhuangbeiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowZhuangbei";

    explicit ZhuangbeiWindow(ui::WindowParams params = {});
    ~ZhuangbeiWindow() override;

    // Builds the three lists, registers the tabs (accessories, weapons,
    // clothes) and shows the weapons.
    void loadData();
    void destory() override;

    std::shared_ptr<ui::Button> _btn_shoushi;
    std::shared_ptr<ui::Button> _btn_wuqi;
    std::shared_ptr<ui::Button> _btn_yishan;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_tab_zhuangbei;
    std::shared_ptr<ui::TabController> _tab;
    std::shared_ptr<ZhuangbeiScene> _shoushiScene;
    std::shared_ptr<ZhuangbeiScene> _wuqiScene;
    std::shared_ptr<ZhuangbeiScene> _yishanScene;
};

// Adds the equipment, strengthen, re-roll and material-sources windows to
// the shared operations' window links.
void installZhuangbeiWindows();

}  // namespace view
