// The contract of the virtual grid's cells: a display object made without
// arguments that shows one row, answers taps when enabled, shows a selected
// look and may play an entrance tween.
#pragma once

#include <any>
#include <memory>

#include "ui/IGridItem.h"

namespace rt {
class TweenCore;
}

namespace ui {

class IGridItemMax {
public:
    virtual ~IGridItemMax() = default;

    // Whether the cell answers taps; the cell decides, the grid only reads.
    virtual bool enable() const = 0;
    virtual void setEnable(bool enable) = 0;
    // The selected look; the grid sets it.
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    // The row the cell shows; the grid sets it.
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
    virtual void loadData(const std::any& row) = 0;
    // The row last loaded.
    virtual const std::any& data() const = 0;
    // The cell's entrance tween, already showing its start state; or none.
    virtual std::shared_ptr<rt::TweenCore> enterMovie() = 0;
    virtual void destory() = 0;

protected:
    IGridItemMax() = default;
};

using GridItemMaxClass = GridCellClass<IGridItemMax>;

}  // namespace ui
