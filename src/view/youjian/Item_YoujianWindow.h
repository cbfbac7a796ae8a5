// A mailbox row ("Item_youjian"): the kind's icon, the title and preview as
// markup, the date, and the view button that opens the mail over the box.
#pragma once

#include <memory>
#include <string>

#include "runtime/DisplayFwd.h"
#include "ui/Base_Item.h"
#include "ui/IGridItem.h"
#include "ui/WidgetsFwd.h"

namespace models {
class MailViewData;
}

namespace view {

class Item_YoujianWindow : public ui::Base_Item, public ui::IGridItem {
public:
    static ui::GridItemClass cellClass();

    ~Item_YoujianWindow() override;
    std::string itemClassName() const override;
    // A std::shared_ptr<models::MailViewData>.
    void loadData(const std::any& mail) override;
    void destory() override;
    std::shared_ptr<models::MailViewData> mail() const;

    std::shared_ptr<ui::Button> Btn_chakan;
    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_date;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onChakan(rt::Event& event);
};

}  // namespace view
