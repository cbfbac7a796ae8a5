/*
 * Shows one shared mask while the queue of requesters holds any record.
 */
#include "ui/WaitLayer.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"

namespace ui {

WaitLayer::WaitLayer() : _loadingMask(rt::ClipLibrary::create("MaskLoading")) {}

WaitLayer::~WaitLayer() = default;

void WaitLayer::addLoading(const void* requester) {
    _waiting.push(requester);
    addChild(_loadingMask);
}

void WaitLayer::removeLoading(const void* requester) {
    _waiting.remove(requester);
    // An unmatched call can find the queue empty with the mask already off, hence the isLoading
    // test.
    if (_waiting.empty() && isLoading()) removeChild(*_loadingMask);
}

bool WaitLayer::isLoading() const {
    return _loadingMask->parent() == this;
}

}  // namespace ui
