// The system clipboard stand-in: plain text kept in the process, with a
// record of what was asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

class Clipboard {
public:
    static Clipboard& generalClipboard();
    static void reset();

    void setText(std::string text);
    std::optional<std::string> text() const { return text_; }
    void clear();

    // "set <text>" and "clear", in order.
    const std::vector<std::string>& log() const { return log_; }

private:
    Clipboard() = default;
    std::optional<std::string> text_;
    std::vector<std::string> log_;
};

}  // namespace rt
