// The event windows' mediators. HuodongPagerMediator runs what both windows
// share: the pages side by side in the pager, one dot per page, the arrows
// and the close button; it destroys its pages and dots when they are
// replaced and when the window closes. MDI_HuodongNew asks for the event
// list on every opening and builds one page per listed event whose type has
// a page class (ItemClassDic), with the icon strip; a later list reply
// rebuilds them. MDI_Huodong fills the older window with the stamina and
// worship pages at once and plays the event music while it is open.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace ui {
class Base_Item;
class Mark_PageScroll;
}  // namespace ui
namespace models {
class HuodongControlModel;
class HuodongData;
}  // namespace models

namespace view {

class HuodongNewWindow;
class HuodongPagerWindow;
class HuodongWindow;

class HuodongPagerMediator : public lightmvc::Mediator {
public:
    ~HuodongPagerMediator() override;
    void destroy() override;

    int MaxItemNum = 0;
    const std::vector<std::shared_ptr<ui::Base_Item>>& pages() const { return pages_; }
    const std::shared_ptr<ui::Mark_PageScroll>& dots() const { return dots_; }
    // The pager's current page.
    int currentIndex() const;

protected:
    virtual HuodongPagerWindow* pagerWindow() const = 0;
    // Listens to the pager and the three buttons.
    void listenPager();
    // Destroys the earlier pages and dots, then shows these from page 0.
    void showPages(std::vector<std::shared_ptr<ui::Base_Item>> pages);
    void clearPages();
    // After the dots and the arrows have followed a page choice.
    virtual void onPageSelected(int) {}

private:
    void onTabSelect(rt::Event& e);
    void onLeft(rt::Event& e);
    void onRight(rt::Event& e);
    void onClose(rt::Event& e);
    void setArrows(int index);

    std::vector<std::shared_ptr<ui::Base_Item>> pages_;
    std::shared_ptr<ui::Mark_PageScroll> dots_;
};

class MDI_HuodongNew : public HuodongPagerMediator {
public:
    // A new page of a class, built.
    using ItemClass = std::function<std::shared_ptr<ui::Base_Item>()>;
    // The page class of each event type; an event of a type missing here gets
    // no page, icon or dot. Each page feature adds its line to this table.
    static const std::map<std::string, ItemClass, std::less<>>& ItemClassDic();

    static void declareInjections(lightmvc::InjectDecl<MDI_HuodongNew>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // Shows the page of a shown entry and selects its icon.
    void onClickIcon(const std::shared_ptr<models::HuodongData>& entry);
    // A new page of the entry's type with its type set; null without a class.
    static std::shared_ptr<ui::Base_Item> createHuodongItemByNode(const models::HuodongData& entry);

    const std::vector<std::shared_ptr<models::HuodongData>>& shownEntries() const { return shown_; }

    HuodongNewWindow* view = nullptr;
    models::HuodongControlModel* huodongControlModel = nullptr;

protected:
    HuodongPagerWindow* pagerWindow() const override;
    void onPageSelected(int index) override;

private:
    void onReply(const std::string& handler, std::int32_t code);
    void build();

    std::vector<std::shared_ptr<models::HuodongData>> shown_;
};

class MDI_Huodong : public HuodongPagerMediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Huodong>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    HuodongWindow* view = nullptr;

protected:
    HuodongPagerWindow* pagerWindow() const override;

private:
    bool playing_ = false;
};

}  // namespace view
