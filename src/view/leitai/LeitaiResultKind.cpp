/*
 * Sorts a window parameter into one kind by trying the row types in turn: rank, adventure, witch
 * tower. The first non-null match sets the type and its one pointer; without a match the type
 * stays Normal.
 */
#include "view/leitai/LeitaiResultKind.h"

#include "ui/WindowParams.h"
#include "xmldata/XMLDataManager.h"

namespace view {

LeitaiResultKind::LeitaiResultKind(const ui::WindowParams& params) {
    if (const auto* row = params.as<std::shared_ptr<const xmldata::Node_rank>>(); row && *row) {
        type = Rank;
        rank = *row;
    } else if (const auto* stage = params.as<std::shared_ptr<const xmldata::Node_copy_maoxian>>();
               stage && *stage) {
        type = Maoxian;
        maoxian = *stage;
    } else if (const auto* floor = params.as<std::shared_ptr<const xmldata::Node_monvta>>();
               floor && *floor) {
        type = Monv;
        monv = *floor;
    }
}

}  // namespace view
