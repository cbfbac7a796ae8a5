// The cells of the home's activity carousel, one page each, each over its own
// art (ItemHuodong1 to ItemHuodong5) whose children take no input, so the
// whole cell is one tap target: the card draw, the event hub, the world boss,
// the cross-server battle (not open yet) and the guild.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Base_Item.h"

namespace rt {
class MouseEvent;
}

namespace view {

class Item_Huodong_DongfuScene : public ui::Base_Item {
protected:
    void initModule() override;
    void registerEvent() override;
    // What a tap on the cell does.
    virtual void onTap() = 0;

private:
    void onTouchTap(rt::MouseEvent& e);
};

// The card-draw choice window.
class Item_Huodong1_DongfuScene : public Item_Huodong_DongfuScene {
public:
    std::string itemClassName() const override;

protected:
    void onTap() override;
};

// The event hub.
class Item_Huodong2_DongfuScene : public Item_Huodong_DongfuScene {
public:
    std::string itemClassName() const override;

protected:
    void onTap() override;
};

// The world-boss window on the boss inside its time window.
class Item_Huodong3_DongfuScene : public Item_Huodong_DongfuScene {
public:
    std::string itemClassName() const override;

protected:
    void onTap() override;
};

// The cross-server battle: only a floating text.
class Item_Huodong4_DongfuScene : public Item_Huodong_DongfuScene {
public:
    std::string itemClassName() const override;

protected:
    void onTap() override;
};

// The guild: below its level a floating text; otherwise the guild's init
// request for a member, the guild list request for anyone else. One reply
// listener waits for those two handler names only (another reply cannot
// spend it) and a new tap replaces a waiting one. A list reply that reveals
// a guild sends the init request; the init reply opens the guild hub, the
// list reply the guild list; other codes show the guild's result text.
class Item_Huodong5_DongfuScene : public Item_Huodong_DongfuScene {
public:
    ~Item_Huodong5_DongfuScene() override;
    std::string itemClassName() const override;
    void destory() override;

    bool waiting() const { return listening_; }

protected:
    void onTap() override;

private:
    void listen();
    void stopListening();
    void onReply(const std::string& handler, std::int32_t code);

    bool listening_ = false;
};

}  // namespace view
