// What the tests of the login road's screens share: the display layers on a
// virtual clock, clean login singletons and session data, small data tables
// from XML texts, the shipped banned words, floating texts recorded, taps and
// drags by pointer, and an account server on loopback for the requests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "global/FlowTextService.h"
#include "runtime/support/TempDataDir.h"
#include "ui/support/UiFixture.h"

namespace rt {
class DisplayObject;
}

class LoginScreensTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the table with the rows of the XML text.
    static void table(const std::string& name, const std::string& xml);
    // The init, card and name tables of the dev data.
    static void devTables();

    // A press and a release on the centre of the object, a frame each.
    void tap(const rt::DisplayObject& object);
    // A press on the object's centre, moves of dx in steps, then the release.
    void drag(const rt::DisplayObject& object, double dx, int steps = 4);
    // Frames, answering the requests as they come, until done or the limit.
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 3000);
    // Frames until no account-server request is pending.
    void settleRequests();
    // The account server of the devserver as the chosen server's.
    void useAccountServer();
    // The floating texts shown so far.
    const std::vector<std::string>& flowTexts() const { return flows->texts; }
    // The requests of the op the server saw.
    std::vector<devserver::RecordedRequest> requests(const std::string& op) const;

    rt::test::TempDataDir data;
    devserver::DevServer server;
    std::shared_ptr<global::FlowTextRecorder> flows = std::make_shared<global::FlowTextRecorder>();

private:
    void clean();
};
