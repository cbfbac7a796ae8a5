// The re-roll window's mediator. On opening it shows the piece, its cap and
// the three ways' costs (these stay as they are while the window is open), with
// way 1 chosen; the way buttons form one toggle group and send nothing. Both
// re-roll buttons run the equipment model's check for the chosen way and send
// the re-roll; the keep button sends only while a proposal is pending. A
// positive reply to either request re-reads the piece, floats its text and
// redraws the bonuses, the pending changes and the buttons. The stones held
// follow the bag. Closing sends nothing.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/EquipXilianCostData.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class ToggleController;
}  // namespace ui
namespace models {
class EquipData;
class EquipModel;
class ItemModel;
}  // namespace models

namespace view {

class EquipXilianWindow;

class MDI_EquipXilian : public lightmvc::Mediator {
public:
    static constexpr const char* BonusText = "洗练属性+";
    static constexpr const char* ChangeUpText = "洗练Der属性+";
    static constexpr const char* ChangeDownText = "洗练Der属性-";
    static constexpr const char* CapText = "最大洗练属性";
    static constexpr const char* RoomText = "剩余洗练属性";
    static constexpr const char* LevelText = "装备等级";
    static constexpr const char* RerolledTip = "洗练的属性成功了，看看您还满意嘛";
    static constexpr const char* KeptTip = "洗练装备成功";
    static constexpr const char* NoPieceLog = "洗练窗口没有装备";

    static void declareInjections(lightmvc::InjectDecl<MDI_EquipXilian>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    EquipXilianWindow* equipXilianWindow = nullptr;
    models::EquipModel* equipModel = nullptr;
    models::ItemModel* itemModel = nullptr;

    // The piece as last read from the store; null for an empty window.
    const std::shared_ptr<models::EquipData>& equipData() const { return data_; }
    // The chosen way, 1 to 3.
    std::int32_t way() const { return way_; }
    // The costs of ways 1 to 3 as computed on opening.
    const std::array<models::EquipXilianCostData, 3>& costs() const { return costs_; }

private:
    void showPiece();
    void refresh();
    void showStones();
    void onWay(const std::shared_ptr<ui::Button>& button);
    void onXilian(rt::Event& event);
    void onTihuan(rt::Event& event);
    void onLianhua(rt::Event& event);
    void onClose(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);
    void reread();

    std::int32_t eid_ = 0;
    std::int32_t way_ = 1;
    std::int32_t cap_ = 0;
    std::array<models::EquipXilianCostData, 3> costs_{};
    std::shared_ptr<models::EquipData> data_;
    std::shared_ptr<ui::ToggleController> ways_;
};

}  // namespace view
