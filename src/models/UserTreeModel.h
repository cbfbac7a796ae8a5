// The money-tree model: whether a harvest may be asked for now, whether the
// tree is the cash tree at this moment, and what a harvest yields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace gamevo {
class UsertreeVO;
}

namespace models {

class UserTreeModel : public BaseModel {
public:
    // What the home scene reports after a successful harvest reply.
    struct HarvestYield {
        bool vipTree = false;
        std::int32_t money = 0;
        // Cash of the cash tree; 0 on the copper tree.
        std::int32_t cash = 0;
        // The language key of the floating text: "元宝树领取成功" with
        // (money, cash) on the cash tree, else "摇钱树领取成功" with (money).
        std::string desc;
    };

    void onGameInitComplete() override;

    // The cash-tree period has not ended at the current server time.
    bool isVipTree() const;
    // Milliseconds from the server clock to the end of the cash-tree period;
    // 0 when it has ended or was never set.
    double vipTreeLeftMs() const;
    // Harvests left first, then the cooldown; the refusal's data is the
    // tree's name (a text) for the key's "{0}".
    JudgeResult couldHarvest() const;
    // The yield as the player sees it once the harvest reply has been
    // applied: the current level's copper, doubled from constant
    // "vip_tongqianshu" on, and on the cash tree constant "yuanbaoshu_cash"
    // doubled the same way.
    HarvestYield harvestYield() const;

    // The store's tree record, taken at initialisation.
    std::shared_ptr<gamevo::UsertreeVO> userTree;
};

}  // namespace models
