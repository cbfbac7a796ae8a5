// The rewards: the login-day list over a table of 1,000 days (the walk, the
// two extra days and the order), and the daily task window opened to its
// first frame (the quest rows, the score bar and the three chests, update and
// render at 640x960), against the 33 ms of a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/DailyquestModel.h"
#include "models/RewardModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/dongfu/DailyTaskWindow.h"
#include "view/dongfu/FunctionGuide.h"
#include "view/dongfu/MDI_DailyTask.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

// Sets the table's row count as well as the reply: the login days are half of it, and the open ids
// run up to it.
constexpr int kDays = 1000;

using benchsupport::frameShare;

// Starts from an emptied table store, since both benchmarks in this file build a Stack and each
// one loads the tables again.
void loadTables() {
    xmldata::XMLDataManager::reset();
    std::vector<Row> days;
    for (int id = 1; id <= kDays; ++id)
        days.push_back({{"id", std::to_string(id)},
                        {"name", "第" + std::to_string(id) + "天"},
                        {"bonus_money", "1000"},
                        {"bouns_item_id", "1001,1002"},
                        {"bouns_item_num", "1,2"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(days)), "denglu");
    // No limit within the table: the walk goes over every row.
    xmldata::XMLDataManager::parseXml(
        Rows({{{"id", "yijianlingqu_num"}, {"value", "1000"}}, {{"id", "qitian_reward"}, {"value", "7"}}}),
        "const");
    // Ten quests at 10 points make 100 in total, which is exactly the highest of the three chest
    // scores below (20, 50 and 100).
    std::vector<Row> quests;
    for (int id = 1; id <= 10; ++id)
        quests.push_back({{"id", std::to_string(id)},
                          {"task_name", "任务" + std::to_string(id)},
                          {"desc", "完成任务" + std::to_string(id)},
                          {"target_num", "3"},
                          {"score", "10"},
                          {"guide_type", "qiyu"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(quests)), "daily_task");
    xmldata::XMLDataManager::parseXml(Rows({{{"id", "1"}, {"target_score", "20"}},
                                            {{"id", "2"}, {"target_score", "50"}},
                                            {{"id", "3"}, {"target_score", "100"}}}),
                                      "daily_task_reward");
}

// Half the days passed, every other one of them still open; half the quests done.
msg::VossaS2CProto initReply() {
    // With 1000 days the user has 500 login days.
    msg::VossaS2CProto reply;
    msg::UserS2C user;
    user.loginDays = kDays / 2;
    user.userLevel = 30;
    reply.user = user;
    std::string open = "[";
    // Builds "[2,4,6,...,1000]", 500 even ids. The comma is put before each id except the first,
    // so none trails before the closing bracket.
    for (int id = 2; id <= kDays; id += 2) open += (id > 2 ? "," : "") + std::to_string(id);
    msg::RewardsS2C rewards;
    rewards.loginRewards = open + "]";
    rewards.levelupRewards = "[]";
    reply.rewards = rewards;
    msg::DailyquestS2C daily;
    // Quests 1 to 5 stand at 3 of their target of 3 and quest 6 at 1 of 3; quests 7 to 10 have no
    // entry. At 10 points a quest, five finished ones are worth 50, the second chest's score.
    daily.renwuDetail = R"({"1":3,"2":3,"3":3,"4":3,"5":3,"6":1})";
    daily.baoxiangLingqu = "[1]";
    reply.dailyquest = daily;
    return reply;
}

// The handler and the value manager are shared instances that outlive a Stack, so they are reset
// before anything is mapped. The models and the dispatch below then work with the same handler
// instance.
struct Stack : benchsupport::ViewStack {
    Stack() {
        loadTables();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::RewardModel>();
        context.modelMap().map<models::DailyquestModel>();
        context.mediatorMap().map<view::DailyTaskWindow, view::MDI_DailyTask>();
        // The reply has to be stored before the init signal goes out, so that a listener reading
        // the manager finds it there.
        gamevo::GameVOManager::getInstance().setMessage(initReply());
        net::S2CHanlder::instance().initCom_SN.dispatch();
        start();
    }
    // This body runs before the base class is torn down, so the guide's static state is dropped
    // while the runtime still exists.
    ~Stack() { view::FunctionGuide::reset(); }
};

// No window is opened and no frame is run in the loop: the time is that of the model's call alone,
// hence the microseconds.
void BM_LoginRewardsOverAThousandDays(benchmark::State& state) {
    Stack stack;
    const auto* model = lightmvc::Context::getInjectInstance<models::RewardModel>();
    for (auto _ : state) {
        auto list = model->getLoginRewards();
        // Keeps the optimizer from dropping a list that nothing else reads.
        benchmark::DoNotOptimize(list.data());
        // An empty list would mean that the walk was timed over nothing useful, so the run is
        // reported as an error instead of a very good time.
        if (list.empty()) {
            state.SkipWithError("the login-day list is empty");
            return;
        }
    }
}
BENCHMARK(BM_LoginRewardsOverAThousandDays)->Unit(benchmark::kMicrosecond);

void BM_DailyTaskWindowOpenFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::DailyTaskWindow>();
        window->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        // The mediator was mapped to this window in the Stack. If it cannot be had after the first
        // frame, the window was drawn without its data and the time means nothing.
        if (!lightmvc::Context::getInjectInstance<view::MDI_DailyTask>()) {
            state.SkipWithError("the daily task window's mediator did not bind");
            return;
        }
        // Closed and given one frame off the clock, so every iteration opens the window anew.
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
    // Called once all iterations are done; the early return above skips it, so a failed run gets
    // no share.
    frameShare(state);
}
BENCHMARK(BM_DailyTaskWindowOpenFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
