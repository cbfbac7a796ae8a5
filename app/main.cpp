// The client executable. Headless by default (a number of frames on a
// simulated clock, optional screenshots); --window shows the stage in an SDL2
// window and turns mouse and keys into pointer and key events. Until the game
// root exists it shows the display layer's test scene.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "DevSession.h"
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
#include "ui/LayerController.h"
#include "ui/NetDisplay.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

struct Options {
    int frames = 60;
    bool framesGiven = false;
    std::string screenshotDir;
    int screenshotEvery = 30;
    int width = 640;
    int height = 960;
    bool window = false;
    std::string assets = std::string(CLIENT_SOURCE_DIR) + "/assets/clips";
    std::string dataDir = rt::AppFolders::defaultDataDir().string();
    std::string server;
};

void usage() {
    std::puts(
        "usage: client [--frames N] [--screenshot DIR] [--screenshot-every N] [--size WxH] [--window]\n"
        "              [--assets DIR] [--data-dir DIR] [--server URL]\n"
        "  --frames N            frames to run (headless default 60; with --window: until closed)\n"
        "  --screenshot DIR      write a PNG every --screenshot-every frames (default 30) and at the end\n"
        "  --size WxH            the simulated screen in pixels (default 640x960)\n"
        "  --window              show the stage in a window; Escape is the back key\n"
        "  --assets DIR          the art-clip folder (default: the source tree's assets/clips)\n"
        "  --data-dir DIR        where settings, caches and documents live (default under XDG data home)\n"
        "  --server URL          a server stand-in: load its data archives, enter the game, report the player");
}

bool parseInt(const char* text, int& out, int min) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || v < min || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--frames") {
            const char* v = value();
            if (!v || !parseInt(v, o.frames, 0)) return false;
            o.framesGiven = true;
        } else if (a == "--screenshot") {
            const char* v = value();
            if (!v) return false;
            o.screenshotDir = v;
        } else if (a == "--screenshot-every") {
            const char* v = value();
            if (!v || !parseInt(v, o.screenshotEvery, 1)) return false;
        } else if (a == "--size") {
            const char* v = value();
            if (!v) return false;
            std::string s = v;
            auto x = s.find('x');
            if (x == std::string::npos || !parseInt(s.substr(0, x).c_str(), o.width, 1) ||
                !parseInt(s.substr(x + 1).c_str(), o.height, 1) || o.width > 8192 || o.height > 8192)
                return false;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--assets") {
            const char* v = value();
            if (!v) return false;
            o.assets = v;
        } else if (a == "--data-dir") {
            const char* v = value();
            if (!v) return false;
            o.dataDir = v;
        } else if (a == "--server") {
            const char* v = value();
            if (!v) return false;
            o.server = v;
        } else {
            return false;
        }
    }
    return true;
}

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

std::uint32_t keyCodeOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return rt::Keyboard::BACK;
        case SDLK_TAB:
            return rt::Keyboard::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return rt::Keyboard::ENTER;
        case SDLK_BACKSPACE:
            return rt::Keyboard::BACKSPACE;
        case SDLK_UP:
            return rt::Keyboard::UP;
        case SDLK_DOWN:
            return rt::Keyboard::DOWN;
        case SDLK_LEFT:
            return rt::Keyboard::LEFT;
        case SDLK_RIGHT:
            return rt::Keyboard::RIGHT;
        case SDLK_DELETE:
            return rt::Keyboard::DELETE;
        case SDLK_SPACE:
            return rt::Keyboard::SPACE;
        default:
            break;
    }
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<std::uint32_t>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<std::uint32_t>('0' + (k - SDLK_0));
    return 0;
}

bool screenshot(const rt::Renderer& renderer, const std::string& dir, std::uint64_t frame) {
    char name[64];
    std::snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(frame));
    std::string path = (std::filesystem::path(dir) / name).string();
    if (!renderer.renderToPng(path)) {
        std::fprintf(stderr, "client: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int runHeadless(const Options& o) {
    rt::Runtime runtime(rt::RuntimeOptions{o.width, o.height});
    buildTestScene(runtime.stage());
    std::shared_ptr<rt::Renderer> renderer;
    if (!o.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.screenshotDir, ec);
        renderer = std::make_shared<rt::Renderer>(o.width, o.height);
        runtime.attachRenderer(renderer);
    }
    std::unique_ptr<DevSession> session;
    if (!o.server.empty()) {
        lightmvc::Logger::setSink([](const lightmvc::LogEntry& e) {
            if (e.level <= 8) std::fprintf(stderr, "client: log %u: %s\n", e.level, e.text.c_str());
        });
        runtime.setErrorSink([](const std::string& m) { std::fprintf(stderr, "client: error: %s\n", m.c_str()); });
        global::GlobalRef::setStage(runtime.stage());
        global::GlobalRef::setFrameRate(24);  // the loading screen's rate; the game runs at 30
        xmldata::XMLDataTableReader::install();
        core::Music::registerLoadingMusic();
        ui::LayerController::instance().init(runtime.stage());
        ui::NetDisplay::install();
        session = std::make_unique<DevSession>(o.server, [](const std::string& m) { std::printf("%s\n", m.c_str()); });
        session->start();
    }
    int frames = session && !o.framesGiven ? 3000 : o.frames;
    for (int i = 1; i <= frames; ++i) {
        runtime.runFrames(1);
        bool done = session && session->finished();
        if (session && !done) rt::HttpService::instance().waitForActivity(5);
        if (renderer && (i % o.screenshotEvery == 0 || i == frames || done) &&
            !screenshot(*renderer, o.screenshotDir, runtime.frameCount()))
            return 1;
        if (done) break;
    }
    if (renderer && o.frames == 0) {
        renderer->render(runtime.stage());
        if (!screenshot(*renderer, o.screenshotDir, 0)) return 1;
    }
    if (session) {
        if (!session->finished()) {
            std::fprintf(stderr, "client: the server stand-in did not answer in %d frames\n", frames);
            return 1;
        }
        return session->exitCode();
    }
    return 0;
}

int runWindow(const Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "client: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_DisableScreenSaver();
    SDL_Window* window = SDL_CreateWindow("client", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                          o.height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "client: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int w = o.width, h = o.height;
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);

    rt::Runtime runtime(rt::RuntimeOptions{w, h, 640, 960, true});
    auto renderer = std::make_shared<rt::Renderer>(w, h);
    runtime.attachRenderer(renderer);
    bool running = true;
    runtime.setBackKeyDefaultAction([&running] { running = false; });
    buildTestScene(runtime.stage());
    if (!o.screenshotDir.empty()) std::filesystem::create_directories(o.screenshotDir);
    SDL_StartTextInput();

    std::int64_t next = runtime.now();
    while (running && (!o.framesGiven || runtime.frameCount() < static_cast<std::uint64_t>(o.frames))) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    runtime.pointerDown(e.button.x, e.button.y);
                    break;
                case SDL_MOUSEBUTTONUP:
                    runtime.pointerUp(e.button.x, e.button.y);
                    break;
                case SDL_MOUSEMOTION:
                    runtime.pointerMove(e.motion.x, e.motion.y);
                    break;
                case SDL_KEYDOWN:
                    if (std::uint32_t code = keyCodeOf(e.key.keysym.sym)) runtime.keyDown(code);
                    break;
                case SDL_KEYUP:
                    if (std::uint32_t code = keyCodeOf(e.key.keysym.sym)) runtime.keyUp(code);
                    break;
                case SDL_TEXTINPUT:
                    runtime.textInput(e.text.text);
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED)
                        runtime.setActive(true);
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                        e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                        runtime.setActive(false);
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 &&
                        e.window.data2 > 0) {
                        w = e.window.data1;
                        h = e.window.data2;
                        runtime.resize(w, h);
                        renderer->resize(w, h);
                        SDL_DestroyTexture(texture);
                        texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_STREAMING, w, h);
                    }
                    break;
                default:
                    break;
            }
        }
        runtime.frame();
        SDL_UpdateTexture(texture, nullptr, renderer->pixels(), renderer->stride());
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, texture, nullptr, nullptr);
        SDL_RenderPresent(sdl);
        if (!o.screenshotDir.empty() && runtime.frameCount() % o.screenshotEvery == 0)
            screenshot(*renderer, o.screenshotDir, runtime.frameCount());

        // Pace frames by the stage's rate (which the game may change at run time).
        next += static_cast<std::int64_t>(1000.0 / runtime.stage().frameRate());
        std::int64_t now = runtime.now();
        if (next > now)
            SDL_Delay(static_cast<Uint32>(next - now));
        else
            next = now;
    }
    if (!o.screenshotDir.empty()) screenshot(*renderer, o.screenshotDir, runtime.frameCount());
    SDL_StopTextInput();
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage();
        return 2;
    }
    try {
        rt::ClipLibrary::setRoot(o.assets);
        rt::AppFolders::instance().configure(o.dataDir, std::string(CLIENT_SOURCE_DIR) + "/assets");
        if (o.window) rt::Browser::instance().setLaunching(true);
        return o.window ? runWindow(o) : runHeadless(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "client: %s\n", e.what());
        return 1;
    }
}
