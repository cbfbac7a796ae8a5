// The client executable. Headless by default (frames on a simulated clock,
// optional screenshots); --window shows the same run in a window on the real
// clock, with mouse and keys as input. --server runs the main job against a
// server stand-in. Until the game root exists the stage shows the display
// layer's test scene.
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

#include "DevSession.h"
#include "Options.h"
#include "core/AnimateManager.h"
#include "core/Music.h"
#include "global/GlobalRef.h"
#include "lightmvc/Logger.h"
#include "runtime/AppFolders.h"
#include "runtime/Browser.h"
#include "runtime/ClipLibrary.h"
#include "runtime/HttpService.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Window.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/NetDisplay.h"
#include "ui/SliderMC.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

// A failure of the run that the user must see: the message goes to standard
// error and the client exits with status 1.
struct RunError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The test scene: a button that counts taps, a blinking clip, two items that
// toggle their frame, an input field and a status line of the last input.
void buildTestScene(rt::Stage& stage) {
    auto scene = rt::ClipLibrary::create("TestScene");
    stage.addChild(scene);
    auto status = scene->getChildByName<rt::TextField>("fnt_status");
    auto say = [status](const std::string& s) {
        if (status) status->setText(s);
    };

    if (auto button = scene->getChildByName<rt::MovieClip>("btn_test")) {
        button->setMouseChildren(false);
        auto label = button->getChildByName<rt::TextField>("fnt_label");
        auto taps = std::make_shared<int>(0);
        rt::MovieClip* raw = button.get();
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [raw](rt::Event&) { raw->gotoAndStop(3); });
        button->addEventListener(rt::MouseEvent::MOUSE_OUT, [raw](rt::Event&) { raw->gotoAndStop(1); });
        button->addEventListener(rt::MouseEvent::CLICK, [raw, label, taps, say](rt::Event&) {
            raw->gotoAndStop(1);
            ++*taps;
            if (label) label->setText("点我 " + std::to_string(*taps));
            say("按钮 click " + std::to_string(*taps));
        });
    }
    for (const char* name : {"mc_item1", "mc_item2"}) {
        if (auto item = scene->getChildByName<rt::MovieClip>(name)) {
            item->setMouseChildren(false);
            rt::MovieClip* raw = item.get();
            item->addEventListener(rt::MouseEvent::CLICK,
                                   [raw](rt::Event&) { raw->gotoAndStop(raw->currentFrame() == 1 ? 2 : 1); });
        }
    }
    if (auto input = scene->getChildByName<rt::TextField>("fnt_input")) {
        rt::TextField* raw = input.get();
        input->addEventListener(rt::Event::CHANGE, [raw, say](rt::Event&) { say("输入: " + raw->text()); });
    }
    stage.addEventListener(rt::KeyboardEvent::KEY_DOWN, [say](rt::Event& e) {
        say("key " + std::to_string(static_cast<rt::KeyboardEvent&>(e).keyCode));
    });
}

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

// The main job: the session and the globals it needs.
std::unique_ptr<DevSession> startSession(const Options& o, rt::Runtime& runtime, std::string& lastLine) {
    lightmvc::Logger::setSink([](const lightmvc::LogEntry& e) {
        if (e.level <= lightmvc::LogLevel::WARN)
            std::fprintf(stderr, "client: %s: %s\n", lightmvc::Logger::levelName(e.level), e.text.c_str());
    });
    runtime.setErrorSink(
        [](const std::string& m) { std::fprintf(stderr, "client: error: %s\n", m.c_str()); });
    global::GlobalRef::setStage(runtime.stage());
    global::GlobalRef::setFrameRate(24);  // the loading screen's rate; the game runs at 30
    xmldata::XMLDataTableReader::install();
    core::Music::initSound();
    ui::initDisplayStack(runtime.stage());
    ui::NetDisplay::install();
    ui::SliderMC::installFadeButtonClick();
    auto session = std::make_unique<DevSession>(o.server, [&lastLine](const std::string& m) {
        std::printf("%s\n", m.c_str());
        std::fflush(stdout);
        lastLine = m;
    });
    session->start();
    return session;
}

// One road for headless and windowed runs: the same stage, scene and main
// job; the window adds real time, input and the picture on screen.
int run(const Options& o) {
    std::unique_ptr<rt::Window> window;
    if (o.window) window = std::make_unique<rt::Window>("client", o.width, o.height);
    if (!o.screenshotDir.empty()) prepareScreenshotFolder(o.screenshotDir);

    rt::Runtime runtime(rt::RuntimeOptions{o.width, o.height, 640, 960, o.window});
    std::shared_ptr<rt::Renderer> renderer;
    if (window || !o.screenshotDir.empty()) {
        renderer = std::make_shared<rt::Renderer>(o.width, o.height);
        runtime.attachRenderer(renderer);
    }
    // Before the runtime goes: running animations (a floating text still
    // rising holds itself through its animation) end, and the layers go.
    struct ScreenTeardown {
        ~ScreenTeardown() {
            core::AnimateManager::clear();
            ui::LayerController::instance().clear();
        }
    } teardown;
    bool open = true;
    if (window) runtime.setBackKeyDefaultAction([&open] { open = false; });
    buildTestScene(runtime.stage());

    std::string lastLine;
    std::unique_ptr<DevSession> session;
    if (!o.server.empty()) session = startSession(o, runtime, lastLine);

    // Headless runs end after their frames (3000 at most for the main job);
    // a window stays until it is closed or the main job ends.
    const bool bounded = o.framesGiven || !window;
    const int frames = o.framesGiven ? o.frames : session ? 3000 : o.frames;
    const bool shots = !o.screenshotDir.empty();
    std::int64_t next = runtime.now();
    bool lastShot = false;
    for (int i = 1; open && (!bounded || i <= frames); ++i) {
        if (window) {
            open = window->pumpEvents(runtime, *renderer);
            runtime.frame();
            window->present(*renderer);
        } else {
            runtime.runFrames(1);
        }
        const bool done = session && session->finished();
        lastShot = shots && (i % o.screenshotEvery == 0 || (bounded && i == frames) || done);
        if (lastShot) screenshot(*renderer, o.screenshotDir, runtime.frameCount());
        if (done) break;
        if (window) {
            // Paced by the stage's rate, which the game may change at run time.
            next += static_cast<std::int64_t>(1000.0 / runtime.stage().frameRate());
            const std::int64_t now = runtime.now();
            if (next > now)
                std::this_thread::sleep_for(std::chrono::milliseconds(next - now));
            else
                next = now;
        } else if (session) {
            rt::HttpService::instance().waitForActivity(5);
        }
    }
    if (shots && !lastShot) {
        if (runtime.frameCount() == 0) renderer->render(runtime.stage());
        screenshot(*renderer, o.screenshotDir, runtime.frameCount());
    }
    if (!session) return 0;
    if (!session->finished())
        throw RunError(window && !open
                           ? "the window was closed before the main job ended"
                           : "the server stand-in did not answer in " + std::to_string(frames) + " frames");
    if (session->exitCode() != 0) std::fprintf(stderr, "client: the main job failed: %s\n", lastLine.c_str());
    return session->exitCode();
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
