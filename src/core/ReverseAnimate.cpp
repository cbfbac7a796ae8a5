#include "core/ReverseAnimate.h"

#include <cmath>
#include <numbers>

#include "global/Util.h"

namespace core {

ReverseAnimate::ReverseAnimate(std::shared_ptr<rt::DisplayObjectContainer> target, int duration,
                               AnimateOptions options)
    : _AnimateBase(std::move(target), duration, std::move(options)) {
    _from = _params.fromFace;
    _to = _params.toFace ? _params.toFace : _params.fromFace;
}

void ReverseAnimate::takeRect() {
    if (_params.rect)
        _rect = _params.rect;
    else if (_from)
        _rect = rt::Rectangle{_from->x(), _from->y(), _from->width(), _from->height()};
    else
        _rect = rt::Rectangle{};
}

void ReverseAnimate::beforeRun() {
    takeRect();
    rt::DisplayObjectContainer* box = container();
    if (_from) {
        global::Util::reshapeAsRect(*_from, *_rect);
        if (box && !box->contains(_from.get())) box->addChild(_from);
    }
    if (_to && _to != _from && box && _to->parent() == box) box->removeChild(*_to);
    setLoop(false);
}

void ReverseAnimate::render(std::int64_t, double p) {
    if (!_from || !_to) return;
    if (!_rect) takeRect();  // stopped before it ever ran
    const rt::Rectangle& rect = *_rect;
    const double c = std::cos(std::numbers::pi * p);
    const std::shared_ptr<rt::DisplayObject>& shown = _percent > 0 ? _from : _to;
    const std::shared_ptr<rt::DisplayObject>& wanted = c > 0 ? _from : _to;
    if (shown != wanted) {
        global::Util::replace(*shown, wanted);
        global::Util::reshapeAsRect(*shown, rect);
    }
    global::Util::reshapeAsRect(*wanted, rect);
    const double width = std::fabs(c) * rect.width;
    wanted->setWidth(width);
    wanted->setX(rect.x + rect.width / 2 - width / 2);
    _percent = c;
}

void ReverseAnimate::afterStop() {
    render(0, -1);
}

}  // namespace core
