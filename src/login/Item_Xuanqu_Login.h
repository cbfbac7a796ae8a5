// A row of the server choice: two servers, left ("1") and right ("2"); a row
// that the scroller reuses shows only the servers of its new row.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "global/ServerData.h"
#include "ui/Base_Item.h"
#include "ui/IGridItem.h"

namespace ui {
class Position;
}

namespace login {

class MC_Server;

class Item_Xuanqu_Login : public ui::Base_Item, public ui::IGridItem {
public:
    // A row: the key "1" holds the left server, "2" the right one when there is one.
    using Row = std::map<std::string, global::ServerData>;
    static inline const std::string LEFT = "1";
    static inline const std::string RIGHT = "2";

    Item_Xuanqu_Login();
    ~Item_Xuanqu_Login() override;

    std::string itemClassName() const override { return "ItemXuanqu"; }
    // The cell class the scroller makes its rows from.
    static ui::GridItemClass gridClass();

    // Keeps the row (a Row) and shows it.
    void loadData(const std::any& row) override;
    void destory() override;

    const std::shared_ptr<MC_Server>& left() const { return server1_; }
    const std::shared_ptr<MC_Server>& right() const { return server2_; }

protected:
    void initModule() override;
    void setShow() override;

private:
    void dropServers();

    std::shared_ptr<ui::Position> _pos_1;
    std::shared_ptr<ui::Position> _pos_2;
    std::shared_ptr<MC_Server> server1_;
    std::shared_ptr<MC_Server> server2_;
};

}  // namespace login
