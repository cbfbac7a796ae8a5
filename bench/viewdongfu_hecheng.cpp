// The skill compose over 200 listed kinds: open the window to its first
// frame (one page with three fragment slots and one strip row per kind,
// update and render at 640x960), then one strip tap (the page move and the
// strip's selection) and its frame. Against the 33 ms of a frame at 30
// frames a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/ItemModel.h"
#include "models/LueduoModel.h"
#include "models/SkillModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/PageController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/dongfu/MDI_SkillHecheng.h"
#include "view/dongfu/SkillHechengWindow.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// The ids run from 1000 to 1199. The check inside the loop expects one page for each of them, so
// the table and the check must keep using this one constant.
constexpr int kKinds = 200;

// The constructor does the whole setup in order: tables parsed, models and mediator mapped, the
// stack started, and only then the bag handed in.
struct Stack : benchsupport::ViewStack {
    Stack() {
        std::vector<Row> kinds;
        // Every kind asks for the same three fragments, 5001 to 5003. The star cycles through 1 to
        // 5: id 1000 gets 1, id 1004 gets 5, id 1005 gets 1 again.
        for (int id = 1000; id < 1000 + kKinds; ++id)
            kinds.push_back({{"id", std::to_string(id)},
                             {"name", "技能" + std::to_string(id)},
                             {"desc", "造成n点伤害"},
                             {"view_effect", "10"},
                             {"view_effect_up", "2"},
                             {"icon", "skill_icon_" + std::to_string(id)},
                             {"star", std::to_string(1 + id % 5)},
                             {"suipian1", "5001"},
                             {"suipian2", "5002"},
                             {"suipian3", "5003"}});
        xmldata::XMLDataManager::parseXml(Table(kinds), "skill");
        xmldata::XMLDataManager::parseXml(Table({{{"id", "1"}, {"desc", "1级"}, {"need_pro", "100"}}}),
                                          "skill_upgrade");
        std::vector<Row> items;
        for (int id = 5001; id <= 5003; ++id)
            items.push_back({{"id", std::to_string(id)},
                             {"name", "残页" + std::to_string(id)},
                             {"icon", "item_" + std::to_string(id)},
                             {"star", "3"},
                             {"tag", "suipian"}});
        xmldata::XMLDataManager::parseXml(Table(items), "item");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::ItemModel>();
        context.modelMap().map<models::SkillModel>();
        context.modelMap().map<models::LueduoModel>();
        context.mediatorMap().map<view::SkillHechengWindow, view::MDI_SkillHecheng>();
        start();
        // Two of the three fragments: every kind is listed, none composable.
        msg::VossaS2CProto bag;
        // emplace() fills the reply's optional list and returns a reference into it, so the
        // records pushed below land in the bag itself.
        auto& records = bag.items.emplace();
        for (int id = 5001; id <= 5002; ++id) {
            msg::ItemS2C record;
            record.xid = id;
            record.num = 1;
            records.push_back(record);
        }
        // The bag is stored first, then the item model's init hook is called by hand, as this
        // setup dispatches no init signal.
        gamevo::GameVOManager::getInstance().setMessage(bag);
        lightmvc::Context::getInjectInstance<models::ItemModel>()->onGameInitComplete();
    }
};

void BM_ComposeOpensOnTwoHundredKindsThenAStripTap(benchmark::State& state) {
    // Built once before the loop, so the parsing of the tables stays out of the measured time.
    Stack stack;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::SkillHechengWindow>();
        window->open();
        stack.runtime.runFrames(1);
        // Index 1 is the second kind. The check below looks for the same index as the page's
        // target, which shows that the tap moved the pages too.
        window->_scrollController->setSelectIndexOrData(1);
        stack.runtime.runFrames(1);
        // The check and the closing are kept off the clock.
        state.PauseTiming();
        if (window->pages().size() != static_cast<std::size_t>(kKinds) ||
            window->_pageScrollController->_target_index != 1) {
            // SkipWithError does not leave a range-for loop by itself, so the return is needed.
            state.SkipWithError("the pages or the strip tap did not follow");
            return;
        }
        // The frame after close() runs while the timer is still paused, so that the next timed
        // opening does not pay for this window's closing.
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ComposeOpensOnTwoHundredKindsThenAStripTap)->Unit(benchmark::kMillisecond);

}  // namespace
