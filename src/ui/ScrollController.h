// The kinetic list on a placeholder: the content follows the finger along one
// axis, glides on after a release, resists ten to one past either end and
// springs back, with a thin bar showing where the window lies. Queue mode lays
// out ready display objects; grid mode recycles cells of one class over rows.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Sprite.h"
#include "ui/GridView.h"
#include "ui/IComponent.h"
#include "ui/IGridItem.h"
#include "ui/KineticScroll.h"
#include "util/ListenerAddProxy.h"
#include "util/Queue.h"

namespace rt {
class Event;
class MouseEvent;
}  // namespace rt

namespace ui {

class Position;

class ScrollController : public rt::Sprite, public IComponent {
public:
    using ItemQueue = util::Queue<std::shared_ptr<rt::DisplayObject>>;
    // Below 0 puts the first argument first.
    using CompareFunc = std::function<int(const std::shared_ptr<rt::DisplayObject>&,
                                          const std::shared_ptr<rt::DisplayObject>&)>;

    static constexpr int VERTICAL = 1;
    static constexpr int HORIZONTAL = 2;
    static constexpr double DURATION = 2000;
    // Dispatched by a queue item whose size changed after it was added.
    static inline const std::string UPDATE = "qor_scroll_controller_update";
    // A spring-back (and the paged easing) closer than this to its bound
    // ends exactly on it: coordinates are not rounded, so the remaining
    // distance would only shrink, never vanish.
    static constexpr double STOP_TOLERANCE = kinetic::STOP_TOLERANCE;

    // Stands at the placeholder's corner and shows only a window of its size
    // (content outside is neither drawn nor touchable). The caller adds it
    // to the Position, which lies at its parent's origin.
    explicit ScrollController(const Position& position, int align = VERTICAL);
    ~ScrollController() override;

    // After the first arrival on the stage: touches no longer drag the list
    // (taps still reach the items). Before it, nothing.
    void setCannotTuodong();
    // 0 <= index < getItemLength(): the list jumps to put that item (row) at
    // the window's start, with no clamp, glide or bar update; else nothing.
    void moveToIndex(int index);
    // Grid mode: the cell holding the row (none outside the rows in use);
    // queue mode: the item of that shown index (none outside them).
    std::shared_ptr<rt::DisplayObject> getRealyItemByIndex(int index) const;
    // Queue mode: lays the visible items out one after another.
    virtual void updateItems();
    // Queue mode on the caller's own queue; a compare function given replaces
    // the stored one. Every item is added, the list laid out, the offset 0.
    virtual void initItems(std::shared_ptr<ItemQueue> items, CompareFunc compare = nullptr);
    // Enters grid mode; the first call makes the grid, later ones keep it.
    void initItemClass(GridItemClass itemClass);
    void initItemClass(GridItemClass itemClass, const std::vector<std::any>& rows);
    // Grid mode: new rows, keeping the place unless the rows end before the
    // window (then back to the top). Throws GridError "item 类没有赋值"
    // before initItemClass, and as GridView::setDataArray.
    void setData(const std::vector<std::any>& rows);
    // Grid mode: the row at the index, none outside 0..length-1 (negative too).
    std::any getDataByIndex(int index) const;
    // Grid mode: the rows; else nullptr.
    const std::vector<std::any>* getDataArray() const;
    virtual void addItem(const std::shared_ptr<rt::DisplayObject>& item);
    // Takes the item out of the list and the content; it is not destroyed.
    virtual void removeItem(const std::shared_ptr<rt::DisplayObject>& item);
    // Offset += distance, then the bar follows.
    void moveContainer(double distance);
    void initPosition();
    const std::shared_ptr<ItemQueue>& items() const { return _items; }
    const CompareFunc& compareFunc() const { return _compareFunc; }
    void setCompareFunc(CompareFunc compare);
    // True puts the bar above the content; false takes it out.
    void setBarVisible(bool visible);
    // Leaves the drag registry, removes every listener, empties and drops
    // the content, destroys the grid and its cells. Queue items are not
    // destroyed; their owners do that.
    void destory() override;

    // The number of shown items, or of rows in grid mode.
    int getItemLength() const;
    // The item's (row's) axis coordinate and length, in content coordinates.
    rt::Rectangle getItemPostionByIndex(int index) const;
    // The content's coordinate along the axis (0 at the first item).
    double containerDirection() const;
    void setContainerDirection(double offset);
    // The content's length along the axis.
    double containerDistance() const;
    // The window's length along the axis.
    double viewLength() const { return _axis.length(_rect); }
    GridView* gridView() const { return _gridView.get(); }
    const std::shared_ptr<rt::DisplayObjectContainer>& container() const { return _container; }
    const std::shared_ptr<rt::Sprite>& scrollBar() const { return _scroll_bar; }
    double speed() const { return _speed; }
    bool gliding() const { return _gliding; }

protected:
    virtual void onTouchBegin(rt::MouseEvent& e);
    virtual void onTouchEnd(rt::MouseEvent& e);
    virtual void onEnterFrame(rt::Event& e);
    void updateBar();
    // Starts and stops the frame step (the glide, or a subclass's step).
    void startFrameStep();
    void stopFrameStep();
    // The pointer's coordinate along the axis, in this scroller's space.
    double pointerAlong(const rt::MouseEvent& e) const;
    static std::uint32_t now();

    double _speed = 0;
    double _pos_new = 0, _pos_old = 0;
    std::uint32_t _time_new = 0, _time_old = 0;
    double _touchStartPos = 0;
    std::int32_t _touchStartTime = 0;
    double _moveStart = 0;
    ScrollAxis _axis;
    std::string _direction, _distance, _direction_oppo, _distance_oppo;
    std::shared_ptr<rt::Sprite> _scroll_bar;
    util::Queue<int> _showIndexs;
    std::unique_ptr<GridView> _gridView;
    util::ListenerAddProxy _proxy;

private:
    void onAddedToStage(rt::Event& e);
    void onInit();
    void onAddToStage();
    void onTouchMove(rt::MouseEvent& e);
    void onItemUpdate(rt::Event& e);
    void setBarVisileShow();
    void removeStageListeners();

    rt::Rectangle _rect;
    int _align;
    double _duration = DURATION;
    CompareFunc _compareFunc;
    GridItemClass _itemClass;
    std::shared_ptr<ItemQueue> _items;
    std::shared_ptr<rt::DisplayObjectContainer> _container;
    std::weak_ptr<rt::DisplayObject> _touchStage;
    bool _inited = false;
    bool _gliding = false;
    bool _destroyed = false;
};

}  // namespace ui
