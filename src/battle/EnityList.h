// One side of a battle: its cards in entry order, the current card, and its
// name, user id and side flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gamevo {
class BattlekapaiVO;
}

namespace battle {

class BattleAction;
class BattleEnity;

class EnityList {
public:
    EnityList(std::string name, std::int32_t user, bool gongji);

    // Appends a card set up from the record with this side's flag. Throws
    // BattleDataError as BattleEnity::initFormVo does.
    void addKapai(const gamevo::BattlekapaiVO& vo);

    // False when no card is left to bring in; otherwise true before the first
    // entry or when the current card has died.
    bool couldBirth() const;
    // Brings the next card in: its birth record (none past the end).
    std::shared_ptr<BattleAction> cardBirth();
    const std::shared_ptr<BattleEnity>& curEnity() const { return cur_; }
    void destory();

    std::vector<std::shared_ptr<BattleEnity>> enityVect;
    std::string userName;
    std::int32_t userId = 0;
    bool isGongji = false;

private:
    std::int32_t cursor_ = -1;
    std::shared_ptr<BattleEnity> cur_;
};

}  // namespace battle
