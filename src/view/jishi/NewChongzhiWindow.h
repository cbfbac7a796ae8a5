// The recharge window ("WindowChongzhinew"): eight tier rows, the cash-tree
// row, the first-recharge panel with its four gift cells, the banner shown
// after the first recharge, the player's cash and the buttons to the VIP and
// gift-pack windows. Its mediator fills it from the player and money-tree
// records; a row hands its tier to the mediator through its tap callback.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "runtime/ListenerKey.h"
#include "ui/_WindowBase.h"

namespace rt {
class Event;
class MouseEvent;
class MovieClip;
class Sprite;
class Tween;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui
namespace xmldata {
struct Node_chongzhi;
}

namespace view {

// A row clip held in a wrapper whose origin is the clip's centre, so that
// the press feedback scales it about its middle: a touch that begins on it
// scales the wrapper to 0.9 over 0.1 s, any touch end on the stage scales it
// back; the tap on the wrapper calls `tapped` with the loaded row.
class ChongzhiRowBase {
public:
    static constexpr double PressScale = 0.9;
    static constexpr double PressSeconds = 0.1;

    explicit ChongzhiRowBase(std::shared_ptr<rt::MovieClip> clip);
    virtual ~ChongzhiRowBase();
    ChongzhiRowBase(const ChongzhiRowBase&) = delete;
    ChongzhiRowBase& operator=(const ChongzhiRowBase&) = delete;

    bool visible() const;
    void setVisible(bool visible);
    // The row last loaded; null before.
    const std::shared_ptr<const xmldata::Node_chongzhi>& row() const { return row_; }
    const std::shared_ptr<rt::Sprite>& wrapper() const { return wrapper_; }
    const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }

    std::function<void(const xmldata::Node_chongzhi&)> tapped;

    // Removes the row's touch listeners, stops its press tween and destroys its widgets.
    virtual void destory();

protected:
    std::shared_ptr<ui::FontField> text(const char* name) const;
    std::shared_ptr<const xmldata::Node_chongzhi> row_;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_cash;
    std::shared_ptr<ui::Position> _pos_image;

private:
    void onDown(rt::MouseEvent& e);
    void onUp(rt::MouseEvent& e);
    void onTap(rt::MouseEvent& e);
    void scaleTo(double scale);

    std::shared_ptr<rt::MovieClip> clip_;
    std::shared_ptr<rt::Sprite> wrapper_;
    std::shared_ptr<rt::Tween> tween_;
    std::weak_ptr<rt::DisplayObject> stage_;
    rt::ListenerKey stageKey_ = rt::ListenerKey::unique();
};

// A recharge tier: price, name, picture and, while its one-time bonus is
// open, the bonus texts.
class NewChongzhiItem : public ChongzhiRowBase {
public:
    explicit NewChongzhiItem(std::shared_ptr<rt::MovieClip> clip);
    ~NewChongzhiItem() override;
    void loadData(std::shared_ptr<const xmldata::Node_chongzhi> row);
    void destory() override;

    const std::shared_ptr<ui::FontField>& desc_zengsong() const { return _desc_zengsong; }
    const std::shared_ptr<ui::FontField>& desc_xiangou() const { return _desc_xiangou; }
    const std::shared_ptr<ui::FontField>& fnt_cash() const { return _fnt_cash; }
    const std::shared_ptr<ui::FontField>& fnt_name() const { return _fnt_name; }

private:
    std::shared_ptr<ui::FontField> _desc_zengsong;
    std::shared_ptr<ui::FontField> _desc_xiangou;
};

// The cash-tree product: frame 2 of its background with the days left while
// the tree runs, else frame 1 with the price and the two offer texts.
class YuanbaoshuItem : public ChongzhiRowBase {
public:
    explicit YuanbaoshuItem(std::shared_ptr<rt::MovieClip> clip);
    ~YuanbaoshuItem() override;
    void loadData(std::shared_ptr<const xmldata::Node_chongzhi> row);
    void destory() override;

    const std::shared_ptr<rt::MovieClip>& background() const { return _mc_yuanbaoshu_bg; }
    const std::shared_ptr<ui::FontField>& fnt_daojishi() const { return _fnt_daojishi; }
    const std::shared_ptr<ui::FontField>& fnt_jinhua() const { return _fnt_jinhua; }
    const std::shared_ptr<ui::FontField>& fnt_zengsong() const { return _fnt_zengsong; }
    const std::shared_ptr<ui::FontField>& fnt_cash() const { return _fnt_cash; }

private:
    std::shared_ptr<rt::MovieClip> _mc_yuanbaoshu_bg;
    std::shared_ptr<ui::FontField> _fnt_jinhua;
    std::shared_ptr<ui::FontField> _fnt_zengsong;
    std::shared_ptr<ui::FontField> _fnt_daojishi;
};

class NewChongzhiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowChongzhinew";
    static constexpr int Tiers = 8;
    static constexpr int GiftCells = 4;

    explicit NewChongzhiWindow(ui::WindowParams params = {});
    ~NewChongzhiWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_vip;
    std::shared_ptr<ui::Button> _btn_lingjiang;
    std::shared_ptr<ui::FontField> _fnt_cash_num;
    std::shared_ptr<rt::MovieClip> _mc_shouchong;
    std::shared_ptr<rt::MovieClip> _mc_chongzhi;
    std::array<std::shared_ptr<ui::Position>, GiftCells> _pos_jiangli;
    // Tier k at index k - 1.
    std::array<std::shared_ptr<NewChongzhiItem>, Tiers> _tiers;
    std::shared_ptr<YuanbaoshuItem> _tree;
};

}  // namespace view
