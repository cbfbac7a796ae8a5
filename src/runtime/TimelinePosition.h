// Where a timeline places a piece or a label: an absolute time, a label plus
// an offset, or the timeline's current end plus an offset.
#pragma once

#include <string>
#include <utility>

namespace rt {

class TimelinePosition {
public:
    enum class Kind { absolute, label, end };

    // Seconds from the timeline's start.
    TimelinePosition(double seconds) : kind_(Kind::absolute), offset_(seconds) {}  // implicit: `add(t, 1.5)`
    TimelinePosition(int seconds) : TimelinePosition(static_cast<double>(seconds)) {}
    // At a label; a label the timeline lacks is first added at its end.
    TimelinePosition(const char* label) : TimelinePosition(std::string(label)) {}
    TimelinePosition(std::string label) : kind_(Kind::label), label_(std::move(label)) {}

    static TimelinePosition label(std::string name, double offset) {
        TimelinePosition p(std::move(name));
        p.offset_ = offset;
        return p;
    }
    // The end of everything placed so far plus `offset` (which may be negative).
    static TimelinePosition end(double offset = 0) {
        TimelinePosition p(offset);
        p.kind_ = Kind::end;
        return p;
    }

    Kind kind() const { return kind_; }
    const std::string& labelName() const { return label_; }
    double offset() const { return offset_; }

private:
    Kind kind_;
    std::string label_;
    double offset_ = 0;
};

}  // namespace rt
