// One page per tab button, shown in a container (as a rule a placeholder):
// choosing a tab takes the old page out and puts the tab's page in, with the
// owner's callbacks on the way. No page shows before the first choice.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/IComponent.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt
namespace util {
class ListenerAddProxy;
}

namespace ui {

class Button;

class TabController : public IComponent, public std::enable_shared_from_this<TabController> {
public:
    using PageCallback = std::function<void(const std::shared_ptr<rt::DisplayObject>& page)>;
    // What a tab holds: its page, and what to call when the page is put in
    // ("onAdd") and taken out ("onRemove").
    struct Params {
        std::shared_ptr<rt::DisplayObject> page;
        PageCallback onAdd;
        PageCallback onRemove;
    };

    explicit TabController(std::shared_ptr<rt::DisplayObjectContainer> container);
    ~TabController() override;
    TabController(const TabController&) = delete;
    TabController& operator=(const TabController&) = delete;

    // Maps the button to the page (a button registered again takes the new
    // page) and makes its click choose the tab. False, and nothing
    // registered, without a page or once destroyed.
    bool registerTab(const std::shared_ptr<Button>& tab, std::shared_ptr<rt::DisplayObject> page,
                     Params params = {});
    // Shows the tab's page: the focused tab again changes nothing; another
    // focused tab's page is taken out first ("onRemove", its button
    // deselected), then this page is put in ("onAdd", its button selected).
    // False for a button never registered.
    bool selectTab(const Button& tab);

    // Stops listening, empties the container and drops it and the tabs.
    void destory() override;

    // The focused tab's button, or nullptr before the first choice.
    std::shared_ptr<Button> focused() const { return focus_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& container() const { return container_; }

private:
    struct Tab {
        std::shared_ptr<Button> button;
        Params params;
    };
    Tab* find(const Button& tab);

    std::shared_ptr<rt::DisplayObjectContainer> container_;
    std::unique_ptr<util::ListenerAddProxy> proxy_;
    std::vector<Tab> tabs_;
    std::shared_ptr<Button> focus_;
};

}  // namespace ui
