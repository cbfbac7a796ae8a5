// The layer of the login road's screens, with a loading mask (art
// MaskLoading) shown on top while any requester wants it.
#pragma once

#include <memory>

#include "ui/_LayerBase.h"
#include "util/Queue.h"

namespace rt {
class MovieClip;
}

namespace ui {

class WaitLayer : public _LayerBase {
public:
    WaitLayer();
    ~WaitLayer() override;

    // Records the requester and puts the mask on top of the layer.
    void addLoading(const void* requester);
    // Forgets the requester's first record; when none is left, takes the
    // mask off (an unknown requester only does the latter).
    void removeLoading(const void* requester);

    bool isLoading() const;

private:
    std::shared_ptr<rt::MovieClip> _loadingMask;
    util::Queue<const void*> _waiting;
};

}  // namespace ui
