// The floating tip: one short text that rises over the screen on the
// floating-text layer and vanishes. A new one ends the one still rising.
#pragma once

#include <memory>
#include <string>

#include "ui/_McBase.h"

namespace core {
class _AnimateInterface;
}

namespace ui {

class FontField;

class Flowtext : public _McBase {
public:
    static constexpr int DURATION_MS = 2000;
    static constexpr double START_Y = 192;
    static constexpr double END_Y = 96;

    explicit Flowtext(const std::string& text);
    ~Flowtext() override;

    // Ends every floating text on the layer, then rises from y 192 to 96 over
    // 2000 ms, centred on the design width; leaves the layer at the end.
    // Nothing when the layers are down.
    void go();
    // Ends the rise at once: the end position, then off the layer.
    void stop();

    const std::shared_ptr<FontField>& label() const { return _label; }

    // Makes floating texts the way global::Util::flow shows its texts.
    static void installService();

private:
    void finish();

    std::shared_ptr<FontField> _label;
    std::shared_ptr<core::_AnimateInterface> _animate;
};

}  // namespace ui
