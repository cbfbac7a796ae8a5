#include "net/support/BuilderTable.h"

#include <cctype>

#include "global/ChannelPlatform.h"
#include "global/PlayerGuideManager.h"
#include "net/Communication.h"
#include "proto/TextFormat.h"

namespace nettest {

void PrintTo(const BuilderCase& c, std::ostream* os) {
    *os << c.label << " -> " << c.handler;
}

std::string caseName(const ::testing::TestParamInfo<BuilderCase>& info) {
    std::string name;
    for (char c : info.param.label) name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name;
}

msg::VossaC2SProto partsOf(msg::VossaC2SProto envelope) {
    envelope.protoId = 0;
    envelope.req.clear();
    envelope.authkey.clear();
    envelope.userId = 0;
    envelope.clearAccountId();
    envelope.clearHuodongVersion();
    return envelope;
}

void SenderTest::SetUp() {
    NetTest::SetUp();
    global::ChannelPlatform::reset();
    global::PlayerGuideManager::getInstance()._tutorialComplete = true;
}

void SenderTest::TearDown() {
    global::ChannelPlatform::reset();
    global::PlayerGuideManager::reset();
    NetTest::TearDown();
}

TEST_P(BuilderTable, SendsItsHandlerWithItsParts) {
    const BuilderCase& c = GetParam();
    c.call();
    ASSERT_EQ(http->size(), 1u);
    const msg::VossaC2SProto sent = http->request(0);
    EXPECT_EQ(sent.req, c.handler);
    EXPECT_EQ(net::Communication::webTick, c.busy ? 1 : 0);
    EXPECT_EQ(display.waiting, c.busy);
    const msg::VossaC2SProto parts = partsOf(sent);
    EXPECT_TRUE(parts == c.parts) << "sent:\n"
                                  << proto::toText(parts) << "\nexpected:\n"
                                  << proto::toText(c.parts);
}

}  // namespace nettest
