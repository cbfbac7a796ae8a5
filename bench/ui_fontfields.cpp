// One frame (update and render at 640x960) of a view of 100 bitmap text
// labels of which 10 take a new text every frame, each new text redrawing its
// label's bitmap; the frame of the same view with no text changing beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/FontField.h"

namespace {

// The 100 labels stand in 4 columns and 25 rows without overlap: steps of 156 by 37 leave gaps of
// 6 and 7 between boxes of 150 by 30. Label 99 starts at x 478, y 908 and ends at 628 by 938,
// inside the 640x960 view. View finds the fields by the names fnt_0 to fnt_99.
std::string labelsArt() {
    std::string children;
    for (int i = 0; i < 100; ++i) {
        const int x = 10 + (i % 4) * 156, y = 20 + (i / 4) * 37;
        if (!children.empty()) children += ",";
        children += R"({"kind": "text", "name": "fnt_)" + std::to_string(i) + R"(", "x": )" +
                    std::to_string(x) + R"(, "y": )" + std::to_string(y) +
                    R"(, "width": 150, "height": 30, "text": "数值 )" + std::to_string(i) +
                    R"(", "format": {"size": 18, "color": "#ffffff"}})";
    }
    return R"({"graphics": [{"op": "rect", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#203040"}],
               "children": [)" +
           children + "]}";
}

// The runtime is declared first, so it is destroyed after the labels and the art.
struct View {
    View() : runtime(rt::RuntimeOptions{640, 960}) {
        rt::ClipLibrary::define("LabelsBench", labelsArt());
        art = rt::ClipLibrary::create("LabelsBench");
        for (int i = 0; i < 100; ++i)
            labels.push_back(
                ui::FontField::create(art->getChildByName<rt::TextField>("fnt_" + std::to_string(i))));
        runtime.stage().addChild(art);
        runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
        // Renders the initial texts before the timing starts.
        runtime.runFrames(2);
    }
    ~View() { rt::ClipLibrary::reset(); }
    rt::Runtime runtime;
    std::shared_ptr<rt::MovieClip> art;
    std::vector<std::shared_ptr<ui::FontField>> labels;
};

void BM_FrameTenOfHundredLabelsChange(benchmark::State& state) {
    View view;
    long long tick = 0;
    for (auto _ : state) {
        // Changes labels 0, 10 and so on to 90. The counter runs on across frames, so label 0 gets
        // 1, then 11, then 21, and no label is given the text it already shows.
        for (int i = 0; i < 10; ++i)
            view.labels[static_cast<std::size_t>(i * 10)]->setText(std::to_string(++tick));
        view.runtime.runFrames(1);
    }
}
BENCHMARK(BM_FrameTenOfHundredLabelsChange)->Unit(benchmark::kMillisecond);

// Uses the same View, so the difference between the two results is the cost of the changed texts.
void BM_FrameHundredLabelsStill(benchmark::State& state) {
    View view;
    for (auto _ : state) view.runtime.runFrames(1);
}
BENCHMARK(BM_FrameHundredLabelsStill)->Unit(benchmark::kMillisecond);

}  // namespace
