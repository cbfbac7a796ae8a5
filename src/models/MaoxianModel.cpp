/*
 * Connects the stage tree with the store's progress records and the server's challenge replies.
 * initGuanka must run first: it replays the stored records into the tree and sets initFlag, and
 * until then onArrayVoOP ignores changes. Afterwards merged records update the tree, and the
 * handler name of the message being processed decides whether the challenge signal or the battle
 * switch follows. The note methods keep what was challenged last for use after the reply.
 */
#include "models/MaoxianModel.h"

#include <map>

#include "core/CoreSwitchEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MaoxianVO.h"
#include "net/S2CHanlder.h"
#include "xmldata/XMLDataManager.h"

namespace models {

MaoxianModel::MaoxianModel() {
    // The tree fires its openings through these pointers, so they refer to the model's own
    // signals.
    guankaControl.activityZhongguanSN = &activityZhongguanSN;
    guankaControl.activityDaguanSN = &activityDaguanSN;
    guankaControl.build();
    activityDaguanSN.add(this, &MaoxianModel::onDaguanOpened);
}

MaoxianModel::~MaoxianModel() {
    unsubscribe();
}

void MaoxianModel::onGameInitComplete() {
    if (subscribed_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &MaoxianModel::onArrayVoOP);
    subscribed_ = true;
}

void MaoxianModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &MaoxianModel::onArrayVoOP);
}

void MaoxianModel::onDaguanOpened(std::int32_t) {
    // Chapters opened while initGuanka replays old progress are not news, so they leave the mark
    // alone.
    if (initFlag) activityNewDaguan_ = true;
}

void MaoxianModel::initGuanka() {
    if (initFlag) return;
    const auto& records = gamevo::GameVOManager::getInstance().maoxians();
    if (records.empty()) {
        guankaControl.checkOrFreshDagguan(1);
        initFlag = true;
        return;
    }
    // Keyed by chapter: a later record of the same chapter replaces the earlier one, and the map
    // yields the chapters in ascending id.
    std::map<std::int32_t, std::shared_ptr<gamevo::MaoxianVO>> lastOfChapter;
    for (const auto& record : records) {
        // This pass only sets states; opening what follows a cleared stage is left to the second
        // pass.
        guankaControl.initMaoxian(*record);
        if (auto row = xmldata::XMLDataManager::getMap_maoxianById(record->tag()))
            lastOfChapter[row->tag] = record;
    }
    for (const auto& entry : lastOfChapter) guankaControl.updateMaoxian(*entry.second);
    // Set last, so that onDaguanOpened still sees false during the replay.
    initFlag = true;
}

std::vector<std::shared_ptr<MaoxianDaguanData>> MaoxianModel::getCurentDaguanArray() const {
    // With chapters 1 to 3 open, the first closed one is 4 and the list runs to id 6.
    return guankaControl.getUseDaguanArray(2);
}

std::vector<std::shared_ptr<MaoxianZhongguanData>> MaoxianModel::getZhongguanArrayByBid(
    std::int32_t bid) const {
    auto chapter = guankaControl.getDaguanByID(bid);
    return chapter ? chapter->zhongguanArray : std::vector<std::shared_ptr<MaoxianZhongguanData>>{};
}

std::int32_t MaoxianModel::getAllMaxZhongguanId() const {
    auto chapter = guankaControl.getDaguanByID(guankaControl.getMaxDaguanId() - 1);
    if (!chapter) return 0;
    const std::int32_t index = chapter->getMaxActivityZhongguanIndex();
    // A chapter whose first middle stage is closed, or that has none, gives index -1.
    if (index < 0) return 0;
    return chapter->zhongguanArray[static_cast<std::size_t>(index)]->id;
}

void MaoxianModel::noteXiaoguanChallenge(std::int32_t xid) {
    cacheXiaoguanId = xid;
    lastTiaozhanIsMaxGuangka = false;
}

void MaoxianModel::noteGuandiChallenge(std::int32_t xid) {
    cacheChallengeGuadiId = xid;
    auto row = xmldata::XMLDataManager::getCopy_maoxianById(xid);
    // Compared with the tree as it stands before the reply, which may open further stages; an
    // unknown boss id leaves the flag false.
    lastTiaozhanIsMaxGuangka = row && row->tag != getAllMaxZhongguanId();
}

void MaoxianModel::destory() {
    activityZhongguanSN.removeAll();
    activityDaguanSN.removeAll();
    challengeSN.removeAll();
    activityNewDaguan_ = false;
    initFlag = false;
    unsubscribe();
    BaseModel::destory();
}

void MaoxianModel::onArrayVoOP(std::type_index type,
                               const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    if (!initFlag || type != typeid(gamevo::MaoxianVO) || touched.empty()) return;
    std::vector<std::shared_ptr<gamevo::MaoxianVO>> records;
    for (const auto& vo : touched)
        if (auto record = std::dynamic_pointer_cast<gamevo::MaoxianVO>(vo))
            records.push_back(std::move(record));
    if (records.empty()) return;
    // The tree is brought up to date before any signal, so listeners see the new state.
    for (const auto& record : records) guankaControl.updateMaoxian(*record);
    const net::S2CHanlder* dispatcher = net::S2CHanlder::existing();
    // Records merged outside a message still update the tree but announce no challenge.
    if (!dispatcher || !dispatcher->currentMessage()) return;
    const std::string& handler = *dispatcher->currentMessage();
    if (handler == REQ_ChallengeMaoxianHandler)
        challengeSN.dispatch(records.front());
    else if (handler == REQ_ChallengeMaoxianHandlerBattle)
        core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Maoxian);
}

}  // namespace models
