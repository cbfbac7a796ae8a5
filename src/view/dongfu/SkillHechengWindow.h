// The skill compose ("WindowSkill"): one page per composable kind
// (Item_Hecheng_SkillHecheng: name, level-1 effect, icon, three fragment
// slots Mc_Hecheng_Skill and the compose button) in a horizontal pager, and a
// strip of the same kinds (Item_Skill_SkillHecheng) kept on the same index.
// MDI_SkillHecheng fills it and runs the compose with its movie and flight.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/DisplayFwd.h"
#include "runtime/Geometry.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/WidgetsFwd.h"
#include "ui/_McBase.h"
#include "ui/_WindowBase.h"

namespace util {
class ListenerAddProxy;
}
namespace xmldata {
struct Node_skill;
}

namespace view {

using SkillKind = std::shared_ptr<const xmldata::Node_skill>;

// One fragment slot ("McItemSkill"): the fragment's icon, name and count of
// one needed; at a count of 0 its plunder button seeks the fragment.
class Mc_Hecheng_Skill : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "McItemSkill";
    static constexpr std::uint32_t ShortColor = 0xFF0000;

    explicit Mc_Hecheng_Skill(std::int32_t itemId);
    ~Mc_Hecheng_Skill() override;

    std::int32_t itemId() const { return itemId_; }
    void destory() override;

    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::Position> _pos_item_bg;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<ui::Button> _mc_dianjilveduo2;

private:
    // Remembers the fragment for the plunder and opens its target list.
    void onLueduo(rt::Event& event);

    std::int32_t itemId_;
    std::unique_ptr<util::ListenerAddProxy> proxy_;
};

// One kind's page ("ItemSkill"). Made without its art: build() makes the art
// and fills it, for the pages on show and next to it; until then the page
// holds its place in the pager by the frame the window gives it.
class Item_Hecheng_SkillHecheng : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "ItemSkill";

    explicit Item_Hecheng_SkillHecheng(SkillKind kind);
    ~Item_Hecheng_SkillHecheng() override;

    // Makes the art (texts, icon, fragment slots and the compose button) and
    // fills it, once; true when this call built it.
    bool build();
    bool built() const { return built_; }
    // The bounds the page takes before it is built.
    void setFrame(const rt::Rectangle& frame) { frame_ = frame; }

    const SkillKind& data() const { return data_; }
    const std::shared_ptr<ui::Position>& pos_zhaungbei() const { return _pos_zhaungbei; }
    const std::array<std::shared_ptr<Mc_Hecheng_Skill>, 3>& slots() const { return slots_; }
    void destory() override;

    // None until built.
    std::shared_ptr<ui::FontField> _fnt_zhuangbei_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    // Named "btn_hecheng", as the unlock guide expects.
    std::shared_ptr<ui::Button> _btn_hecheng;

protected:
    rt::Rectangle contentBounds() const override;

private:
    SkillKind data_;
    std::shared_ptr<ui::Position> _pos_zhaungbei;
    std::array<std::shared_ptr<ui::Position>, 3> _pos_cailiao;
    std::array<std::shared_ptr<Mc_Hecheng_Skill>, 3> slots_;
    rt::Rectangle frame_;
    bool built_ = false;
};

// One strip cell ("McSkill"): the kind's icon, and its mark while selected.
class Item_Skill_SkillHecheng : public ui::_McBase, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "McSkill";

    Item_Skill_SkillHecheng();
    ~Item_Skill_SkillHecheng() override;

    // A SkillKind.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return data_; }
    bool enable() const override { return true; }
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override;
    void destory() override;

    std::shared_ptr<rt::MovieClip> _mc_xuanzhong;

private:
    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::Position> _pos_item_bg;
    std::any data_;
    bool selected_ = false;
};

class SkillHechengWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowSkill";

    explicit SkillHechengWindow(ui::WindowParams params = {});
    ~SkillHechengWindow() override;

    // One page per kind and the strip's rows, in the list's order; the first
    // page and its neighbour built. With hundreds of kinds only the pages in
    // reach are built: the page on show and its two neighbours (buildAround),
    // and each frame the pages that show in the pager's window and next to them.
    void fill(const std::vector<SkillKind>& kinds);
    void buildAround(int index);
    // Called with each page as it is built, its compose button then made.
    void setOnPageBuilt(std::function<void(Item_Hecheng_SkillHecheng&)> onBuilt);
    const std::vector<std::shared_ptr<Item_Hecheng_SkillHecheng>>& pages() const { return pages_; }
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<rt::MovieClip> _mc_hecheng;
    // The pages, public for the unlock guide.
    std::shared_ptr<ui::PageController> _pageScrollController;
    std::shared_ptr<ui::ScrollControllerMax> _scrollController;

private:
    std::shared_ptr<ui::Position> _pos_scroll_v_skill;
    std::shared_ptr<ui::Position> _pos_scroll_h_baoguo;
    void buildRange(int first, int last);
    void onEnterFrame(rt::Event& event);

    std::vector<std::shared_ptr<Item_Hecheng_SkillHecheng>> pages_;
    rt::Rectangle pageFrame_;
    std::function<void(Item_Hecheng_SkillHecheng&)> onPageBuilt_;
    std::unique_ptr<util::ListenerAddProxy> listeners_;
};

}  // namespace view
