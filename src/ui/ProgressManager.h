// A progress bar over a clip's frames (the last frame is the full bar) with a
// text showing the value as a count, a percentage or the value alone; in the
// limit and supply modes the text turns red when the count is over its limit
// or short of what is needed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/IComponent.h"

namespace rt {
class MovieClip;
}

namespace ui {

class TextInterface;

class ProgressManager : public IComponent {
public:
    // The text keeps its colour.
    static constexpr int NORMAL = 1;
    // Red while the value is above the full value.
    static constexpr int LIMIT = 2;
    // Red while the value is below the full value.
    static constexpr int SUPPLY = 3;
    static constexpr std::uint32_t kWarningColor = 0xFF0000;

    // (progress, full value) -> text.
    using Format = std::function<std::string(int progress, int devider)>;

    // "3/10": the value and the full value; empty when the full value is 0.
    static std::string defaultText(int progress, int devider);
    // "33%": the value as a rounded percentage of the full value; empty when it is 0.
    static std::string percentText(int progress, int devider);
    // "3": the value alone; empty when the full value is 0.
    static std::string progressText(int progress, int devider);

    // Both the bar and the text are optional; a text without a format shows
    // defaultText. Draws at once (value 0 of 1). Throws std::invalid_argument
    // for LIMIT or SUPPLY without a text, or an unknown mode.
    explicit ProgressManager(std::shared_ptr<rt::MovieClip> bar = nullptr,
                             std::shared_ptr<TextInterface> text = nullptr, int mode = NORMAL,
                             Format format = nullptr);
    ~ProgressManager() override;

    int progress() const { return progress_; }
    void setProgress(int value);
    int devider() const { return devider_; }
    // A negative full value is set as 0 (a full bar).
    void setDevider(int value);

    // The filled share: progress / full value within 0 and 1, 1 at a full value of 0.
    double ratio() const;
    int mode() const { return mode_; }
    const std::shared_ptr<rt::MovieClip>& bar() const { return bar_; }
    const std::shared_ptr<TextInterface>& text() const { return text_; }

    // Drops the bar, the text and the format; later sets change nothing on screen.
    void destory() override;

private:
    void redraw();

    std::shared_ptr<rt::MovieClip> bar_;
    std::shared_ptr<TextInterface> text_;
    int mode_;
    Format format_;
    int progress_ = 0;
    int devider_ = 1;
};

}  // namespace ui
