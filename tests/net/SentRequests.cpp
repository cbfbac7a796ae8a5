#include "SentRequests.h"

#include "global/ChannelPlatform.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "net/C2SEmitter.h"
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
    global::KWBaseData::reset();
    global::UrlConfig::reset();
    global::ChannelPlatform::reset();
    net::C2SEmitter::c2sFlag = 10000;
    net::C2SEmitter::setTransport([this](msg::VossaC2SProto envelope, bool isNeedLoading, bool log) {
        sent.push_back({std::move(envelope), isNeedLoading, log});
    });
    lightmvc::Logger::setSink([this](const lightmvc::LogEntry& e) { log.push_back(e); });
}

void SenderTest::TearDown() {
    net::C2SEmitter::setTransport(nullptr);
    lightmvc::Context::reset();
    lightmvc::Logger::setSink(nullptr);
    global::KWBaseData::reset();
    global::UrlConfig::reset();
    global::ChannelPlatform::reset();
}

TEST_P(BuilderTable, SendsItsHandlerWithItsParts) {
    const BuilderCase& c = GetParam();
    c.call();
    ASSERT_EQ(sent.size(), 1u);
    const SentRequest& request = sent.front();
    EXPECT_EQ(request.envelope.req, c.handler);
    EXPECT_EQ(request.isNeedLoading, c.busy);
    msg::VossaC2SProto parts = partsOf(request.envelope);
    EXPECT_TRUE(parts == c.parts) << "sent:\n"
                                  << proto::toText(parts) << "\nexpected:\n"
                                  << proto::toText(c.parts);
}

}  // namespace nettest
