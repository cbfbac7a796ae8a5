// One game server of the server choice: its name and its status picture; a
// tap anywhere on it makes it the chosen server.
#pragma once

#include <memory>
#include <optional>

#include "global/ServerData.h"
#include "ui/Base_Mc.h"

namespace rt {
class MouseEvent;
}
namespace ui {
class FontField;
class Position;
}  // namespace ui

namespace login {

class MC_Server : public ui::Base_Mc {
public:
    static inline const std::string STATUS_IMAGE_PREFIX = "image_server_";

    MC_Server();
    ~MC_Server() override;

    std::string mcClassName() const override { return "McServer"; }

    // Keeps the server and shows it.
    void setData(const global::ServerData& server);
    const std::optional<global::ServerData>& server() const { return server_; }

    void destory() override;

    const std::shared_ptr<ui::FontField>& nameField() const { return _fnt_name; }
    const std::shared_ptr<ui::Position>& imagePosition() const { return _pos_image; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onTap(rt::MouseEvent& e);

    std::optional<global::ServerData> server_;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::Position> _pos_image;
};

}  // namespace login
