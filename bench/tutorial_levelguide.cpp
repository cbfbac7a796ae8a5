// The level guide's half-second tick at the bond guide's choice step: the
// chooser of a line-up slot open over 300 owned cards, the row of the first
// bond card still missing from the line-up looked up and both clips aimed.
// Against the 33 ms of a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "global/GlobalRef.h"
#include "global/LevelGuideManager.h"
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
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "tutorial/LevelGuideFlow.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/LevelGuideSource.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/ChuzhenChoice.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "xmldata/FixtureTable.h"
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
    xmldata::XMLDataManager::parseXml(Table({{{"id", "jiban_yindao_id"}, {"value", "2"}},
                                             {{"id", "skill_unlock_lv1"}, {"value", "1"}},
                                             {{"id", "zuoqi_jiesuo"}, {"value", "5"}}}),
                                      "const");
    std::vector<Row> levels;
    for (int level = 1; level <= 30; ++level)
        levels.push_back({{"id", std::to_string(level)}, {"chikashu", "400"}, {"chuzhen", "15"}});
    xmldata::XMLDataManager::parseXml(Table(std::move(levels)), "level");
    xmldata::XMLDataManager::parseXml(
        Table({{{"id", "2"}, {"name", "三国佳人"}, {"kapai_id", "[101,119,120]"}}}), "jiban");
    xmldata::XMLDataManager::parseXml(Table({{{"id", "0"}, {"target", ""}, {"desc", "跳过"}}}),
                                      "xinshouyindao");
    xmldata::XMLDataManager::parseXml(Table({{{"id", "15203"}, {"target", "btn_choose"}, {"desc", "出阵"}}}),
                                      "xinshouyindao_lv");
}

struct Chooser {
    Chooser() : runtime(rt::RuntimeOptions{640, 960}) {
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
        context.mediatorMap().map<view::ChooseChuzhenWindow, view::MDI_ChooseChuzhen>();
        msg::VossaS2CProto init;
        msg::UserS2C user;
        user.userLevel = 15;
        user.vipLevel = 0;
        init.user = user;
        std::vector<msg::CardS2C> cards;
        for (int i = 0; i < 300; ++i) {
            msg::CardS2C c;
            c.id = proto::Int64::fromNumber(1000 + i);
            c.xid = 101 + i % 20;
            c.level = 1 + i % 40;
            c.exp = 0;
            c.modifyType = 0;
            c.wuxing = 1;
            cards.push_back(c);
        }
        init.cards.emplace(std::move(cards));
        msg::ChuzhenS2C part;
        part.chuzhenData = R"({"1000":"1"})";  // the bond's first card in the line-up
        init.chuzhen = part;
        gamevo::GameVOManager::getInstance().setMessage(init);
        net::S2CHanlder::instance().initCom_SN.dispatch();
        global::GlobalRef::setStage(runtime.stage());
        ui::initDisplayStack(runtime.stage());
        runtime.runFrames(2);
        view::installLevelGuideSource();
        tutorial::LevelGuideFlow::install();
        view::ChooseChuzhenWindow::openFor(view::ChuzhenChoiceParams{2, {}});
        runtime.runFrames(30);
        global::LevelGuideManager::setCurrentStep(15203);
        global::LevelGuideManager::setGuiding(true);
        tutorial::LevelGuideFlow::getInstance().start();
    }
    ~Chooser() {
        tutorial::LevelGuideFlow::reset();
        global::LevelGuideManager::installStarter(nullptr);
        global::LevelGuideManager::installStopper(nullptr);
        global::LevelGuideManager::installSource({});
        global::LevelGuideManager::reset();
        ui::WindowManager::closeAllWindow();
        ui::WindowManager_New::getInstance().clear();
        ui::LayerController::instance().clear();
        ui::LayerController::reset();
        lightmvc::Context::reset();
        gamevo::GameVOManager::getInstance().reset();
        net::S2CHanlder::resetInstance();
        xmldata::XMLDataManager::reset();
        global::GlobalRef::reset();
    }
    rt::Runtime runtime;
};

void BM_LevelGuideTickAtTheBondChoice(benchmark::State& state) {
    Chooser chooser;
    tutorial::LevelGuideFlow& flow = tutorial::LevelGuideFlow::getInstance();
    for (auto _ : state) flow.tick();
    if (!flow.currentObj()) state.SkipWithError("the chooser showed no row of the missing bond card");
}
BENCHMARK(BM_LevelGuideTickAtTheBondChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
