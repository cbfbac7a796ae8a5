#include "view/common/CardLink.h"

#include "gamevo/CardVO.h"
#include "xmldata/XMLDataManager.h"

namespace view::cardlink {

namespace {

using Row = std::shared_ptr<const xmldata::Node_kapai>;

}  // namespace

Kind kindOf(const std::any& object) {
    if (const Row* row = std::any_cast<Row>(&object); row && *row) return Kind::Row;
    return Kind::None;
}

std::shared_ptr<gamevo::CardVO> record(const std::any&) {
    return nullptr;
}

std::int32_t xidOf(const std::any&) {
    return 0;
}

Row rowOf(const std::any& object) {
    if (const Row* row = std::any_cast<Row>(&object)) return *row;
    return nullptr;
}

Stats previewStats(const std::any&) {
    return {};
}

std::int32_t previewWuxing(const std::any&) {
    return 0;
}

Stats compute(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    return {};
}

std::any newOwnedCardOfKind(std::int32_t) {
    return {};
}

}  // namespace view::cardlink
