/*
 * Records drawing calls as a list of items, then replays that list to Cairo, measures it or tests
 * points against it. The style methods set the current paints, and push copies them into the new
 * item, so a later style leaves recorded shapes alone. A path is the one item that grows after its
 * push: moveTo opens it, lineTo extends the last item, and pathOpen_ tells whether it may. Changes
 * of the list take a new version from markDisplayChanged.
 */
#include "runtime/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/DisplayVersion.h"

namespace rt {

namespace {

void setSource(cairo_t* cr, std::uint32_t color, double alpha, const ColorTransform& ct) {
    double r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF, a = alpha * 255.0;
    if (!ct.isIdentity()) ct.apply(r, g, b, a);
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a / 255.0);
}

double segmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t is the nearest point's place along the segment, held to its ends. From (0,0) to (10,0), p
    // = (13,4) gives 1.3, clamped to 1, and distance 5. A zero-length segment takes 0 instead of
    // dividing by zero.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // The open path keeps the fill it was pushed with; a lineTo that comes next starts a new path
    // at (0, 0).
    pathOpen_ = false;
    fill_ = Paint{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
}

void Graphics::endFill() {
    pathOpen_ = false;
    fill_.reset();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    line_ = Line{std::max(0.0, thickness), Paint{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)}};
}

void Graphics::lineStyle() {
    line_.reset();
}

void Graphics::push(Item item) {
    // Cleared here so that lineTo cannot add points to a rectangle or circle; moveTo must
    // therefore set it after its push.
    pathOpen_ = false;
    item.fill = fill_;
    item.line = line_;
    items_.push_back(std::move(item));
    version_ = markDisplayChanged();
}

void Graphics::drawRect(double x, double y, double width, double height) {
    Item it;
    it.kind = Kind::Rect;
    // A negative size extends left or up: x = 10, width = -4 is stored as x = 6, w = 4.
    it.x = std::min(x, x + width);
    it.y = std::min(y, y + height);
    it.w = std::abs(width);
    it.h = std::abs(height);
    push(std::move(it));
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    Item it;
    it.kind = Kind::RoundRect;
    it.x = std::min(x, x + width);
    it.y = std::min(y, y + height);
    it.w = std::abs(width);
    it.h = std::abs(height);
    if (ellipseHeight < 0) ellipseHeight = ellipseWidth;
    // Diameters become radii of at most half a side: on a width of 30, a diameter of 80 gives 15,
    // not 40.
    it.rx = std::clamp(ellipseWidth / 2, 0.0, it.w / 2);
    it.ry = std::clamp(ellipseHeight / 2, 0.0, it.h / 2);
    push(std::move(it));
}

void Graphics::drawCircle(double x, double y, double radius) {
    Item it;
    it.kind = Kind::Circle;
    it.x = x;
    it.y = y;
    it.rx = it.ry = std::abs(radius);
    push(std::move(it));
}

void Graphics::moveTo(double x, double y) {
    Item it;
    it.kind = Kind::Path;
    it.points.push_back({x, y});
    push(std::move(it));
    pathOpen_ = true;
}

void Graphics::lineTo(double x, double y) {
    if (!pathOpen_) moveTo(0, 0);
    items_.back().points.push_back({x, y});
    version_ = markDisplayChanged();
}

void Graphics::clear() {
    items_.clear();
    fill_.reset();
    line_.reset();
    pathOpen_ = false;
    version_ = markDisplayChanged();
}

Rectangle Graphics::bounds() const {
    Rectangle r;
    bool any = false;
    for (const Item& it : items_) {
        Rectangle b;
        switch (it.kind) {
            case Kind::Rect:
            case Kind::RoundRect:
                b = {it.x, it.y, it.w, it.h};
                break;
            case Kind::Circle:
                b = {it.x - it.rx, it.y - it.ry, 2 * it.rx, 2 * it.ry};
                break;
            case Kind::Path: {
                double l = it.points[0].x, t = it.points[0].y, rr = l, bb = t;
                for (Point p : it.points) {
                    l = std::min(l, p.x);
                    t = std::min(t, p.y);
                    rr = std::max(rr, p.x);
                    bb = std::max(bb, p.y);
                }
                b = {l, t, rr - l, bb - t};
                break;
            }
        }
        if (it.line) {
            double hw = it.line->thickness / 2;
            b = {b.x - hw, b.y - hw, b.width + 2 * hw, b.height + 2 * hw};
        }
        // A level line without thickness has one zero side but still counts here, whereas united()
        // would ignore it as empty.
        if (b.width <= 0 && b.height <= 0) continue;
        if (!any) {
            r = b;
            any = true;
        } else {
            double l = std::min(r.x, b.x), t = std::min(r.y, b.y);
            double rr = std::max(r.right(), b.right()), bb = std::max(r.bottom(), b.bottom());
            r = {l, t, rr - l, bb - t};
        }
    }
    return r;
}

bool Graphics::inside(const Item& it, Point p) {
    switch (it.kind) {
        case Kind::Rect:
            return Rectangle{it.x, it.y, it.w, it.h}.contains(p.x, p.y);
        case Kind::RoundRect: {
            if (!Rectangle{it.x, it.y, it.w, it.h}.contains(p.x, p.y)) return false;
            if (it.rx <= 0 || it.ry <= 0) return true;
            // (cx, cy) is the nearest point of the rectangle between the corner centres. For 100
            // by 50 with radii 10, (2,2) gives dx = dy = -0.8, sum 1.28, outside; (2,25) gives
            // 0.64, inside.
            double cx = std::clamp(p.x, it.x + it.rx, it.x + it.w - it.rx);
            double cy = std::clamp(p.y, it.y + it.ry, it.y + it.h - it.ry);
            double dx = (p.x - cx) / it.rx, dy = (p.y - cy) / it.ry;
            return dx * dx + dy * dy <= 1;
        }
        case Kind::Circle:
            return std::hypot(p.x - it.x, p.y - it.y) <= it.rx;
        case Kind::Path: {
            bool in = false;
            const auto& v = it.points;
            // Counts the edges to the right of p; an odd number means inside. j starts at the last
            // point, which closes the outline. Level edges fail the first test, so the division
            // never meets a zero height.
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
                if ((v[i].y > p.y) != (v[j].y > p.y) &&
                    p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                    in = !in;
            return in;
        }
    }
    return false;
}

bool Graphics::hits(Point p) const {
    for (const Item& it : items_) {
        if (it.fill && inside(it, p)) return true;
        if (!it.line) continue;
        double hw = std::max(it.line->thickness / 2, 0.5);
        switch (it.kind) {
            case Kind::Rect:
            case Kind::RoundRect: {
                Rectangle outer{it.x - hw, it.y - hw, it.w + 2 * hw, it.h + 2 * hw};
                // With an outline thicker than the shape, the inner size is negative and contains
                // nothing, so the whole outer rectangle hits.
                Rectangle inner{it.x + hw, it.y + hw, it.w - 2 * hw, it.h - 2 * hw};
                if (outer.contains(p.x, p.y) && !inner.contains(p.x, p.y)) return true;
                break;
            }
            case Kind::Circle:
                if (std::abs(std::hypot(p.x - it.x, p.y - it.y) - it.rx) <= hw) return true;
                break;
            case Kind::Path:
                for (std::size_t i = 1; i < it.points.size(); ++i)
                    if (segmentDistance(p, it.points[i - 1], it.points[i]) <= hw) return true;
                break;
        }
    }
    return false;
}

void Graphics::appendPath(cairo_t* cr, const Item& it) {
    switch (it.kind) {
        case Kind::Rect:
            cairo_rectangle(cr, it.x, it.y, it.w, it.h);
            break;
        case Kind::RoundRect: {
            if (it.rx <= 0 || it.ry <= 0) {
                cairo_rectangle(cr, it.x, it.y, it.w, it.h);
                break;
            }
            const double pi = std::numbers::pi;
            // A quarter of a unit circle, stretched to the radii. Restoring drops the scale but
            // keeps the path, and cairo_arc itself adds the straight side from the previous
            // corner.
            auto corner = [&](double cx, double cy, double from) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_scale(cr, it.rx, it.ry);
                cairo_arc(cr, 0, 0, 1, from, from + pi / 2);
                cairo_restore(cr);
            };
            // Without a new sub-path the first arc would be joined by a line to whatever shape is
            // already in the path, as happens in appendFillPath.
            cairo_new_sub_path(cr);
            corner(it.x + it.w - it.rx, it.y + it.ry, -pi / 2);
            corner(it.x + it.w - it.rx, it.y + it.h - it.ry, 0);
            corner(it.x + it.rx, it.y + it.h - it.ry, pi / 2);
            corner(it.x + it.rx, it.y + it.ry, pi);
            cairo_close_path(cr);
            break;
        }
        case Kind::Circle:
            cairo_new_sub_path(cr);
            cairo_arc(cr, it.x, it.y, it.rx, 0, 2 * std::numbers::pi);
            cairo_close_path(cr);
            break;
        case Kind::Path:
            cairo_move_to(cr, it.points[0].x, it.points[0].y);
            for (std::size_t i = 1; i < it.points.size(); ++i)
                cairo_line_to(cr, it.points[i].x, it.points[i].y);
            if (it.fill) cairo_close_path(cr);
            break;
    }
}

void Graphics::draw(cairo_t* cr, const ColorTransform& ct) const {
    for (const Item& it : items_) {
        cairo_new_path(cr);
        appendPath(cr, it);
        if (it.fill) {
            setSource(cr, it.fill->color, it.fill->alpha, ct);
            if (it.line)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (it.line) {
            double width = it.line->thickness;
            // A hairline is one device pixel measured in user units under the current matrix: at a
            // scale of 2 it is 0.5 wide.
            if (width <= 0) {
                double ux = 1, uy = 0;
                cairo_device_to_user_distance(cr, &ux, &uy);
                width = std::hypot(ux, uy);
            }
            cairo_set_line_width(cr, width);
            setSource(cr, it.line->paint.color, it.line->paint.alpha, ct);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
}

void Graphics::appendFillPath(cairo_t* cr) const {
    // Closed shapes count even without a fill, a path only with one. The caller's current path is
    // added to, not replaced.
    for (const Item& it : items_)
        if (it.fill || it.kind != Kind::Path) appendPath(cr, it);
}

}  // namespace rt
