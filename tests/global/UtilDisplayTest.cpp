/*
 * Checks the Util helpers that work on display objects: the glow clips of a card, stopping and
 * clearing a tree, converting a point between two sprites, and copying a text format. Each test
 * builds its own small tree from runtime objects, so no table or service has to be installed.
 * Clips are started beforehand where a test must see them stop.
 */
#include <gtest/gtest.h>

#include <memory>

#include "global/Util.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Geometry.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/TextFormat.h"

namespace {

using global::Util;

std::shared_ptr<rt::MovieClip> playing() {
    auto clip = std::make_shared<rt::MovieClip>();
    clip->play();
    return clip;
}

TEST(UtilDisplay, AdjustKapaiEffectByStar) {
    struct Case {
        int star;
        bool first;
        bool second;
    } cases[] = {{1, false, false}, {2, false, false}, {3, true, false},
                 {4, true, false},  {5, true, true},   {6, true, true}};
    // The second clip starts out playing, so for stars 1 to 4 the test sees it being stopped and
    // hidden, not merely left alone.
    for (const Case& c : cases) {
        auto a = std::make_shared<rt::MovieClip>();
        auto b = playing();
        Util::adjustKapaiEffect(c.star, a.get(), b.get());
        EXPECT_EQ(a->visible(), c.first) << c.star;
        EXPECT_EQ(a->isPlaying(), c.first) << c.star;
        EXPECT_EQ(b->visible(), c.second) << c.star;
        EXPECT_EQ(b->isPlaying(), c.second) << c.star;
    }
    Util::adjustKapaiEffect(5, nullptr, nullptr);  // cards without glows
}

TEST(UtilDisplay, StopAndRemoveChildren) {
    auto root = playing();
    auto plain = std::make_shared<rt::Sprite>();
    auto inner = playing();
    auto deeper = playing();
    // A plain sprite sits between the clips, so the walk must pass through children that are not
    // movie clips to reach inner and deeper.
    plain->addChild(inner);
    inner->addChild(deeper);
    root->addChild(plain);
    auto second = playing();
    root->addChild(second);

    Util::stopAllMovie(*root);
    for (const auto& clip : {root, inner, deeper, second}) EXPECT_FALSE(clip->isPlaying());

    // Started again so that the check below shows removal itself stopping the child.
    second->play();
    Util::removeAllChildren(*root);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_FALSE(second->isPlaying());
    EXPECT_EQ(plain->parent(), nullptr);
}

TEST(UtilDisplay, RelativePositionAndClones) {
    auto root = std::make_shared<rt::Sprite>();
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    a->setX(100);
    a->setY(50);
    b->setX(10);
    b->setScaleX(2);
    root->addChild(a);
    root->addChild(b);
    const rt::Point p = Util::getRelativePostion(*a, *b, rt::Point{10, 10});
    EXPECT_DOUBLE_EQ(p.x, 50);  // (110 - 10) / 2
    EXPECT_DOUBLE_EQ(p.y, 60);
    // Without a point the origin of the first sprite is converted: (100 + 0 - 10) / 2 = 45.
    const rt::Point origin = Util::getRelativePostion(*a, *b);
    EXPECT_DOUBLE_EQ(origin.x, 45);

    rt::TextFormat format = rt::TextFormat::defaults();
    format.bold = true;
    format.tabStops = std::vector<int>{4, 8};
    format.url = "event:x";
    EXPECT_EQ(Util::cloneTextformat(format), format);

    EXPECT_THROW(Util::getInstanceWithClassName("NoSuchClassAnywhere"), rt::ClipNotFoundError);
}

TEST(UtilDisplay, GcIsCounted) {
    // The counter is shared by the whole process, so only the difference is compared.
    const int before = Util::gcCount();
    Util::GC();
    EXPECT_EQ(Util::gcCount(), before + 1);
}

}  // namespace
