/*
 * Brings the framework's shared state to a known start before each test and empties it afterwards.
 * Set-up creates the runtime first, then resets the singletons and adds the sound table and one
 * clip; tear-down runs the other way and drops the runtime last. The display layers are not part
 * of set-up, so a test that needs them calls buildStack.
 */
#include "ui/support/UiFixture.h"

#include "core/AnimateManager.h"
#include "core/Music.h"
#include "global/FlowTextService.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "runtime/ClipLibrary.h"
#include "runtime/SoundManager.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"

void UiTest::SetUp() {
    runtime = std::make_unique<rt::Runtime>();
    lightmvc::Context::reset();
    ui::LayerController::reset();
    ui::WindowManager::reset();
    ui::WindowManager_New::reset();
    rt::ClipLibrary::reset();
    rt::SoundManager::reset();
    core::Music::reset();
    core::Music::installSoundTable([] {
        return std::vector<core::SoundRow>{{"open", "open.mp3"}, {"close", "close.mp3"}};
    });
    core::Music::LoadSoundXmlMaterial();
    core::Music::changeYinxiaoSwitch(true);  // as the stored settings start
    rt::ClipLibrary::define("WindowFixture", fixtureClip(3));
}

void UiTest::TearDown() {
    core::AnimateManager::clear();
    // Windows close before anything is reset, because closing still uses the bars, the context and
    // the sounds.
    ui::WindowManager::closeAllWindow();
    ui::WindowManager_New::getInstance().clear();
    ui::LayerController::instance().clear();
    ui::WindowManager::reset();
    ui::WindowManager_New::reset();
    ui::LayerController::reset();
    lightmvc::Context::reset();
    core::Music::reset();
    rt::SoundManager::reset();
    rt::ClipLibrary::reset();
    global::GlobalRef::reset();
    global::FlowTextService::install(nullptr);
    runtime.reset();
}

void UiTest::buildStack() {
    ui::initDisplayStack(runtime->stage());
}

std::vector<std::string> UiTest::sounds() const {
    std::vector<std::string> out;
    for (const std::string& line : rt::SoundManager::getInstance().log())
        if (line.rfind("fx ", 0) == 0) out.push_back(line.substr(3, line.find(' ', 3) - 3));
    return out;
}

std::string fixtureClip(int count) {
    std::string children;
    // The comma goes before each child but the first, which keeps the list valid for a count of 0
    // too. Rows are 24 apart, so a count of 3 gives y 40, 64 and 88.
    for (int i = 0; i < count; ++i)
        children += std::string(i ? "," : "") + R"({"kind": "text", "name": "fnt_)" + std::to_string(i) +
                    R"(", "x": 20, "y": )" + std::to_string(40 + 24 * i) +
                    R"(, "width": 200, "height": 22, "text": "行 )" + std::to_string(i) + R"("})";
    return R"({"graphics": [{"op": "rect", "x": 0, "y": 0, "width": 400, "height": 300, "fill": "#445566"}],
               "children": [)" +
           children + "]}";
}
