// The mediators of the gold mines' six windows. Each adds its listeners when
// its window opens and drops them all when it closes.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/JinkuangData.h"

namespace models {
class JinkuangModel;
}  // namespace models
namespace net {
class TimerModel;
}
namespace gamevo {
class XitongkuangpersonVO;
}
namespace rt {
class Event;
}
namespace ui {
class Button;
}

namespace view {

class JinkuangRukouWindow;
class JinkuangWindow;
class JinkuangGuizeWindow;
class JinkuangNoOccupiedWindow;
class ZhanlingWindow;
class JinkuangLogWindow;
class Item_JinkuangRukou;

// The area list: asks for the player's mine state on opening, then lists
// every area, scrolled to the first open one, with the rank text.
class MDI_JinkuangRukou : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_JinkuangRukou>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // For the level guide: the row of the first open area (none when no area
    // is open or its row is not built), the rules button, the close button.
    std::shared_ptr<Item_JinkuangRukou> getCouldJinruItem() const;
    std::shared_ptr<ui::Button> getJinkuangGuizeBtn() const;
    std::shared_ptr<ui::Button> getCloseBtn() const;

    JinkuangRukouWindow* view = nullptr;
    models::JinkuangModel* jinkuangModel = nullptr;

private:
    void onReply(const std::string& handler, std::int32_t code);
    void onGuize(rt::Event& event);
    void onClose(rt::Event& event);
};

// The field of one area: its cells redrawn on the field's replies, a tap
// asking for the mine's detail, whose reply opens the mine's window.
class MDI_Jinkuang : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Jinkuang>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    JinkuangWindow* view = nullptr;
    models::JinkuangModel* jinkuangModel = nullptr;

private:
    void redraw();
    void onReply(const std::string& handler, std::int32_t code);
    void onCell(const models::JinkuangData& cell);
    void onLog(rt::Event& event);
    void onClose(rt::Event& event);

    std::shared_ptr<const xmldata::Node_jinkuangrukou> area_;
};

class MDI_JinkuangGuize : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_JinkuangGuize>& d);
    void initialize(const std::any& data) override;

    JinkuangGuizeWindow* view = nullptr;

private:
    void onClose(rt::Event& event);
};

// A free mine: occupy a main or single mine, attach to an assistant one, or
// befriend the holder of its main mine.
class MDI_JinkuangNoOccupied : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_JinkuangNoOccupied>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    JinkuangNoOccupiedWindow* view = nullptr;
    models::JinkuangModel* jinkuangModel = nullptr;

private:
    void show();
    bool vipShort() const;
    void onZhanling(rt::Event& event);
    void onFushu(rt::Event& event);
    void onHaoyou(rt::Event& event);
    void onClose(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);

    std::shared_ptr<gamevo::XitongkuangpersonVO> record_;
    std::shared_ptr<const xmldata::Node_jinkuang> row_;
};

// A held mine: the holder, the line-up heads, and for the player's own mine
// the time held and money made each second, with harvest and retreat; for
// another's, the output and plunder gain, with plunder and expel.
class MDI_Zhanling : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Zhanling>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    ZhanlingWindow* view = nullptr;
    models::JinkuangModel* jinkuangModel = nullptr;
    net::TimerModel* timerModel = nullptr;

private:
    void show();
    void tick();
    // Plunder and expel share their checks; `send` goes out when they pass.
    void attack(const char* mainFirstKey, void (*send)(std::int32_t, std::int32_t));
    void onShouhuo(rt::Event& event);
    void onChetui(rt::Event& event);
    void onLveduo(rt::Event& event);
    void onQugan(rt::Event& event);
    void onClose(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);
    void payout(const char* zeroKey);

    std::shared_ptr<gamevo::XitongkuangpersonVO> record_;
    std::shared_ptr<const xmldata::Node_jinkuang> row_;
    std::int32_t code_ = 0;
};

// The log: asked for on opening, listed highest id first; a collect sends
// the entry's id and shows its payout.
class MDI_JinkuangLog : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_JinkuangLog>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    JinkuangLogWindow* view = nullptr;
    models::JinkuangModel* jinkuangModel = nullptr;

private:
    void redraw();
    void onReply(const std::string& handler, std::int32_t code);
    void onClose(rt::Event& event);
};

}  // namespace view
