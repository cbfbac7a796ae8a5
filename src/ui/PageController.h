// The paged list: a kinetic scroller whose content rests only with a whole
// page at the window's start edge. A release turns a page or returns to the
// current one, the content eases onto it, and every page choice is announced
// (TAB_SELECT) and shown on the registered page indicators.
#pragma once

#include <memory>

#include "ui/ScrollController.h"
#include "util/Queue.h"

namespace rt {
class DisplayObject;
}

namespace ui {

class ProgressManager;

// The data of TAB_SELECT: the current page and its display object (the
// item, or in grid mode the cell that holds the row; none when absent).
struct TabSelectData {
    int index = 0;
    std::shared_ptr<rt::DisplayObject> item;
};

class PageController : public ScrollController {
public:
    // The share of a page that decides a slow page turn.
    static constexpr double MoveRate = 0.2;

    explicit PageController(const Position& position, int align = VERTICAL);
    ~PageController() override;

    // Eases onto page p and announces it; a page outside 0..n-1 is ignored.
    void setShowIndex(int page);
    // Grid mode: the row's page; queue mode: the page of the item at that
    // index of the item list (a hidden item has none and is ignored).
    void setIndex(int index);
    // Appended; updated at the next announcement. Not destroyed here.
    void registerProgressManager(std::shared_ptr<ProgressManager> indicator);

    void updateItems() override;
    void initItems(std::shared_ptr<ItemQueue> items, CompareFunc compare = nullptr) override;
    void addItem(const std::shared_ptr<rt::DisplayObject>& item) override;
    void removeItem(const std::shared_ptr<rt::DisplayObject>& item) override;
    void destory() override;

    // The current page, read by callers.
    int _target_index = 0;

protected:
    void onTouchBegin(rt::MouseEvent& e) override;
    void onTouchEnd(rt::MouseEvent& e) override;
    void onEnterFrame(rt::Event& e) override;
    // Indicators to page + 1 of n, then TAB_SELECT {index, item}.
    void selectTab();

private:
    // The page whose start lies under the window's start edge and the one
    // after it, as the release chooses between them.
    void choosePage(double pointer);

    util::Queue<std::shared_ptr<ProgressManager>> _progressManagers;
};

}  // namespace ui
