// The recycling grid of the plain scroller: as many cells of one class as
// cover the window plus two, reused in a ring while the content moves, each
// loaded only when its row comes into the window.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"
#include "ui/IComponent.h"
#include "ui/IGridItem.h"

namespace rt {
class DisplayObjectContainer;
}

namespace ui {

// A display object's coordinate and length along a list's axis or across it.
struct ScrollAxis {
    bool vertical = true;

    double pos(const rt::DisplayObject& o) const { return vertical ? o.y() : o.x(); }
    void setPos(rt::DisplayObject& o, double v) const { vertical ? o.setY(v) : o.setX(v); }
    double length(const rt::DisplayObject& o) const { return vertical ? o.height() : o.width(); }
    double crossPos(const rt::DisplayObject& o) const { return vertical ? o.x() : o.y(); }
    void setCrossPos(rt::DisplayObject& o, double v) const { vertical ? o.setX(v) : o.setY(v); }
    double crossLength(const rt::DisplayObject& o) const { return vertical ? o.width() : o.height(); }

    double pos(const rt::Rectangle& r) const { return vertical ? r.y : r.x; }
    double length(const rt::Rectangle& r) const { return vertical ? r.height : r.width; }
    double crossLength(const rt::Rectangle& r) const { return vertical ? r.width : r.height; }
    // A rectangle from its axis and cross coordinates and lengths.
    rt::Rectangle rect(double along, double across, double alongLength, double acrossLength) const {
        return vertical ? rt::Rectangle{across, along, acrossLength, alongLength}
                        : rt::Rectangle{along, across, alongLength, acrossLength};
    }
    // "y"/"height" for a vertical list, "x"/"width" for a horizontal one.
    const char* direction() const { return vertical ? "y" : "x"; }
    const char* distance() const { return vertical ? "height" : "width"; }
};

// Null rows keep their place in a list but show no cell.
inline bool isNullRow(const std::any& row) {
    return !row.has_value() || row.type() == typeid(std::nullptr_t);
}

class GridView : public IComponent {
public:
    static constexpr int VERTICAL = 1;
    static constexpr int HORIZONTAL = 2;

    GridView(GridItemClass itemClass, std::shared_ptr<rt::DisplayObjectContainer> container,
             const rt::Rectangle& viewRect, int align = VERTICAL);
    ~GridView() override;
    GridView(const GridView&) = delete;
    GridView& operator=(const GridView&) = delete;

    // The first non-empty rows measure a probe cell and make the pool; an
    // empty array before that changes nothing. Later rows are stored and the
    // window's rows reloaded; the offset stays. Throws GridError "item 没有体积 ： "
    // with the class when the probe measures 0 along the axis (no cells made).
    void setDataArray(const std::vector<std::any>& rows);
    // The number of rows, 0 without rows.
    int length() const { return dataArray_ ? static_cast<int>(dataArray_->size()) : 0; }
    // The cell of a row for a window starting at `start` (startIndex when
    // absent): rows start - 1 to start + showNum have one; others, none.
    std::shared_ptr<rt::DisplayObject> getItemByIndex(int row, std::optional<int> start = std::nullopt) const;
    // The row's place in the content: row * itemSize along the axis, length itemSize.
    rt::Rectangle getPositionItem(int row) const;
    // Drops the rows, empties the container, destroys every cell.
    void destory() override;

    // The content's coordinates; setting the axis one recycles first.
    double x() const;
    double y() const;
    void setX(double v);
    void setY(double v);
    // The virtual length along the axis, the container's size across it.
    double width() const;
    double height() const;

    const std::optional<std::vector<std::any>>& dataArray() const { return dataArray_; }
    double itemSize() const { return itemSize_; }
    int showNum() const { return showNum_; }
    int startIndex() const { return startIndex_; }
    double vitrulWidth() const { return vitrulWidth_; }
    const std::vector<std::shared_ptr<rt::DisplayObject>>& itemArray() const { return itemArray_; }
    const GridItemClass& itemClass() const { return itemClass_; }
    // Back to the first row: start row 0 and the content at 0, nothing reloaded.
    void resetStart();

private:
    // The ring: row r always uses cell (r + 1) mod N.
    int cellOf(int row) const;
    void setItemDataIndex(int row, int start);
    void moveAlong(double p);

    GridItemClass itemClass_;
    std::optional<std::vector<std::any>> dataArray_;
    int align_;
    ScrollAxis axis_;
    std::shared_ptr<rt::DisplayObjectContainer> container_;
    rt::Rectangle viewRect_;
    double itemSize_ = -1;
    int showNum_ = 0;
    std::vector<std::shared_ptr<rt::DisplayObject>> itemArray_;
    std::vector<IGridItem*> cells_;
    int startIndex_ = 0;
    double vitrulWidth_ = 0;
};

// The start row of a window at offset p: -p / itemSize to the nearest
// integer, halves going up (bounded, so any offset gives a valid row).
int gridStartRow(double p, double itemSize);

}  // namespace ui
