// The main shell's scene (art SceneUi): the tab bar, the user bar and the
// status bar, each in its placeholder's place (same parent and depth; the
// placeholder's position is not copied, the bars' own art carries the layout).
#pragma once

#include <memory>

#include "ui/_SceneBase.h"

namespace ui {

class TabBarScene;
class UserBarScene;
class StatusBarScene;

class UiScene : public _SceneBase {
public:
    UiScene();
    ~UiScene() override;

    // Empties and drops the art, destroys the three bars, then the base's release.
    void destory() override;

    const std::shared_ptr<TabBarScene>& bar_tab() const { return _bar_tab; }
    const std::shared_ptr<UserBarScene>& bar_user() const { return _bar_user; }
    const std::shared_ptr<StatusBarScene>& bar_status() const { return _bar_status; }

private:
    std::shared_ptr<TabBarScene> _bar_tab;
    std::shared_ptr<UserBarScene> _bar_user;
    std::shared_ptr<StatusBarScene> _bar_status;
};

}  // namespace ui
