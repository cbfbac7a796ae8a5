/*
 * Keeps a value and its full value and shows them on an optional clip and an optional text. Either
 * setter stores its number and runs redraw, which picks the frame, then the text, then the colour,
 * so the parts cannot disagree. The static text functions share one signature and serve as
 * interchangeable formats.
 */
#include "ui/ProgressManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "global/Util.h"
#include "runtime/MovieClip.h"
#include "ui/TextInterface.h"

namespace ui {

std::string ProgressManager::defaultText(int progress, int devider) {
    if (devider == 0) return {};
    return global::Util::stringFormat("{0}/{1}", progress, devider);
}

std::string ProgressManager::percentText(int progress, int devider) {
    if (devider == 0) return {};
    // Halves round upwards, as the percentages were always shown.
    const double percent = static_cast<double>(progress) / devider * 100.0;
    // 1 of 8 is 12.5, plus 0.5 is 13, shown as 13%; -12.5 becomes -12%.
    return global::Util::stringFormat("{0}%", static_cast<long long>(std::floor(percent + 0.5)));
}

std::string ProgressManager::progressText(int progress, int devider) {
    if (devider == 0) return {};
    return global::Util::stringFormat("{0}", progress);
}

ProgressManager::ProgressManager(std::shared_ptr<rt::MovieClip> bar, std::shared_ptr<TextInterface> text,
                                 int mode, Format format)
    : bar_(std::move(bar)), text_(std::move(text)), mode_(mode), format_(std::move(format)) {
    if (mode_ != NORMAL && mode_ != LIMIT && mode_ != SUPPLY)
        throw std::invalid_argument("ProgressManager: unknown mode " + std::to_string(mode_));
    if (mode_ != NORMAL && !text_)
        throw std::invalid_argument("ProgressManager: the limit and supply modes need a text");
    if (text_ && !format_) format_ = &ProgressManager::defaultText;
    redraw();
}

ProgressManager::~ProgressManager() = default;

void ProgressManager::setProgress(int value) {
    // Stored unclamped: 12 of 10 fills the bar, yet the text shows 12/10 and LIMIT can see the
    // excess.
    progress_ = value;
    redraw();
}

void ProgressManager::setDevider(int value) {
    devider_ = std::max(value, 0);
    redraw();
}

double ProgressManager::ratio() const {
    if (devider_ == 0) return 1;
    return std::clamp(static_cast<double>(progress_) / devider_, 0.0, 1.0);
}

void ProgressManager::redraw() {
    if (bar_) {
        // In whole numbers, so that 3 of 10 on ten frames is frame 3 and not a
        // rounding error below it.
        const long long frames = bar_->totalFrames();
        long long frame = frames;
        // The product is taken in long long because two ints can overflow. 7 of 20 on ten frames
        // is 70 / 20, frame 3; 1 of 100 gives 0, which max lifts to 1, the first frame of a clip.
        if (devider_ > 0 && progress_ < devider_)
            frame = progress_ <= 0 ? 0 : static_cast<long long>(progress_) * frames / devider_;
        bar_->gotoAndStop(static_cast<int>(std::max(frame, 1LL)));
    }
    if (!text_) return;
    if (format_) text_->setText(format_(progress_, devider_));
    // Starting from the present colour makes NORMAL compare equal below and write nothing.
    std::uint32_t color = text_->textColor();
    if (mode_ == LIMIT)
        color = progress_ <= devider_ ? text_->defaultColor() : kWarningColor;
    else if (mode_ == SUPPLY)
        color = progress_ >= devider_ ? text_->defaultColor() : kWarningColor;
    // A colour write redraws a bitmap text, so only a change is written.
    if (color != text_->textColor()) text_->setTextColor(color);
}

void ProgressManager::destory() {
    bar_.reset();
    text_.reset();
    format_ = nullptr;
}

}  // namespace ui
