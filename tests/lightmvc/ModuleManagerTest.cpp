/*
 * Loads and unloads modules by key through ModuleManager and checks the order of the steps, the
 * logged texts and what happens when a load fails. Registering only ties a config class to a key;
 * loading creates the config and runs its register steps, and unloading runs the opposite steps in
 * reverse order. The configs write each step into the static Trace, which the fixture clears
 * before every test.
 */
#include <gtest/gtest.h>

#include "MvcFixture.h"
#include "lightmvc/ModuleCofig.h"

namespace {

using namespace lightmvc;

struct Trace {
    static inline std::vector<std::string> calls;
    static inline int configs = 0;
};

struct PreloadConfig : ModuleCofig {
    // Numbers the instances, so "model 1" and then "model 2" in the trace show that the second
    // load built a new config.
    PreloadConfig() : ModuleCofig("preload") { id = ++Trace::configs; }
    void registerModel() override { Trace::calls.push_back("model " + std::to_string(id)); }
    void registerMediator() override { Trace::calls.push_back("mediator"); }
    void regitserCommand() override { Trace::calls.push_back("command"); }
    void unRegisterCommand() override { Trace::calls.push_back("-command"); }
    void unRegisterMediator() override { Trace::calls.push_back("-mediator"); }
    // The last step of an unload. The entry tells whether modelMap is still set then, and "-model
    // maps" is expected.
    void unRegisterModel() override {
        Trace::calls.push_back(std::string("-model ") + (modelMap ? "maps" : "none"));
    }
    int id = 0;
};
// Uses the same key as PreloadConfig, so that registering it replaces that class.
struct OtherConfig : ModuleCofig {
    OtherConfig() : ModuleCofig("preload") {}
    void registerModel() override { Trace::calls.push_back("other"); }
};
// Throws from the first register step, which leaves the load unfinished.
struct BrokenConfig : ModuleCofig {
    BrokenConfig() : ModuleCofig("broken") {}
    void registerModel() override { throw std::runtime_error("broken"); }
};

class ModuleManagerTest : public MvcTest {
protected:
    void SetUp() override {
        MvcTest::SetUp();
        Trace::calls.clear();
        Trace::configs = 0;
    }
};

// The repeated load and the repeated unload add no steps to the trace. In the log only the
// repeated load leaves an entry, which makes four texts in all.
TEST_F(ModuleManagerTest, LoadUnloadAndLoadAgain) {
    ModuleManager& modules = ModuleManager::getInstance();
    modules.registerModule<PreloadConfig>("preload");
    EXPECT_FALSE(modules.checkLoad("preload"));
    modules.loadmodule("preload");
    EXPECT_TRUE(modules.checkLoad("preload"));
    modules.loadmodule("preload");  // loaded: only logged
    modules.unLoadmodule("preload");
    EXPECT_FALSE(modules.checkLoad("preload"));
    modules.unLoadmodule("preload");  // not loaded: nothing
    modules.loadmodule("preload");
    EXPECT_EQ(Trace::calls,
              (std::vector<std::string>{"model 1", "mediator", "command", "-command", "-mediator",
                                        "-model maps", "model 2", "mediator", "command"}));
    EXPECT_EQ(logTexts(),
              (std::vector<std::string>{"模块注册完成： preload", "模块已经加载过了，重复加载： preload",
                                        "模块卸载完成： preload", "模块注册完成： preload"}));
    EXPECT_EQ(log[0].level, LogLevel::DEBUG);
}

// Registering a new class does not touch the loaded module, which stays loaded with its old
// config. The new class is used after an unload and a load.
TEST_F(ModuleManagerTest, RegisteringAnotherClassTakesEffectAtTheNextLoad) {
    ModuleManager& modules = ModuleManager::getInstance();
    modules.registerModule<PreloadConfig>("preload");
    modules.loadmodule("preload");
    modules.registerModule<OtherConfig>("preload");
    EXPECT_TRUE(modules.checkLoad("preload"));
    modules.unLoadmodule("preload");
    modules.loadmodule("preload");
    EXPECT_EQ(Trace::calls.back(), "other");
}

// An unknown key is logged as an error and does not throw. An exception from a config reaches the
// caller, and the module does not count as loaded.
TEST_F(ModuleManagerTest, UnknownAndFailingModules) {
    ModuleManager& modules = ModuleManager::getInstance();
    modules.loadmodule("coremodule");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, "模块类没有 : coremodule");
    EXPECT_EQ(log[0].level, LogLevel::ERROR);
    modules.registerModule<BrokenConfig>("broken");
    EXPECT_THROW(modules.loadmodule("broken"), std::runtime_error);
    EXPECT_FALSE(modules.checkLoad("broken"));
}

}  // namespace
