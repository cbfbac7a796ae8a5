// Frames at rest must not touch the heap. The global operator new is
// replaced here to count allocations, which is why this is a test program of
// its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

// The replaced operators pair malloc with free, which GCC cannot see through
// once they are inlined into each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Opened only around the measured frames, so that building the scene, warming up and the test
// framework's own allocations are not counted.
bool counting = false;
long allocations = 0;

// Shared by all the replaced new operators. It returns null on failure and leaves it to the caller
// to throw or to pass the null on; an align of 0 means that no special alignment was asked for.
void* allocate(std::size_t size, std::size_t align = 0) {
    if (counting) ++allocations;
    // operator new must give a non-null pointer even for zero bytes, while malloc(0) may return
    // null, which would be taken for a failure here.
    if (size == 0) size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes at alignment 64 become (100 + 63) / 64 * 64 = 128.
    void* p = align > alignof(std::max_align_t)
                  ? std::aligned_alloc(align, (size + align - 1) / align * align)
                  : std::malloc(size);
    return p;
}

}  // namespace

// Replacements must be global functions with external linkage, so they stand outside the unnamed
// namespace. Each form is replaced, so that no allocation through new escapes the count.
void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = allocate(size, static_cast<std::size_t>(align))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = allocate(size, static_cast<std::size_t>(align))) return p;
    throw std::bad_alloc();
}
// The nothrow forms report failure by returning null, so the result goes back unchecked.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(align));
}
// free() accepts memory from both malloc and aligned_alloc, so every delete form can ignore the
// size and the alignment it is given.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

// Rows of a list: a panel, two text fields and a two-frame icon clip each.
std::shared_ptr<rt::Sprite> buildRows(rt::Stage& stage, bool playing) {
    auto list = stage.addChild(std::make_shared<rt::Sprite>());
    for (int i = 0; i < 40; ++i) {
        auto row = list->addChild(std::make_shared<rt::Sprite>());
        // Four columns and ten lines: row 6 lies at x = 320, y = 48.5. The last row ends at y =
        // 476.5 and the right column at x = 636, so the whole list lies within the 640 by 960
        // renderer. Odd lines start on half pixels.
        row->setX((i % 4) * 160);
        row->setY((i / 4) * 48.5);
        auto panel = row->addChild(std::make_shared<rt::Shape>());
        panel->graphics().beginFill(0x2f4f6f);
        panel->graphics().drawRoundRect(0, 0, 156, 40, 8);
        auto name = row->addChild(std::make_shared<rt::TextField>());
        name->setText("卡牌名字 " + std::to_string(i));
        name->setX(40);
        name->setWidth(110);
        name->setHeight(20);
        auto count = row->addChild(std::make_shared<rt::TextField>());
        count->setHtmlText("<font color=\"#ffcc33\">x " + std::to_string(i) + "</font>");
        count->setX(40);
        count->setY(18);
        auto icon = row->addChild(std::make_shared<rt::MovieClip>());
        icon->setTotalFrames(2);
        // The two frames get differently coloured discs, so a playing clip really changes its
        // picture.
        for (int frame = 1; frame <= 2; ++frame) {
            auto look = std::make_shared<rt::Shape>();
            look->graphics().beginFill(frame == 1 ? 0xffcc33 : 0x806020);
            look->graphics().drawCircle(18, 20, 14);
            icon->addTimelineChild(look, frame, frame);
        }
        if (playing) icon->play();
    }
    return list;
}

TEST(FrameAllocations, FramesAtRestAllocateNothing) {
    struct Case {
        const char* name;
        bool playing;
        // Runs at every enter frame; may move the list.
        std::function<void(rt::Sprite& list, int frame)> eachFrame;
    };
    const std::vector<Case> cases = {
        {"nothing changes", false, [](rt::Sprite&, int) {}},
        {"the list scrolls by whole pixels", false,
         [](rt::Sprite& list, int frame) { list.setY(frame % 3); }},
        {"icon clips play", true, [](rt::Sprite&, int) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Runtime runtime;
        auto list = buildRows(runtime.stage(), c.playing);
        runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
        int frames = 0, hookRuns = 0;
        runtime.addFrameHook(rt::FramePhase::Timers, [&](std::int64_t) { ++hookRuns; });
        runtime.stage().addEventListener(rt::Event::ENTER_FRAME,
                                         [&](rt::Event&) { c.eachFrame(*list, ++frames); });
        // Every look has been drawn twice, so each is held as a raster.
        runtime.runFrames(6);

        // Reset for each case, as the counter is global and would carry over the result of the
        // case before.
        allocations = 0;
        counting = true;
        runtime.runFrames(10);
        // Closed before the checks, because a failing expectation allocates its message.
        counting = false;
        EXPECT_EQ(allocations, 0);
        // Six frames of warm-up and ten measured ones. The two counts prove that the listener and
        // the hook ran in the measured frames too, so a zero above cannot come from frames that
        // did nothing.
        EXPECT_EQ(frames, 16);
        EXPECT_EQ(hookRuns, 16);
    }
}

}  // namespace
