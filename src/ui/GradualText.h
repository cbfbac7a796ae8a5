// Reveals a text in a field character by character: a tween of the number of
// characters shown, quick at first (the default quadratic ease-out), which
// ends with the whole text and calls its callback once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Tweenable.h"
#include "ui/IComponent.h"

namespace rt {
class TextField;
class Tween;
}  // namespace rt

namespace ui {

class GradualText : public IComponent, public rt::Tweenable {
public:
    static constexpr double DEFAULT_RATE = 15;

    explicit GradualText(std::shared_ptr<rt::TextField> field);
    ~GradualText() override;
    GradualText(const GradualText&) = delete;
    GradualText& operator=(const GradualText&) = delete;

    // The stored text; setting it shows nothing.
    const std::string& text() const { return _text; }
    void setText(const std::string& value);
    // The field shows the whole stored text.
    void showText();

    int textIndex() const { return _textIndex; }
    // Shows the first `value` characters (all of them from the length on).
    void setTextIndex(int value);

    // Reveals `text` at `fontRate` characters per second, always from the
    // first character; the tween is returned for a timeline.
    std::shared_ptr<rt::Tween> showGradual(const std::string& text, double fontRate = DEFAULT_RATE,
                                           std::function<void()> callBack = nullptr);
    // Ends the reveal at once, as its end would.
    void forceComplete();

    void destory() override;

    rt::TweenProperty tweenProperty(std::string_view name) override;

private:
    void complete();

    std::shared_ptr<rt::TextField> _field;
    std::string _text;
    std::vector<std::uint32_t> _chars;
    int _textIndex = 0;
    double _rate = DEFAULT_RATE;
    std::function<void()> _callBack;
};

}  // namespace ui
