// The mediators of a card slot's two equipment windows. MDI_Genhuan fills the
// slot detail window from the store once and hands over to the choice, the
// strengthen window or the re-roll window (the last two by name, they are the
// equipment feature's). MDI_GenghuanChoose caches the window's card, lists
// every piece of the type, sends the slot's removal and closes the window on
// a successful arm or removal with its floating text.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace models {
class CardModel;
class EquipData;
class EquipModel;
}  // namespace models

namespace view {

class GenghuanChooseWindow;
class GenghuanWindow;
class ZhuangbeiChooseItem;

class MDI_Genhuan : public lightmvc::Mediator {
public:
    static constexpr const char* AddText = "加n";

    static void declareInjections(lightmvc::InjectDecl<MDI_Genhuan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    GenghuanWindow* genghuanWindow = nullptr;
    models::EquipModel* equipModel = nullptr;
    models::CardModel* cardModel = nullptr;

    // The piece as read on opening; null when the store has no usable record.
    const std::shared_ptr<models::EquipData>& equipData() const { return data_; }

private:
    void onGenghuan(rt::Event& event);
    void onQianghua(rt::Event& event);
    void onXilian(rt::Event& event);
    void onClose(rt::Event& event);
    void closeWindow();

    std::shared_ptr<models::EquipData> data_;
};

class MDI_GenghuanChoose : public lightmvc::Mediator {
public:
    static constexpr const char* ArmTip = "穿戴成功";
    static constexpr const char* RemoveTip = "装备卸下";

    static void declareInjections(lightmvc::InjectDecl<MDI_GenghuanChoose>& d);
    void initialize(const std::any& data) override;

    // The row at list index 0, for the first-time tutorial; null with an empty list.
    std::shared_ptr<ZhuangbeiChooseItem> zhuangbeiItem() const;

    GenghuanChooseWindow* genghuanChooseWindow = nullptr;
    models::EquipModel* equipModel = nullptr;
    models::CardModel* cardModel = nullptr;

private:
    void onXiexia(rt::Event& event);
    void onMessage(const std::string& handler);
};

}  // namespace view
