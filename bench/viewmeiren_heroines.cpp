// The heroine screens' busiest frames, each against the 33 ms of a frame at
// 30 per second: the view tab with 300 cards (build and first frame, then one
// frame of a drag), and the line-up window with 15 filled slots (open, the
// totals of 15 stat formulas, first frame). Rendered at 640x960.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/CardCountModel.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/EquipModel.h"
#include "models/JibanModel.h"
#include "models/SkillModel.h"
#include "models/UserModel.h"
#include "models/ZuoqiModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/MDI_Buzhen.h"
#include "view/meiren/Panel_Chakan_MeirenScene.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

void tables() {
    std::vector<Row> kinds;
    for (int k = 0; k < 20; ++k) {
        const std::string id = std::to_string(101 + k);
        kinds.push_back({{"id", id},
                         {"base_card", id},
                         {"star", std::to_string(1 + k % 5)},
                         {"name", "美人" + id},
                         {"lv_max", "40"},
                         {"atk", "100"},
                         {"atk_up", "10"},
                         {"hp", "1000"},
                         {"hp_up", "50"},
                         {"def", "50"},
                         {"def_up", "5"},
                         {"speed", "10"},
                         {"speed_up", "1"},
                         {"kapai_touxiang", "touxiang_101"},
                         {"kapai_touxiangkuang", "touxiangkuang_3"}});
    }
    xmldata::XMLDataManager::parseXml(Table(std::move(kinds)), "kapai");
    std::vector<Row> constants;
    for (const auto& [id, value] :
         std::vector<std::pair<std::string, std::string>>{{"skill_unlock_lv1", "1"},
                                                          {"skill_unlock_lv2", "5"},
                                                          {"skill_unlock_lv3", "10"},
                                                          {"zuoqi_jiesuo", "5"},
                                                          {"hecheng_exp_percent", "0.35"},
                                                          {"skill_exp_percent", "0.5"},
                                                          {"xilian_beishu", "3"},
                                                          {"xilianshi_id", "1004"},
                                                          {"jinghuadan_id", "1005"}})
        constants.push_back({{"id", id}, {"value", value}});
    xmldata::XMLDataManager::parseXml(Table(std::move(constants)), "const");
    std::vector<Row> levels;
    for (int level = 1; level <= 30; ++level)
        levels.push_back({{"id", std::to_string(level)}, {"chikashu", "400"}, {"chuzhen", "15"}});
    xmldata::XMLDataManager::parseXml(Table(std::move(levels)), "level");
    xmldata::XMLDataManager::parseXml(
        Table({{{"id", "101"}, {"name", "姐妹"}, {"kapai_id", "[101,102]"}},
               {{"id", "102"}, {"name", "知音"}, {"kapai_id", "[103,104,105]"}}}),
        "jiban");
    xmldata::XMLDataManager::parseXml(
        Table({{{"id", "1"}, {"image", "wuxing_1"}}, {{"id", "2"}, {"image", "wuxing_2"}}}), "wuxing");
}

struct Heroines {
    Heroines() : runtime(rt::RuntimeOptions{640, 960}) {
        tables();
        auto& context = lightmvc::Context::getInsance();
        auto& map = context.modelMap();
        map.map<models::UserModel>();
        map.map<models::CardModel>();
        map.map<models::CardCountModel>();
        map.map<models::ChuzhenModel>();
        map.map<models::JibanModel>();
        map.map<models::EquipModel>();
        map.map<models::SkillModel>();
        map.map<models::ZuoqiModel>();
        context.mediatorMap().map<view::BuzhenWindow, view::MDI_Buzhen>();
        msg::VossaS2CProto init;
        msg::UserS2C user;
        user.userLevel = 20;
        user.vipLevel = 0;
        init.user = user;
        std::vector<msg::CardS2C> cards;
        std::string lineUp = "{";
        for (int i = 0; i < 300; ++i) {
            msg::CardS2C c;
            c.id = proto::Int64::fromNumber(1000 + i);
            c.xid = 101 + i % 20;
            c.level = 1 + i % 40;
            c.exp = 0;
            c.modifyType = 0;
            c.wuxing = 1 + i % 2;
            cards.push_back(c);
            if (i < 15)
                lineUp +=
                    (i ? ",\"" : "\"") + std::to_string(1000 + i) + "\":\"" + std::to_string(i + 1) + "\"";
        }
        init.cards.emplace(std::move(cards));
        msg::ChuzhenS2C part;
        part.chuzhenData = lineUp + "}";
        init.chuzhen = part;
        gamevo::GameVOManager::getInstance().setMessage(init);
        net::S2CHanlder::instance().initCom_SN.dispatch();
        ui::initDisplayStack(runtime.stage());
        runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
        runtime.runFrames(2);
    }
    ~Heroines() {
        ui::WindowManager::closeAllWindow();
        ui::WindowManager_New::getInstance().clear();
        ui::LayerController::instance().clear();
        ui::LayerController::reset();
        lightmvc::Context::reset();
        gamevo::GameVOManager::getInstance().reset();
        net::S2CHanlder::resetInstance();
        xmldata::XMLDataManager::reset();
    }
    rt::Runtime runtime;
};

void BM_ViewTab300CardsBuildAndFirstFrame(benchmark::State& state) {
    Heroines h;
    for (auto _ : state) {
        auto panel = ui::newView<view::Panel_Chakan_MeirenScene>();
        h.runtime.stage().addChild(panel->panelContainer());
        h.runtime.runFrames(1);
        state.PauseTiming();
        if (panel->list()->getItemLength() != 300)
            state.SkipWithError("the view tab does not list 300 cards");
        h.runtime.stage().removeChild(*panel->panelContainer());
        panel->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViewTab300CardsBuildAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ViewTab300CardsDragFrame(benchmark::State& state) {
    Heroines h;
    auto panel = ui::newView<view::Panel_Chakan_MeirenScene>();
    h.runtime.stage().addChild(panel->panelContainer());
    h.runtime.runFrames(1);
    double y = 500;
    h.runtime.pointerDown(320, y);
    h.runtime.runFrames(1);
    for (auto _ : state) {
        // Down the list and back, one row's height a frame.
        y += (static_cast<int>(y) / 120) % 2 ? -120 : 120;
        if (y < 300 || y > 700) y = 500;
        h.runtime.pointerMove(320, y);
        h.runtime.runFrames(1);
    }
    h.runtime.pointerUp(320, y);
    panel->clear();
}
BENCHMARK(BM_ViewTab300CardsDragFrame)->Unit(benchmark::kMillisecond);

void BM_LineUpWindow15SlotsOpenTotalsFirstFrame(benchmark::State& state) {
    Heroines h;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::BuzhenWindow>();
        window->open();
        h.runtime.runFrames(1);
        state.PauseTiming();
        if (window->_fnt_chuzhen->text() != "15/15") state.SkipWithError("the window does not show 15 cards");
        window->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LineUpWindow15SlotsOpenTotalsFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
