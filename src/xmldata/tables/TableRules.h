// Rules that several table families share: values that grow by level, rank
// bands, reward rows and the defeat share of a fight's rewards.
#pragma once

#include <memory>
#include <string>

#include "xmldata/TableStore.h"

namespace xmldata {

// A value that grows per level: base + increment x (level - 1), the base at
// level 1. Integers wrap to 32 bits like every integer field.
int levelValue(int base, int increment, int level);
double levelValue(double base, double increment, int level);

// The four card stats, as cards, equipment and the stat formula carry them.
struct Stats {
    int atk = 0;
    int def = 0;
    int hp = 0;
    int speed = 0;
    bool operator==(const Stats&) const = default;
};

// A reward row {key, xid, num} as the reward windows take it; `key` is a
// reward kind ("item", "card", "pet", "skill", "equip", "cash", "money",
// "shengwang", "yongqi", "tili", "chongzhi").
struct RewardRow {
    std::string key;
    int xid = 0;
    int num = 0;
    bool operator==(const RewardRow&) const = default;
};

// What a lost fight shows of a reward: int(value x modulus), the modulus
// being const `Fight_Shibai_Modulus`.
int defeatReward(int value, double modulus);

// The cash that the next reset of a stage's challenge count costs: const
// `FubenCishu` times the resets already made plus one, so each reset costs
// one step more than the last.
int stageResetCash(int fubenCishu, int resetsMade);

// The first row in file order whose `id` is at least `rank`: tables whose
// rows are bands of ranks keyed by the last rank of each band. Null when the
// rank lies beyond every band.
template <class Row>
std::shared_ptr<const Row> bandOf(const RowList<Row>& rows, int rank) {
    for (const auto& row : rows)
        if (rank <= row->id) return row;
    return nullptr;
}

// The value of a row's column `star1` ... `star5` for a star of 1 to 5; 0 for
// any other star. Tables with one column per card star share this layout.
template <class Row>
auto starColumn(const Row& row, int star) -> decltype(row.star1) {
    switch (star) {
        case 1:
            return row.star1;
        case 2:
            return row.star2;
        case 3:
            return row.star3;
        case 4:
            return row.star4;
        case 5:
            return row.star5;
        default:
            return 0;
    }
}

// The row under `id` in an index, or null.
template <class Row>
std::shared_ptr<const Row> rowById(const RowIndex<Row, int>& index, int id) {
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace xmldata
