// Fixture popup windows and mediators that write what they do to one log.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/RootWindow.h"
#include "ui/_WindowBase.h"
#include "ui/support/UiFixture.h"

struct Log {
    static inline std::vector<std::string> lines;
    static void add(std::string line) { lines.push_back(std::move(line)); }
};

// Params: "tag" (std::string) names it in the log, "status" (BarStatusPtr)
// is its bar status. Its art is the clip "WindowFixture".
class TraceWindow : public ui::_WindowBase {
public:
    explicit TraceWindow(ui::WindowParams params = {});
    ~TraceWindow() override;
    void destory() override;

    // Closes this window from a listener of its own art.
    void listenToOwnButton();

    std::string tag;

protected:
    void beforeOpen() override;
    void afterOpen() override;
    void beforeClose() override;
    void afterClose() override;

private:
    void onOwnButton(rt::Event& e);
};

// A second class without a mediator, and two classes with one.
class PlainWindow : public TraceWindow {
public:
    using TraceWindow::TraceWindow;
};
class MediatedWindow : public TraceWindow {
public:
    using TraceWindow::TraceWindow;
};
class OtherMediatedWindow : public TraceWindow {
public:
    using TraceWindow::TraceWindow;
};

// Logs its initialisation (with whether its window is on the stage yet) and
// destruction; closes its window on the window's event "close_me".
template <class W>
struct MDI_Trace : lightmvc::Mediator {
    static void declareInjections(lightmvc::InjectDecl<MDI_Trace>& d) {
        d.field("window", &MDI_Trace::window);
    }
    void initialize(const std::any&) override {
        Log::add(window->tag + " mediator initialize" + (window->stage() ? " on stage" : " off stage"));
        addViewListener(*window, "close_me", &MDI_Trace::onCloseMe);
    }
    void destroy() override {
        Log::add((window ? window->tag : std::string("?")) + " mediator destroy");
        Mediator::destroy();
    }
    void onCloseMe(rt::Event&) {
        window->close();
        Log::add("handler returned");
    }
    W* window = nullptr;
};

// Maps both mediated classes to their mediators.
void mapFixtureMediators();

ui::WindowParams tagged(const std::string& tag, ui::BarStatusPtr status = nullptr);

// The layer stack with both mediated classes mapped and an empty log.
class WindowTest : public UiTest {
protected:
    void SetUp() override;
    ui::RootWindow& root();
};
