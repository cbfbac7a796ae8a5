// The skill upgrade's windows over 300 owned skills and the layer stack,
// against the 33 ms that one frame has at 30 fps ("frame_pct" is the share
// of that frame, in percent): the fodder choice's opening (its offer ordered,
// the window built and bound, the list filled) with its first frame; one pick
// in it (the set, both totals and the rows redrawn) with its frame; and one
// frame of the upgrade window's bar as its shown total crosses two levels.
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
#include "models/CardModel.h"
#include "models/SkillModel.h"
#include "models/UserModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/jineng/MDI_SkillQianghua.h"
#include "view/jineng/SkillWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

// The skills take the kinds in turn, so 300 over 20 kinds gives 15 skills of each kind.
constexpr int kSkills = 300;
constexpr int kKinds = 20;

// Empties the table store before filling it, as every benchmark here builds its own Stack and
// loads the tables again.
void loadTables() {
    xmldata::XMLDataManager::reset();
    std::vector<Row> kinds;
    // Every fifth kind (k = 4, 9, 14 and 19) has the type "exp", and these are also the ones with
    // star 5. The other sixteen are "gongji" with stars 1 to 4.
    for (int k = 0; k < kKinds; ++k)
        kinds.push_back({{"id", std::to_string(1001 + k)},
                         {"name", "技能" + std::to_string(k)},
                         {"desc", "效果提高n%"},
                         {"type", k % 5 == 4 ? "exp" : "gongji"},
                         {"view_effect", "10"},
                         {"view_effect_up", "2"},
                         {"cost_money", "600"},
                         {"base_pro", "60"},
                         {"icon", "skill_icon"},
                         {"star", std::to_string(1 + k % 5)},
                         {"sell_price", "300"}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(kinds)), "skill");
    std::vector<Row> levels;
    // Level 1 needs 100, level 2 needs 200, and so on up to 1000. The two totals used for the
    // upgrade bar are chosen against these steps.
    for (int level = 1; level <= 10; ++level)
        levels.push_back({{"id", std::to_string(level)},
                          {"desc", std::to_string(level) + "级"},
                          {"need_pro", std::to_string(100 * level)}});
    xmldata::XMLDataManager::parseXml(Rows(std::move(levels)), "skill_upgrade");
    xmldata::XMLDataManager::parseXml(Rows({{{"id", "skill_exp_percent"}, {"value", "0.8"}},
                                            {{"id", "skill_unlock_lv1"}, {"value", "1"}},
                                            {{"id", "skill_unlock_lv2"}, {"value", "20"}},
                                            {{"id", "skill_unlock_lv3"}, {"value", "40"}}}),
                                      "const");
}

msg::VossaS2CProto initReply() {
    msg::VossaS2CProto reply;
    msg::UserS2C user;
    user.userLevel = 20;
    user.userMoney = 1000000;
    reply.user = user;
    std::vector<msg::SkillS2C> skills;
    // For i = 25 this gives id 26, kind 1006, level 8 and exp 25. Ids start at 1 and are unique;
    // levels run from 1 to 9, so no skill has the table's last level, 10.
    for (int i = 0; i < kSkills; ++i) {
        msg::SkillS2C s;
        s.id = 1 + i;
        s.xid = 1001 + i % kKinds;
        s.level = 1 + i % 9;
        s.exp = i % 50;
        s.posId = 0;
        s.modifyType = 0;
        skills.push_back(s);
    }
    reply.skills = std::move(skills);
    return reply;
}

using benchsupport::frameShare;

// Shared instances are reset first, then models and mediators are mapped, then the reply is stored
// and announced by the init signal. Storing it after the signal would leave the listeners without
// the skills.
struct Stack : benchsupport::ViewStack {
    Stack() {
        loadTables();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::UserModel>();
        context.modelMap().map<models::CardModel>();
        context.modelMap().map<models::SkillModel>();
        // Each window is paired with its own mediator, which the benchmarks fetch from the context
        // to check or drive the window.
        context.mediatorMap().map<view::SkillQianghuaWindow, view::MDI_SkillQianghua>();
        context.mediatorMap().map<view::ChooseSkillTunshiWindow, view::MDI_ChooseSkillTunshi>();
        gamevo::GameVOManager::getInstance().setMessage(initReply());
        net::S2CHanlder::instance().initCom_SN.dispatch();
        start();
    }
};

void BM_FodderChoice300OpenFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        // Opens the choice for the skill with id 1, with the two other arguments empty.
        view::ChooseSkillTunshiWindow::openFor(1, {}, {});
        stack.runtime.runFrames(1);
        state.PauseTiming();
        const auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_ChooseSkillTunshi>();
        // The offer should hold 299 skills: all 300 owned ones except the skill being upgraded.
        if (!chooser || chooser->offered().size() != kSkills - 1) {
            state.SkipWithError("the fodder choice did not fill");
            return;
        }
        // Closed by class, as openFor() is called here without keeping a window. The extra frame
        // runs off the clock before the next opening.
        ui::WindowManager::closeWindowByClass<view::ChooseSkillTunshiWindow>();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
    frameShare(state);
}
BENCHMARK(BM_FodderChoice300OpenFirstFrame)->Unit(benchmark::kMillisecond);

// The first offered skill taken in and out in turn, each with its frame.
void BM_FodderChoice300Pick(benchmark::State& state) {
    Stack stack;
    view::ChooseSkillTunshiWindow::openFor(1, {}, {});
    // Thirty frames, one second at 30 fps, let the opening pass before picks are timed.
    stack.runtime.runFrames(30);
    auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_ChooseSkillTunshi>();
    // A copy taken before the loop, so every pick names the same skill even if the offer is
    // changed by a pick.
    const auto first = chooser->offered().front();
    for (auto _ : state) {
        chooser->onChooseFunc(first);
        stack.runtime.runFrames(1);
    }
    frameShare(state);
}
BENCHMARK(BM_FodderChoice300Pick)->Unit(benchmark::kMillisecond);

// The shown total moved across two levels and back, a frame each, as the tween does.
void BM_UpgradeBarFrameCrossingLevels(benchmark::State& state) {
    Stack stack;
    // Opens the window for skill 1, which the reply gives as kind 1001 at level 1 with exp 0.
    ui::WindowManager::getWindowByClass<view::SkillQianghuaWindow>(ui::WindowParams::whole(1))->open();
    stack.runtime.runFrames(30);
    auto* upgrade = lightmvc::Context::getInjectInstance<view::MDI_SkillQianghua>();
    // From level 1 the steps end at 100, 300 and 600 in total. So 50 lies in the first level and
    // 450 in the third, and each move between them crosses two level ends.
    const double totals[] = {50, 450};
    int turn = 0;
    for (auto _ : state) {
        // Flips the index before using it: the first round shows 450, the second 50, then 450
        // again. Each timed frame therefore has a changed total to draw.
        upgrade->setSkillExp(totals[turn ^= 1]);
        stack.runtime.runFrames(1);
    }
    frameShare(state);
}
BENCHMARK(BM_UpgradeBarFrameCrossingLevels)->Unit(benchmark::kMillisecond);

}  // namespace
