/*
 * Checks how a Position replaces a placeholder in a clip and what it does with the children it is
 * filled with. The fixture builds a three-child clip and wraps its middle child, and the tests
 * then fill that one Position again and again, since a fill also disposes of the child before it.
 * Counting widgets record how often they are destroyed, which shows the rule for each kind of
 * child. The remaining tests cover the geometry: stretching onto the kept rectangle, moving to its
 * corner, and the shift for children drawn around their origin.
 */
#include "ui/Position.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "ui/Base_Mc.h"
#include "ui/ICenteredChild.h"
#include "ui/ImageBitmap.h"
#include "ui/_McBase.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::Position;

// A widget that counts its destruction and may fail at it.
class CountingWidget : public rt::Sprite, public ui::IComponent {
public:
    explicit CountingWidget(bool fails = false) : fails_(fails) {}
    // The count goes up before the throw, so a failing widget still shows that its destruction was
    // tried.
    void destory() override {
        ++destroyed;
        if (fails_) throw std::runtime_error("cannot destroy");
    }
    int destroyed = 0;

private:
    bool fails_;
};

// Stands for children that are destroyed on replacement whether or not the fill asked for it.
class CountingView : public ui::_McBase {
public:
    void destory() override {
        ++destroyed;
        _McBase::destory();
    }
    int destroyed = 0;
};

// Stands for children that are destroyed on replacement only when they were filled in with the
// automatic flag set.
class CountingComposite : public ui::Base_Mc {
public:
    void destory() override {
        ++destroyed;
        Base_Mc::destory();
    }
    int destroyed = 0;
};

// A box of the given size drawn around its origin, like a button.
class CentredBox : public rt::Sprite, public ui::ICenteredChild {
public:
    // The origin is in the middle: a 100 by 50 box spans -50 to 50 across and -25 to 25 down.
    // ICenteredChild is what sets it apart from a plain sprite for the Position.
    CentredBox(double w, double h) {
        graphics().beginFill(0x3366aa);
        graphics().drawRect(-w / 2, -h / 2, w, h);
    }
};

std::shared_ptr<rt::Bitmap> picture(int w, int h) {
    return std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(w, h));
}

class PositionTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The placeholder is deliberately neither first nor last, so a Position added at the end
        // instead of in its place would be noticed. Its rectangle 10, 20, 80, 60 is the one the
        // expected values below build on.
        rt::ClipLibrary::define("PositionFixture", R"({
            "children": [
                {"kind": "shape", "name": "mc_back",
                 "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 200, "height": 200, "fill": "#202020"}]},
                {"kind": "bitmap", "name": "pos_icon", "x": 10, "y": 20, "width": 80, "height": 60},
                {"kind": "text", "name": "fnt_name", "width": 100, "height": 20, "text": "name"}
            ]})");
        rt::ClipLibrary::define("pic40", R"({"kind": "bitmap", "width": 40, "height": 40})");
        art = rt::ClipLibrary::create("PositionFixture");
        // The test holds its own pointer to the placeholder, because wrapping takes it out of the
        // clip and its missing parent is checked afterwards.
        placeholder = art->getChildByName("pos_icon");
        position = Position::wrap(*placeholder);
    }

    std::shared_ptr<rt::MovieClip> art;
    std::shared_ptr<rt::DisplayObject> placeholder;
    std::shared_ptr<Position> position;
};

TEST_F(PositionTest, TakesThePlaceholdersPlaceAndKeepsItsRectangle) {
    EXPECT_EQ(art->getChildAt(1), position);
    EXPECT_EQ(art->numChildren(), 3);
    EXPECT_EQ(placeholder->parent(), nullptr) << "the placeholder's own art is not shown";
    // The Position itself starts at the origin; the placeholder's place lives on only in rect()
    // until a fill uses it.
    EXPECT_EQ(position->x(), 0);
    EXPECT_EQ(position->y(), 0);
    const rt::Rectangle r = position->rect();
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 20);
    EXPECT_EQ(r.width, 80);
    EXPECT_EQ(r.height, 60);
}

TEST_F(PositionTest, ReshapedChildIsStretchedOntoTheRectangleOtherwiseThePositionMovesToItsCorner) {
    struct Case {
        bool reshape;
        double positionX, positionY, childX, childY, childW, childH;
    };
    // When reshaped, the 40 by 40 picture is scaled by 2 across and 1.5 down, without keeping its
    // proportions, and carries the offset itself. Otherwise the offset goes to the Position and
    // the picture stays at 0, 0 in its own size.
    const Case cases[] = {
        {true, 0, 0, 10, 20, 80, 60},
        {false, 10, 20, 0, 0, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reshape);
        auto child = picture(40, 40);
        position->fillWithObject(child, c.reshape);
        EXPECT_EQ(position->x(), c.positionX);
        EXPECT_EQ(position->y(), c.positionY);
        EXPECT_EQ(child->x(), c.childX);
        EXPECT_EQ(child->y(), c.childY);
        EXPECT_DOUBLE_EQ(child->width(), c.childW);
        EXPECT_DOUBLE_EQ(child->height(), c.childH);
    }
}

TEST_F(PositionTest, CentredChildShiftsThePositionByHalfItsSizeBeforeReshaping) {
    position->setRect({10, 20, 100, 50});
    auto button = std::make_shared<CentredBox>(100, 50);
    position->fillWithObject(button);
    // The shift is half of 100 by 50, and the button adds the rectangle's corner: 50 + 10 = 60 and
    // 25 + 20 = 45. With its origin in the middle it then spans 10 to 110 and 20 to 70, which is
    // the rectangle.
    EXPECT_EQ(position->x(), 50);
    EXPECT_EQ(position->y(), 25);
    EXPECT_EQ(position->x() + button->x(), 60) << "the button covers the rectangle";
    EXPECT_EQ(position->y() + button->y(), 45);

    // A box smaller than the rectangle tells the two orders apart: half of 50 by 20 gives 25 and
    // 10, while measuring after the stretch would give 50 and 25.
    auto small = std::make_shared<CentredBox>(50, 20);
    position->fillWithObject(small);
    EXPECT_EQ(position->x(), 25) << "measured before it was stretched to 100 by 50";
    EXPECT_EQ(position->y(), 10);
    EXPECT_DOUBLE_EQ(small->width(), 100);
}

TEST_F(PositionTest, EachFillDestroysThePreviousChildUnderItsOwnFlag) {
    struct Case {
        std::string kind;
        bool autoDestory;
        int expectedDestroys;
    };
    // Widgets and views go down once with either flag, the composite only with the flag set. The
    // failing widget throws while it is being destroyed, and the fill that replaces it must still
    // succeed.
    const Case cases[] = {
        {"widget", false, 1},    {"widget", true, 1},    {"view", false, 1},   {"view", true, 1},
        {"composite", false, 0}, {"composite", true, 1}, {"failing", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + (c.autoDestory ? " auto" : ""));
        std::shared_ptr<rt::DisplayObject> child;
        // The three counting classes share no base that has the counter, so a closure reads it. It
        // captures the shared pointer by value, which keeps the child alive after the Position
        // lets go of it.
        std::function<int()> count;
        if (c.kind == "widget" || c.kind == "failing") {
            auto w = std::make_shared<CountingWidget>(c.kind == "failing");
            count = [w] { return w->destroyed; };
            child = w;
        } else if (c.kind == "view") {
            auto v = std::make_shared<CountingView>();
            count = [v] { return v->destroyed; };
            child = v;
        } else {
            auto m = std::make_shared<CountingComposite>();
            count = [m] { return m->destroyed; };
            child = m;
        }
        // The flag given here belongs to this child and takes effect only at the next fill, which
        // is why the count is still 0 right after it.
        position->fillWithObject(child, true, c.autoDestory);
        EXPECT_EQ(count(), 0);
        auto next = std::make_shared<rt::Sprite>();
        EXPECT_NO_THROW(position->fillWithObject(next));
        EXPECT_EQ(count(), c.expectedDestroys);
        EXPECT_EQ(child->parent(), nullptr);
        ASSERT_EQ(position->numChildren(), 1);
        EXPECT_EQ(position->getChildAt(0), next);
    }
}

TEST_F(PositionTest, PlainChildIsOnlyRemovedAndADestroyedPositionCanBeFilledAgain) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->addChild(std::make_shared<rt::Shape>());
    // Even with the automatic flag set, a plain sprite has nothing to destroy, so it is taken out
    // with its own children intact.
    position->fillWithObject(sprite, true, true);
    position->fillWithObject(picture(4, 4));
    EXPECT_EQ(sprite->numChildren(), 1) << "a plain sprite is left as it was";
    EXPECT_EQ(sprite->parent(), nullptr);

    auto widget = std::make_shared<CountingWidget>();
    position->fillWithObject(widget);
    // Destroying empties the Position but does not detach it, so the same object can take a new
    // child in the same place.
    position->destory();
    EXPECT_EQ(widget->destroyed, 1);
    EXPECT_EQ(position->numChildren(), 0);
    EXPECT_EQ(position->parent(), art.get()) << "the Position stays in its parent";

    position->fillWithObject(picture(4, 4));
    EXPECT_EQ(widget->destroyed, 1) << "a destroyed child is not destroyed again";
    EXPECT_EQ(position->numChildren(), 1);
}

TEST_F(PositionTest, FillingWithALibraryPictureLeavesExactlyOnePicture) {
    position->fillWithBitmapByClassName("pic40");
    auto first = std::dynamic_pointer_cast<ui::ImageBitmap>(position->getChildAt(0));
    ASSERT_TRUE(first);
    // The pixel data is held separately so that it can still be asked about its disposal after the
    // picture that used it is gone.
    std::shared_ptr<rt::BitmapData> firstData = first->bitmap()->bitmapData();

    position->fillWithBitmapByClassName("pic40");
    ASSERT_EQ(position->numChildren(), 1);
    auto second = std::dynamic_pointer_cast<ui::ImageBitmap>(position->getChildAt(0));
    ASSERT_TRUE(second);
    // The same class name gives a new ImageBitmap on each fill. Both pointers are still held, so
    // the two objects cannot share an address by chance.
    EXPECT_NE(second, first);
    EXPECT_TRUE(firstData->disposed()) << "the first picture was destroyed";
    EXPECT_EQ(second->alignment(), ui::ImageBitmap::TopLeft);
    EXPECT_EQ(second->x(), 10);
    EXPECT_EQ(second->y(), 20);
    // A library picture is reshaped like a default fill: the 40 by 40 art ends up 80 by 60 at the
    // rectangle's corner.
    EXPECT_DOUBLE_EQ(second->width(), 80);
    EXPECT_DOUBLE_EQ(second->height(), 60);
}

}  // namespace
