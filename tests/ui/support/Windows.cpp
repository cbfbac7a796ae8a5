/*
 * Builds popup windows whose life-cycle hooks write tagged lines to one shared log, so that tests
 * can check the order of calls. Window parameters supply the tag and the bar status. SetUp empties
 * the log and maps the mediators before it builds the layer stack, and root() then reads that
 * stack.
 */
#include "ui/support/Windows.h"

#include "lightmvc/Context.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/LayerController.h"
#include "ui/WindowLayer.h"

TraceWindow::TraceWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    if (const auto* t = _params.get<std::string>("tag")) tag = *t;
    if (const auto* s = _params.get<ui::BarStatusPtr>("status")) _uiStatus = *s;
    _scene = rt::ClipLibrary::create("WindowFixture");
}

TraceWindow::~TraceWindow() = default;

void TraceWindow::destory() {
    Log::add(tag + " destory");
    _WindowBase::destory();
}

void TraceWindow::listenToOwnButton() {
    _scene->getChildAt(0)->addEventListener("tap", this, &TraceWindow::onOwnButton);
}

// The line after close() uses the member tag, so it also shows that the window outlives its own
// closing inside the handler.
void TraceWindow::onOwnButton(rt::Event&) {
    close();
    Log::add(tag + " handler returned");
}

void TraceWindow::beforeOpen() {
    _WindowBase::beforeOpen();
    Log::add(tag + " beforeOpen");
}

void TraceWindow::afterOpen() {
    Log::add(tag + " afterOpen" + (scene()->parent() == this ? " art shown" : " art missing"));
}

// Logs before the base class acts, while afterClose logs after it, so the two lines enclose the
// base's work.
void TraceWindow::beforeClose() {
    Log::add(tag + " beforeClose");
    _WindowBase::beforeClose();
}

void TraceWindow::afterClose() {
    _WindowBase::afterClose();
    Log::add(tag + " afterClose");
}

void mapFixtureMediators() {
    auto& map = lightmvc::Context::getInsance().mediatorMap();
    map.map<MediatedWindow, MDI_Trace<MediatedWindow>>();
    map.map<OtherMediatedWindow, MDI_Trace<OtherMediatedWindow>>();
}

ui::WindowParams tagged(const std::string& tag, ui::BarStatusPtr status) {
    ui::WindowParams params({{"tag", tag}});
    if (status) params.set("status", status);
    return params;
}

void WindowTest::SetUp() {
    UiTest::SetUp();
    Log::lines.clear();
    mapFixtureMediators();
    buildStack();
}

ui::RootWindow& WindowTest::root() {
    return *ui::LayerController::instance().windowLayer()->rootWindow();
}
