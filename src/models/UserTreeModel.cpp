/*
 * Answers questions about the money tree from the store's record and the server clock. The
 * cash-tree test is made anew at each call, so the tree's name and the yield can change between
 * two calls as the period runs out. Player levels for the yield are read from the store when
 * asked.
 */
#include "models/UserTreeModel.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/TimeField.h"
#include "gamevo/UserVO.h"
#include "gamevo/UsertreeVO.h"
#include "global/Util.h"
#include "models/ModelSupport.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace models {

void UserTreeModel::onGameInitComplete() {
    userTree = gamevo::GameVOManager::getInstance().usertree();
}

bool UserTreeModel::isVipTree() const {
    // Strict: at the exact end time the period is already over.
    return userTree && gamevo::timeOf(userTree->vipTreeTime()) - serverNow() > 0;
}

double UserTreeModel::vipTreeLeftMs() const {
    if (!userTree) return 0;
    const double left = gamevo::timeOf(userTree->vipTreeTime()) - serverNow();
    return left > 0 ? left : 0;
}

JudgeResult UserTreeModel::couldHarvest() const {
    // Taken once up front, so either refusal names the tree as it stands now; a pass carries no
    // name.
    const std::string treeName = global::Util::getLanguage(isVipTree() ? "元宝树" : "铜钱树");
    JudgeResult result;
    // A missing record is refused as having no harvests left, which also guards the cooldown check
    // below.
    if (!userTree || userTree->usableTreeCount() <= 0) {
        result = refuse(0, "摇钱树次数不足");
    } else if (gamevo::timeOf(userTree->treeTime()) - serverNow() > 0) {
        result = refuse(0, "摇钱树冷却");
    } else {
        return pass();
    }
    result.data = treeName;
    return result;
}

UserTreeModel::HarvestYield UserTreeModel::harvestYield() const {
    const auto user = gamevo::GameVOManager::getInstance().user();
    const std::int32_t level = user ? user->userLevel() : 0;
    const std::int32_t vipLevel = user ? user->vipLevel() : 0;
    // One factor serves both currencies: at 2, a level row of 500 and a cash constant of 10 give
    // 1000 copper and 20 cash.
    const std::int32_t m = vipLevel >= xmldata::ConstReader::intValue("vip_tongqianshu") ? 2 : 1;
    const auto levelRow = xmldata::XMLDataManager::getLevelById(level);

    HarvestYield yield;
    yield.money = (levelRow ? levelRow->yaoqianshu : 0) * m;
    yield.vipTree = isVipTree();
    if (yield.vipTree) {
        yield.cash = xmldata::ConstReader::intValue("yuanbaoshu_cash") * m;
        yield.desc = "元宝树领取成功";
    } else {
        yield.desc = "摇钱树领取成功";
    }
    return yield;
}

}  // namespace models
