// Opening and closing a popup window over the layer stack: construct the
// window with an art clip of 30 named children, bind its mediator, add it to
// the root window, run one frame (update and render at 640x960), then close
// it (mediator unbound, window removed and destroyed, registry told). The
// frame of the layer stack alone is measured beside it.
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <any>
#include <memory>
#include <string>

#include "lightmvc/Context.h"
#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/_WindowBase.h"

namespace {

// A window's art: a panel with 30 named children, text fields and buttons.
std::string windowArt() {
    std::string children;
    for (int i = 0; i < 30; ++i) {
        const int x = 40 + (i % 3) * 190, y = 120 + (i / 3) * 64;
        if (!children.empty()) children += ",";
        if (i % 3 == 2)
            children += R"({"kind": "button", "name": "btn_)" + std::to_string(i) + R"(", "x": )" +
                        std::to_string(x) + R"(, "y": )" + std::to_string(y) +
                        R"(, "width": 160, "height": 48, "children": [{"kind": "text", "x": 0, "y": 12,
                           "width": 160, "height": 26, "text": "按钮", "format": {"align": "center"}}]})";
        else
            children += R"({"kind": "text", "name": "fnt_)" + std::to_string(i) + R"(", "x": )" +
                        std::to_string(x) + R"(, "y": )" + std::to_string(y) +
                        R"(, "width": 170, "height": 28, "text": "名字 )" + std::to_string(i) +
                        R"(", "format": {"size": 18, "color": "#ffffff"}})";
    }
    return R"({"graphics": [{"op": "roundRect", "x": 20, "y": 100, "width": 600, "height": 680,
               "radius": 16, "fill": "#3a2818"}], "children": [)" +
           children + "]}";
}

class BenchWindow : public ui::_WindowBase {
public:
    explicit BenchWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
        _scene = rt::ClipLibrary::create("WindowBench");
        _uiStatus = ui::BarStatus::make(true, false, true);
    }
};

struct MDI_Bench : lightmvc::Mediator {
    static void declareInjections(lightmvc::InjectDecl<MDI_Bench>& d) {
        d.field("window", &MDI_Bench::window);
    }
    void initialize(const std::any&) override {
        addViewListener(*window->scene()->getChildByName("btn_2"), "qor_button_click", &MDI_Bench::onClose);
    }
    void onClose(rt::Event&) { window->close(); }
    BenchWindow* window = nullptr;
};

struct Stack : benchsupport::ViewStack {
    Stack() {
        rt::ClipLibrary::define("WindowBench", windowArt());
        lightmvc::Context::getInsance().mediatorMap().map<BenchWindow, MDI_Bench>();
        start();
    }
};

void BM_PopupOpenFrameClose(benchmark::State& state) {
    Stack stack;
    {
        auto window = ui::WindowManager::getWindowByClass<BenchWindow>();
        window->open();
        const bool bound = lightmvc::Context::getInjectInstance<MDI_Bench>() != nullptr;
        window->close();
        if (!bound || lightmvc::Context::getInjectInstance<MDI_Bench>()) {
            state.SkipWithError("the window's mediator did not bind and unbind");
            return;
        }
    }
    for (auto _ : state) {
        auto window = ui::WindowManager::getWindowByClass<BenchWindow>();
        window->open();
        stack.runtime.runFrames(1);
        window->close();
    }
}
BENCHMARK(BM_PopupOpenFrameClose)->Unit(benchmark::kMillisecond);

void BM_StackFrameAlone(benchmark::State& state) {
    Stack stack;
    for (auto _ : state) stack.runtime.runFrames(1);
}
BENCHMARK(BM_StackFrameAlone)->Unit(benchmark::kMillisecond);

}  // namespace
