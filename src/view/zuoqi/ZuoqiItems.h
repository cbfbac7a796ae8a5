// The mount rows: one stable slot of the stable's pages ("ItemZuoqi": the
// filled slot with its breathing picture, the invitation to fit a mount, or
// the lock), a row of the mount list with level-up and release
// ("ItemPetShengjie"), and a row of the mount choice ("ItemZuoqiChoose").
// The rows hand their buttons to the live mediator of their window.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"

namespace rt {
class DisplayObjectContainer;
class Event;
class MovieClip;
class Sprite;
class TextField;
class Tween;
}  // namespace rt
namespace ui {
class Button;
class Position;
}  // namespace ui
namespace models {
struct LanweiData;
struct ZuoqiData;
}  // namespace models

namespace view {

// A mount's picture centred in its place, breathing from MaxSize to MinSize
// in 2 s and back without end; each show starts the breathing again.
class ZuoqiPicture {
public:
    static constexpr double MaxSize = 1.02;
    static constexpr double MinSize = 0.97;
    static constexpr double BreathSeconds = 2;

    // Puts the picture's holder in the middle of the place.
    void place(ui::Position& position);
    void show(const std::string& image);
    // Stops the breathing and takes the picture away.
    void clear();
    void destory();

    const std::shared_ptr<rt::Sprite>& holder() const { return holder_; }
    const std::shared_ptr<rt::Tween>& breathing() const { return tween_; }

private:
    void stop();

    std::shared_ptr<rt::Sprite> holder_;
    std::shared_ptr<rt::Tween> tween_;
};

class Item_Shoulan_ShoulanWindow : public ui::Base_Item {
public:
    static constexpr const char* UnlockByCash = "使用元宝解锁";
    static constexpr const char* UnlockByLevel = "需要达到级解锁";

    ~Item_Shoulan_ShoulanWindow() override;
    std::string itemClassName() const override;
    void destory() override;
    // The slot shown (the data, a std::shared_ptr<models::LanweiData>).
    std::shared_ptr<models::LanweiData> slot() const;

    std::shared_ptr<rt::MovieClip> _mc_dianjizhuangpei;
    std::shared_ptr<rt::MovieClip> _mc_pet;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<ui::Position> _pos_zuoqi;
    std::shared_ptr<ui::Button> _btn_shengjie;
    std::shared_ptr<ui::Button> _btn_tihuan;
    std::shared_ptr<rt::MovieClip> _mc_lock;
    std::shared_ptr<ui::Button> _btn_jiesuo;
    std::shared_ptr<rt::TextField> _fnt_jiesuo;
    ZuoqiPicture picture;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onFit(rt::Event& event);
    void onLevelUp(rt::Event& event);
    void onSwap(rt::Event& event);
    void onUnlock(rt::Event& event);
};

// The face both mount lists share: name, description at the level, level
// text, the in-stable marker and the icon.
class ZuoqiRowFace : public ui::Base_Item {
public:
    static constexpr const char* OnUsing = "兽栏装备中";

    ~ZuoqiRowFace() override;
    void destory() override;
    // The mount shown (the data, a std::shared_ptr<models::ZuoqiData>).
    std::shared_ptr<models::ZuoqiData> mount() const;

    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::TextField> _fnt_shuxing;
    std::shared_ptr<rt::TextField> _fnt_zhaungbeizhong;
    std::shared_ptr<ui::Position> _pos_zuoqi;

protected:
    void initModule() override;
    void setShow() override;
    // The row's name for the walk: the prefix and the mount's id.
    virtual std::string rowPrefix() const = 0;
};

class Item_Zuoqi_ZuoqiChakan : public ZuoqiRowFace, public ui::IGridItem {
public:
    ~Item_Zuoqi_ZuoqiChakan() override;
    static ui::GridItemClass cellClass();
    std::string itemClassName() const override;
    void loadData(const std::any& mount) override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_shengjie;
    std::shared_ptr<ui::Button> _btn_fangsheng;

protected:
    void initModule() override;
    void registerEvent() override;
    std::string rowPrefix() const override { return "item_zuoqi_"; }

private:
    void onLevelUp(rt::Event& event);
    void onRelease(rt::Event& event);
};

class Item_ZuoqiChoose : public ZuoqiRowFace, public ui::IGridItem {
public:
    ~Item_ZuoqiChoose() override;
    static ui::GridItemClass cellClass();
    std::string itemClassName() const override;
    void loadData(const std::any& mount) override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_choose;

protected:
    void initModule() override;
    void registerEvent() override;
    std::string rowPrefix() const override { return "item_zuoqichoose_"; }

private:
    void onChoose(rt::Event& event);
};

}  // namespace view
