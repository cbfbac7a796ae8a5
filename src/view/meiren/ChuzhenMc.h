// The line-up heads on the art "ItemChuzhen" (portrait, portrait frame,
// level text, lock icon): ChuzhenMc is a head of the line-up tab's strip,
// which pages, fills or refuses its slot when tapped; Mc_Chuzhen is the slot
// clip that the line-up window shows in each of its fifteen places.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "ui/Base_Mc.h"
#include "ui/IGridItem.h"
#include "ui/_McBase.h"

namespace rt {
class Event;
class MovieClip;
class TextField;
}  // namespace rt
namespace ui {
class Position;
}
namespace models {
class CardData;
}

namespace view {

// One entry of the head strip: the card of that slot, or none.
struct ChuzhenHead {
    std::shared_ptr<models::CardData> cardData;
    std::int32_t posId = 0;
};

// One slot of the line-up window as its slot item hands it over.
struct BuzhenSlotData {
    std::shared_ptr<models::CardData> cardData;
    bool isLock = false;
    bool isVisible = true;
    std::int32_t posId = 0;
};

// The four children both heads show.
struct ChuzhenFace {
    void wrap(rt::MovieClip& art);
    // Portrait and frame of the card's row, or both emptied and hidden.
    void showCard(const models::CardData* card);
    void showLock(bool shown);
    void release();

    std::shared_ptr<ui::Position> _pos_touxiang;
    std::shared_ptr<ui::Position> _pos_touxiangkuang;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::MovieClip> _mc_suozi;
};

class ChuzhenMc : public ui::_McBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemChuzhen";
    static constexpr const char* LockTip = "需要提升等级以解锁";

    ChuzhenMc();
    ~ChuzhenMc() override;

    // A ChuzhenHead; anything else shows nothing new.
    void loadData(const std::any& entry) override;
    void destory() override;

    const ChuzhenHead& entry() const { return entry_; }
    const ChuzhenFace& face() const { return face_; }
    // The slot lies past the open slots.
    bool isLocked() const;

    // The deployed check the deploy choice asks: the line-up model, read at
    // the moment of the question, holds a card of that id.
    static bool checkIfInChuzhen(const models::CardData& card);

private:
    void onTap(rt::Event& event);

    ChuzhenFace face_;
    ChuzhenHead entry_;
};

class Mc_Chuzhen : public ui::Base_Mc {
public:
    std::string mcClassName() const override;
    // A BuzhenSlotData; anything else shows nothing new.
    void setData(const std::any& data);
    void destory() override;

    const ChuzhenFace& face() const { return face_; }

protected:
    void initModule() override;

private:
    ChuzhenFace face_;
};

}  // namespace view
