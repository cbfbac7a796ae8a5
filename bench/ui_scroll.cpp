// The two kinetic lists over 500 rows on a full 640x960 window, each row a
// rounded box with a text: one frame of a held drag (the move with its
// recycling, the frame update and the render), and setData of the 500 rows.
// A frame of the client lasts 33 ms.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "global/PlayerGuideManager.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/TextFormat.h"
#include "ui/IGridItem.h"
#include "ui/IGridItemMax.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"

namespace {

std::shared_ptr<rt::TextField> rowText() {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = 24;
    format.color = 0xf0f0f0;
    field->setDefaultTextFormat(format);
    field->setX(24);
    field->setY(22);
    field->setWidth(400);
    field->setHeight(36);
    return field;
}

// Clears the old shape first, since BenchPick calls this again on a row already drawn. The box
// spans 4 to 636 across and 4 to 76 down, which fits the row height of 80 that the Max drag below
// counts with.
void drawRow(rt::Sprite& row, std::uint32_t color) {
    row.graphics().clear();
    row.graphics().beginFill(color);
    row.graphics().drawRoundRect(4, 4, 632, 72, 12, 12);
    row.graphics().endFill();
}

class BenchRow : public rt::Sprite, public ui::IGridItem {
public:
    BenchRow() {
        drawRow(*this, 0x2f4f6f);
        text_ = addChild(rowText());
    }
    // The row has to hold an int, as rows500 builds it; std::any_cast throws std::bad_any_cast on
    // another type.
    void loadData(const std::any& row) override {
        ++loads;
        text_->setText("第 " + std::to_string(std::any_cast<int>(row)) + " 行");
    }
    void destory() override {}
    // Shared by the instances and never set back to zero, so the drag benchmark reads it before
    // its loop and reports the difference.
    static inline long loads = 0;

private:
    std::shared_ptr<rt::TextField> text_;
};

class BenchPick : public rt::Sprite, public ui::IGridItemMax {
public:
    BenchPick() {
        drawRow(*this, 0x4f3f6f);
        text_ = addChild(rowText());
    }
    bool enable() const override { return true; }
    void setEnable(bool) override {}
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override {
        // Without this return, a repeated call with the same state would redraw the box and add
        // work to the measured frame.
        if (selected == selected_) return;
        selected_ = selected;
        drawRow(*this, selected ? 0xd0a020 : 0x4f3f6f);
    }
    int index() const override { return index_; }
    void setIndex(int index) override { index_ = index; }
    void loadData(const std::any& row) override {
        ++loads;
        data_ = row;
        text_->setText("奖励 " + std::to_string(std::any_cast<int>(row)));
    }
    const std::any& data() const override { return data_; }
    std::shared_ptr<rt::TweenCore> enterMovie() override { return nullptr; }
    void destory() override {}
    static inline long loads = 0;

private:
    std::shared_ptr<rt::TextField> text_;
    bool selected_ = false;
    int index_ = -1;
    std::any data_;
};

std::vector<std::any> rows500() {
    std::vector<std::any> rows;
    for (int i = 0; i < 500; ++i) rows.emplace_back(i);
    return rows;
}

struct Screen {
    Screen() : runtime(rt::RuntimeOptions{640, 960}) {
        // The flag is set on a global manager, so the destructor resets that manager for the next
        // benchmark.
        global::PlayerGuideManager::getInstance()._tutorialComplete = true;
        view = std::make_shared<rt::Sprite>();
        runtime.stage().addChild(view);
        auto art = std::make_shared<rt::Shape>();
        art->graphics().beginFill(0x1c1a24);
        art->graphics().drawRect(0, 0, 640, 960);
        art->graphics().endFill();
        view->addChild(art);
        position = ui::Position::wrap(*art);
        runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
    }
    ~Screen() { global::PlayerGuideManager::reset(); }

    // Holds a finger on the list, then sweeps it up and down 800 points in
    // steps of 40, one step a frame, so rows keep entering the window.
    void press() {
        // Two frames run with the list in place before the press, and one after it. The press is
        // at 900, where y starts, so the first move is one 40-point step and not a jump.
        runtime.runFrames(2);
        runtime.pointerDown(320, 900);
        runtime.runFrames(1);
    }
    void dragFrame() {
        y += step;
        // Turns after the step that reaches a limit: 900 falls to 100 in 20 frames, then climbs
        // back in 20, so 40 frames end where they began. The 800 points travelled one way are ten
        // rows of 80.
        if (y <= 100 || y >= 900) step = -step;
        // The clock moves before the pointer, so successive moves lie 33 ms apart; the frame comes
        // last and takes in the move just made.
        runtime.advance(33);
        runtime.pointerMove(320, y);
        runtime.frame();
    }

    rt::Runtime runtime;
    std::shared_ptr<rt::Sprite> view;
    std::shared_ptr<ui::Position> position;
    double y = 900;
    double step = -40;
};

void BM_ScrollControllerGridDragFrame(benchmark::State& state) {
    Screen screen;
    auto list = std::make_shared<ui::ScrollController>(*screen.position);
    screen.position->addChild(list);
    list->initItemClass(ui::GridItemClass::of<BenchRow>(), rows500());
    // Starts well inside the data, as ten rows of travel from row 200 come nowhere near either end
    // of the 500.
    list->moveToIndex(200);
    screen.press();
    // Setup may have loaded rows too; the snapshot keeps them out of the average.
    const long before = BenchRow::loads;
    for (auto _ : state) screen.dragFrame();
    // Rows loaded per frame: half a row at 40 points a frame.
    state.counters["loads"] =
        benchmark::Counter(static_cast<double>(BenchRow::loads - before), benchmark::Counter::kAvgIterations);
    list->destory();
}
BENCHMARK(BM_ScrollControllerGridDragFrame)->Unit(benchmark::kMillisecond);

void BM_ScrollControllerGridSetData500(benchmark::State& state) {
    Screen screen;
    auto list = std::make_shared<ui::ScrollController>(*screen.position);
    screen.position->addChild(list);
    list->initItemClass(ui::GridItemClass::of<BenchRow>(), rows500());
    // Built before the loop so that filling the vector is not timed. The list already holds 500
    // rows, so even the first timed call replaces data, and no frame is run after it.
    const std::vector<std::any> rows = rows500();
    for (auto _ : state) list->setData(rows);
    list->destory();
}
BENCHMARK(BM_ScrollControllerGridSetData500)->Unit(benchmark::kMicrosecond);

void BM_ScrollControllerMaxDragFrame(benchmark::State& state) {
    Screen screen;
    auto list = ui::ScrollControllerMax::create(screen.position);
    list->initClass(ui::GridItemMaxClass::of<BenchPick>());
    list->setData(rows500());
    list->setSelectIndexOrData(203, false);
    // This is 200 rows of 80 points, or 16000. The selected row 203 lies three rows below row 200,
    // so the ten-row sweep can carry the selection out of the window and back.
    list->moveContainer(-200 * 80);
    screen.press();
    const long before = BenchPick::loads;
    for (auto _ : state) screen.dragFrame();
    state.counters["loads"] = benchmark::Counter(static_cast<double>(BenchPick::loads - before),
                                                 benchmark::Counter::kAvgIterations);
    list->destory();
}
BENCHMARK(BM_ScrollControllerMaxDragFrame)->Unit(benchmark::kMillisecond);

void BM_ScrollControllerMaxSetData500(benchmark::State& state) {
    Screen screen;
    auto list = ui::ScrollControllerMax::create(screen.position);
    list->initClass(ui::GridItemMaxClass::of<BenchPick>());
    list->setData(rows500());
    const std::vector<std::any> rows = rows500();
    // The new rows equal the old ones, so the row count and the values stay the same from call to
    // call.
    for (auto _ : state) list->setData(rows);
    list->destory();
}
BENCHMARK(BM_ScrollControllerMaxSetData500)->Unit(benchmark::kMicrosecond);

}  // namespace
