// What a player waits for on every exchange: decoding the reply envelope (here
// the initial state's player record, 200 items and the other player-state
// parts) and encoding the request envelope.
#include <benchmark/benchmark.h>

#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"

namespace {

// All values are fixed, so each run encodes the same bytes and results can be compared between
// runs.
msg::VossaS2CProto initialReply() {
    msg::VossaS2CProto env;
    env.rce = "GetUserInitHandler";
    env.retCode = 1;
    env.extr = "";
    // Times in milliseconds such as 1700000000123 do not fit in 32 bits, hence the 64-bit wrapper.
    env.timeStamp = proto::UInt64::fromValue(1700000000123ull);
    env.timeStart = proto::UInt64::fromValue(1699990000000ull);
    // `emplace` makes the optional part present and returns a reference to it, so the fields are
    // filled in place without a copy.
    msg::UserS2C& u = env.user.emplace();
    u.userLevel = 42;
    u.userExp = 12345;
    u.userMoney = 987654;
    u.userCash = 3210;
    u.currentTili = 80;
    u.tiliRefreshTime = proto::UInt64::fromValue(1700000300000ull);
    u.loginDays = 17;
    u.tiliItemNum = 2;
    u.tiliLimit = 120;
    u.currentYongqi = 15;
    u.yongqiLimit = 20;
    u.yongqiRefreshTime = proto::UInt64::fromValue(1700000600000ull);
    u.currentFlag = 8;
    u.flagLimit = 10;
    u.flagRefreshTime = proto::UInt64::fromValue(1700000900000ull);
    u.jieshuoLanwei = "[1,2,3]";
    u.yongqiGoumaiCount = 1;
    u.vipLevel = 5;
    u.vipExp = 2500;
    u.yongqiSendFriends = "[100234,100567]";
    u.shouchongFlag = 1;
    u.step = 9999;
    u.clearTiaozhanCount = 0;
    u.flagVipReward = 0;
    u.userHun = 450;
    u.userShengwang = 1200;
    u.chongzhiItemCount = "{\"1\":1,\"3\":2}";
    u.userJifen = 300;
    // Designated initializers must follow the order in which the message declares its fields; a
    // field left out keeps its default.
    env.nvpu = msg::NvpuS2C{.level = 3,
                            .chanmianCount = 1,
                            .songhuaCount = 4,
                            .refreshTime = proto::UInt64::fromValue(1700000000000ull),
                            .songhuaCostCash = 20};
    env.usertree = msg::UsertreeS2C{.treeTime = proto::UInt64::fromValue(1700000000000ull),
                                    .usableTreeCount = 3,
                                    .vipTreeTime = proto::UInt64::fromValue(0)};
    env.rewards =
        msg::RewardsS2C{.loginRewards = "[1,2]", .levelupRewards = "[10,20]", .chongzhiRewards = "[]"};
    // The list itself is optional, so it has to be created before items are added. The ids run
    // from 10000 to 10199 and the amounts cycle through 0 to 16: item 16 has amount 16, item 17
    // has 0 again.
    auto& items = env.items.emplace();
    for (int i = 0; i < 200; ++i) items.push_back(msg::ItemS2C{.xid = 10000 + i, .num = i % 17});
    env.tuangou = msg::TuangouS2C{
        .id = 7, .xid = 3, .freshTime = proto::UInt64::fromValue(1700086400000ull), .hasBuy = 1};
    // Five notices with ids 0 to 4. Their arguments are JSON carried as text, so decoding the
    // envelope copies the string and does not parse it.
    auto& notices = env.tongzhis.emplace();
    for (int i = 0; i < 5; ++i)
        notices.push_back(msg::TongzhiS2C{.id = i, .xid = 2, .args = "[10023,\"1700000000000\"]"});
    env.bonus = msg::BonusS2C{.rewardType = "item", .rewardXid = 10005};
    env.yunshi = msg::YunshiS2C{.yids = "[1,4,2,7,3,3,1,2,5,6]"};
    env.extrdata = msg::ExtrdataS2C{.copy = 3005, .mailCount = 2, .guideUpgrade = 0};
    env.chengzhang = msg::ChengzhangS2C{.hasGoumai = 1, .lingquMsg = "[1,2,3]"};
    // This refresh time is a double, unlike the 64-bit integers of the other parts. A double holds
    // whole numbers exactly up to 2^53, so the milliseconds lose nothing.
    env.shenmishangdian = msg::ShenmishangdianS2C{
        .refreshTime = 1700003600000.0, .goumaiItems = "[1,2,3,4,5,6]", .buyItems = "[2]"};
    env.limitbuy = msg::LimitbuyS2C{.shengwangBuyItems = "{\"1\":2,\"5\":1}"};
    env.dailyquest = msg::DailyquestS2C{.baoxiangLingqu = "[1]", .renwuDetail = "{\"1\":3,\"2\":5,\"3\":1}"};
    env.cdkey = msg::CdkeyS2C{.rewards = "{\"cash\":100}", .name = "gift"};
    env.zhanyou = msg::ZhanyouS2C{.friendUid = 0,
                                  .friendName = "",
                                  .friendCode = "ABCD1234",
                                  .hasRewards = 1,
                                  .levelRewards = "[[100234,2,\"name\"]]",
                                  .chongzhiRewards = "[]"};
    return env;
}

// A small request selling three of one item. Here `items` is a plain list that can be appended to
// at once, while the reply's list must first be made present.
msg::VossaC2SProto itemRequest() {
    msg::VossaC2SProto env;
    env.protoId = 10042;
    env.req = "ItemSellHandler";
    env.authkey = "0123456789abcdef0123456789abcdef";
    env.userId = 100042;
    env.accountId = "account-100042";
    env.items.push_back(msg::ItemC2S{.xid = 10005, .num = 3});
    // In the protobuf format a negative int32 is widened to 64 bits and takes ten bytes as a
    // varint, so -1 costs more than a small positive step would.
    env.yinDao = msg::XinshouYinDaoC2S{.step = -1};
    env.huodongVersion = "20";
    return env;
}

// The reply is built and encoded once, outside the loop. Each iteration decodes into a new
// envelope, so the time includes allocating its lists and texts and freeing them again.
void decodeReplyEnvelope(benchmark::State& state) {
    const proto::Bytes body = proto::encode(initialReply());
    for (auto _ : state) {
        msg::VossaS2CProto env = proto::decode<msg::VossaS2CProto>(body);
        // Keeps the compiler from dropping a decode whose result is otherwise unused.
        benchmark::DoNotOptimize(env);
    }
    // The rate needs the bytes of all iterations together, while the counter below gives the size
    // of a single envelope.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(decodeReplyEnvelope);

void encodeRequestEnvelope(benchmark::State& state) {
    const msg::VossaC2SProto env = itemRequest();
    // Set inside the loop because the length is known only after writing. The request is const, so
    // each pass yields the same size and the last one can stand for all of them in the total.
    std::size_t size = 0;
    for (auto _ : state) {
        proto::Bytes bytes = env.write();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(encodeRequestEnvelope);

}  // namespace
