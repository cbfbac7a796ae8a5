/*
 * Keeps one lazily made set of boolean switches and fills it from the rows of the switch table.
 * The first getInstance builds the object and runs applyTable, which matches row names against
 * kSwitches; later calls return the same object without reading the table, until reset discards
 * it.
 */
#include "util/SwitchManager.h"

#include <memory>
#include <string_view>
#include <utility>

#include "global/TableReader.h"

namespace util {

namespace {

std::unique_ptr<SwitchManager>& instanceSlot() {
    static std::unique_ptr<SwitchManager> instance;
    return instance;
}

using Member = bool SwitchManager::*;
// Text and member pointer come from one name, so the two cannot drift apart.
#define SWITCH_(name)                     \
    std::pair<std::string_view, Member> { \
#name, &SwitchManager::name       \
    }
constexpr std::pair<std::string_view, Member> kSwitches[] = {
    SWITCH_(Switch_Gonghui),      SWITCH_(Switch_Kuafuzhan),     SWITCH_(Switch_LicaiJihua),
    SWITCH_(Switch_CDKey),        SWITCH_(Switch_QQqun),         SWITCH_(Switch_Jinkuang),
    SWITCH_(Switch_Qiyuan),       SWITCH_(Switch_VIP_Lingjiang), SWITCH_(Switch_VIP_Tequan),
    SWITCH_(Switch_Shouchong),    SWITCH_(Switch_VIP_Icon),      SWITCH_(Switch_Baoyifu),
    SWITCH_(Switch_Gonggao),      SWITCH_(Switch_Liaotian),      SWITCH_(Switch_Gonglve),
    SWITCH_(Switch_Paihangbang),  SWITCH_(Switch_VipLiwu),       SWITCH_(Switch_Fuliyuanbao),
    SWITCH_(Switch_TietuGonggao), SWITCH_(Switch_Xiaohuoban),    SWITCH_(Switch_Yuanbaoshu),
    SWITCH_(Switch_Share),        SWITCH_(Switch_Xinshouyindao), SWITCH_(Switch_LingquJiangli),
};
#undef SWITCH_
// A switch added to the class needs an entry above and a new count here.
static_assert(std::size(kSwitches) == 24);

}  // namespace

SwitchManager& SwitchManager::getInstance() {
    if (!instanceSlot()) {
        // make_unique could not reach the private constructor.
        instanceSlot().reset(new SwitchManager());
        instanceSlot()->applyTable();
    }
    return *instanceSlot();
}

void SwitchManager::reset() {
    // References returned earlier dangle from here on.
    instanceSlot().reset();
}

void SwitchManager::applyTable() {
    const global::TableReader* tables = global::TableReader::installed();
    // Without tables the defaults stay until a reset.
    if (!tables) return;
    for (const global::SwitchRow& row : tables->switchRows())
        for (const auto& [name, member] : kSwitches)
            if (row.name == name) this->*member = row.status != 0;
}

}  // namespace util
