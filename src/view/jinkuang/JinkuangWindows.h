// The gold mines' windows: the area list and its rows, the field of one area
// and its cells, the rules, the free mine, the occupied mine, and the log and
// its rows. The windows hold their art's parts; the mediators fill them.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/JinkuangData.h"
#include "runtime/DisplayFwd.h"
#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/IGridItem.h"
#include "ui/WidgetsFwd.h"
#include "ui/_WindowBase.h"

namespace gamevo {
class JinkuanglogVO;
}

namespace view {

// ---- the area list

// A row of the area list: the area's name, description and picture. A tap
// anywhere reports "itemrukou", then opens the area's field and closes the
// list, or floats "擂台排名不符合条件" for an area the rank does not admit.
class Item_JinkuangRukou : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "McJinkuangRukou";

    Item_JinkuangRukou() : GridItemMaxDefaults(-1) {}
    std::string itemClassName() const override { return ART_CLASS; }
    // A std::shared_ptr<const xmldata::Node_jinkuangrukou>.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    bool enable() const override { return enabled_; }
    void setEnable(bool enable) override { enabled_ = enable; }
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override { selected_ = selected; }
    void destory() override;

    std::shared_ptr<const xmldata::Node_jinkuangrukou> area() const;
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& descText() const { return _fnt_desc; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onTap(rt::MouseEvent& event);

    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::Position> _mc_image;
    std::string shownImage_;
    bool built_ = false;
    bool enabled_ = true;
    bool selected_ = false;
};

class JinkuangRukouWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowJinkuangRukou";

    explicit JinkuangRukouWindow(ui::WindowParams params = {});
    ~JinkuangRukouWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::Button>& guizeButton() const { return _btn_chakanguize; }
    const std::shared_ptr<ui::FontField>& rankText() const { return _fnt_paiming; }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scroll; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_chakanguize;
    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::shared_ptr<ui::Position> _pos_scroll_h_rukou;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
};

// ---- the field

// A cell of the field: the mine's picture, its VIP badge when it asks a VIP
// level, the holder's name (or "无人占领") and the mark on the player's own
// mine. A tap anywhere calls the tap function with the cell's data.
class Item_JinkuangWindow : public ui::Base_Item {
public:
    static constexpr const char* ART_CLASS = "McJinkuang";

    // A built cell of the data.
    static std::shared_ptr<Item_JinkuangWindow> create(models::JinkuangData data);
    std::string itemClassName() const override { return ART_CLASS; }
    void destory() override;

    const models::JinkuangData& cell() const { return data_; }
    std::function<void(const models::JinkuangData&)> onTapCell;

    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<rt::MovieClip>& ownMark() const { return _mc_zhanling; }
    const std::shared_ptr<rt::MovieClip>& vipBadge() const { return _mc_vip; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onTap(rt::MouseEvent& event);

    models::JinkuangData data_;
    std::shared_ptr<ui::Position> _pos_image;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<rt::MovieClip> _mc_zhanling;
    std::shared_ptr<rt::MovieClip> _mc_vip;
    std::shared_ptr<ui::Position> _pos_vip;
};

class JinkuangWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowJinkuang";
    // The cell placeholders, "pos_1" to "pos_25".
    static constexpr int MaxNum = 25;

    // The parameter: the area (std::shared_ptr<const xmldata::Node_jinkuangrukou>, whole).
    explicit JinkuangWindow(ui::WindowParams params = {});
    ~JinkuangWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::Button>& logButton() const { return _btn_lingqu; }
    const std::shared_ptr<ui::FontField>& titleText() const { return _fnt_name; }
    // Placeholder i, 1 to MaxNum.
    const std::shared_ptr<ui::Position>& place(int i) const {
        return _pos.at(static_cast<std::size_t>(i - 1));
    }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_lingqu;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::vector<std::shared_ptr<ui::Position>> _pos;
};

// ---- the rules

class JinkuangGuizeWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowJinkuangguize";

    explicit JinkuangGuizeWindow(ui::WindowParams params = {});
    ~JinkuangGuizeWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::FontField>& infoText() const { return _fnt_info; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_info;
};

// ---- a free mine

class JinkuangNoOccupiedWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShouhuo";

    // The parameter: the detail's result code (not read).
    explicit JinkuangNoOccupiedWindow(ui::WindowParams params = {});
    ~JinkuangNoOccupiedWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_zhanling;
    std::shared_ptr<ui::Button> _btn_fushu;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_chanliang;
    std::shared_ptr<rt::MovieClip> _mc_vip;
    std::shared_ptr<ui::FontField> _fnt_vip_limit;
    std::shared_ptr<rt::MovieClip> _mc_user;
    std::shared_ptr<ui::FontField> _fnt_user_name;
    std::shared_ptr<ui::Button> _btn_haoyou;
};

// ---- a held mine

class ZhanlingWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowZhanling";
    static constexpr int HeadNum = 5;

    // The parameter: the detail's result code (std::int32_t, whole).
    explicit ZhanlingWindow(ui::WindowParams params = {});
    ~ZhanlingWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_user_name;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::vector<std::shared_ptr<ui::Position>> _pos_touxiang;
    // The own-mine panel.
    std::shared_ptr<rt::MovieClip> _mc_shouhuo;
    std::shared_ptr<ui::FontField> _fnt_shouhuo_chanliang;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::shared_ptr<ui::FontField> _fnt_shouhuo;
    std::shared_ptr<ui::Button> _btn_shouhuo;
    std::shared_ptr<ui::Button> _btn_chetui;
    // The other-mine panel.
    std::shared_ptr<rt::MovieClip> _mc_luvduo;
    std::shared_ptr<ui::FontField> _fnt_luvduo_chanliang;
    std::shared_ptr<ui::FontField> _fnt_lveduo;
    std::shared_ptr<ui::Button> _btn_lveduo;
    std::shared_ptr<ui::Button> _btn_qugan;
};

// ---- the log

// A log row: the entry's text (HTML made by the model, other players' names
// escaped), its type's label and, while it holds money, the collect button,
// which calls the collect function with the entry.
class Item_JinkuangLog : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemJinkuangLog";

    std::string itemClassName() const override { return ART_CLASS; }
    // A std::shared_ptr<gamevo::JinkuanglogVO>.
    void loadData(const std::any& row) override;
    void destory() override;

    // What a collect tap does; the log's mediator sets it.
    static inline std::function<void(const gamevo::JinkuanglogVO&)> onCollect;

    std::shared_ptr<gamevo::JinkuanglogVO> entry() const;
    const std::shared_ptr<ui::FontField>& descText() const { return _fnt_desc1; }
    const std::shared_ptr<ui::FontField>& typeText() const { return _fnt_desc2; }
    const std::shared_ptr<ui::Button>& collectButton() const { return _btn_shouhuo; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onShouhuo(rt::Event& event);

    std::shared_ptr<ui::FontField> _fnt_desc1;
    std::shared_ptr<ui::FontField> _fnt_desc2;
    std::shared_ptr<ui::Button> _btn_shouhuo;
    bool built_ = false;
};

class JinkuangLogWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowJinkuangLog";

    explicit JinkuangLogWindow(ui::WindowParams params = {});
    ~JinkuangLogWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll_v;
    std::shared_ptr<ui::ScrollController> _scroll;
};

// Adds the mine windows to the shared operations' window links and gives the
// gold-mine model its display: the windows it opens and closes, the money
// reward and the confirm dialog.
void installJinkuangWindows();

}  // namespace view
