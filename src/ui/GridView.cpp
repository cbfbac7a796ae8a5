/*
 * Scrolls a long list with a small fixed pool of cells. The first non-empty setDataArray measures
 * a probe cell and fills the pool; later calls reuse both. Setting the axis coordinate goes
 * through moveAlong, which loads the rows entering the window before it moves the container. The
 * start row, the pool size and the ring rule in cellOf must agree, since together they decide
 * which cell shows which row.
 */
#include "ui/GridView.h"

#include <algorithm>
#include <cmath>

#include "runtime/DisplayObjectContainer.h"

namespace ui {

namespace {

IGridItem& asCell(rt::DisplayObject& object, const std::string& className) {
    auto* cell = dynamic_cast<IGridItem*>(&object);
    if (!cell) throw GridError("item 不是格子类 ： " + className);
    return *cell;
}

}  // namespace

int gridStartRow(double p, double itemSize) {
    // With cells of 100, an offset of -149 gives row 1 and -150 gives row 2.
    const double s = std::floor(-p / itemSize + 0.5);
    // Only NaN differs from itself; it would pass through the clamp, and its cast to int is
    // undefined.
    if (!(s == s)) return 0;
    return static_cast<int>(std::clamp(s, -1.0e9, 1.0e9));
}

GridView::GridView(GridItemClass itemClass, std::shared_ptr<rt::DisplayObjectContainer> container,
                   const rt::Rectangle& viewRect, int align)
    : itemClass_(std::move(itemClass)),
      align_(align),
      axis_{align != HORIZONTAL},
      container_(std::move(container)),
      viewRect_(viewRect) {}

GridView::~GridView() = default;

int GridView::cellOf(int row) const {
    const long long n = static_cast<long long>(itemArray_.size());
    // The remainder of a negative number is negative in C++, hence the second step. With 5 cells,
    // row -1 uses cell 0, row 3 cell 4, and row 4 cell 0 again.
    return static_cast<int>(((static_cast<long long>(row) + 1) % n + n) % n);
}

std::shared_ptr<rt::DisplayObject> GridView::getItemByIndex(int row, std::optional<int> start) const {
    if (itemArray_.empty()) return nullptr;
    const int s = start.value_or(startIndex_);
    // The accepted range holds showNum + 2 rows, exactly the pool size, so no two rows of one
    // window share a cell.
    if (row < s - 1 || row > s + showNum_) return nullptr;
    return itemArray_[static_cast<std::size_t>(cellOf(row))];
}

rt::Rectangle GridView::getPositionItem(int row) const {
    return axis_.rect(row * itemSize_, 0, itemSize_, 0);
}

void GridView::setItemDataIndex(int row, int start) {
    std::shared_ptr<rt::DisplayObject> cell = getItemByIndex(row, start);
    if (!cell) return;
    const double at = row * itemSize_;
    if (axis_.pos(*cell) != at) axis_.setPos(*cell, at);
    // The window reaches one row past each end of the list, so row -1 and rows from length() on
    // get a hidden cell.
    const bool shown = row >= 0 && row < length() && !isNullRow((*dataArray_)[static_cast<std::size_t>(row)]);
    cell->setVisible(shown);
    if (shown)
        cells_[static_cast<std::size_t>(cellOf(row))]->loadData((*dataArray_)[static_cast<std::size_t>(row)]);
}

void GridView::setDataArray(const std::vector<std::any>& rows) {
    // -1 means not yet measured; once a size is set, the pool is never rebuilt.
    if (itemSize_ == -1) {
        if (rows.empty()) return;
        std::shared_ptr<rt::DisplayObject> probe = itemClass_.create();
        IGridItem& probeCell = asCell(*probe, itemClass_.name);
        probeCell.loadData(rows.front());
        const double size = axis_.length(*probe);
        probeCell.destory();
        // Written as a negation so that NaN is refused too. The throw comes before any member
        // changes, so a later call measures again.
        if (!(size > 0) || !std::isfinite(size)) throw GridError("item 没有体积 ： " + itemClass_.name);
        itemSize_ = size;
        // A window of 250 with cells of 100 gives showNum 3 and a pool of 5.
        showNum_ = static_cast<int>(std::ceil(axis_.length(viewRect_) / itemSize_));
        startIndex_ = 0;
        const int count = showNum_ + 2;
        for (int k = 0; k < count; ++k) {
            std::shared_ptr<rt::DisplayObject> cell = itemClass_.create();
            cells_.push_back(&asCell(*cell, itemClass_.name));
            // Cell k starts at row k - 1, the same pairing that cellOf computes for start row 0.
            axis_.setPos(*cell, (k - 1) * itemSize_);
            cell->setVisible(false);
            container_->addChild(cell);
            itemArray_.push_back(std::move(cell));
        }
    }
    dataArray_ = rows;
    vitrulWidth_ = itemSize_ * static_cast<double>(rows.size());
    for (int row = startIndex_ - 1; row <= startIndex_ + showNum_; ++row) setItemDataIndex(row, startIndex_);
}

void GridView::moveAlong(double p) {
    if (!itemArray_.empty()) {
        const int s = gridStartRow(p, itemSize_);
        if (s != startIndex_) {
            const int oldFirst = startIndex_ - 1, oldLast = startIndex_ + showNum_;
            // Going from start 0 to 1 with showNum 3, rows 0 to 3 keep their cells and only row 4
            // loads, into the cell that row -1 leaves.
            for (int row = s - 1; row <= s + showNum_; ++row)
                if (row < oldFirst || row > oldLast) setItemDataIndex(row, s);
            startIndex_ = s;
        }
    }
    axis_.setPos(*container_, p);
}

// The cells keep their old rows and places, so setDataArray has to follow to fill the window for
// row 0.
void GridView::resetStart() {
    startIndex_ = 0;
    axis_.setPos(*container_, 0);
}

double GridView::x() const {
    return container_->x();
}

double GridView::y() const {
    return container_->y();
}

void GridView::setX(double v) {
    if (axis_.vertical)
        container_->setX(v);
    else
        moveAlong(v);
}

void GridView::setY(double v) {
    if (axis_.vertical)
        moveAlong(v);
    else
        container_->setY(v);
}

double GridView::width() const {
    return axis_.vertical ? container_->width() : vitrulWidth_;
}

double GridView::height() const {
    return axis_.vertical ? vitrulWidth_ : container_->height();
}

void GridView::destory() {
    dataArray_.reset();
    // The pool still shares ownership here, so the cells outlive their removal until destory() has
    // run on them.
    container_->removeChildren();
    // Held here: a cell's release may drop what the pool held.
    std::vector<std::shared_ptr<rt::DisplayObject>> pool = std::move(itemArray_);
    std::vector<IGridItem*> cells = std::move(cells_);
    itemArray_.clear();
    cells_.clear();
    for (IGridItem* cell : cells) cell->destory();
}

}  // namespace ui
