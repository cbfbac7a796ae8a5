// Points, axis-aligned rectangles and 2D affine matrices of the display tree,
// with the runtime's conventions (rotation in degrees, y pointing down).
#pragma once

#include <algorithm>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The left and top edges are inside, the right and bottom edges outside.
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // The smallest rectangle holding both; an empty operand is ignored.
    Rectangle united(const Rectangle& o) const;
    Rectangle intersection(const Rectangle& o) const;
    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

// | a c tx |
// | b d ty |  applied to column vectors (x, y, 1).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Scale, then rotate (degrees), then translate: a display object's transform.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg);

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Bounding box of the transformed rectangle.
    Rectangle transform(const Rectangle& r) const;
    // This transform applied after `first`: (this * first)(p) = this(first(p)).
    Matrix operator*(const Matrix& first) const;
    Matrix inverted() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace rt
