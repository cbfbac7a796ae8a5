// Base of the display layers: a clip base whose content is an empty sprite,
// added when the layer reaches the stage, so that whatever is added to the
// layer later lies above it.
#pragma once

#include "ui/_McBase.h"

namespace ui {

class _LayerBase : public _McBase {
public:
    _LayerBase();
};

// The tutorial's arrow and guide clip go onto this layer.
class GuideLayer : public _LayerBase {};

// Floating texts (inside the content) and flying icons (on the layer itself).
class FloatLayer : public _LayerBase {};

}  // namespace ui
