// The refining mediators. MDI_EquipLianhua owns the confirmed selection (at
// most three pieces, slot 1 first in the order chosen): it shows their icons
// and totals, opens the choice window on a slot tap or an empty refine,
// sends the refining with the totals it shows, and on its success opens the
// reward window with those totals and starts empty again. The stones held
// follow the bag. MDI_EquipLianhuaChoose edits a copy of the selection, which
// only its confirm hands back.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/EquipModel.h"

namespace rt {
class Event;
}
namespace models {
class ItemModel;
}

namespace view {

class EquipLianhuaWindow;
class EquipLianhuaChooseWindow;

class MDI_EquipLianhua : public lightmvc::Mediator {
public:
    static constexpr std::size_t MaxTunshiNum = 3;
    static constexpr const char* EmptyTip = "请先选择要炼化的装备 ";

    struct Totals {
        std::int32_t money = 0;
        std::int32_t xilianshi = 0;
    };
    // The copper and stones a selection gives, summed in 64 bits and held
    // to the 32-bit range.
    static Totals totalsOf(const models::EquipModel::EquipList& pieces);

    static void declareInjections(lightmvc::InjectDecl<MDI_EquipLianhua>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // Shows the selection (its first three pieces) in the slots and its totals.
    void setLianhuaEquipsShow(const models::EquipModel::EquipList& pieces);

    const models::EquipModel::EquipList& selection() const { return selection_; }

    EquipLianhuaWindow* equipLianhuaWindow = nullptr;
    models::ItemModel* itemModel = nullptr;

private:
    // Empty selection, cleared slots, totals "0", the stones held.
    void reset();
    void showStones();
    void openChoice();
    void onSlot(rt::Event& event);
    void onLianhua(rt::Event& event);
    void onClose(rt::Event& event);
    void onOptMessage(const std::string& handler, std::int32_t code);

    models::EquipModel::EquipList selection_;
    Totals shown_;
    // The totals shown when the request went out, until its reply.
    bool pending_ = false;
    Totals sent_;
};

class MDI_EquipLianhuaChoose : public lightmvc::Mediator {
public:
    static constexpr std::size_t MaxChooseNum = 3;
    static constexpr const char* FullTip = "已经达到炼化装备数量";

    static void declareInjections(lightmvc::InjectDecl<MDI_EquipLianhuaChoose>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // Adds (fewer than three chosen, else "已经达到炼化装备数量") or removes
    // the piece, then reloads the list; whether the row may change its state.
    bool onChooseFunc(const std::shared_ptr<models::EquipData>& piece, bool add);
    bool isChooseFun(const models::EquipData& piece) const;
    // Fewer than three chosen.
    bool couldSelect() const;

    const models::EquipModel::EquipList& selection() const { return selection_; }

    EquipLianhuaChooseWindow* equipLianhuaChooseWindow = nullptr;
    models::EquipModel* equipModel = nullptr;

private:
    void reload();
    void onToggle(rt::Event& event);
    void onConfirm(rt::Event& event);
    void onClose(rt::Event& event);

    models::EquipModel::EquipList selection_;
};

}  // namespace view
