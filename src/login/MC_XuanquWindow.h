// The server choice of the login road: every listed server two to a row,
// newest first, in a vertical scroller, and the server entered last in a
// place of its own. A tap on a server chooses it; the login driver then
// closes the window.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ui/Base_Mc.h"

namespace core {
class QorEvent;
}
namespace ui {
class Button;
class Position;
class ScrollController;
}  // namespace ui

namespace login {

class Item_Xuanqu_Login;

class MC_XuanquWindow : public ui::Base_Mc {
public:
    static constexpr int PerRowNum = 2;

    MC_XuanquWindow();
    ~MC_XuanquWindow() override;

    std::string mcClassName() const override { return "SceneXuanqu"; }
    bool isNeedBlock() const override { return true; }

    // The rows of the session's server list, as the scroller gets them.
    static std::vector<std::any> serverRows();

    void destory() override;

    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }
    const std::shared_ptr<Item_Xuanqu_Login>& recentRow() const { return recent_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }

protected:
    void initModule() override;
    void registerEvent() override;

private:
    void setServersShow();
    void setRecentServersShow();
    void onClose(core::QorEvent& e);

    std::shared_ptr<ui::Position> _pos_scroll_v_xuanqu;
    std::shared_ptr<ui::Position> _pos_zuijin_xuanqu;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::ScrollController> _scroll;
    std::shared_ptr<Item_Xuanqu_Login> recent_;
};

}  // namespace login
