// The recycling grid of the virtual grid scroller: the ring of cells of the
// plain grid, plus the selected row, taps that select or confirm it, and an
// entrance movie in which the cells arrive one after another.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Signal.h"
#include "runtime/Tweenable.h"
#include "ui/GridView.h"
#include "ui/IComponent.h"
#include "ui/IGridItemMax.h"
#include "util/ListenerAddProxy.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MouseEvent;
class Timeline;
}  // namespace rt

namespace ui {

class GrideViewMax : public IComponent,
                     public rt::Tweenable,
                     public std::enable_shared_from_this<GrideViewMax> {
public:
    static constexpr int VERTICAL = 1;
    static constexpr int HORIZONTAL = 2;

    GrideViewMax(GridItemMaxClass cellClass, std::shared_ptr<rt::DisplayObjectContainer> container,
                 const rt::Rectangle& viewRect, int align = VERTICAL);
    ~GrideViewMax() override;
    GrideViewMax(const GrideViewMax&) = delete;
    GrideViewMax& operator=(const GrideViewMax&) = delete;

    // Ends a running entrance movie without its signal; the first non-empty
    // rows measure a probe and make the pool (an empty array before that ends
    // here); clears the selection silently; stores the rows; with reset goes
    // back to the top; loads the window's rows; with enterMovie and the
    // window at the top, plays the entrance movie. Throws GridError
    // "item 没有体积 ： " with the class when the probe measures 0 along the axis.
    void setDataArray(const std::vector<std::any>& rows, bool reset = false, bool enterMovie = false);
    // True when the selection changed; every cell's look follows.
    bool setSelected(int index);
    // The window in content coordinates: its axis origin at the start row.
    rt::Rectangle getCurrentViewRect() const;
    int length() const { return itemLength_; }
    std::shared_ptr<rt::DisplayObject> getItemByIndex(int row, std::optional<int> start = std::nullopt) const;
    rt::Rectangle getPositionItem(int row) const;
    // Ends the movie, removes the tap listeners, destroys the cells, empties
    // the container and drops every listener of the two signals.
    void destory() override;

    double x() const;
    double y() const;
    void setX(double v);
    void setY(double v);
    double width() const;
    double height() const;
    // "x" and "y" for tweens; setting the axis one recycles as any move.
    rt::TweenProperty tweenProperty(std::string_view name) override;

    int currentSelectIndex() const { return _currentSelectIndex; }
    bool tweenFlag() const { return _tweenFlag; }
    double itemSize() const { return itemSize_; }
    double itemWidth() const { return itemWidth_; }
    double itemHeight() const { return itemHeight_; }
    int showNum() const { return showNum_; }
    int startIndex() const { return startIndex_; }
    double vitrulWidth() const { return vitrulWidth_; }
    const std::vector<std::any>* dataArray() const { return dataArray_ ? &*dataArray_ : nullptr; }
    const std::vector<std::shared_ptr<rt::DisplayObject>>& itemArray() const { return itemArray_; }

    // (row index, row data) when a tap selects another row.
    rt::Signal<int, std::any> selectSN;
    // (row index, row data) when the selected row is tapped.
    rt::Signal<int, std::any> tapSN;
    // The entrance movie completed.
    rt::Signal<> _tweenComSN;

private:
    int cellOf(int row) const;
    void loadRow(int row, int start);
    void moveAlong(double p);
    void endMovie();
    void onMovieComplete();
    void onCellTap(rt::MouseEvent& e);
    IGridItemMax* cellFor(const rt::DisplayObject* object) const;

    GridItemMaxClass itemClass_;
    std::optional<std::vector<std::any>> dataArray_;
    ScrollAxis axis_;
    std::shared_ptr<rt::DisplayObjectContainer> container_;
    rt::Rectangle viewRect_;
    double itemSize_ = -1;
    double itemWidth_ = 0, itemHeight_ = 0;
    int showNum_ = 0;
    std::vector<std::shared_ptr<rt::DisplayObject>> itemArray_;
    std::vector<IGridItemMax*> cells_;
    int startIndex_ = 0;
    double vitrulWidth_ = 0;
    int itemLength_ = 0;
    int _currentSelectIndex = -1;
    bool _tweenFlag = false;
    std::shared_ptr<rt::Timeline> _timeLine;
    util::ListenerAddProxy proxy_;
    bool destroyed_ = false;
};

}  // namespace ui
