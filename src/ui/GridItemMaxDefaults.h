// The defaults of a virtual grid's cell, for rows that only show their row:
// deaf to taps, no selected look, no entrance tween; the index the grid sets
// is kept. A row overrides only what it does otherwise.
#pragma once

#include <memory>

#include "ui/IGridItemMax.h"

namespace ui {

class GridItemMaxDefaults : public IGridItemMax {
public:
    bool enable() const override { return false; }
    void setEnable(bool) override {}
    bool selected() const override { return false; }
    void setSelected(bool) override {}
    int index() const override { return index_; }
    void setIndex(int index) override { index_ = index; }
    std::shared_ptr<rt::TweenCore> enterMovie() override { return nullptr; }

protected:
    // The index before the grid first sets one.
    explicit GridItemMaxDefaults(int firstIndex = 0) : index_(firstIndex) {}

    int index_;
};

}  // namespace ui
