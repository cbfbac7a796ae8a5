/*
 * Recycles a ring of cells over a long list and adds selection, taps and an entrance movie.
 * setDataArray measures and builds the pool once, then clears the selection and reloads the
 * window. Moves load just the rows that enter it. Taps arrive in onCellTap, which lets setSelected
 * decide which of two signals goes out. While the movie runs the container takes no mouse input,
 * and endMovie gives it back. The grid must be owned by a shared_ptr, as the tap and movie
 * handlers take a reference to it from itself.
 */
#include "ui/GrideViewMax.h"

#include <cmath>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/MouseEvent.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace ui {

namespace {

IGridItemMax& asCell(rt::DisplayObject& object, const std::string& className) {
    auto* cell = dynamic_cast<IGridItemMax*>(&object);
    if (!cell) throw GridError("item 不是格子类 ： " + className);
    return *cell;
}

}  // namespace

GrideViewMax::GrideViewMax(GridItemMaxClass cellClass, std::shared_ptr<rt::DisplayObjectContainer> container,
                           const rt::Rectangle& viewRect, int align)
    : itemClass_(std::move(cellClass)),
      axis_{align != HORIZONTAL},
      container_(std::move(container)),
      viewRect_(viewRect) {}

GrideViewMax::~GrideViewMax() {
    // Tweens made through tweenProperty call back into this object by bare pointer, so none may
    // outlive it.
    rt::Tween::killTweensOf(this);
    if (_timeLine) _timeLine->kill();
}

int GrideViewMax::cellOf(int row) const {
    const long long n = static_cast<long long>(itemArray_.size());
    // Shifting by one and wrapping twice keeps negative rows in range: with 6 cells, row -1 uses
    // cell 0 and row 5 uses cell 0 again.
    return static_cast<int>(((static_cast<long long>(row) + 1) % n + n) % n);
}

std::shared_ptr<rt::DisplayObject> GrideViewMax::getItemByIndex(int row, std::optional<int> start) const {
    if (itemArray_.empty()) return nullptr;
    const int s = start.value_or(startIndex_);
    if (row < s - 1 || row > s + showNum_) return nullptr;
    return itemArray_[static_cast<std::size_t>(cellOf(row))];
}

rt::Rectangle GrideViewMax::getPositionItem(int row) const {
    return axis_.rect(row * itemSize_, 0, itemSize_, axis_.vertical ? itemWidth_ : itemHeight_);
}

rt::Rectangle GrideViewMax::getCurrentViewRect() const {
    return axis_.rect(startIndex_ * itemSize_, 0, axis_.length(viewRect_), axis_.crossLength(viewRect_));
}

void GrideViewMax::loadRow(int row, int start) {
    std::shared_ptr<rt::DisplayObject> object = getItemByIndex(row, start);
    if (!object) return;
    IGridItemMax* cell = cells_[static_cast<std::size_t>(cellOf(row))];
    const double at = row * itemSize_;
    if (axis_.pos(*object) != at) axis_.setPos(*object, at);
    axis_.setCrossPos(*object, 0);
    const bool shown =
        row >= 0 && row < itemLength_ && !isNullRow((*dataArray_)[static_cast<std::size_t>(row)]);
    object->setVisible(shown);
    // Null rows and rows outside the list only hide the cell; its data, index and look stay those
    // of the last row loaded.
    if (!shown) return;
    cell->loadData((*dataArray_)[static_cast<std::size_t>(row)]);
    cell->setIndex(row);
    // The selection belongs to a row, not to a cell. Without this a recycled cell would carry the
    // look of its former row.
    cell->setSelected(row == _currentSelectIndex);
}

// Shared by a movie that completes and one that is cut short, so input returns either way; sending
// the signal is left to onMovieComplete.
void GrideViewMax::endMovie() {
    _tweenFlag = false;
    container_->setMouseEnabled(true);
    container_->setMouseChildren(true);
    // The local reference keeps the timeline alive while it is stopped, with the member already
    // empty.
    std::shared_ptr<rt::Timeline> timeline = std::move(_timeLine);
    _timeLine.reset();
    if (timeline) {
        timeline->stop();
        timeline->clear();
    }
}

void GrideViewMax::onMovieComplete() {
    // A listener may drop the last outside reference to the grid while the signal is still being
    // sent.
    auto hold = shared_from_this();
    endMovie();
    _tweenComSN.dispatch();
}

void GrideViewMax::setDataArray(const std::vector<std::any>& rows, bool reset, bool enterMovie) {
    // The old movie's pieces come from the same cells that are about to be reloaded, so it has to
    // stop first.
    if (_tweenFlag) endMovie();
    if (itemSize_ == -1) {
        if (rows.empty()) return;
        std::shared_ptr<rt::DisplayObject> probe = itemClass_.create();
        IGridItemMax& probeCell = asCell(*probe, itemClass_.name);
        probeCell.loadData(rows.front());
        const double size = axis_.length(*probe);
        const double width = probe->width(), height = probe->height();
        // The probe serves for measuring only: it never enters the container or the pool.
        probeCell.destory();
        if (!(size > 0) || !std::isfinite(size)) throw GridError("item 没有体积 ： " + itemClass_.name);
        itemSize_ = size;
        itemWidth_ = width;
        itemHeight_ = height;
        showNum_ = static_cast<int>(std::ceil(axis_.length(viewRect_) / itemSize_));
        startIndex_ = 0;
        // A window of 300 with cells of 80 gives showNum 4 and 6 cells, enough for rows -1 to 4.
        const int count = showNum_ + 2;
        for (int k = 0; k < count; ++k) {
            std::shared_ptr<rt::DisplayObject> object = itemClass_.create();
            cells_.push_back(&asCell(*object, itemClass_.name));
            axis_.setPos(*object, (k - 1) * itemSize_);
            object->setVisible(false);
            container_->addChild(object);
            // Added once per cell and kept through recycling; the handler asks the cell for its
            // row at the time of the tap.
            proxy_.addListener(*object, rt::MouseEvent::CLICK, this, &GrideViewMax::onCellTap);
            itemArray_.push_back(std::move(object));
        }
    }
    // Cleared before the rows load, so that loadRow gives no cell the selected look.
    _currentSelectIndex = -1;
    dataArray_ = rows;
    itemLength_ = static_cast<int>(rows.size());
    vitrulWidth_ = itemSize_ * itemLength_;
    // Without reset the offset stays even if the new list is shorter; window rows beyond its end
    // are then hidden.
    if (reset) {
        startIndex_ = 0;
        axis_.setPos(*container_, 0);
    }
    for (int row = startIndex_ - 1; row <= startIndex_ + showNum_; ++row) loadRow(row, startIndex_);
    // At start row 0 the pool order is also the row order, so the pieces below are collected from
    // the first row on.
    if (!enterMovie || startIndex_ != 0) return;

    std::vector<std::shared_ptr<rt::TweenCore>> pieces;
    for (std::size_t k = 0; k < itemArray_.size(); ++k)
        if (itemArray_[k]->visible())
            if (std::shared_ptr<rt::TweenCore> piece = cells_[k]->enterMovie())
                pieces.push_back(std::move(piece));
    // A movie without pieces would never complete and keep the input away.
    if (pieces.empty()) return;
    _tweenFlag = true;
    container_->setMouseEnabled(false);
    container_->setMouseChildren(false);
    // The grid owns the timeline, so a strong reference in its callback would keep both alive in a
    // cycle.
    std::weak_ptr<GrideViewMax> self = weak_from_this();
    _timeLine = rt::Timeline::create(rt::TimelineVars{.onComplete = [self] {
        if (auto grid = self.lock()) grid->onMovieComplete();
    }});
    // Positions count the pieces, not the cells, so a cell without one leaves no gap: three pieces
    // start at 0, 0.2 and 0.4.
    for (std::size_t k = 0; k < pieces.size(); ++k) _timeLine->add(pieces[k], 0.2 * static_cast<double>(k));
}

bool GrideViewMax::setSelected(int index) {
    if (index == _currentSelectIndex) return false;
    _currentSelectIndex = index;
    // A row outside the window has no cell to change now; loadRow applies the look when that row
    // scrolls in.
    for (IGridItemMax* cell : cells_) cell->setSelected(cell->index() == _currentSelectIndex);
    return true;
}

IGridItemMax* GrideViewMax::cellFor(const rt::DisplayObject* object) const {
    for (std::size_t k = 0; k < itemArray_.size(); ++k)
        if (itemArray_[k].get() == object) return cells_[k];
    return nullptr;
}

void GrideViewMax::onCellTap(rt::MouseEvent& e) {
    // The current target is the cell the listener sits on, even when the tap hit one of its
    // children.
    IGridItemMax* cell = cellFor(e.currentTargetAs<rt::DisplayObject>());
    if (!cell || !cell->enable()) return;
    // Held: a listener may destroy the list and drop this grid.
    auto hold = shared_from_this();
    // Index and data are taken before the dispatch, because a listener may reload the rows and
    // refill this cell.
    const int index = cell->index();
    const std::any data = cell->data();
    // The first tap on row 3 sends selectSN; a second tap on it changes nothing in the selection
    // and sends tapSN.
    if (setSelected(index))
        selectSN.dispatch(index, data);
    else
        tapSN.dispatch(index, data);
}

void GrideViewMax::moveAlong(double p) {
    if (!itemArray_.empty()) {
        const int s = gridStartRow(p, itemSize_);
        if (s != startIndex_) {
            const int oldFirst = startIndex_ - 1, oldLast = startIndex_ + showNum_;
            // A jump longer than the window reloads it whole: with showNum 4, going from start 0
            // to 10 loads rows 9 to 14.
            for (int row = s - 1; row <= s + showNum_; ++row)
                if (row < oldFirst || row > oldLast) loadRow(row, s);
            startIndex_ = s;
        }
    }
    axis_.setPos(*container_, p);
}

double GrideViewMax::x() const {
    return container_->x();
}

double GrideViewMax::y() const {
    return container_->y();
}

void GrideViewMax::setX(double v) {
    if (axis_.vertical)
        container_->setX(v);
    else
        moveAlong(v);
}

void GrideViewMax::setY(double v) {
    if (axis_.vertical)
        moveAlong(v);
    else
        container_->setY(v);
}

double GrideViewMax::width() const {
    return axis_.vertical ? container_->width() : vitrulWidth_;
}

double GrideViewMax::height() const {
    return axis_.vertical ? vitrulWidth_ : container_->height();
}

rt::TweenProperty GrideViewMax::tweenProperty(std::string_view name) {
    // Going through the setters makes a tweened scroll recycle cells at every step; names other
    // than x and y get an empty property.
    if (name == "x") return rt::TweenProperty([this] { return x(); }, [this](double v) { setX(v); });
    if (name == "y") return rt::TweenProperty([this] { return y(); }, [this](double v) { setY(v); });
    return {};
}

void GrideViewMax::destory() {
    // A second call must not reach the cells or the container again.
    if (destroyed_) return;
    destroyed_ = true;
    if (_tweenFlag || _timeLine) endMovie();
    rt::Tween::killTweensOf(this);
    // The tap listeners go while the pool still holds the cells they were added to.
    proxy_.clear();
    dataArray_.reset();
    itemLength_ = 0;
    container_->removeChildren();
    // Moved to locals, so a lookup made while the cells are being destroyed finds an empty pool.
    std::vector<std::shared_ptr<rt::DisplayObject>> pool = std::move(itemArray_);
    std::vector<IGridItemMax*> cells = std::move(cells_);
    itemArray_.clear();
    cells_.clear();
    for (IGridItemMax* cell : cells) cell->destory();
    selectSN.removeAll();
    tapSN.removeAll();
    _tweenComSN.removeAll();
}

}  // namespace ui
