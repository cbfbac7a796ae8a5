// Base of the grid cells built on the clip view: the subclass's constructor
// sets the art as _scene and wraps it; listeners go through a proxy that the
// release clears.
#pragma once

#include "ui/ListenerRecords.h"
#include "ui/_McBase.h"

namespace ui {

class _ItemBase : public _McBase, public ViewListeners {
public:
    // Clears the listener proxy, then the base's release.
    void destory() override;

protected:
    std::weak_ptr<const void> lifeline() const override { return weak_from_this(); }
};

}  // namespace ui
