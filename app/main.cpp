// The client executable: the entry class on the stage, headless by default
// (frames on a simulated clock) or in a window on the real clock with mouse
// and keys as input. --server runs the road to the game against a server
// stand-in; --screenshot writes one picture per screen the client passes.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "AdventureWalk.h"
#include "ArenaWalk.h"
#include "CardDrawWalk.h"
#include "CardWindowsWalk.h"
#include "ChatWalk.h"
#include "ChongzhiWalk.h"
#include "CodexWalk.h"
#include "CountdownWatch.h"
#include "EquipSlotWalk.h"
#include "EquipmentWalk.h"
#include "EventRewardWalk.h"
#include "EventWalk.h"
#include "ForgeWalk.h"
#include "FriendWalk.h"
#include "FurnaceWalk.h"
#include "GuildHubWalk.h"
#include "GuildShopWalk.h"
#include "GuildWalk.h"
#include "GuildWarWalk.h"
#include "HomeServiceWalk.h"
#include "HomeWalk.h"
#include "HomeWindowsWalk.h"
#include "JishiWalk.h"
#include "LevelGuideWalk.h"
#include "LoginRoadReport.h"
#include "LoginWalk.h"
#include "MailWalk.h"
#include "MainShellWalk.h"
#include "MeirenWalk.h"
#include "MinesWalk.h"
#include "MountsWalk.h"
#include "NewPlayerWalk.h"
#include "Options.h"
#include "RankingWalk.h"
#include "RewardsWalk.h"
#include "RunEnd.h"
#include "RunLog.h"
#include "ScreenShots.h"
#include "SkillsWalk.h"
#include "StoryMapWalk.h"
#include "TowerBossWalk.h"
#include "TutorialWalk.h"
#include "WalkChapters.h"
#include "WalkClient.h"
#include "WishesWalk.h"
#include "core/AnimateManager.h"
#include "core/TickerDispatcher.h"
#include "core/TimerManager.h"
#include "global/GlobalRef.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleManager.h"
#include "login/AppstoreVerify.h"
#include "login/Jpush_Android.h"
#include "login/PlatformManager.h"
#include "login/PreloadConfig.h"
#include "login/PreloadLayer.h"
#include "login/SplashScreen.h"
#include "login/VSPlat_360_Android.h"
#include "net/HttpRequest.h"
#include "net/ImageCache.h"
#include "net/TimerModel.h"
#include "runtime/AppFolders.h"
#include "runtime/Browser.h"
#include "runtime/ChannelSdk.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DeviceInfo.h"
#include "runtime/HttpService.h"
#include "runtime/ListenerKey.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/WebView.h"
#include "runtime/Window.h"
#include "shell/Game.h"
#include "shell/StartupHooks.h"
#include "shell/Vossa.h"
#include "ui/Button.h"
#include "ui/ExitGameControl.h"
#include "ui/LayerController.h"
#include "ui/TabBarScene.h"
#include "ui/TopTip.h"
#include "ui/UiLayer.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/_LayerBase.h"
#include "util/AsyExcute.h"
#include "util/GameSession.h"
#include "view/common/RefreshView.h"
#include "view/jishi/VipWindow.h"

namespace {

// A failure of the run that the user must see: the message goes to standard
// error and the client exits with status 1.
struct RunError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The channel authorisation code that the server stand-in accepts.
constexpr const char* kStandInAuthCode = "dev-auth-code";

void screenshot(const rt::Renderer& renderer, const std::string& dir, std::uint64_t frame) {
    char name[64];
    std::snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(frame));
    const std::string path = (std::filesystem::path(dir) / name).string();
    if (!renderer.renderToPng(path)) throw RunError("--screenshot: cannot write " + path);
}

void prepareScreenshotFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
        throw RunError("--screenshot: cannot make the folder " + dir + ": " +
                       (ec ? ec.message() : std::string("a file of that name is in the way")));
}

// The walk's progress on the terminal: the login road's time, then one line
// per chapter with its place in the list and its time, as each ends.
class WalkProgress {
public:
    explicit WalkProgress(std::size_t chapters) : chapters_(chapters), since_(Clock::now()) {}
    // A chapter begins: the one before (or the road) has ended.
    void begin(const std::string& name) {
        end();
        name_ = name;
        ++place_;
    }
    // The current part has ended (with `how` after its time when given).
    void end(const std::string& how = {}) {
        const double took = std::chrono::duration<double>(Clock::now() - since_).count();
        since_ = Clock::now();
        if (name_.empty() && place_ > 0) return;
        if (place_ == 0)
            std::printf("login road %.1f s%s\n", took, how.c_str());
        else
            std::printf("[%zu/%zu] %s %.1f s%s\n", place_, chapters_, name_.c_str(), took, how.c_str());
        std::fflush(stdout);
        name_.clear();
    }

private:
    using Clock = std::chrono::steady_clock;
    std::size_t chapters_;
    std::size_t place_ = 0;
    std::string name_;
    Clock::time_point since_;
};

// A screen of the main shell while it shows: the VIP window, a floating text
// of the float layer while the walk waits for the arena's refusal
// ("arena-refused"), else the open main scene (the arena by its own
// screens, once its reply is in), found by its selected tab
// button (whose press bounce has to settle before the picture); none while
// the refresh's progress covers the game.
std::shared_ptr<rt::DisplayObject> mainShellScreen(const std::string& screen) {
    // The refresh's progress covers the whole game until the game is back.
    if (const auto& top = global::GlobalRef::topLayer)
        for (const auto& child : top->children())
            if (dynamic_cast<const view::RefreshView*>(child.get())) return nullptr;
    if (auto guide = tutorialScreen(screen)) return guide;
    if (auto furnace = furnaceScreen(screen)) return furnace;
    if (auto recharge = chongzhiScreen(screen)) return recharge;
    if (auto home = homeScreen(screen)) return home;
    if (auto heroine = meirenScreen(screen)) return heroine;
    if (auto codex = codexScreen(screen)) return codex;
    if (auto equipment = equipmentScreen(screen)) return equipment;
    if (auto forge = forgeScreen(screen)) return forge;
    if (auto adventure = adventureScreen(screen)) return adventure;
    if (auto window = homeWindowsScreen(screen)) return window;
    if (auto window = homeServiceScreen(screen)) return window;
    if (auto card = cardWindowsScreen(screen)) return card;
    if (auto skill = skillsScreen(screen)) return skill;
    if (auto draw = cardDrawScreen(screen)) return draw;
    if (auto mail = mailScreen(screen)) return mail;
    if (auto mount = mountsScreen(screen)) return mount;
    if (auto chat = chatScreen(screen)) return chat;
    if (auto reward = eventRewardScreen(screen)) return reward;
    if (auto event = eventScreen(screen)) return event;
    if (auto arena = arenaScreen(screen)) return arena;
    if (auto slot = equipSlotScreen(screen)) return slot;
    if (auto war = guildWarScreen(screen)) return war;
    if (auto shop = guildShopScreen(screen)) return shop;
    if (auto market = jishiScreen(screen)) return market;
    if (auto hub = guildHubScreen(screen)) return hub;
    if (auto guild = guildScreen(screen)) return guild;
    if (auto wish = wishesScreen(screen)) return wish;
    if (auto reward = rewardsScreen(screen)) return reward;
    if (auto mine = minesScreen(screen)) return mine;
    if (auto ranking = rankingScreen(screen)) return ranking;
    if (auto friends = friendScreen(screen)) return friends;
    if (auto guide = levelGuideScreen(screen)) return guide;
    const auto& layers = ui::LayerController::instance();
    if (screen == "vip") return ui::WindowManager::getCurrentOpenedWindowByClass<view::VipWindow>();
    if (screen == "arena-refused") {
        if (MainShellWalk::awaited() != screen) return nullptr;
        const auto& floats = layers.floatLayer();
        if (!floats || !floats->scene() || floats->scene()->numChildren() == 0) return nullptr;
        return floats;
    }
    const auto& uiLayer = layers.uiLayer();
    const auto tabs = uiLayer ? uiLayer->tab_bar() : nullptr;
    if (!tabs) return nullptr;
    using Scenes = ui::WindowManager_New;
    struct Entry {
        const char* screen;
        const std::string& scene;
        const std::shared_ptr<ui::Button>& tab;
    };
    for (const Entry& e : {Entry{"home", Scenes::DongfuSceneWindow, tabs->btn_dongfu()},
                           Entry{"heroines", Scenes::MeirenSceneWindow, tabs->btn_meiren()},
                           Entry{"encounter", Scenes::QiyuSceneWindow, tabs->btn_qiyu()},
                           Entry{"market", Scenes::JishiSceneWindow, tabs->btn_jishi()}})
        if (screen == e.screen && Scenes::getInstance().getCurrentWindowOpened(e.scene)) return e.tab;
    return nullptr;
}

// The screens the pictures are taken of, the topmost first: the main shell's
// screens, the login road's (the welcome page over the others), a splash.
std::vector<ScreenShots::Screen> screensOf(const shell::Vossa& vossa) {
    // The tutorial's pictures show only while awaited, over the screens it points into.
    std::vector<ScreenShots::Screen> screens = tutorialScreens();
    // So do the level guides' steps.
    for (auto& screen : levelGuideScreens()) screens.push_back(std::move(screen));
    // The guild war's windows and the guild shop go over the hub.
    for (auto& screen : guildWarScreens()) screens.push_back(std::move(screen));
    for (auto& screen : guildShopScreens()) screens.push_back(std::move(screen));
    // The market's and the chests' screens go over the main shell's market and the home's chests.
    for (auto& screen : jishiScreens()) screens.push_back(std::move(screen));
    // The guild hub's dialogs and chat window go over every other chapter's screens.
    for (auto& screen : guildHubScreens()) screens.push_back(std::move(screen));
    // The furnace's card obtained goes over the card windows' own.
    for (auto& screen : furnaceTopScreens()) screens.push_back(std::move(screen));
    // The element conversion goes over the furnace that opens it and the card details it opens.
    for (auto& screen : conversionScreens()) screens.push_back(std::move(screen));
    // The rewards' screens: the daily tasks' jump goes over the encounter map's.
    for (auto& screen : rewardsScreens()) screens.push_back(std::move(screen));
    for (auto& screen : eventGameScreens()) screens.push_back(std::move(screen));
    // The rankings' windows go over the arena that opens them.
    for (auto& screen : rankingScreens()) screens.push_back(std::move(screen));
    // The card slot's screens show only while awaited: they go over the heroines' and the equipment's.
    for (auto& screen : equipSlotScreens()) screens.push_back(std::move(screen));
    // The plunder's windows go over the skill compose that opens them.
    for (auto& screen : arenaScreens()) screens.push_back(std::move(screen));
    for (auto& screen : forgeScreens()) screens.push_back(std::move(screen));
    // The event rewards' screens go over the hub's and the encounter map's.
    for (auto& screen : eventRewardScreens()) screens.push_back(std::move(screen));
    for (auto& screen : skillsScreens()) screens.push_back(std::move(screen));
    for (auto& screen : chongzhiScreens()) screens.push_back(std::move(screen));
    for (auto& screen : cardDrawScreens()) screens.push_back(std::move(screen));
    for (auto& screen : adventureScreens()) screens.push_back(std::move(screen));
    for (auto& screen : towerBossScreens()) screens.push_back(std::move(screen));
    for (auto& screen : storyMapScreens()) screens.push_back(std::move(screen));
    for (auto& screen : cardWindowsScreens()) screens.push_back(std::move(screen));
    for (auto& screen : meirenScreens()) screens.push_back(std::move(screen));
    for (auto& screen : codexScreens()) screens.push_back(std::move(screen));
    for (auto& screen : equipmentScreens()) screens.push_back(std::move(screen));
    for (auto& screen : mailScreens()) screens.push_back(std::move(screen));
    for (auto& screen : mountsScreens()) screens.push_back(std::move(screen));
    for (auto& screen : chatScreens()) screens.push_back(std::move(screen));
    for (auto& screen : eventScreens()) screens.push_back(std::move(screen));
    for (auto& screen : guildScreens()) screens.push_back(std::move(screen));
    for (auto& screen : furnaceScreens()) screens.push_back(std::move(screen));
    for (auto& screen : wishesScreens()) screens.push_back(std::move(screen));
    for (auto& screen : minesScreens()) screens.push_back(std::move(screen));
    for (auto& screen : friendScreens()) screens.push_back(std::move(screen));
    for (const std::string& name : homeServiceScreenNames())
        screens.push_back({name, [name] { return mainShellScreen(name); }});
    for (const std::string& name : homeWindowsScreenNames())
        screens.push_back({name, [name] { return mainShellScreen(name); }});
    for (const std::string& name : homeScreenNames())
        screens.push_back({name, [name] { return mainShellScreen(name); }});
    for (const char* name : {"vip", "arena-refused", "home", "heroines", "encounter", "market"})
        screens.push_back({name, [screen = std::string(name)] { return mainShellScreen(screen); }});
    for (const std::string& name : newPlayerScreenNames())
        screens.push_back({name, [name] { return newPlayerScreen(name); }});
    // The tables' loading is a moment of its progress.
    for (const std::string name : {"welcome", "loading", "account", "login"})
        screens.push_back({name, [name] { return loginScreen(name); }, name == "loading"});
    screens.push_back(
        {"splash", [&vossa]() -> std::shared_ptr<rt::DisplayObject> {
             for (auto name : {login::SplashScreen::kPlatName, login::SplashScreen::kDelloraName})
                 if (auto splash = vossa.getChildByName(std::string(name))) return splash;
             return nullptr;
         }});
    return screens;
}

// The walk's screens: the login road's, then the main shell's.
std::shared_ptr<rt::DisplayObject> walkScreen(const std::string& screen) {
    if (auto found = newPlayerScreen(screen)) return found;
    if (auto found = towerBossScreen(screen)) return found;
    if (auto found = loginScreen(screen)) return found;
    if (auto found = storyMapScreen(screen)) return found;
    return mainShellScreen(screen);
}

// The road into the game: the returning player's, or the new player's and
// then the system menu's switch to the established player's account.
std::vector<MainShellWalk::Step> loginRoad(const Options& o) {
    if (!o.newPlayer) return loginWalk();
    std::vector<MainShellWalk::Step> steps = newPlayerWalk();
    for (auto& step : tutorialRoadWalk()) steps.push_back(std::move(step));
    for (auto& step : switchAccountWalk()) steps.push_back(std::move(step));
    return steps;
}

// One road for headless and windowed runs: the same stage, entry class and
// road; the window adds real time, input and the picture on screen.
int run(const Options& o) {
    std::unique_ptr<rt::Window> window;
    if (o.window) window = std::make_unique<rt::Window>("client", o.width, o.height);
    if (!o.screenshotDir.empty()) prepareScreenshotFolder(o.screenshotDir);

    rt::Runtime runtime(rt::RuntimeOptions{o.width, o.height, 640, 960, o.window});
    std::shared_ptr<rt::Renderer> renderer;
    if (window || !o.screenshotDir.empty()) {
        renderer = std::make_shared<rt::Renderer>(o.width, o.height);
        // Headless, the named pictures draw the stage only when they look at
        // it; the window and the periodic frames draw every frame.
        if (window || o.screenshotEveryGiven) runtime.attachRenderer(renderer);
    }
    RunLog log(std::filesystem::path(o.dataDir) / "client.log", o.logToTerminal);
    const RunLogSinks sinks(runtime, log);
    if (!o.server.empty()) {
        std::printf("message log: %s\n", log.path().c_str());
        std::fflush(stdout);
    }
    bool open = true;
    bool quit = false;
    if (window) runtime.setBackKeyDefaultAction([&open] { open = false; });
    // The game's own exit (the back key while the tables load, the exit
    // dialog's answer) ends the run after the frame.
    const rt::ListenerKey exitKey =
        rt::DeviceInfo::instance().exitRequested.add([&quit](int) { quit = true; });

    std::unique_ptr<LoginRoadReport> report;
    shell::installStartupHooks();
    shell::Game::setPreloadConfig([] { return std::make_unique<login::PreloadConfig>(); });
    if (!o.server.empty())
        report = std::make_unique<LoginRoadReport>([](const std::string& m) {
            std::printf("%s\n", m.c_str());
            std::fflush(stdout);
        });
    // The union-account server (the version check's) is the stand-in's too.
    if (!o.server.empty()) {
        global::UrlConfig::setUnionAccountServer(o.server);
        login::PlatformManager::setWEBIP(o.server + "channel/");
    }
    auto vossa = std::make_shared<shell::Vossa>(runtime.stage());
    // The channel's login screen answers at once with the code the stand-in knows.
    if (!o.server.empty())
        if (auto* plat = dynamic_cast<login::VSPlat_360_Android*>(
                &login::PlatformManager::getInstance().platformObj()))
            plat->sdk().setAutoLogin(kStandInAuthCode);

    // Before the runtime goes: running animations (a floating text still
    // rising holds itself through its animation) end, the layers and the
    // entry class go, and the start-up services let go of the stage.
    struct ScreenTeardown {
        rt::Runtime& runtime;
        std::shared_ptr<shell::Vossa>& vossa;
        std::unique_ptr<LoginRoadReport>& report;
        rt::ListenerKey exitKey;
        ~ScreenTeardown() {
            core::AnimateManager::clear();
            ui::TopTip::reset();
            ui::ExitGameControl::reset();
            ui::LayerController::instance().clear();
            login::PreloadLayer::removeCurrent();
            lightmvc::ModuleManager::reset();
            report.reset();
            // The context's models (the server clock among them) are ticked by
            // the frame-tick service: they go while that service still exists.
            lightmvc::Context::reset();
            runtime.stage().removeChild(vossa);
            vossa.reset();
            util::GameSession::reset();
            util::AsyExcute::reset();
            core::TimerManager::reset();
            core::TickerDispatcher::reset();
            global::GlobalRef::reset();
            // The extension leaves the runtime's list of extensions while both live.
            login::Jpush_Android::reset();
            login::AppstoreVerify::reset();
            net::HttpRequest::reset();
            shell::Game::setPreloadConfig(nullptr);
            rt::DeviceInfo::instance().exitRequested.remove(exitKey);
        }
    } teardown{runtime, vossa, report, exitKey};
    runtime.stage().addChild(vossa);
    // The channel's store answers a purchase as a channel's server does: it
    // reports the order to the stand-in (which credits it on the next reply).
    std::shared_ptr<StandInOrders> orders;
    if (!o.server.empty())
        if (auto* plat = dynamic_cast<login::VSPlat_360_Android*>(
                &login::PlatformManager::getInstance().platformObj())) {
            orders = std::make_shared<StandInOrders>(login::PlatformManager::WEBIP());
            orders->install(*plat);
        }

    std::unique_ptr<ScreenShots> shots;
    if (!o.screenshotDir.empty())
        shots = std::make_unique<ScreenShots>(o.screenshotDir, *renderer, screensOf(*vossa), [] {
            // A window that hides or shows the tab bar: the picture waits for its
            // slide; and for the icons still downloading, which show a placeholder.
            const auto& ui = ui::LayerController::instance().uiLayer();
            if (ui && ui->tab_bar() && core::AnimateManager::isHeld(ui->tab_bar().get())) return false;
            const auto* images = net::ImageCache::current();
            return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
        });
    if (shots) shots->setAwaited([] { return MainShellWalk::awaited(); });
    // The floating texts standing at the walk's last press.
    LeftOverTexts leftOver;
    if (shots) shots->setLeftOver(&leftOver);

    // Headless runs end after their frames (100000 at most for the road to the
    // game; a walk bounds each of its steps on the wall clock, and a step that
    // waits runs its frames fast, so its frame count is only a backstop); a
    // window stays until it is closed or the road ends.
    const bool toServer = !o.server.empty();
    const bool bounded = o.framesGiven || !window;
    const bool walking = toServer && (!window || o.walk);
    const int frames = o.framesGiven ? o.frames : walking ? 100000000 : toServer ? 100000 : o.frames;
    const bool periodic = shots && o.screenshotEveryGiven;
    std::int64_t next = runtime.now();
    bool lastShot = false;
    // The walk from the login screen through the chapters.
    std::unique_ptr<MainShellWalk> walk;
    std::unique_ptr<WalkProgress> progress;
    std::string walked;
    const bool walks = toServer && (!window || o.walk);
    // The walk's countdowns, watched for digits that go up as the clock goes back.
    std::unique_ptr<CountdownWatch> countdowns;
    if (walks) {
        sendWalkClock();
        countdowns = std::make_unique<CountdownWatch>();
        // The login road, then every chapter or the one asked for.
        std::vector<MainShellWalk::Step> steps = loginRoad(o);
        std::vector<const WalkChapter*> chapters;
        for (const WalkChapter& chapter : walkChapters())
            if (o.chapters.empty() ||
                std::find(o.chapters.begin(), o.chapters.end(), chapter.name) != o.chapters.end())
                chapters.push_back(&chapter);
        for (const WalkChapter* chapter : chapters)
            for (auto& step : chapterWalk(*chapter)) steps.push_back(std::move(step));
        std::vector<std::string> pictured;
        for (const auto& screen : screensOf(*vossa)) pictured.push_back(screen.name);
        progress = std::make_unique<WalkProgress>(chapters.size());
        // Each chapter says in the log which screens it waits for (docs/walk.md lists them).
        const auto started = [&shots, &walked, &log, &progress, &leftOver, pictured](
                                 const std::string& name, const std::string& state) {
            std::string line = "chapter " + name + ":";
            for (const std::string& screen : chapterScreens(*findWalkChapter(name), pictured))
                line += " " + screen;
            log.write(line);
            progress->begin(name);
            if (shots) shots->setChapter(name, state);
            leftOver.chapterStarted();
            setJishiChapter(name);
            walked += (walked.empty() ? "" : ", ") + name;
        };
        // A pictured screen counts as shown once it is on top: no busy
        // indicator, loading window or window of another screen over it, and
        // no floating text left over from before the last press, as its
        // picture needs. Tap targets are found as they stand. The login
        // screen after the account switch stands only under the busy
        // indicator, until the welcome page covers it: the walk sees it pass.
        const auto onTop = [pictured,
                            &leftOver](const std::string& screen) -> std::shared_ptr<rt::DisplayObject> {
            auto found = walkScreen(screen);
            if (!found || screen == "login" ||
                std::find(pictured.begin(), pictured.end(), screen) == pictured.end())
                return found;
            return ScreenShots::coverOf(*found).empty() && !leftOver.over(*found) ? found : nullptr;
        };
        // What the walk closed between chapters shows on the terminal and in the log.
        const auto closed = [&log](const std::string& line) {
            std::printf("  %s\n", line.c_str());
            std::fflush(stdout);
            log.write("walk: " + line);
        };
        walk = std::make_unique<MainShellWalk>(runtime, onTop, std::move(steps), o.server, o.window, started,
                                               walkClient(walkScreen, closed));
    }
    for (int i = 1; open && !quit && (!bounded || i <= frames); ++i) {
        if (window) {
            open = window->pumpEvents(runtime, *renderer);
            runtime.frame();
            window->present(*renderer);
        } else {
            runtime.runFrames(1);
        }
        // Headless, the platform's browser has each page it is asked for at once.
        // (A page's listener may close its view: the list is read anew each time.)
        if (!window)
            for (std::size_t v = 0; v < rt::WebView::liveViews().size(); ++v)
                if (rt::WebView* view = rt::WebView::liveViews()[v]; view->isLoading()) view->completeLoad();
        if (shots) shots->afterFrame();
        // Headless, no one answers a dialog of the road.
        if (report) report->afterFrame(walks);
        if (walk) {
            walk->afterFrame();
            leftOver.afterWalk(MainShellWalk::awaited());
            if (shots) shots->afterWalk();
        }
        if (countdowns && net::TimerModel::instance) {
            countdowns->afterFrame(runtime.stage(), net::TimerModel::instance->serverTime());
            for (const std::string& rise : countdowns->takeRises())
                log.write("client: countdown rose: " + rise);
        }
        // A window without the walk stays open for play once the game is entered.
        const bool failed = report && report->finished() && report->exitCode() != 0;
        const bool done = failed || (walk && walk->finished());
        lastShot = periodic && (i % o.screenshotEvery == 0 || (bounded && i == frames) || done);
        if (lastShot) screenshot(*renderer, o.screenshotDir, runtime.frameCount());
        if (done) break;
        if (window) {
            // Paced by the stage's rate, which the game changes at run time.
            next += static_cast<std::int64_t>(1000.0 / runtime.stage().frameRate());
            const std::int64_t now = runtime.now();
            if (next > now)
                std::this_thread::sleep_for(std::chrono::milliseconds(next - now));
            else
                next = now;
        } else if (toServer) {
            // Headless frames keep pace with the requests in flight.
            rt::HttpService::instance().waitForActivity(5);
        }
    }
    if (periodic && !lastShot) {
        if (runtime.frameCount() == 0) renderer->render(runtime.stage());
        screenshot(*renderer, o.screenshotDir, runtime.frameCount());
    }
    // The screens that showed but never stood on top long enough for their picture.
    if (shots)
        for (const std::string& held : shots->heldBack())
            std::printf("picture held back: %s\n", held.c_str());
    if (!toServer) return 0;
    RunState state;
    state.walks = walks;
    state.versionChecked = login::AppstoreVerify::hasVerifyComplete();
    state.versionFailure = login::AppstoreVerify::FAIL_TEXT;
    state.roadFailed = report->finished() && report->exitCode() != 0;
    state.roadStatus = report->exitCode();
    state.roadLine = report->lastLine();
    state.entered = report->entered();
    state.walkFinished = walk && walk->finished();
    state.walkFailure = walk ? walk->failure() : std::string();
    state.quit = quit;
    state.windowClosed = window && !open;
    state.frames = frames;
    const RunEnd end = runEnd(state);
    if (progress) progress->end(end.status == 0 ? "" : ": failed");
    if (!end.error.empty())
        std::fprintf(stderr, "client: %s\nclient: the message log is %s\n", end.error.c_str(),
                     log.path().c_str());
    if (end.status != 0 || !walks) return end.status;
    // A picture is named for the screen on top once it has settled: a screen
    // the walk waited for that never was is a failure of the walk's pictures.
    if (shots && !shots->heldBack().empty()) {
        std::fprintf(stderr,
                     "client: %zu screens the walk waited for were not pictured (picture held back)\n",
                     shots->heldBack().size());
        return 1;
    }
    std::printf("walked: the login road, then the chapters %s\n", walked.c_str());
    std::printf(
        "walk done: %zu chapters, %llu frames; the message log is %s\n",
        static_cast<std::size_t>(std::count(walked.begin(), walked.end(), ',') + (walked.empty() ? 0 : 1)),
        static_cast<unsigned long long>(runtime.frameCount()), log.path().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.assets = std::string(CLIENT_SOURCE_DIR) + "/assets/clips";
    o.dataDir = rt::AppFolders::defaultDataDir().string();
    std::string error;
    switch (parseOptions(argc, argv, o, error)) {
        case ParseResult::Help:
            std::fputs(usageText(o).c_str(), stdout);
            return 0;
        case ParseResult::Error:
            std::fprintf(stderr, "%s (see client --help)\n", error.c_str());
            return 2;
        case ParseResult::Run:
            break;
    }
    try {
        rt::ClipLibrary::setRoot(o.assets);
        try {
            rt::AppFolders::instance().configure(o.dataDir, std::string(CLIENT_SOURCE_DIR) + "/assets");
        } catch (const std::filesystem::filesystem_error& e) {
            throw RunError("--data-dir: cannot make the folders under " + o.dataDir + ": " +
                           e.code().message());
        }
        if (o.window) rt::Browser::instance().setLaunching(true);
        return run(o);
    } catch (const rt::WindowError& e) {
        std::fprintf(stderr, "client: --window: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "client: %s\n", e.what());
    }
    return 1;
}
