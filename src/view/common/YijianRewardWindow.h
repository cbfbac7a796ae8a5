// The one-click claim window of the login and level rewards: the claimed
// bundles merged by kind in one horizontal list, on the art clip
// "WindowYijian_reward". Params: a YijianRewardWindow::Bundles taken whole.
#pragma once

#include <memory>
#include <vector>

#include "ui/_WindowBase.h"

namespace ui {
class Button;
class ScrollControllerMax;
}  // namespace ui

namespace models {
class RewardsPackData;
}  // namespace models

namespace view {

class YijianRewardWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowYijian_reward";
    using Bundles = std::vector<std::shared_ptr<models::RewardsPackData>>;

    explicit YijianRewardWindow(ui::WindowParams params = {});
    ~YijianRewardWindow() override;

    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::Button>& okButton() const { return _btn_queding; }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scroll; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
};

}  // namespace view
