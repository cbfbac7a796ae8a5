// The guild war's windows. Sign-up (BanghuizhanBaomingWindow): the guilds
// signed up so far (rows Item_BanghuizhanBaomingWindow), the sign-up period,
// the leader's sign-up and a member's entry into the fight. The battle and
// reward phases share one clip and one form (BanghuizhanBoardWindow): the
// period and the score board (rows Item_BanghuizhanJifen); the battle window
// opens the match report (BanghuizhanZhanbaoWindow), the reward window
// claims the band's reward. Every phase opens the rules
// (BanghuizhanGuizeWindow). None of them follows the clock once open.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/IGridItem.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"
#include "view/banghui/GuildJoinWindows.h"

namespace gamevo {
class BaomingbanghuiVO;
}
namespace rt {
class Event;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class Position;
class ProgressManager;
class ScrollController;
}  // namespace ui

namespace view {

// A signed-up guild ("Banghui_item"), named "guild_<id>": name, level,
// leader, members, emblem and the details; apply and cancel stay hidden.
class Item_BanghuizhanBaomingWindow : public GuildListRow {
public:
    Item_BanghuizhanBaomingWindow();
    ~Item_BanghuizhanBaomingWindow() override;
    // A std::shared_ptr<gamevo::BaomingbanghuiVO>.
    void loadData(const std::any& row) override;
    void destory() override;

private:
    void onChakan(rt::Event& event);
    std::shared_ptr<gamevo::BaomingbanghuiVO> data_;
};

// One guild of the score board ("item_banghuizhan_jifen"): rank, name,
// points; deaf to touches.
class Item_BanghuizhanJifen : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "item_banghuizhan_jifen";

    Item_BanghuizhanJifen();
    ~Item_BanghuizhanJifen() override;
    // A std::shared_ptr<gamevo::BanghuizhanjifenVO>.
    void loadData(const std::any& row) override;
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_mingci;
    std::shared_ptr<ui::FontField> _fnt_banghuiname;
    std::shared_ptr<ui::FontField> _fnt_jifen;
};

// The shown row of a list named "<prefix><id>", else null.
std::shared_ptr<rt::DisplayObject> shownRow(const ui::ScrollController* list, const std::string& name);

class BanghuizhanBaomingWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "Window_banghuizhan_baoming";

    explicit BanghuizhanBaomingWindow(ui::WindowParams params = {});
    ~BanghuizhanBaomingWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_banghuizhan_guize;
    std::shared_ptr<ui::Button> _btn_banghuizhan_baoming;
    std::shared_ptr<ui::Button> _btn_banghuizhan_chuzhan;
    std::shared_ptr<ui::FontField> _fnt_reward_desc;
    std::shared_ptr<ui::FontField> _fnt_baomingshijian;
    std::shared_ptr<ui::Position> _pos_baomingbanghui;
    std::shared_ptr<ui::ScrollController> _scroll;
};

class MDI_BanghuizhanBaoming : public lightmvc::Mediator {
public:
    ~MDI_BanghuizhanBaoming() override;
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanBaoming>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The fight button once the guild has signed up, else the sign-up
    // button; the sign-up period.
    void refreshButtons();
    // The store's signed-up guilds in their order.
    void showList();

    BanghuizhanBaomingWindow* view = nullptr;

private:
    void onReply(const std::string& handler, std::int32_t code);
    void onBaoming(rt::Event& event);
    void onChuzhan(rt::Event& event);
    void onGuize(rt::Event& event);
    void onClose(rt::Event& event);
    bool listening_ = false;
};

// The battle and reward phases' form ("Window_banghuizhan_zhandou").
class BanghuizhanBoardWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "Window_banghuizhan_zhandou";

    explicit BanghuizhanBoardWindow(ui::WindowParams params = {});
    ~BanghuizhanBoardWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_banghuizhan_guize;
    std::shared_ptr<ui::Button> _btn_banghuizhan_lingqujiangli;
    std::shared_ptr<ui::Button> _btn_banghuizhan_zhanbao;
    std::shared_ptr<ui::FontField> _fnt_zhandoushijian;
    std::shared_ptr<ui::FontField> _fnt_shijian;
    std::shared_ptr<ui::Position> _pos_banghuizhan_jifen;
    std::shared_ptr<ui::ScrollController> _scroll;
};

class BanghuizhanZhandouWindow : public BanghuizhanBoardWindow {
public:
    using BanghuizhanBoardWindow::BanghuizhanBoardWindow;
};

class BanghuizhanLingjiangWindow : public BanghuizhanBoardWindow {
public:
    using BanghuizhanBoardWindow::BanghuizhanBoardWindow;
};

// The two phases' mediators: the caption, the period, the board from the
// phase's list reply, the rules and close buttons.
class MDI_BanghuizhanBoard : public lightmvc::Mediator {
public:
    ~MDI_BanghuizhanBoard() override;
    void initialize(const std::any& data) override;
    void destroy() override;

    // The store's score board in stored order.
    void showBoard();
    // The claim button's tap (the reward phase's alone hears it).
    virtual void claim() {}

    BanghuizhanBoardWindow* view = nullptr;

protected:
    // The caption's language key, the period, the list's handler name and
    // its request; the claim button shown or the report button.
    virtual std::string caption() const = 0;
    virtual std::string period() const = 0;
    virtual std::string_view listHandler() const = 0;
    virtual void requestList() const = 0;
    virtual bool claims() const = 0;
    virtual void onOtherReply(const std::string& handler, std::int32_t code);

private:
    void onReply(const std::string& handler, std::int32_t code);
    void onGuize(rt::Event& event);
    void onZhanbao(rt::Event& event);
    void onLingqu(rt::Event& event);
    void onClose(rt::Event& event);
    bool listening_ = false;
};

class MDI_BanghuizhanZhandou : public MDI_BanghuizhanBoard {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanZhandou>& d);
    void setView(BanghuizhanZhandouWindow* window);

protected:
    std::string caption() const override;
    std::string period() const override;
    std::string_view listHandler() const override;
    void requestList() const override;
    bool claims() const override { return false; }
};

class MDI_BanghuizhanLingjiang : public MDI_BanghuizhanBoard {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanLingjiang>& d);
    void setView(BanghuizhanLingjiangWindow* window);

    // The claim's check; passed, the request.
    void claim() override;

protected:
    std::string caption() const override;
    std::string period() const override;
    std::string_view listHandler() const override;
    void requestList() const override;
    bool claims() const override { return true; }
    // A claim's success opens the band's reward.
    void onOtherReply(const std::string& handler, std::int32_t code) override;
};

class BanghuizhanZhanbaoWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "Window_banghuizhan_zhanbao";

    explicit BanghuizhanZhanbaoWindow(ui::WindowParams params = {});
    ~BanghuizhanZhanbaoWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::TextField> _fnt_zhanbao;
};

class MDI_BanghuizhanZhanbao : public lightmvc::Mediator {
public:
    ~MDI_BanghuizhanZhanbao() override;
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanZhanbao>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    BanghuizhanZhanbaoWindow* view = nullptr;

private:
    void onReply(const std::string& handler, std::int32_t code);
    void onClose(rt::Event& event);
    bool listening_ = false;
};

class BanghuizhanGuizeWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "Window_banghuizhan_guize";

    explicit BanghuizhanGuizeWindow(ui::WindowParams params = {});
    ~BanghuizhanGuizeWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::TextField> _fnt_guize;
};

class MDI_BanghuizhanGuize : public lightmvc::Mediator {
public:
    ~MDI_BanghuizhanGuize() override;
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuizhanGuize>& d);
    void initialize(const std::any& data) override;

    BanghuizhanGuizeWindow* view = nullptr;

private:
    void onClose(rt::Event& event);
};

}  // namespace view
