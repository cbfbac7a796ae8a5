// One codex entry as the codex windows show it: its row, its claim record
// (taken when the view is made), the needed kinds in the order the entry
// window pages them, and the progress read live from the card counts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace xmldata {
struct Node_tujian;
}
namespace gamevo {
class TujianVO;
}

namespace models {

class TujianData {
public:
    TujianData(std::shared_ptr<const xmldata::Node_tujian> row, std::shared_ptr<gamevo::TujianVO> vo);

    std::shared_ptr<const xmldata::Node_tujian> tujianXml;
    std::shared_ptr<gamevo::TujianVO> tujianVo;
    // The needed kinds, sorted once here: kinds with a card-count record
    // first, then the higher star of the card row.
    std::vector<std::int32_t> needCardIdArray;
    int needCardTotalKinds = 0;

    // How many needed kinds have a card-count record now.
    int areadyHadKinds() const;
    bool isAreadyLingqu() const { return tujianVo != nullptr; }
    bool couldLingqu() const { return areadyHadKinds() >= needCardTotalKinds; }
};

}  // namespace models
