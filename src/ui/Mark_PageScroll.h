// The row of page marks under a paged carousel: one mark clip per page,
// frame 1 plain and frame 2 for the current page, the row centred on the
// widget's origin. The marks take no pointer input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Sprite.h"
#include "ui/IComponent.h"

namespace rt {
class MovieClip;
}

namespace ui {

class Mark_PageScroll : public rt::Sprite, public IComponent {
public:
    // The art class of the home carousel's marks.
    static constexpr const char* kMarkClass = "McDoudou";
    // Where the first mark starts in the row; added once, not per gap.
    static constexpr double kRowStart = 20;

    Mark_PageScroll();
    ~Mark_PageScroll() override;

    // A new row of `count` marks of the art class (an earlier row is taken
    // away), mark i at i × mark width + 20, all on frame 1, the row moved
    // left by half its width. Throws rt::ClipNotFoundError for an unknown class.
    void setBaseData(const std::string& markClass, int count);
    // Mark `index` on frame 2, every other on frame 1; an index outside the
    // row leaves them all on frame 1.
    void changeToMark(int index);
    // Removes and drops the marks and the row; a second call does nothing.
    void destory() override;

    const std::shared_ptr<rt::Sprite>& row() const { return row_; }
    const std::vector<std::shared_ptr<rt::MovieClip>>& marks() const { return marks_; }

private:
    std::shared_ptr<rt::Sprite> row_;
    std::vector<std::shared_ptr<rt::MovieClip>> marks_;
};

}  // namespace ui
