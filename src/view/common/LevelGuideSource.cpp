// What the level guide's queries read from the tables and models: the
// player's level, the first step each unlock level opens, the step rows of
// the level-guide table and the card-upgrade guide's condition.
#include "view/common/LevelGuideSource.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamevo/CopyVO.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/HeldNumber.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/Context.h"
#include "models/JibanDynamicData.h"
#include "models/JibanModel.h"
#include "models/MapModel.h"
#include "models/UserModel.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// An absent constant opens no guide.
std::optional<int> constInt(const std::string& key) {
    // The empty result lets callers tell a missing constant from one whose value is 0.
    const auto row = xmldata::XMLDataManager::getConstById(key);
    if (!row) return std::nullopt;
    return global::heldInt32(row->value);
}

}  // namespace

// The key table is built once, but the unlock levels are read from the constants on every call.
// The order of the entries matters when two constants hold the same level: if shilian_unlock_level
// and jineng_lv were both 12, level 12 would give 5001 and not 6001.
int levelGuideFirstStep(int level) {
    static const std::array<std::pair<const char*, int>, 5> kUnlocks = {{{"shilian_unlock_level", 5001},
                                                                         {"rank_unlock_level", 10001},
                                                                         {"jinkuang_lv", 20001},
                                                                         {"jineng_lv", 6001},
                                                                         {"jiban_yindao_level", 15001}}};
    // An empty optional never equals an int, so a missing constant is passed over whatever the
    // level is.
    for (const auto& [key, step] : kUnlocks)
        if (constInt(key) == level) return step;
    return -1;
}

// Fills in one query after another and hands over the finished set at the end. The queries capture
// nothing and look up their models when called, so a model that is absent at that moment gives a
// default: level 0, false or an empty list.
void installLevelGuideSource() {
    global::LevelGuideManager::Source source;
    source.playerLevel = [] {
        auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
        return user && user->userVo ? static_cast<int>(user->userVo->userLevel()) : 0;
    };
    source.firstStepForLevel = &levelGuideFirstStep;
    // No value means the step has no row, which differs from a row whose text is empty.
    source.stepDesc = [](int step) -> std::optional<std::string> {
        const auto row = xmldata::XMLDataManager::getXinshouyindao_lvById(step);
        if (!row) return std::nullopt;
        return row->desc;
    };
    source.couldStartCardUpgrade = [] {
        const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
        // The player's guideUpgrade value must be above 0 before the map is looked at.
        if (!extra || !(extra->guideUpgrade() > 0)) return false;
        auto* map = lightmvc::Context::getInjectInstance<models::MapModel>();
        const auto stage = constInt("card_lvup_guanqia");
        // Both the cached copy and the constant must exist before their ids are compared. With the
        // constant at 1005, only a cached copy whose xid is 1005 gives true.
        return map && map->cacheCopyVo && stage && map->cacheCopyVo->xid() == *stage;
    };
    // The cards of the bond named by jiban_yindao_id. The list is returned by value, so the caller
    // does not depend on the bond staying alive.
    source.bondKids = [] {
        auto* bonds = lightmvc::Context::getInjectInstance<models::JibanModel>();
        const auto id = constInt("jiban_yindao_id");
        const auto bond = bonds && id ? bonds->getJibanDynamicData(*id) : nullptr;
        return bond ? bond->kapaiXids : std::vector<std::int32_t>{};
    };
    // Asks the same bond as bondKids, so both answers belong together; without that bond no card
    // counts as in the line-up.
    source.inLineUp = [](std::int32_t kid) {
        auto* bonds = lightmvc::Context::getInjectInstance<models::JibanModel>();
        const auto id = constInt("jiban_yindao_id");
        const auto bond = bonds && id ? bonds->getJibanDynamicData(*id) : nullptr;
        return bond && bond->hasCollectByKapaiXid(kid);
    };
    global::LevelGuideManager::installSource(std::move(source));
}

}  // namespace view
