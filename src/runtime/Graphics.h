// A small vector drawing list: filled and stroked rectangles, rounded
// rectangles, circles and lines, with bounds, hit tests and Cairo drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/ColorTransform.h"
#include "runtime/Geometry.h"

typedef struct _cairo cairo_t;

namespace rt {

class Graphics {
public:
    // Colours are 0xRRGGBB; alpha is 0..1.
    void beginFill(std::uint32_t color, double alpha = 1.0);
    void endFill();
    // Thickness 0 is a hairline (one device pixel at any scale). Without
    // arguments, later shapes have no outline.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1.0);
    void lineStyle();

    void drawRect(double x, double y, double width, double height);
    // ellipseWidth/Height are corner diameters as the editor gives them;
    // a negative ellipseHeight means the same as ellipseWidth.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    // A path of straight lines; filled (and closed) when a fill is active.
    void moveTo(double x, double y);
    void lineTo(double x, double y);

    void clear();
    bool empty() const { return items_.empty(); }
    // A new number after every change of the drawing list; 0 before the first.
    std::uint64_t version() const { return version_; }

    Rectangle bounds() const;
    bool hits(Point p) const;
    void draw(cairo_t* cr, const ColorTransform& ct) const;
    // Adds the filled areas to the current Cairo path (for clipping by a mask).
    void appendFillPath(cairo_t* cr) const;

private:
    struct Paint {
        std::uint32_t color = 0;
        double alpha = 1;
    };
    struct Line {
        double thickness = 0;
        Paint paint;
    };
    enum class Kind : std::uint8_t { Rect, RoundRect, Circle, Path };
    struct Item {
        Kind kind = Kind::Rect;
        double x = 0, y = 0, w = 0, h = 0, rx = 0, ry = 0;
        std::vector<Point> points;
        std::optional<Paint> fill;
        std::optional<Line> line;
    };

    void push(Item item);
    static void appendPath(cairo_t* cr, const Item& item);
    static bool inside(const Item& item, Point p);

    std::vector<Item> items_;
    std::optional<Paint> fill_;
    std::optional<Line> line_;
    bool pathOpen_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace rt
