// The recharge gift-pack window ("WindowChongzhijiangli"): the cash-tree
// headline (when the art has it) over the list of packs from the table's
// second row on, each with its claim button; and the obtained-items hint
// ("WindowLibao"), up to five rewards under a line of text.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "models/RewardRow.h"
#include "runtime/DisplayFwd.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/WidgetsFwd.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"

namespace view {

class KapaiTouxiangMC;

// One pack ("ItemChongzhijiangli"): a models::ChongzhiLibaoEntry. A card
// pack shows the card's portrait, which opens the card's details; another
// pack its picture. The claim button is enabled by the entry.
class ChongzhiJiangliItem : public ui::_ItemBase, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "ItemChongzhijiangli";

    ChongzhiJiangliItem();
    ~ChongzhiJiangliItem() override;

    void loadData(const std::any& row) override;
    const std::any& data() const override { return data_; }
    void destory() override;

    std::shared_ptr<ui::Position> _pos_image;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::Button> _btn_lingqu;
    const std::shared_ptr<KapaiTouxiangMC>& portrait() const { return portrait_; }

private:
    void onLingqu(rt::Event& e);
    void onPortrait(rt::MouseEvent& e);

    std::shared_ptr<KapaiTouxiangMC> portrait_;
    std::any data_;
};

class ChongzhiJiangliWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowChongzhijiangli";

    explicit ChongzhiJiangliWindow(ui::WindowParams params = {});
    ~ChongzhiJiangliWindow() override;
    void destory() override;

    // Whether the art has the headline (`btn_chongzhi` and its parts).
    bool hasHeadline() const { return static_cast<bool>(_btn_chongzhi); }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_chongzhi;
    std::shared_ptr<ui::Position> _pos_image;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<rt::MovieClip> _mc_shengyushijian;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
};

// The obtained-items hint. Params: an object with "desc" (a text), and the
// numbers "bonus_money", "bouns_cash", "bouns_kapai_id", "bouns_pet_id" and
// the item lists "bouns_item_id", "bouns_item_num" (a number or a text of
// numbers joined by commas, paired by position). Filled once, at
// construction: money, cash, the items whose id and count are above 0, card,
// mount, in the first cells; the rest emptied; rewards past the fifth cell
// are left out.
class HuodeTisiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowLibao";
    static constexpr int Cells = 5;

    explicit HuodeTisiWindow(ui::WindowParams params = {});
    ~HuodeTisiWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::array<std::shared_ptr<ui::Position>, Cells> _pos_jiangli;
    std::shared_ptr<ui::Position> _pos_scroll_jiangli;
    std::shared_ptr<ui::FontField> _fnt_desc;
    // The rewards the cells show, in order.
    const models::RewardRows& shown() const { return shown_; }

private:
    void onClose(rt::Event& e);
    models::RewardRows shown_;
};

}  // namespace view
