/*
 * Checks when a model's init hook runs and when its listeners end. The hook waits on the shared
 * initCom_SN signal, so every test starts and ends with a fresh S2CHanlder; otherwise a hook left
 * waiting would leak into the next test.
 */
#include "models/BaseModel.h"

#include <gtest/gtest.h>

#include <memory>

#include "net/S2CHanlder.h"

namespace {

class CountingModel : public models::BaseModel {
public:
    void onGameInitComplete() override { ++inits; }
    int inits = 0;
};

class BaseModelTest : public ::testing::Test {
protected:
    void SetUp() override { net::S2CHanlder::resetInstance(); }
    void TearDown() override { net::S2CHanlder::resetInstance(); }
    static void initReply() { net::S2CHanlder::instance().initCom_SN.dispatch(); }
};

TEST_F(BaseModelTest, InitHookRunsOnceOnTheFirstInitReplyAfterCreation) {
    CountingModel early;
    initReply();
    // This model missed the first reply, so the second one runs its hook, while the early model
    // must not run again.
    CountingModel late;
    initReply();
    initReply();
    EXPECT_EQ(early.inits, 1);
    EXPECT_EQ(late.inits, 1);

    // Clearing the game drops waiting hooks; a model made afterwards waits anew.
    CountingModel dropped;
    net::S2CHanlder::instance().reset();
    CountingModel renewed;
    initReply();
    EXPECT_EQ(dropped.inits, 0);
    EXPECT_EQ(renewed.inits, 1);
}

TEST_F(BaseModelTest, ModelGoneBeforeTheInitReplyIsNotCalled) {
    auto model = std::make_unique<CountingModel>();
    model.reset();
    initReply();
    // Zero listeners proves that the destroyed model took its registration with it, so the signal
    // holds no dead pointer.
    EXPECT_EQ(net::S2CHanlder::instance().initCom_SN.numListeners(), 0u);
}

TEST_F(BaseModelTest, DestoryLeavesListenersWithoutChangeNotices) {
    CountingModel model;
    int notices = 0;
    model.modelUpdata_SN.add([&] { ++notices; });
    model.modelUpdata_SN.dispatch();
    // The second dispatch reaches nobody: destory clears the signal's outside listeners too, and
    // the count stays at 1.
    model.destory();
    model.modelUpdata_SN.dispatch();
    EXPECT_EQ(notices, 1);
}

}  // namespace
