// The guild's red packets (BanghuiHongbaoWindow): the open packets (rows
// Item_BanghuiHongbaoWindow) with what a share may bring and the shares
// left, the members' recharges with their rebate and the claims made; a
// packet's claim, and the recharge button that leads to the recharge window.
// MDI_BanghuiHongbao asks for the lists and refreshes on the replies.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "runtime/DisplayFwd.h"
#include "ui/IGridItem.h"
#include "ui/WidgetsFwd.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"

namespace gamevo {
class HongbaoVO;
}

namespace view {

// One open packet ("item_linghongbao"), named "hongbao_<id>".
class Item_BanghuiHongbaoWindow : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "item_linghongbao";

    Item_BanghuiHongbaoWindow();
    ~Item_BanghuiHongbaoWindow() override;
    // A models::BanghuiHongbaoData.
    void loadData(const std::any& row) override;
    void destory() override;

    std::shared_ptr<ui::Button> _btnlingqu;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_kede;
    std::shared_ptr<ui::FontField> _fnt_shuliangText;
    std::shared_ptr<ui::ProgressManager> _fnt_shuliang;

private:
    void onLingqu(rt::Event& event);
    std::shared_ptr<gamevo::HongbaoVO> packet_;
};

class BanghuiHongbaoWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBanghuiHongbao";

    explicit BanghuiHongbaoWindow(ui::WindowParams params = {});
    ~BanghuiHongbaoWindow() override;
    void destory() override;

    // The shown row of that packet id, else null.
    std::shared_ptr<rt::DisplayObject> rowOf(std::int32_t id) const;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btnchongzhi;
    std::shared_ptr<ui::FontField> _fnt_percent;
    std::shared_ptr<ui::Position> _pos_item_lingqu;
    std::shared_ptr<ui::ScrollController> _scroller;
    std::shared_ptr<rt::TextField> _fnt_chongzhijilu;
    std::shared_ptr<rt::TextField> _fnt_lingqujilu;
};

class MDI_BanghuiHongbao : public lightmvc::Mediator {
public:
    ~MDI_BanghuiHongbao() override;
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiHongbao>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The rows and both logs from the store.
    void refresh();

    BanghuiHongbaoWindow* view = nullptr;

private:
    void onReply(const std::string& handler, std::int32_t code);
    void onClose(rt::Event& event);
    void onChongzhi(rt::Event& event);
    bool listening_ = false;
};

}  // namespace view
