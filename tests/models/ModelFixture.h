// What the model tests share: small data tables in the registry, a clean
// store and dispatcher, and replies merged into the store as the dispatcher
// would merge them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "messages/VossaS2CProto.h"
#include "net/TimerModel.h"

namespace models::test {

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the tables every model test reads (const, level, vip, shoulan,
    // tili, item, nvpu, equipDazao, skill).
    static void loadTables();
    // Replaces the named table with rows of (attribute, value) pairs.
    using TableRow = std::vector<std::pair<std::string, std::string>>;
    static void loadRows(const std::string& table, std::vector<TableRow> rows);

    // The init reply: merged, then the models' initialisation hooks run.
    static void initReply(const msg::VossaS2CProto& reply);
    // A later reply merged into the store.
    static void reply(const msg::VossaS2CProto& reply);

    // The server clock, set to `ms`.
    void clockAt(double ms);

    std::unique_ptr<net::TimerModel> clock;
};

}  // namespace models::test
