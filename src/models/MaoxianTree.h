// The adventure's stage tree: chapters, each a row of middle stages, each a
// column of small stages whose last one is the boss stage. Built once from
// the middle-stage and small-stage tables; the progress records open,
// complete and close its nodes. Everything starts closed with no steps.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Signal.h"

namespace gamevo {
class MaoxianVO;
}

namespace xmldata {
struct Node_map_maoxian;
struct Node_copy_maoxian;
}  // namespace xmldata

namespace models {

class MaoxianGuankaControl;

// A small stage: ahead (closed, 0 steps), current (open) or completed
// (closed, `step` steps); a boss stage is open or closed, and counts its
// steps done once it has been beaten.
class MaoxianXiaoguanData {
public:
    std::int32_t id = 0;
    std::shared_ptr<const xmldata::Node_copy_maoxian> node;
    std::int32_t account = 0;
    bool isActivate = false;
    bool isGuandi = false;
    std::int32_t index = 0;

    void initWithCopyMaoxian(std::shared_ptr<const xmldata::Node_copy_maoxian> row);
    // Still ahead: closed with no steps.
    void setMinAccount();
    // Current: open with `n` steps, held within 0 and the row's `step`.
    void setAccount(std::int32_t n);
    // Completed: closed with every step.
    void setMaxAccount();
    // The boss stage's clear state: for any flag above 0 it has been beaten,
    // so it stays open with every step done; otherwise closed with none.
    void updateFlag(std::int32_t flag);
    std::int32_t step() const;
};

class MaoxianZhongguanData {
public:
    explicit MaoxianZhongguanData(MaoxianGuankaControl& owner) : owner_(&owner) {}

    std::int32_t id = 0;
    std::shared_ptr<const xmldata::Node_map_maoxian> zhongguanXml;
    bool isActivate = false;
    std::int32_t index = 0;
    std::vector<std::shared_ptr<MaoxianXiaoguanData>> xiaoguanDataArray;

    void initWitchCopyNode(std::shared_ptr<const xmldata::Node_map_maoxian> row);
    void addXiaoguanData(std::shared_ptr<MaoxianXiaoguanData> stage);
    // Marks the last small stage as the boss stage.
    void initGuadi();
    std::shared_ptr<MaoxianXiaoguanData> getXiaoguanById(std::int32_t xid) const;
    // The boss stage; none while the middle stage has no small stage.
    std::shared_ptr<MaoxianXiaoguanData> guandi() const;
    // Opens the middle stage and makes its first small stage current with
    // no steps, then announces it.
    void setActivity();
    // Applies a progress record: open; the boss by its flag (or as the
    // current stage); the ordinary stages completed, current or ahead by
    // their place against `currentGuanka`.
    void updateMaoxian(const gamevo::MaoxianVO& record);

private:
    MaoxianGuankaControl* owner_;
    std::map<std::int32_t, std::shared_ptr<MaoxianXiaoguanData>> byId_;
};

class MaoxianDaguanData {
public:
    explicit MaoxianDaguanData(MaoxianGuankaControl& owner) : owner_(&owner) {}

    std::int32_t id = 0;
    std::string name;
    std::string num;
    std::string desc;
    bool isActivite = false;
    bool isComplete = false;
    std::vector<std::shared_ptr<MaoxianZhongguanData>> zhongguanArray;

    // Takes the chapter's id, name, number text and description from its
    // first middle-stage row.
    void initWithMapMaoxian(const xmldata::Node_map_maoxian& row);
    void addZhongguan(std::shared_ptr<MaoxianZhongguanData> stage);
    std::shared_ptr<MaoxianZhongguanData> getZhongguanById(std::int32_t mid) const;
    // Opens the chapter, announces it, then opens its first middle stage.
    void setActivite();
    // Opens the middle stage `mid` unless it is open; false when the chapter
    // has no such middle stage.
    bool checkOrFreshZhongguan(std::int32_t mid);
    // The place before the first closed middle stage, or the last place when
    // all are open; -1 when the first one is closed.
    std::int32_t getMaxActivityZhongguanIndex() const;

private:
    MaoxianGuankaControl* owner_;
    std::map<std::int32_t, std::shared_ptr<MaoxianZhongguanData>> byId_;
};

// A lookup's result: the small stage, its middle stage and its chapter.
struct MaoxianInfo {
    std::int32_t xid = 0;
    std::int32_t mid = 0;
    std::int32_t bid = 0;
    std::shared_ptr<MaoxianDaguanData> daguanData;
    std::shared_ptr<MaoxianZhongguanData> zhongguanData;
    std::shared_ptr<MaoxianXiaoguanData> xiaoguanData;
};

class MaoxianGuankaControl {
public:
    MaoxianGuankaControl() = default;
    MaoxianGuankaControl(const MaoxianGuankaControl&) = delete;
    MaoxianGuankaControl& operator=(const MaoxianGuankaControl&) = delete;

    // Builds the tree from the loaded tables. A small stage whose middle
    // stage has no row is left out, and said so in the log.
    void build();

    std::vector<std::shared_ptr<MaoxianDaguanData>> daguanArray;

    // The first closed chapter's id, the last chapter's when all are open,
    // 0 without chapters.
    std::int32_t getMaxDaguanId() const;
    std::shared_ptr<MaoxianDaguanData> getDaguanByID(std::int32_t bid) const;
    // The chapters up to getMaxDaguanId() + extra.
    std::vector<std::shared_ptr<MaoxianDaguanData>> getUseDaguanArray(std::int32_t extra) const;
    std::shared_ptr<MaoxianZhongguanData> getZhongguanById(std::int32_t mid) const;
    // The small stage `xid` with its middle stage and chapter; empty nodes
    // when the tables lack it.
    MaoxianInfo getInfoByXid(std::int32_t xid) const;

    // A record applied to the middle stage its `tag` names, its chapter
    // marked open without announcement.
    void initMaoxian(const gamevo::MaoxianVO& record);
    // A record applied through the tree: the middle stage by the row of
    // `currentGuanka` (else by `tag`), its chapter marked open silently; a
    // flag of exactly 1 opens the next middle stage or, after the last one,
    // completes the chapter and opens the next chapter.
    void updateMaoxian(const gamevo::MaoxianVO& record);
    // Opens the chapter `bid` when it exists and is closed.
    void checkOrFreshDagguan(std::int32_t bid);
    void destory() {}

    // Where the tree announces what it opens; the model points them at its
    // own signals.
    rt::Signal<std::int32_t>* activityZhongguanSN = nullptr;
    rt::Signal<std::int32_t>* activityDaguanSN = nullptr;

private:
    std::shared_ptr<MaoxianZhongguanData> middleOf(const gamevo::MaoxianVO& record) const;

    std::map<std::int32_t, std::shared_ptr<MaoxianDaguanData>> byId_;
    std::map<std::int32_t, std::shared_ptr<MaoxianZhongguanData>> middles_;
    std::map<std::int32_t, std::shared_ptr<MaoxianDaguanData>> chapterOfMiddle_;
};

}  // namespace models
