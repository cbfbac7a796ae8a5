// The rounds of a battle record as the replay walks them: per round the two
// tick lists, the winner and the round's first attack direction; the list
// with its round cursor.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gamevo {
class RoundresultVO;
}

namespace battle {

class RoundResult {
public:
    // Copies the record, parses both tick lists (each must be a JSON list)
    // and a non-empty debug text (which must be JSON). Throws BattleDataError
    // naming the round and the text otherwise.
    RoundResult& initFromVo(const gamevo::RoundresultVO& vo);

    bool hasNextTick() const { return tick_ + 1 < attcackLength; }
    void goNextTick() { ++tick_; }
    std::int32_t tickIndex() const { return tick_; }
    // The entry of each list at the tick cursor; 0 past the end and for null.
    std::int32_t getCurSkill_1() const;
    std::int32_t getCurSkill_2() const;

    // Kept from the first call of the round only.
    void setStartAttackDir(std::int32_t dir);
    std::int32_t getStartDir() const { return startDir_; }
    bool hasSetDir() const { return dirSet_; }

    std::int32_t id = 0;
    double card1Id = 0;
    double card2Id = 0;
    double winnerId = 0;
    std::int32_t finalXueliang1 = 0;
    std::int32_t finalXueliang2 = 0;
    std::vector<std::int32_t> card1RoundSkill;
    std::vector<std::int32_t> card2RoundSkill;
    std::int32_t attcackLength = 0;
    // The debug entries as texts, when the record has a debug list.
    std::optional<std::vector<std::string>> debugList;

private:
    std::int32_t tick_ = -1;
    std::int32_t startDir_ = 0;
    bool dirSet_ = false;
};

class RoundList {
public:
    // One round per record, in list order. Throws BattleDataError for a
    // missing record or one RoundResult refuses.
    void initByVoArray(const std::vector<std::shared_ptr<gamevo::RoundresultVO>>& records);

    std::int32_t getCurRoundIndex() const { return cursor_; }
    // The round at the cursor. Throws std::out_of_range outside the list.
    RoundResult& curRound();
    bool hasNextRound() const { return cursor_ + 1 < static_cast<std::int64_t>(rounds_.size()); }
    void goNextRound() { ++cursor_; }
    std::size_t size() const { return rounds_.size(); }
    void destory() { rounds_.clear(); }

private:
    std::vector<RoundResult> rounds_;
    std::int32_t cursor_ = -1;
};

}  // namespace battle
