// The line-up model: the deployed cards parsed from the store's line-up
// record, by slot and by id, and whether cards may be taken off.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "models/BaseModel.h"

namespace gamevo {
class ChuzhenVO;
}

namespace models {

class CardData;

class ChuzhenModel : public BaseModel {
public:
    using CardList = std::vector<std::shared_ptr<CardData>>;
    using CardDic = std::unordered_map<double, std::shared_ptr<CardData>>;
    using SlotObject = std::map<std::string, std::shared_ptr<CardData>>;

    // The most slots a line-up can have.
    static constexpr std::int32_t MaxChuzhenNum = 15;
    // Logged with the card id (or the text) of a member that cannot be read.
    static constexpr const char* DataErrorLog = "卡牌数据出错：{0}";

    ~ChuzhenModel() override;

    // Takes the store's line-up record and follows its later fills.
    void onGameInitComplete() override;
    void destory() override;

    // The deployed cards sorted by slot, parsed first when the record changed.
    // A member naming no live card, a name that is no card id or a slot
    // outside 1 to 15 is logged and left out; the rest is built. A text that
    // is not a JSON object is logged and gives an empty line-up.
    const CardList& getChuzhenCardDataArray();
    const CardDic& chuzhenDic();
    // A new object each call, keyed by slot in decimal text ("1" to "15"), for the writers to edit.
    SlotObject getChuzhenObj();
    bool checkCardChuzhenStatus(const CardData& card);
    // More than one card deployed.
    bool couldXiexia();
    // More cards deployed than the list holds: taking them all off leaves one.
    bool couldXiexiaCardArray(const std::vector<double>& cardIds);

    // Raised by every parse; readers built from the line-up compare it to see
    // a change that came without modelUpdata_SN (a record first filled after
    // the init reply fills silently).
    std::uint64_t parseGeneration();

    std::shared_ptr<gamevo::ChuzhenVO> chuzhen;

private:
    void onUpdate();
    void parse();
    bool needsParse() const;
    void stopListening();

    CardList cards_;
    CardDic dic_;
    bool stale_ = true;
    std::optional<std::string> parsedText_;
    std::uint64_t generation_ = 0;
};

}  // namespace models
