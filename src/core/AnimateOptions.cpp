/*
 * Translates eight property names into getter and setter calls by comparing strings in turn. Both
 * functions must know the same names, because McAnimate reads a start value and later writes the
 * result under one key.
 */
#include "core/AnimateOptions.h"

#include <stdexcept>

namespace core {

double getProperty(const rt::DisplayObject& o, const std::string& name) {
    if (name == "x") return o.x();
    if (name == "y") return o.y();
    if (name == "scaleX") return o.scaleX();
    if (name == "scaleY") return o.scaleY();
    if (name == "rotation") return o.rotation();
    if (name == "alpha") return o.alpha();
    if (name == "width") return o.width();
    if (name == "height") return o.height();
    throw std::invalid_argument("no animatable property " + name);
}

// Names match exactly, so "scalex" throws. Each return leaves after the one matching setter, and
// the throw is reached only when none matched.
void setProperty(rt::DisplayObject& o, const std::string& name, double value) {
    if (name == "x") return o.setX(value);
    if (name == "y") return o.setY(value);
    if (name == "scaleX") return o.setScaleX(value);
    if (name == "scaleY") return o.setScaleY(value);
    if (name == "rotation") return o.setRotation(value);
    if (name == "alpha") return o.setAlpha(value);
    if (name == "width") return o.setWidth(value);
    if (name == "height") return o.setHeight(value);
    throw std::invalid_argument("no animatable property " + name);
}

}  // namespace core
