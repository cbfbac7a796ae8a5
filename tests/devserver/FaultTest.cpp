/*
 * Checks how a fault for the devserver is read from a line of text and how its values are bounded.
 * The text is a route, an optional /name, a colon, a kind, an optional =value and an optional
 * *count; parseFault turns it into a route, a Fault and a count, or gives nothing and fills an
 * error text. The factory functions of Fault are then called directly with values outside their
 * limits.
 */
#include "devserver/Fault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using devserver::Fault;
using devserver::Route;
using namespace std::chrono_literals;

TEST(Fault, TextFormNamesRouteKindValueAndCount) {
    struct Case {
        std::string text;
        Route route;
        Fault::Kind kind;
        std::string value;  // the field the kind reads, as text
        int times;
        std::string name;
    };
    // The first colon ends the route, so a later colon or slash stays in the value, as in the
    // redirect and the maintain body. Without a count the fault is meant for 1 time. A star counts
    // only before a number: "a*b" stays part of the redirect. A name may hold slashes,
    // "sub/xml.zip", and a size that is too large is cut to kMaxBytes, not refused.
    const Case cases[] = {
        {"game:status=500", Route::Game, Fault::Kind::Status, "500", 1, ""},
        {"union:delay=2500*2", Route::UnionAccount, Fault::Kind::Delay, "2500", 2, ""},
        {"account:drop", Route::Account, Fault::Kind::Drop, "", 1, ""},
        {"cdn/xml.zip:trickle=500*3", Route::Cdn, Fault::Kind::Trickle, "500", 3, "xml.zip"},
        {"game:redirect=http://other.invalid:81/a*b", Route::Game, Fault::Kind::Redirect,
         "http://other.invalid:81/a*b", 1, ""},
        {"cdn/xml.zip.version:big=1048576", Route::Cdn, Fault::Kind::Big, "1048576", 1, "xml.zip.version"},
        {"cdn/sub/xml.zip:row-bomb=2000000", Route::Cdn, Fault::Kind::RowBomb, "2000000", 1, "sub/xml.zip"},
        {"game:body=not a reply", Route::Game, Fault::Kind::Body, "not a reply", 1, ""},
        {"game:big=99999999999", Route::Game, Fault::Kind::Big, std::to_string(Fault::kMaxBytes), 1, ""},
        {"union/newcheckapp:status=404*2", Route::UnionAccount, Fault::Kind::Status, "404", 2, "newcheckapp"},
        {"review:drop", Route::ReviewUnionAccount, Fault::Kind::Drop, "", 1, ""},
        {R"(maintain:body={"code":"x"})", Route::Maintenance, Fault::Kind::Body, R"({"code":"x"})", 1, ""},
        {"webaddress:delay=70000", Route::WebAddress, Fault::Kind::Delay, "70000", 1, ""},
        {"channel/user!gameActivate.action:status=500", Route::Channel, Fault::Kind::Status, "500", 1,
         "user!gameActivate.action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto parsed = devserver::parseFault(c.text, &error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->route, c.route);
        EXPECT_EQ(parsed->fault.kind, c.kind);
        EXPECT_EQ(parsed->times, c.times);
        EXPECT_EQ(parsed->fault.name, c.name);
        std::string value;
        // Each kind keeps its value in its own field, so the switch reads back the one that
        // belongs to it. A drop has none and must compare equal to the empty text.
        switch (c.kind) {
            case Fault::Kind::Status:
                value = std::to_string(parsed->fault.status);
                break;
            case Fault::Kind::Delay:
            case Fault::Kind::Trickle:
                value = std::to_string(parsed->fault.delay.count());
                break;
            case Fault::Kind::Redirect:
                value = parsed->fault.location;
                // The redirect's status isn't in the text; the parser has to set it along with the
                // location.
                EXPECT_EQ(parsed->fault.status, 307);
                break;
            case Fault::Kind::Body:
                value = parsed->fault.body;
                break;
            case Fault::Kind::Big:
                value = std::to_string(parsed->fault.bytes);
                break;
            case Fault::Kind::RowBomb:
                value = std::to_string(parsed->fault.rows);
                break;
            case Fault::Kind::Drop:
                break;
        }
        EXPECT_EQ(value, c.value);
    }

    // Each text breaks one rule: a missing or unknown part, a value that is no number or out of
    // range, a value on a drop, a count of 0, an empty name, a name on a route that takes none, or
    // a row bomb outside the cdn.
    for (const char* bad :
         {"game", "web:drop", "game:explode", "game:status", "game:status=abc", "game:status=42",
          "game:drop=1", "game:redirect=", "game:drop*0", "game:body", "game/x.zip:drop", "maintain/x:drop",
          "cdn/:drop", "game:row-bomb=5", "game:delay=-1"}) {
        std::string error;
        EXPECT_FALSE(devserver::parseFault(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Fault, ValuesAreClampedToWhatTheServerCanHold) {
    // In code a negative delay becomes 0, while the text "delay=-1" above is refused. A trickle
    // goes no lower than 1 ms.
    EXPECT_EQ(Fault::delayed(-5ms).delay, 0ms);
    EXPECT_EQ(Fault::delayed(1h).delay, Fault::kMaxDelay);
    EXPECT_EQ(Fault::trickled(0ms).delay, 1ms);
    EXPECT_EQ(Fault::big(Fault::kMaxBytes + 1).bytes, Fault::kMaxBytes);
    EXPECT_EQ(Fault::rowBomb(Fault::kMaxRows + 1).rows, Fault::kMaxRows);
    EXPECT_EQ(Fault::dropped().forName("xml.zip").name, "xml.zip");
}

}  // namespace
