// What the request builders handed to the transport, captured per test with
// the globals they read reset, and the table row that checks one builder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "lightmvc/Logger.h"
#include "messages/VossaC2SProto.h"

namespace nettest {

struct SentRequest {
    msg::VossaC2SProto envelope;
    bool isNeedLoading = true;
    bool log = true;
};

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

class SenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<SentRequest> sent;
    std::vector<lightmvc::LogEntry> log;
};

class BuilderTable : public SenderTest, public ::testing::WithParamInterface<BuilderCase> {};

}  // namespace nettest
