/*
 * Lays out a row of equal mark clips and shows the current page by switching their frames;
 * setBaseData first drops the old row, so it can be called again.
 */
#include "ui/Mark_PageScroll.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"

namespace ui {

Mark_PageScroll::Mark_PageScroll() {
    setMouseChildren(false);
}

Mark_PageScroll::~Mark_PageScroll() = default;

void Mark_PageScroll::setBaseData(const std::string& markClass, int count) {
    destory();
    row_ = std::make_shared<rt::Sprite>();
    for (int i = 0; i < count; ++i) {
        auto mark = rt::ClipLibrary::create(markClass);
        mark->gotoAndStop(1);
        // Marks 10 wide start at 20, 30 and 40.
        mark->setX(i * mark->width() + kRowStart);
        mark->setY(0);
        row_->addChild(mark);
        marks_.push_back(std::move(mark));
    }
    addChild(row_);
    // Measured only now, because the width comes from the marks added above.
    row_->setX(-row_->width() / 2);
}

void Mark_PageScroll::changeToMark(int index) {
    for (std::size_t i = 0; i < marks_.size(); ++i)
        marks_[i]->gotoAndStop(index >= 0 && static_cast<std::size_t>(index) == i ? 2 : 1);
}

void Mark_PageScroll::destory() {
    if (!row_) return;
    row_->removeChildren();
    removeChild(*row_);
    row_.reset();
    marks_.clear();
}

}  // namespace ui
