// The pickable list: a kinetic scroller over a recycling grid whose first tap
// on a row selects it and a second tap confirms it, with a tweened move that
// brings a row into view and an optional entrance movie of the cells.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Sprite.h"
#include "ui/GridView.h"
#include "ui/GrideViewMax.h"
#include "ui/IComponent.h"
#include "ui/IGridItemMax.h"
#include "ui/KineticScroll.h"
#include "util/ListenerAddProxy.h"

namespace rt {
class Event;
class MouseEvent;
class TweenCore;
}  // namespace rt

namespace ui {

class Position;

// The data of SCROLL_SELECTED and SCROLL_TAP.
struct ScrollSelectData {
    int index = -1;
    std::any data;
};

class ScrollControllerMax : public rt::Sprite, public IComponent {
public:
    static constexpr int VERTICAL = 1;
    static constexpr int HORIZONTAL = 2;
    static constexpr double DURATION = 2000;
    // A spring-back closer than this to its bound ends exactly on it.
    static constexpr double STOP_TOLERANCE = kinetic::STOP_TOLERANCE;

    // Stands at the placeholder's corner, shows only a window of its size,
    // and takes the placeholder's place in its parent at the same depth.
    static std::shared_ptr<ScrollControllerMax> create(const std::shared_ptr<Position>& position,
                                                       int align = VERTICAL, bool moveTop = false);
    ~ScrollControllerMax() override;

    int currentSelectedIndex() const;
    // The row of the selection among the rows last given; none for -1.
    std::any currentSelectedData() const;
    // Once only: throws GridError "item 类已经赋值" on a second call.
    void initClass(GridItemMaxClass cellClass);
    // Throws GridError "item 类没有赋值" before initClass. Clears the
    // selection without an event; the bar is in when the rows outnumber the
    // cells that cover the window.
    void setData(const std::vector<std::any>& rows, bool reset = false, bool enterMovie = false);
    void setBarVisible(bool visible);
    void moveContainer(double distance);

    // Selects a row by index (an int) or by value (the first row equal to it:
    // the same number, text or object) and, with move, brings it into view,
    // after the entrance movie when one runs. SCROLL_SELECTED comes at once
    // when the selection changes. Throws std::out_of_range for an index
    // outside the rows; a value not among the rows does nothing.
    template <class T>
    void setSelectIndexOrData(const T& indexOrRow, bool move = true) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            selectIndex(static_cast<long long>(indexOrRow), move);
        } else {
            const int index = findRow(rowMatcher(indexOrRow));
            if (index >= 0) selectIndex(index, move);
        }
    }
    // Tweens the list to bring the row into view (to its top with moveTop);
    // a visible row does not move the list; a value not among the rows, nothing.
    template <class T>
    void moveViewToIndexOrData(const T& indexOrRow) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            moveViewToIndex(static_cast<int>(indexOrRow));
        } else {
            const int index = findRow(rowMatcher(indexOrRow));
            if (index >= 0) moveViewToIndex(index);
        }
    }
    std::shared_ptr<rt::DisplayObject> getRealyItemByIndex(int index) const;
    // Drops a move waiting for the entrance movie first, then every listener,
    // the move tween, the rows and the grid with its cells.
    void destory() override;

    double containerDirection() const;
    void setContainerDirection(double offset);
    double containerDistance() const;
    double viewLength() const { return _axis.length(_rect); }
    GrideViewMax* gridView() const { return _gridView.get(); }
    const std::shared_ptr<rt::DisplayObjectContainer>& container() const { return _container; }
    const std::shared_ptr<rt::Sprite>& scrollBar() const { return _scroll_bar; }
    double speed() const { return _speed; }
    bool gliding() const { return _gliding; }
    bool moving() const { return static_cast<bool>(_moveTween); }
    // The row of a move that waits for the entrance movie, -1 for none.
    int moveIndex() const { return _moveIndex; }

protected:
    ScrollControllerMax(const Position& position, int align, bool moveTop);

private:
    using Matcher = std::function<bool(const std::any&)>;
    template <class T>
    static Matcher rowMatcher(const T& wanted) {
        if constexpr (std::is_convertible_v<T, std::string> &&
                      !std::is_same_v<std::decay_t<T>, std::string>) {
            return rowMatcher(std::string(wanted));
        } else {
            return [wanted](const std::any& row) {
                if (const T* same = std::any_cast<T>(&row)) {
                    if constexpr (std::equality_comparable<T>) return *same == wanted;
                }
                if constexpr (std::is_arithmetic_v<T>) return numberEquals(row, static_cast<double>(wanted));
                return false;
            };
        }
    }
    static bool numberEquals(const std::any& row, double wanted);
    int findRow(const Matcher& matches) const;
    void selectIndex(long long index, bool move);
    void moveViewToIndex(int index);
    void dropWaitingMove();
    void tweenTo(double offset);
    void stopMoveTween();
    void onTouchBegin(rt::MouseEvent& e);
    void onTouchMove(rt::MouseEvent& e);
    void onTouchEnd(rt::MouseEvent& e);
    void onEnterFrame(rt::Event& e);
    void onSelect(int index, std::any data);
    void onTap(int index, std::any data);
    void updateBar();
    void setBarVisileShow();
    void startGlide();
    void stopGlide();
    void removeStageListeners();
    double pointerAlong(const rt::MouseEvent& e) const;

    util::ListenerAddProxy _proxy;
    int _align;
    double _duration = DURATION;
    ScrollAxis _axis;
    std::string _direction, _distance, _direction_oppo, _distance_oppo;
    rt::Rectangle _rect;
    GridItemMaxClass _cls;
    std::vector<std::any> _dataArray;
    std::shared_ptr<GrideViewMax> _gridView;
    double _speed = 0;
    double _pos_new = 0, _pos_old = 0;
    std::uint32_t _time_new = 0, _time_old = 0;
    double moveStart = 0;
    bool _moveTop;
    int _moveIndex = -1;
    std::shared_ptr<rt::DisplayObjectContainer> _container;
    std::shared_ptr<rt::Sprite> _scroll_bar;
    std::shared_ptr<rt::TweenCore> _moveTween;
    std::weak_ptr<rt::DisplayObject> _touchStage;
    bool _gliding = false;
    bool _destroyed = false;
};

}  // namespace ui
