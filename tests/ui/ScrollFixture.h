// What the scroller tests share: a runtime with the tutorial done and no guide
// or held scroller, placeholders on the stage, a finger driven millisecond by
// millisecond, and cells that count what they load.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "global/LevelGuideManager.h"
#include "global/PlayerGuideManager.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"
#include "ui/IGridItem.h"
#include "ui/IGridItemMax.h"
#include "ui/Position.h"
#include "ui/ScrollDragRegistry.h"
#include "ui/support/UiFixture.h"

class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        global::PlayerGuideManager::reset();
        global::PlayerGuideManager::getInstance()._tutorialComplete = true;
        global::LevelGuideManager::reset();
        ui::ScrollDragRegistry::reset();
    }
    void TearDown() override {
        ui::ScrollDragRegistry::reset();
        global::LevelGuideManager::reset();
        global::PlayerGuideManager::reset();
        UiTest::TearDown();
    }

    // A Position in a view at the stage's origin, standing for a placeholder
    // of that rectangle.
    std::shared_ptr<ui::Position> placeholder(double x, double y, double w, double h) {
        auto view = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(view);
        auto art = std::make_shared<rt::Shape>();
        art->graphics().beginFill(0x333333);
        art->graphics().drawRect(0, 0, w, h);
        art->graphics().endFill();
        art->setX(x);
        art->setY(y);
        view->addChild(art);
        return ui::Position::wrap(*art);
    }

    // The finger: each call waits `ms` on the virtual clock, then the input
    // arrives in one frame.
    void down(double x, double y, double ms = 0) {
        runtime->advance(ms);
        runtime->pointerDown(x, y);
        runtime->frame();
    }
    void move(double x, double y, double ms) {
        runtime->advance(ms);
        runtime->pointerMove(x, y);
        runtime->frame();
    }
    void up(double x, double y, double ms) {
        runtime->advance(ms);
        runtime->pointerUp(x, y);
        runtime->frame();
    }
    // A frame every `ms` for `total` ms.
    void wait(double total, double ms = 1000.0 / 30) {
        for (double t = 0; t < total; t += ms) {
            runtime->advance(ms);
            runtime->frame();
        }
    }
};

// A plain grid cell of 300 by 100 points, counting its loads.
class RowCell : public rt::Sprite, public ui::IGridItem {
public:
    RowCell() {
        graphics().beginFill(0x446688);
        graphics().drawRect(0, 0, 300, 100);
        graphics().endFill();
    }
    void loadData(const std::any& row) override {
        value = std::any_cast<int>(row);
        ++loads;
        ++totalLoads;
    }
    void destory() override { ++destroyed; }
    int value = -1;
    int loads = 0;
    int destroyed = 0;
    static inline int totalLoads = 0;
};

// A cell that draws nothing, so it measures 0.
class FlatCell : public rt::Sprite, public ui::IGridItem {
public:
    void loadData(const std::any&) override {}
    void destory() override {}
};

// A pickable cell of 300 by 100 points: rows are ints, negative ones disabled;
// with `movies` on it enters by fading in over 1 s.
class PickCell : public rt::Sprite, public ui::IGridItemMax {
public:
    PickCell() {
        graphics().beginFill(0x446688);
        graphics().drawRect(0, 0, 300, 100);
        graphics().endFill();
    }
    bool enable() const override { return enable_; }
    void setEnable(bool enable) override { enable_ = enable; }
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override { selected_ = selected; }
    int index() const override { return index_; }
    void setIndex(int index) override { index_ = index; }
    void loadData(const std::any& row) override {
        data_ = row;
        enable_ = std::any_cast<int>(row) >= 0;
    }
    const std::any& data() const override { return data_; }
    std::shared_ptr<rt::TweenCore> enterMovie() override {
        if (!movies) return nullptr;
        return rt::Tween::from(this, 1.0, {{"alpha", 0}});
    }
    void destory() override { ++destroyed; }
    int destroyed = 0;
    static inline bool movies = false;

private:
    bool enable_ = true;
    bool selected_ = false;
    int index_ = -1;
    std::any data_;
};

inline std::vector<std::any> intRows(int count) {
    std::vector<std::any> rows;
    for (int i = 0; i < count; ++i) rows.emplace_back(i);
    return rows;
}
