/*
 * Checks what a fresh context sets up and how its logger behaves. The framework objects must be
 * reachable through the injector under their interfaces, as the very objects the context hands
 * out. Log entries are collected in the fixture's log, where level, time and text can be compared.
 * The last test covers the placeholder parser by itself, without a context.
 */
#include <gtest/gtest.h>

#include "MvcFixture.h"
#include "lightmvc/LogMessageParser.h"
#include "lightmvc/MvcError.h"
#include "runtime/Runtime.h"

namespace {

using namespace lightmvc;

using ContextTest = MvcTest;

TEST_F(ContextTest, ConstructionMapsTheFrameworkObjects) {
    Context& c = Context::getInsance();
    EXPECT_EQ(&Context::getInsance(), &c);
    IInjector& inject = c.inject();
    EXPECT_EQ(inject.getInstance<IInjector>().get(), &inject);
    EXPECT_EQ(inject.getInstance<rt::EventDispatcher>().get(), &c.coreDispatcher());
    EXPECT_EQ(inject.getInstance<ILogger>().get(), &c.logger());
    // The object is a Logger, yet the lookup by Logger further down finds nothing: the injector
    // goes by the mapped key and not by the object's class.
    EXPECT_NE(dynamic_cast<Logger*>(&c.logger()), nullptr);
    EXPECT_EQ(inject.getInstance<Context>().get(), &c);
    EXPECT_EQ(inject.getInstance<ICommandMap>().get(), &c.commandMap());
    EXPECT_EQ(inject.getInstance<IMediatorMap>().get(), &c.mediatorMap());
    EXPECT_EQ(inject.getInstance<IModelMap>().get(), &c.modelMap());
    EXPECT_EQ(Context::getInjectInstance<ViewDispatcher>(), &ViewDispatcher::getInstance());
    EXPECT_EQ(Context::getInjectInstance<Logger>(), nullptr);  // only ILogger is a key
}

TEST_F(ContextTest, ViewDispatcherExistsOnce) {
    // Makes sure the one instance exists, so that the constructor call below is a second one and
    // has to throw.
    ViewDispatcher& first = ViewDispatcher::getInstance();
    EXPECT_EQ(&ViewDispatcher::getInstance(), &first);
    try {
        ViewDispatcher second;
        FAIL() << "expected SingletonError";
    } catch (const SingletonError& e) {
        EXPECT_STREQ(e.what(), "ViewDispatcher 已经实例化了");
    }
}

TEST_F(ContextTest, LoggerThresholdAndEntries) {
    ILogger& logger = Context::getInsance().logger();
    auto all = [&] {
        logger.debug("d");
        logger.info("i");
        logger.warn("w");
        logger.error("e");
        logger.fatal("f {0}", {"x"});
    };
    all();
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"d", "i", "w", "e", "f x"}));
    EXPECT_EQ(log[0].level, 32u);
    EXPECT_EQ(log[4].level, 2u);
    log.clear();
    // Lower numbers are more severe, and an entry passes when its level does not exceed the limit.
    // At 4, error and fatal (2) pass; at 8, warn joins them, while debug (32) stays out.
    Context::logLevel = 4;
    all();
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"e", "f x"}));
    log.clear();
    Context::logLevel = 8;
    all();
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"w", "e", "f x"}));
}

TEST_F(ContextTest, EntriesCarryTheClockAndRuntimeFailuresAreLogged) {
    rt::Runtime runtime;
    // Connects the runtime's failures to the logger: the exception thrown in the timer hook does
    // not leave frame() but becomes an error entry that starts with the hook's name.
    runtime.setErrorSink(Logger::runtimeErrorSink());
    runtime.advance(1234);
    Context::getInsance().logger().info("hello");
    runtime.addFrameHook(rt::FramePhase::Timers, [](std::int64_t) { throw std::runtime_error("boom"); });
    runtime.frame();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].time, 1234);
    EXPECT_EQ(log[1].level, LogLevel::ERROR);
    EXPECT_EQ(log[1].text, "timer hook: boom");
}

TEST(LogMessageParser, FillsInIndexOrder) {
    LogMessageParser p;
    EXPECT_EQ(p.parseMessage("{0} and {1}", {"a"}), "a and {1}");
    // Each index is replaced in the text left by the one before. Here {0} gives "{1} {1}", and
    // then {1} turns both into "b b", so a placeholder inside a value is filled as well.
    EXPECT_EQ(p.parseMessage("{0} {1}", {"{1}", "b"}), "b b");
    EXPECT_EQ(p.parseMessage("{0}", {}), "{0}");
}

}  // namespace
