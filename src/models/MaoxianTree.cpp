/*
 * Holds the adventure as a tree of chapters, middle stages and small stages, and applies progress
 * records to it. build makes the nodes from two tables and must come before any record.
 * initMaoxian sets a record's state quietly, while updateMaoxian also opens the next middle stage
 * or chapter when the record is cleared. Openings run downwards, from chapter to first middle
 * stage to first small stage, and fire the signals the control points to. A record or row naming
 * an unknown middle stage is logged and skipped.
 */
#include "models/MaoxianTree.h"

#include <algorithm>
#include <string>

#include "gamevo/MaoxianVO.h"
#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

void warn(const std::string& message) {
    lightmvc::Context::getInsance().logger().warn(message);
}

}  // namespace

// ---- small stage

void MaoxianXiaoguanData::initWithCopyMaoxian(std::shared_ptr<const xmldata::Node_copy_maoxian> row) {
    // The id is read before the move empties the pointer.
    id = row->id;
    node = std::move(row);
}

std::int32_t MaoxianXiaoguanData::step() const {
    return node ? node->step : 0;
}

// A stage not yet reached: closed, with nothing counted.
void MaoxianXiaoguanData::setMinAccount() {
    isActivate = false;
    account = 0;
}

void MaoxianXiaoguanData::setAccount(std::int32_t n) {
    isActivate = true;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With 5
    // steps, 7 becomes 5 and -1 becomes 0.
    account = std::clamp(n, 0, std::max(0, step()));
}

// A stage already passed: its count is full, yet it is not active, since progress has moved on.
void MaoxianXiaoguanData::setMaxAccount() {
    isActivate = false;
    account = step();
}

// For the boss, which has no partial count: a flag above 0 makes it active and full, otherwise it
// is closed at 0.
void MaoxianXiaoguanData::updateFlag(std::int32_t flag) {
    isActivate = flag > 0;
    account = flag > 0 ? std::max(0, step()) : 0;
}

// ---- middle stage

void MaoxianZhongguanData::initWitchCopyNode(std::shared_ptr<const xmldata::Node_map_maoxian> row) {
    id = row->id;
    zhongguanXml = std::move(row);
}

void MaoxianZhongguanData::addXiaoguanData(std::shared_ptr<MaoxianXiaoguanData> stage) {
    // The size before the push is the new stage's position, counted from 0.
    stage->index = static_cast<std::int32_t>(xiaoguanDataArray.size());
    byId_[stage->id] = stage;
    xiaoguanDataArray.push_back(std::move(stage));
}

void MaoxianZhongguanData::initGuadi() {
    // The boss is whichever small stage was added last, so this has to wait until the middle stage
    // has its full list.
    if (!xiaoguanDataArray.empty()) xiaoguanDataArray.back()->isGuandi = true;
}

std::shared_ptr<MaoxianXiaoguanData> MaoxianZhongguanData::getXiaoguanById(std::int32_t xid) const {
    auto it = byId_.find(xid);
    return it == byId_.end() ? nullptr : it->second;
}

std::shared_ptr<MaoxianXiaoguanData> MaoxianZhongguanData::guandi() const {
    return xiaoguanDataArray.empty() ? nullptr : xiaoguanDataArray.back();
}

void MaoxianZhongguanData::setActivity() {
    isActivate = true;
    // The first small stage is opened before the signal, so a listener finds it ready at count 0.
    if (!xiaoguanDataArray.empty()) xiaoguanDataArray.front()->setAccount(0);
    if (owner_->activityZhongguanSN) owner_->activityZhongguanSN->dispatch(id);
}

// Rewrites each small stage from the record by comparing ids, so ids must rise along the path.
// Take stages 11, 12, 13 and boss 14, with current 12, account 3 and flag 0: 11 becomes full and
// inactive, 12 active at 3, 13 closed at 0, and the boss stays closed.
void MaoxianZhongguanData::updateMaoxian(const gamevo::MaoxianVO& record) {
    isActivate = true;
    if (auto boss = guandi()) boss->updateFlag(record.flag());
    const std::int32_t current = record.currentGuanka();
    for (const auto& stage : xiaoguanDataArray) {
        if (stage->isGuandi) {
            // Reaching the boss activates it even while its flag is 0; its count stays as
            // updateFlag left it.
            if (stage->id == current) stage->isActivate = true;
            break;
        }
        if (stage->id < current)
            stage->setMaxAccount();
        else if (stage->id == current)
            stage->setAccount(record.currentAccount());
        else
            stage->setMinAccount();
    }
}

// ---- chapter

void MaoxianDaguanData::initWithMapMaoxian(const xmldata::Node_map_maoxian& row) {
    id = row.tag;
    name = row.name1;
    num = row.desc1;
    desc = row.desc2;
}

void MaoxianDaguanData::addZhongguan(std::shared_ptr<MaoxianZhongguanData> stage) {
    stage->index = static_cast<std::int32_t>(zhongguanArray.size());
    byId_[stage->id] = stage;
    zhongguanArray.push_back(std::move(stage));
}

std::shared_ptr<MaoxianZhongguanData> MaoxianDaguanData::getZhongguanById(std::int32_t mid) const {
    auto it = byId_.find(mid);
    return it == byId_.end() ? nullptr : it->second;
}

void MaoxianDaguanData::setActivite() {
    isActivite = true;
    // The chapter's signal goes out before that of its first middle stage, and the chapter already
    // reads as open.
    if (owner_->activityDaguanSN) owner_->activityDaguanSN->dispatch(id);
    if (!zhongguanArray.empty()) zhongguanArray.front()->setActivity();
}

// True means that the chapter has this middle stage, whether opened now or earlier; false tells
// updateMaoxian that the chapter has ended. A stage already open is not opened again, which would
// reset its first small stage and repeat the signal.
bool MaoxianDaguanData::checkOrFreshZhongguan(std::int32_t mid) {
    auto stage = getZhongguanById(mid);
    if (!stage) return false;
    if (!stage->isActivate) stage->setActivity();
    return true;
}

// Counts the unbroken run of open stages from the start: open, open, closed gives 1. A stage open
// beyond a closed one is not considered, and an empty chapter gives -1.
std::int32_t MaoxianDaguanData::getMaxActivityZhongguanIndex() const {
    for (std::size_t i = 0; i < zhongguanArray.size(); ++i)
        if (!zhongguanArray[i]->isActivate) return static_cast<std::int32_t>(i) - 1;
    return static_cast<std::int32_t>(zhongguanArray.size()) - 1;
}

// ---- tree

void MaoxianGuankaControl::build() {
    daguanArray.clear();
    byId_.clear();
    middles_.clear();
    chapterOfMiddle_.clear();
    std::shared_ptr<MaoxianDaguanData> chapter;
    for (const auto& row : *xmldata::XMLDataManager::Node_map_maoxianArray) {
        // A change of tag starts a new chapter, so the rows of one chapter must stand together in
        // the table. The chapter takes its texts from the first of them.
        if (!chapter || chapter->id != row->tag) {
            chapter = std::make_shared<MaoxianDaguanData>(*this);
            chapter->initWithMapMaoxian(*row);
            daguanArray.push_back(chapter);
            byId_[chapter->id] = chapter;
        }
        auto middle = std::make_shared<MaoxianZhongguanData>(*this);
        middle->initWitchCopyNode(row);
        chapter->addZhongguan(middle);
        middles_[middle->id] = middle;
        chapterOfMiddle_[middle->id] = chapter;
    }
    // A second pass, because small stages need their middle stage to exist. The tag means
    // different things in the two tables: the chapter in the first, the middle stage in this one.
    for (const auto& row : *xmldata::XMLDataManager::Node_copy_maoxianArray) {
        auto middle = getZhongguanById(row->tag);
        if (!middle) {
            warn("adventure small stage " + std::to_string(row->id) + " names middle stage " +
                 std::to_string(row->tag) + ", which the tables lack; left out");
            continue;
        }
        auto stage = std::make_shared<MaoxianXiaoguanData>();
        stage->initWithCopyMaoxian(row);
        middle->addXiaoguanData(std::move(stage));
    }
    // Marked after the whole table is read, when the last small stage of each middle stage is
    // known.
    for (const auto& entry : middles_) entry.second->initGuadi();
}

// The id of the first closed chapter in table order; the last chapter's id when none is closed,
// and 0 for an empty tree.
std::int32_t MaoxianGuankaControl::getMaxDaguanId() const {
    for (const auto& chapter : daguanArray)
        if (!chapter->isActivite) return chapter->id;
    return daguanArray.empty() ? 0 : daguanArray.back()->id;
}

std::shared_ptr<MaoxianDaguanData> MaoxianGuankaControl::getDaguanByID(std::int32_t bid) const {
    auto it = byId_.find(bid);
    return it == byId_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<MaoxianDaguanData>> MaoxianGuankaControl::getUseDaguanArray(
    std::int32_t extra) const {
    // The limit is an id, not a count, so gaps in the chapter ids would shorten the list.
    const std::int32_t last = getMaxDaguanId() + extra;
    std::vector<std::shared_ptr<MaoxianDaguanData>> list;
    for (const auto& chapter : daguanArray)
        if (chapter->id <= last) list.push_back(chapter);
    return list;
}

std::shared_ptr<MaoxianZhongguanData> MaoxianGuankaControl::getZhongguanById(std::int32_t mid) const {
    auto it = middles_.find(mid);
    return it == middles_.end() ? nullptr : it->second;
}

// Fills the info as far as the lookups succeed: an unknown small stage leaves only xid set, and an
// unknown middle stage leaves xid and mid, so callers must check the pointers.
MaoxianInfo MaoxianGuankaControl::getInfoByXid(std::int32_t xid) const {
    MaoxianInfo info;
    info.xid = xid;
    auto row = xmldata::XMLDataManager::getCopy_maoxianById(xid);
    if (!row) return info;
    info.mid = row->tag;
    info.zhongguanData = getZhongguanById(row->tag);
    if (!info.zhongguanData) return info;
    info.xiaoguanData = info.zhongguanData->getXiaoguanById(xid);
    auto chapter = chapterOfMiddle_.find(row->tag);
    if (chapter != chapterOfMiddle_.end()) {
        info.daguanData = chapter->second;
        info.bid = chapter->second->id;
    }
    return info;
}

void MaoxianGuankaControl::initMaoxian(const gamevo::MaoxianVO& record) {
    auto middle = getZhongguanById(record.tag());
    if (!middle) {
        warn("adventure record names middle stage " + std::to_string(record.tag()) +
             ", which the tables lack; skipped");
        return;
    }
    // build fills both maps together, so at() finds a chapter for any known middle stage. The flag
    // is set directly, without setActivite, so no signal fires and the first middle stage is not
    // reset.
    chapterOfMiddle_.at(middle->id)->isActivite = true;
    middle->updateMaoxian(record);
}

std::shared_ptr<MaoxianZhongguanData> MaoxianGuankaControl::middleOf(const gamevo::MaoxianVO& record) const {
    // The current small stage decides the middle stage where it can be found; the record's own tag
    // is the fallback, taken without a warning when no current stage is given.
    if (record.currentGuanka() > 0) {
        if (auto row = xmldata::XMLDataManager::getCopy_maoxianById(record.currentGuanka())) {
            if (auto middle = getZhongguanById(row->tag)) return middle;
        }
        warn("adventure record's current stage " + std::to_string(record.currentGuanka()) +
             " is not in the tables; its middle stage is taken from its tag");
    }
    return getZhongguanById(record.tag());
}

void MaoxianGuankaControl::updateMaoxian(const gamevo::MaoxianVO& record) {
    auto middle = middleOf(record);
    if (!middle) {
        warn("adventure record names middle stage " + std::to_string(record.tag()) +
             ", which the tables lack; skipped");
        return;
    }
    auto chapter = chapterOfMiddle_.at(middle->id);
    chapter->isActivite = true;
    middle->updateMaoxian(record);
    // What follows opens at a flag of exactly 1, although the boss itself counts any flag above 0.
    if (record.flag() != 1) return;
    // Relies on consecutive middle stage ids within a chapter. If chapter 2 holds 21 and 22,
    // clearing 21 opens 22; clearing 22 finds no 23 in the chapter, so chapter 2 is complete and
    // chapter 3 opens.
    if (chapter->checkOrFreshZhongguan(middle->id + 1)) return;
    chapter->isComplete = true;
    checkOrFreshDagguan(chapter->id + 1);
}

void MaoxianGuankaControl::checkOrFreshDagguan(std::int32_t bid) {
    auto chapter = getDaguanByID(bid);
    // An id past the last chapter or a chapter already open changes nothing, so applying a cleared
    // record twice opens and announces the chapter once.
    if (chapter && !chapter->isActivite) chapter->setActivite();
}

}  // namespace models
