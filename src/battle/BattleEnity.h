// One card in battle: its base and live attributes with their bounds, its
// element rate, its skills, the art names the screen draws it with, and its
// birth, death and clothes-burst.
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
class BattleSkill;

class BattleEnity : public std::enable_shared_from_this<BattleEnity> {
public:
    // Reads the three bound constants. Throws BattleDataError when one is missing.
    BattleEnity();

    // Sets the card up from its record: values copied as they stand (no
    // bounds), bounds, skills, table row, full-bar hp. Throws BattleDataError
    // for a skills text that is not a JSON list, a skill or card row that the
    // tables lack, or an element without its row.
    BattleEnity& initFormVo(const gamevo::BattlekapaiVO& vo, bool gongji);

    // Live attributes; every write cuts the real toward zero (held in the
    // 32-bit range) and applies that attribute's bound.
    std::int32_t cur_xueliang() const { return cur_xueliang_; }
    std::int32_t cur_gongji() const { return cur_gongji_; }
    std::int32_t cur_fangyu() const { return cur_fangyu_; }
    std::int32_t cur_sudu() const { return cur_sudu_; }
    void set_cur_xueliang(double value);
    void set_cur_gongji(double value);
    void set_cur_fangyu(double value);
    void set_cur_sudu(double value);

    // The first skill of that id; the built-in crit when there is none.
    const std::shared_ptr<const BattleSkill>& getSkillById(std::int32_t id) const;

    void setWuxingYinxiang(double factor) { wuxingRate_ = factor - 1; }
    double wuxinRate() const { return wuxingRate_; }
    // int(base attack x element rate).
    std::int32_t wuxingBuffValue() const;

    // The birth record the first time, none afterwards.
    std::shared_ptr<BattleAction> birth();
    // Marks the card dead; a record with equal opening and closing snapshots.
    std::shared_ptr<BattleAction> die(const std::shared_ptr<BattleEnity>& other);
    std::shared_ptr<BattleAction> dieBaoyi(const std::shared_ptr<BattleEnity>& other);
    void winBattle();

    // The first pre-battle skill, once; none when the card has none (and then
    // it is sought again next time).
    std::shared_ptr<const BattleSkill> excuteSkill_Zhanqian();
    // All battle-start skills in list order, the first time only.
    std::vector<std::shared_ptr<const BattleSkill>> excuteSkill_ZhanKaisi();

    std::int32_t xid = 0;
    double id = 0;
    std::int32_t wuxing = 0;
    std::int32_t base_xueliang = 0;
    std::int32_t total_xueliang = 1000;
    std::int32_t base_gongji = 0;
    std::int32_t base_fangyu = 0;
    std::int32_t base_sudu = 0;
    std::vector<std::shared_ptr<const BattleSkill>> skills;
    double floor_level = 0;
    double up_level = 0;
    std::int32_t floor_sudu = 0;
    std::int32_t floor_gongji = 0;
    std::int32_t up_gongji = 0;
    std::int32_t floor_fangyu = 0;
    std::int32_t up_fangyu = 0;
    bool isGongji = false;
    std::string name;
    std::int32_t level = 0;
    std::string kapai_dikuang;
    std::string kapai_touxiangkuang;
    std::string kapai;
    std::string kapai_touxiang;
    bool hasBirth = false;
    bool hasDie = false;
    std::int32_t killCards = 0;
    bool showLianshaFlag = false;

private:
    std::shared_ptr<BattleAction> deathRecord(std::int32_t kind, const std::shared_ptr<BattleEnity>& other);

    std::int32_t cur_xueliang_ = 0;
    std::int32_t cur_gongji_ = 0;
    std::int32_t cur_fangyu_ = 0;
    std::int32_t cur_sudu_ = 0;
    double wuxingRate_ = 0;
    bool zhanqianDone_ = false;
    bool zhankaisiDone_ = false;
};

}  // namespace battle
