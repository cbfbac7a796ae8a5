/*
 * Rectangle and 2D affine matrix arithmetic, free of shared state. A matrix maps x to a * x + c *
 * y + tx and y to b * x + d * y + ty, and compose, operator* and inverted all keep to that layout.
 */
#include "runtime/Geometry.h"

#include <cmath>
#include <numbers>

namespace rt {

Rectangle Rectangle::united(const Rectangle& o) const {
    // An empty operand is left out, so its position cannot stretch the result.
    if (o.isEmpty()) return *this;
    if (isEmpty()) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that merely touch have no intersection.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    if (rotationDeg == 0) return {scaleX, 0, 0, scaleY, x, y};
    double rad = rotationDeg * std::numbers::pi / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    // Scales first, then rotates, then translates.
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Rectangle Matrix::transform(const Rectangle& r) const {
    if (b == 0 && c == 0) {
        // A negative scale swaps the edges: a = -1 maps 2..5 to -2..-5, giving x = -5 and width 3.
        double x0 = a * r.x + tx, x1 = a * r.right() + tx;
        double y0 = d * r.y + ty, y1 = d * r.bottom() + ty;
        return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
    // The result is the box around the turned corners, so it can be larger than the shape.
    Point p[4] = {transform(Point{r.x, r.y}), transform(Point{r.right(), r.y}),
                  transform(Point{r.x, r.bottom()}), transform(Point{r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

// The product applies m first, then this matrix.
Matrix Matrix::operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    // A zero scale cannot be undone; the result then maps every point to (0, 0).
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace rt
