// The four kinds of parameter the arena-style result screens are opened
// with: the arena's rank row, the adventure's small-stage row, the witch
// tower's floor row, or nothing (the plunder).
#pragma once

#include <memory>
#include <string>

namespace ui {
class WindowParams;
}
namespace xmldata {
struct Node_copy_maoxian;
struct Node_monvta;
struct Node_rank;
}  // namespace xmldata

namespace view {

struct LeitaiResultKind {
    static inline const std::string Rank = "rank";
    static inline const std::string Maoxian = "maoxian";
    static inline const std::string Monv = "monv";
    static inline const std::string Normal = "normal";

    // Reads the parameter; a null row counts as no parameter.
    explicit LeitaiResultKind(const ui::WindowParams& params);

    std::string type = Normal;
    std::shared_ptr<const xmldata::Node_rank> rank;
    std::shared_ptr<const xmldata::Node_copy_maoxian> maoxian;
    std::shared_ptr<const xmldata::Node_monvta> monv;
};

}  // namespace view
