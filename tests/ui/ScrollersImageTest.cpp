// The lists as the player sees them, against a reference image: on the left a
// vertical grid held part-way down its rows with its bar showing where the
// window lies; on the right a pickable list with its third row selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/BitmapData.h"
#include "runtime/Renderer.h"
#include "runtime/TextField.h"
#include "runtime/TextFormat.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/ScrollFixture.h"
#include "ui/support/GoldenImage.h"

namespace {

std::shared_ptr<rt::TextField> label(double x, double y, double w, double size, std::uint32_t color) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = size;
    format.color = color;
    field->setDefaultTextFormat(format);
    field->setX(x);
    field->setY(y);
    field->setWidth(w);
    field->setHeight(size + 12);
    field->setMouseEnabled(false);
    return field;
}

// A row of 280 by 80 points with its name.
class NamedRow : public rt::Sprite, public ui::IGridItem {
public:
    NamedRow() {
        // The full 80 points, margins included, measure the row.
        graphics().beginFill(0x000000, 0);
        graphics().drawRect(0, 0, 280, 80);
        graphics().endFill();
        graphics().beginFill(0x2f4f6f);
        graphics().drawRoundRect(4, 4, 272, 72, 12, 12);
        graphics().endFill();
        text_ = addChild(label(24, 22, 240, 24, 0xf0f0f0));
    }
    void loadData(const std::any& row) override {
        text_->setText("第 " + std::to_string(std::any_cast<int>(row) + 1) + " 行");
    }
    void destory() override {}

private:
    std::shared_ptr<rt::TextField> text_;
};

// A pickable row of 280 by 80 points: gold while selected.
class PickRow : public rt::Sprite, public ui::IGridItemMax {
public:
    PickRow() {
        text_ = addChild(label(24, 22, 240, 24, 0xf0f0f0));
        paint();
    }
    bool enable() const override { return true; }
    void setEnable(bool) override {}
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override {
        if (selected_ == selected) return;
        selected_ = selected;
        paint();
    }
    int index() const override { return index_; }
    void setIndex(int index) override { index_ = index; }
    void loadData(const std::any& row) override {
        data_ = row;
        text_->setText("奖励 " + std::to_string(std::any_cast<int>(row) + 1));
    }
    const std::any& data() const override { return data_; }
    std::shared_ptr<rt::TweenCore> enterMovie() override { return nullptr; }
    void destory() override {}

private:
    void paint() {
        graphics().clear();
        graphics().beginFill(0x000000, 0);
        graphics().drawRect(0, 0, 280, 80);
        graphics().endFill();
        graphics().beginFill(selected_ ? 0xd0a020 : 0x4f3f6f);
        graphics().drawRoundRect(4, 4, 272, 72, 12, 12);
        graphics().endFill();
    }
    std::shared_ptr<rt::TextField> text_;
    bool selected_ = false;
    int index_ = -1;
    std::any data_;
};

class ScrollersImageTest : public ScrollTest {};

TEST_F(ScrollersImageTest, ListsMatchTheReferenceImage) {
    auto backdrop = std::make_shared<rt::Sprite>();
    backdrop->graphics().beginFill(0x1c1a24);
    backdrop->graphics().drawRect(0, 0, 640, 960);
    backdrop->graphics().endFill();
    runtime->stage().addChild(backdrop);
    backdrop->addChild(label(20, 40, 290, 28, 0xffffff))->setText("排行榜");
    backdrop->addChild(label(330, 40, 290, 28, 0xffffff))->setText("选择奖励");

    auto left = placeholder(20, 100, 290, 800);
    auto plain = std::make_shared<ui::ScrollController>(*left);
    left->addChild(plain);
    plain->initItemClass(ui::GridItemClass::of<NamedRow>(), intRows(40));

    auto picks = ui::ScrollControllerMax::create(placeholder(330, 100, 290, 800));
    picks->initClass(ui::GridItemMaxClass::of<PickRow>());
    picks->setData(intRows(12));
    picks->setSelectIndexOrData(2, false);

    // Held 250 points down the rows: the bar shows while the finger is down.
    down(160, 600, 100);
    for (int i = 1; i <= 5; ++i) move(160, 600 - 50 * i, 30);
    ASSERT_DOUBLE_EQ(plain->containerDirection(), -250);

    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    runtime->frame();

    EXPECT_MATCHES_GOLDEN(*renderer, "scrollers");
}

}  // namespace
