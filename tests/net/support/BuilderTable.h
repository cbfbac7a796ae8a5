// The request builders driven through the real sender and transport onto
// fake HTTP exchanges, and the table row that checks one builder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "messages/VossaC2SProto.h"
#include "net/support/NetFixture.h"

namespace nettest {

// One builder call and what it must send: the handler name, the parts (the
// envelope without its header) and whether it raises the busy indicator.
struct BuilderCase {
    std::string label;
    std::function<void()> call;
    std::string handler;
    msg::VossaC2SProto parts;
    bool busy = true;
};
void PrintTo(const BuilderCase& c, std::ostream* os);
std::string caseName(const ::testing::TestParamInfo<BuilderCase>& info);

// The envelope with its header fields emptied, leaving only the parts.
msg::VossaC2SProto partsOf(msg::VossaC2SProto envelope);

// A line to the game server with the tutorial finished, so that requests
// carry no tutorial step, and the channel platform name back at its default.
class SenderTest : public NetTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

class BuilderTable : public SenderTest, public ::testing::WithParamInterface<BuilderCase> {};

}  // namespace nettest
