// The evolution overview ("WindowJinhuachakan"): one Item_JinhuaChakan row
// per row of the evolution table, in table order, filled by MDI_JinhuaChakan,
// and a close button.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "runtime/DisplayFwd.h"
#include "ui/Base_Item.h"
#include "ui/IGridItem.h"
#include "ui/WidgetsFwd.h"
#include "ui/_WindowBase.h"

namespace view {

class JinhuaChakanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowJinhuachakan";

    explicit JinhuaChakanWindow(ui::WindowParams params = {});
    ~JinhuaChakanWindow() override;
    static void openFor();

    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollController> _scroll;
};

// A row of the overview ("ItemJinhuachakan"): the four forms' portraits
// (no tap action), the first form's name and the last one's.
class Item_JinhuaChakan : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr int MaxCardNum = 4;

    ~Item_JinhuaChakan() override;
    static ui::GridItemClass cellClass();

    std::string itemClassName() const override;
    // A std::shared_ptr<const xmldata::Node_jinhua>.
    void loadData(const std::any& row) override;
    void destory() override;

    std::shared_ptr<ui::Position> _pos_touxiang[MaxCardNum];
    std::shared_ptr<rt::TextField> _fnt_name1;
    std::shared_ptr<rt::TextField> _fnt_name2;

protected:
    void initModule() override;
    void setShow() override;
};

class MDI_JinhuaChakan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_JinhuaChakan>& d);
    void initialize(const std::any& data) override;

    JinhuaChakanWindow* view = nullptr;

private:
    void onClose(rt::Event& event);
};

}  // namespace view
