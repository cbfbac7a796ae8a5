// The adventure model: the stage tree built from the adventure tables, the
// one-time application of the stored progress records (`initGuanka`), the
// replies that change them afterwards (the wheel's challenge signal, the
// switch into a boss battle), what the adventure windows opened and
// challenged last, and the mark of a chapter opened after initialisation
// that the victory screen announces once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "models/MaoxianTree.h"

namespace gamevo {
class BaseVo;
class MaoxianVO;
}  // namespace gamevo

namespace models {

class MaoxianModel : public BaseModel {
public:
    MaoxianModel();
    ~MaoxianModel() override;

    // Whether a new adventure chapter was opened and not yet announced.
    bool hasActivityNewDaguan() const { return activityNewDaguan_; }
    // Clears the mark, once the chapter has been announced.
    void resetActivityDaguanFlag() { activityNewDaguan_ = false; }
    // Sets the mark, as a chapter opened after initialisation does.
    void markActivityNewDaguan() { activityNewDaguan_ = true; }

    // True once the adventure progress has been built from the records.
    bool initFlag = false;
    // Applies the adventure records of the store to the tree, once: without
    // a record the first chapter opens; otherwise every record in store
    // order, then each chapter's last record through the tree so that a
    // cleared middle stage opens what follows. Later calls change nothing.
    void initGuanka();

    // The chapters to list: the open ones and up to three closed after them.
    std::vector<std::shared_ptr<MaoxianDaguanData>> getCurentDaguanArray() const;
    std::vector<std::shared_ptr<MaoxianZhongguanData>> getZhongguanArrayByBid(std::int32_t bid) const;
    // The furthest open middle stage: in the chapter before the first closed
    // one; 0 when there is no such chapter.
    std::int32_t getAllMaxZhongguanId() const;

    // The bookkeeping of a challenge, written before its request goes out.
    void noteXiaoguanChallenge(std::int32_t xid);
    void noteGuandiChallenge(std::int32_t xid);

    static inline const std::string REQ_ChallengeMaoxianHandler = "ChallengeMaoxianHandler";
    static inline const std::string REQ_ChallengeMaoxianHandlerBattle = "ChallengeMaoxianHandlerBattle";

    void onGameInitComplete() override;
    // Removes every listener of the three signals, clears the marks and stops
    // listening, then the base clean-up.
    void destory() override;

    MaoxianGuankaControl guankaControl;

    // The chapter whose stage window the chapter list opened last, the
    // ordinary small stage challenged last (the wheel reads its row) and the
    // boss stage challenged last (the battle's return reads its row).
    std::int32_t lastShowBid = -1;
    std::int32_t cacheXiaoguanId = 0;
    std::int32_t cacheChallengeGuadiId = 0;
    // Set by a boss challenge outside the furthest open middle stage, so that
    // the stage window reselects the challenged one; its refresh clears it.
    bool lastTiaozhanIsMaxGuangka = false;

    rt::Signal<std::int32_t> activityZhongguanSN;
    rt::Signal<std::int32_t> activityDaguanSN;
    // The reply to an ordinary challenge: its first touched record.
    rt::Signal<std::shared_ptr<gamevo::MaoxianVO>> challengeSN;

private:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void onDaguanOpened(std::int32_t bid);
    void unsubscribe();

    bool activityNewDaguan_ = false;
    bool subscribed_ = false;
};

}  // namespace models
