// The mailbox over 300 mails: the list rebuilt after a merge (filter, order
// by id text, view records), and the window opened to its first frame (the
// rows made, titles, previews and dates drawn, rendered at 640x960). Against
// the 33 ms of a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/MailModel.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/youjian/MailMediators.h"
#include "view/youjian/YoujianWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// Builds one reply of 300 mails that differ only by their number, apart from the shared body text
// and the mark. Two calls with the same mark give the same mails, so a second merge meets the ids
// already stored.
msg::VossaS2CProto mails(std::int32_t mark) {
    msg::VossaS2CProto reply;
    auto& list = reply.mails.emplace();
    for (std::int64_t id = 1; id <= 300; ++id) {
        msg::MailS2C m;
        // The factor spreads the ids from 7919 to 2375700, four to seven digits. Order by id text
        // then differs from order by number: mail 2 has 15838, which as text sorts before mail 1's
        // 7919.
        m.id = proto::Int64::fromValue(id * 7919);
        // Cycles through 1001, 1002 and 1003, a hundred mails each. These are the three ids in the
        // "mail" table that Stack parses, so a new type here needs a row there.
        m.type = 1001 + static_cast<std::int32_t>(id % 3);
        m.title = "公告" + std::to_string(id);
        m.sender = "玩家" + std::to_string(id);
        m.cotent = "今日凌晨服务器完成维护，感谢各位主公的耐心等待，补偿已经随邮件发放，请注意查收附件。";
        // Each mail is 60000 later than the one before it, so no two share a send time.
        m.sendTime = proto::UInt64::fromValue(1798506300000ull + static_cast<std::uint64_t>(id) * 60000);
        m.modifyType = mark;
        list.push_back(std::move(m));
    }
    return reply;
}

struct Stack : benchsupport::ViewStack {
    Stack() {
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        xmldata::XMLDataManager::parseXml(
            Table(std::vector<Row>{{{"id", "1001"}, {"image", "icon_mail_system"}},
                                   {{"id", "1002"}, {"image", "icon_mail_reward"}},
                                   {{"id", "1003"}, {"image", "icon_mail_player"}}}),
            "mail");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::MailModel>();
        context.mediatorMap().map<view::YoujianWindow, view::MDI_Youjian>();
        start();
        // Runs after start() and before the mails are stored, so the model has been initialized by
        // the time the first merge comes.
        model()->onGameInitComplete();
        exchanges = std::make_unique<nettest::FakeExchanges>();
        gamevo::GameVOManager::getInstance().setMessage(mails(1));
    }
    ~Stack() { exchanges.reset(); }
    // Asks the context on every call, so it works only once the constructor has mapped MailModel.
    static models::MailModel* model() { return lightmvc::Context::getInjectInstance<models::MailModel>(); }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
};

void BM_MailListRebuiltAfterAMerge(benchmark::State& state) {
    Stack stack;
    // Built once, outside the loop, so making 300 mails never counts towards the rebuild.
    const msg::VossaS2CProto again = mails(1);
    for (auto _ : state) {
        state.PauseTiming();
        // The merge itself is untimed. What the benchmark measures is the mailList() call that
        // follows it, which is why each turn needs a fresh merge first.
        gamevo::GameVOManager::getInstance().setMessage(again);
        state.ResumeTiming();
        // The size is handed to DoNotOptimize so that the compiler can't drop the call as unused.
        benchmark::DoNotOptimize(Stack::model()->mailList().size());
    }
}
BENCHMARK(BM_MailListRebuiltAfterAMerge)->Unit(benchmark::kMillisecond);

void BM_MailboxOpenedToItsFirstFrame(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) {
        // Getting the window is timed together with opening it and its frame. Closing it, with the
        // frame after that, is not.
        auto window = ui::WindowManager::getWindowByClass<view::YoujianWindow>();
        window->open();
        stack.runtime.runFrames(1);
        state.PauseTiming();
        window->close();
        stack.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MailboxOpenedToItsFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
