/*
 * Connects the shared services to a runtime's frame phases and clock.
 */
#include "runtime/StandardServices.h"

#include "runtime/HttpService.h"
#include "runtime/NativeExtension.h"
#include "runtime/Runtime.h"
#include "runtime/TweenEngine.h"
#include "runtime/WebView.h"

namespace rt {

void installStandardServices(Runtime& runtime) {
    TweenEngine::reset();
    // Looks up the current runtime at each call instead of capturing this one, so the clock can
    // outlive it and then reads 0.
    HttpService::instance().setClock([] {
        Runtime* live = Runtime::current();
        return live ? live->now() : std::int64_t{0};
    });
    runtime.addFrameHook(FramePhase::Poll, [](std::int64_t) {
        HttpService::instance().poll();
        WebView::pollAll();
        NativeExtension::pollAll();
    });
    runtime.addFrameHook(FramePhase::Timers, [](std::int64_t now) { TweenEngine::instance().update(now); });
}

}  // namespace rt
