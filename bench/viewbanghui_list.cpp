// The guild list: 300 guilds in the store, the list window opened from the
// home's cell (no request) up to its first frame (rows built, update and
// render at 640x960); then a search that keeps 30 of them and the frame of
// its redraw. Against the 33 ms of a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/GonghuiModel.h"
#include "net/S2CHanlder.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/DisplayStack.h"
#include "ui/InputField.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/banghui/GuildJoinMediators.h"
#include "view/banghui/GuildJoinWindows.h"
#include "xmldata/XMLDataManager.h"

namespace {

struct Stack : benchsupport::ViewStack {
    Stack() {
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::GonghuiModel>();
        context.mediatorMap().map<view::BanghuiShenqingWindow, view::MDI_BanghuiShenqing>();
        start();
        msg::VossaS2CProto reply;
        auto& rows = reply.banghuiliebiaos.emplace();
        for (int id = 1; id <= 300; ++id) {
            msg::BanghuiliebiaoS2C& row = rows.emplace_back();
            row.bid = id;
            // Every tenth guild's name holds the searched key.
            row.banghuiName = (id % 10 == 0 ? "逍遥" : "帮会") + std::to_string(id);
            row.banghuiLevel = 1 + id % 5;
            row.personNum = id % 30;
            row.banghuiIcon = 1 + id % 4;
            row.huizhangName = "帮主" + std::to_string(id);
        }
        reply.banghuiselfdata.emplace().bid = 0;
        gamevo::GameVOManager::getInstance().setMessage(reply);
        lightmvc::Context::getInjectInstance<models::GonghuiModel>()->onGameInitComplete();
    }
};

void BM_GuildListOf300ToItsFirstFrameThenASearchKeeping30(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<view::BanghuiShenqingWindow>(
            ui::WindowParams::whole(view::MDI_BanghuiShenqing::Rukou_Dongfu));
        window->open();
        stack.runtime.runFrames(1);
        window->_fnt_shuru->setText("逍遥");
        core::QorEvent search(core::QorEvent::BUTTON_CLICK, std::string("btn_fasong"), true, true);
        window->_btn_fasong->container()->dispatchEvent(search);
        stack.runtime.runFrames(1);
        state.PauseTiming();
        const auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_BanghuiShenqing>();
        if (!mediator || !mediator->filter() || !window->rowOf(30) || window->rowOf(31)) {
            state.SkipWithError("the search did not keep its 30 guilds");
            return;
        }
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GuildListOf300ToItsFirstFrameThenASearchKeeping30)->Unit(benchmark::kMillisecond);

}  // namespace
