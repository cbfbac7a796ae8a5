// The codex rows: a list row of one entry ("ItemTujian": name, description,
// progress and the claimed mark; a tap opens the entry) and a card cell of
// one needed kind in the entry's pages ("McKapai_BT": the card image, or the
// card back for a kind not obtained yet, its frame, name, starting level and
// the first element's icon; a tap on an obtained kind opens its details).
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"

namespace rt {
class Event;
class MovieClip;
class TextField;
}  // namespace rt
namespace ui {
class Position;
}
namespace models {
class TujianData;
}

namespace view {

class Item_TujianWindow : public ui::Base_Item, public ui::IGridItem {
public:
    ~Item_TujianWindow() override;
    static ui::GridItemClass cellClass();

    std::string itemClassName() const override;
    // A std::shared_ptr<models::TujianData>.
    void loadData(const std::any& entry) override;
    void destory() override;
    std::shared_ptr<models::TujianData> entry() const;

    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_num;
    std::shared_ptr<rt::DisplayObject> _mc_yilingqu;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onTap(rt::Event& event);
};

class Item_TujianXiangqing : public ui::Base_Item {
public:
    static constexpr const char* CardBack = "image_kapai_back2";

    ~Item_TujianXiangqing() override;
    std::string itemClassName() const override;
    void destory() override;
    // The needed kind shown (the data, an std::int32_t).
    std::int32_t kind() const;

    std::shared_ptr<ui::Position> _pos_kapai_image;
    std::shared_ptr<ui::Position> _pos_fight_dikuang;
    std::shared_ptr<ui::Position> _pos_shuxing;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onTap(rt::Event& event);
};

}  // namespace view
