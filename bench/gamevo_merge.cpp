// What the player waits for on the biggest reply: decoding the init reply (a
// player with 300 cards, 200 items, 100 equipment pieces, 50 skills and every
// single part) and merging it into the value-object store, against the 33 ms
// that one frame has at 30 fps ("frame_pct" is the share of that frame, in percent).
// Each runs on two shapes of values: "Live", spread as a live game's are
// (bench/LiveValues.h), and "Small", every number below 7 and every text
// "[101,102,103]".
#include <benchmark/benchmark.h>

#include <bit>
#include <string>

#include "LiveValues.h"
#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/BanghuixiangqingVO.h"
#include "gamevo/BattleVO.h"
#include "gamevo/BonusVO.h"
#include "gamevo/CardVO.h"
#include "gamevo/CdkeyVO.h"
#include "gamevo/ChengzhangVO.h"
#include "gamevo/ChuzhenVO.h"
#include "gamevo/DailyquestVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/GonghuiVO.h"
#include "gamevo/HuodongVO.h"
#include "gamevo/HuodongdetailVO.h"
#include "gamevo/ItemVO.h"
#include "gamevo/JinkuangVO.h"
#include "gamevo/JinyanVO.h"
#include "gamevo/LeitaiVO.h"
#include "gamevo/LimitbuyVO.h"
#include "gamevo/MonvVO.h"
#include "gamevo/NewxuanxiuVO.h"
#include "gamevo/NvpuVO.h"
#include "gamevo/QiyuanVO.h"
#include "gamevo/RankoptVO.h"
#include "gamevo/RewardsVO.h"
#include "gamevo/ShenmishangdianVO.h"
#include "gamevo/SkillVO.h"
#include "gamevo/TuangouVO.h"
#include "gamevo/UserVO.h"
#include "gamevo/UsertreeVO.h"
#include "gamevo/VoTable.h"
#include "gamevo/XitongkuangpersonVO.h"
#include "gamevo/XuanxiuVO.h"
#include "gamevo/YunshiVO.h"
#include "gamevo/ZhanyouVO.h"
#include "messages/VossaS2CProto.h"
#include "proto/Writer.h"

namespace {

using gamevo::GameVOManager;

enum class Shape { Small, Live };

// A part with every field present: the key field carries `key`; in the small
// shape the other numbers small values, times present-day milliseconds, texts
// short JSON; in the live shape values as bench::LiveValues spreads them (a
// list element's key an id of one to five bytes, distinct per element).
template <class VO>
typename VO::Message fullPart(std::uint32_t key, Shape shape, bench::LiveValues& live) {
    const std::string_view keyAttr = VO::table().keyAttr();
    const bool small = shape == Shape::Small;
    proto::Bytes bytes;
    proto::Writer w(bytes);
    for (const proto::FieldInfo& f : VO::Message::table().fields()) {
        const bool isKey = keyAttr == f.name;
        const std::uint32_t liveKey = key * 7919u % 0x7fffffffu;
        switch (f.type) {
            case proto::FieldType::Int32:
                w.tag(f.number, proto::WireType::Varint);
                if (isKey)
                    w.varint(small ? key : liveKey);
                else
                    w.varint(small
                                 ? f.number % 7
                                 : static_cast<std::uint64_t>(static_cast<std::int64_t>(live.int32(f.name))));
                break;
            case proto::FieldType::Int64:
                w.tag(f.number, proto::WireType::Varint);
                if (isKey)
                    w.varint(small ? key : liveKey);
                else
                    w.varint(small ? f.number % 7 : static_cast<std::uint64_t>(live.id64()));
                break;
            case proto::FieldType::Fixed64:
                w.tag(f.number, proto::WireType::Fixed64);
                w.fixed64(isKey ? key : small ? 1700000000123ull + f.number : live.timeMs());
                break;
            case proto::FieldType::Double:
                w.tag(f.number, proto::WireType::Fixed64);
                w.fixed64(std::bit_cast<std::uint64_t>(small ? 1700000000123.0
                                                             : static_cast<double>(live.timeMs())));
                break;
            case proto::FieldType::String:
                w.tag(f.number, proto::WireType::LengthDelimited);
                w.lengthDelimited(small ? std::string("[101,102,103]") : live.text());
                break;
            case proto::FieldType::Message:
                break;
        }
    }
    return proto::decode<typename VO::Message>(bytes);
}

template <class VO>
std::vector<typename VO::Message> fullList(std::uint32_t count, Shape shape, bench::LiveValues& live) {
    std::vector<typename VO::Message> list;
    for (std::uint32_t i = 1; i <= count; ++i) list.push_back(fullPart<VO>(i, shape, live));
    return list;
}

proto::Bytes initReply(Shape shape) {
    bench::LiveValues live(1);
    msg::VossaS2CProto env;
    env.rce = "GetUserInitHandler";
    env.retCode = 1;
    env.timeStamp = proto::UInt64::fromValue(1700000000123ull);
    env.timeStart = proto::UInt64::fromValue(1699990000000ull);
    env.cards = fullList<gamevo::CardVO>(300, shape, live);
    env.items = fullList<gamevo::ItemVO>(200, shape, live);
    env.equips = fullList<gamevo::EquipVO>(100, shape, live);
    env.skills = fullList<gamevo::SkillVO>(50, shape, live);
    env.user = fullPart<gamevo::UserVO>(0, shape, live);
    env.nvpu = fullPart<gamevo::NvpuVO>(0, shape, live);
    env.usertree = fullPart<gamevo::UsertreeVO>(0, shape, live);
    env.rewards = fullPart<gamevo::RewardsVO>(0, shape, live);
    env.xuanxiu = fullPart<gamevo::XuanxiuVO>(0, shape, live);
    env.chuzhen = fullPart<gamevo::ChuzhenVO>(0, shape, live);
    env.tuangou = fullPart<gamevo::TuangouVO>(0, shape, live);
    env.battle = fullPart<gamevo::BattleVO>(0, shape, live);
    env.leitai = fullPart<gamevo::LeitaiVO>(0, shape, live);
    env.bonus = fullPart<gamevo::BonusVO>(0, shape, live);
    env.yunshi = fullPart<gamevo::YunshiVO>(0, shape, live);
    env.huodong = fullPart<gamevo::HuodongVO>(0, shape, live);
    env.extrdata = fullPart<gamevo::ExtrdataVO>(0, shape, live);
    env.chengzhang = fullPart<gamevo::ChengzhangVO>(0, shape, live);
    env.newxuanxiu = fullPart<gamevo::NewxuanxiuVO>(0, shape, live);
    env.shenmishangdian = fullPart<gamevo::ShenmishangdianVO>(0, shape, live);
    env.rankopt = fullPart<gamevo::RankoptVO>(0, shape, live);
    env.monv = fullPart<gamevo::MonvVO>(0, shape, live);
    env.limitbuy = fullPart<gamevo::LimitbuyVO>(0, shape, live);
    env.qiyuan = fullPart<gamevo::QiyuanVO>(0, shape, live);
    env.xitongkuangperson = fullPart<gamevo::XitongkuangpersonVO>(0, shape, live);
    env.jinkuang = fullPart<gamevo::JinkuangVO>(0, shape, live);
    env.gonghui = fullPart<gamevo::GonghuiVO>(0, shape, live);
    env.banghuixiangqing = fullPart<gamevo::BanghuixiangqingVO>(0, shape, live);
    env.banghuiselfdata = fullPart<gamevo::BanghuiselfdataVO>(0, shape, live);
    env.huodongdetail = fullPart<gamevo::HuodongdetailVO>(0, shape, live);
    env.dailyquest = fullPart<gamevo::DailyquestVO>(0, shape, live);
    env.cdkey = fullPart<gamevo::CdkeyVO>(0, shape, live);
    env.jinyan = fullPart<gamevo::JinyanVO>(0, shape, live);
    env.zhanyou = fullPart<gamevo::ZhanyouVO>(0, shape, live);
    return proto::encode(env);
}

void frameShare(benchmark::State& state, std::size_t bytes) {
    // Inverted rate: seconds per reply / (1/3000 s) = percent of 1/30 s.
    state.counters["frame_pct"] = benchmark::Counter(
        1.0 / 3000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["reply_bytes"] = static_cast<double>(bytes);
}

// For reference: the decode alone.
void BM_DecodeInitReply(benchmark::State& state, Shape shape) {
    const proto::Bytes bytes = initReply(shape);
    for (auto _ : state) {
        msg::VossaS2CProto reply = proto::decode<msg::VossaS2CProto>(bytes);
        benchmark::DoNotOptimize(reply);
    }
    frameShare(state, bytes.size());
}
BENCHMARK_CAPTURE(BM_DecodeInitReply, Live, Shape::Live)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeInitReply, Small, Shape::Small)->Unit(benchmark::kMicrosecond);

// Entering the game: the init reply into a cleared store, so every value
// object is created. The store is cleared before each iteration outside the
// timing: clearing ends the previous session and is not part of entering.
void BM_DecodeAndMergeInitReplyIntoClearedStore(benchmark::State& state, Shape shape) {
    const proto::Bytes bytes = initReply(shape);
    GameVOManager& store = GameVOManager::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
        store.setMessage(proto::decode<msg::VossaS2CProto>(bytes));
    }
    store.reset();
    frameShare(state, bytes.size());
}
BENCHMARK_CAPTURE(BM_DecodeAndMergeInitReplyIntoClearedStore, Live, Shape::Live)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeAndMergeInitReplyIntoClearedStore, Small, Shape::Small)
    ->Unit(benchmark::kMicrosecond);

// The same reply again (a refresh of the whole state): every element is found
// by key and compared attribute by attribute.
void BM_DecodeAndMergeInitReplyIntoFilledStore(benchmark::State& state, Shape shape) {
    const proto::Bytes bytes = initReply(shape);
    GameVOManager& store = GameVOManager::getInstance();
    store.reset();
    store.setMessage(proto::decode<msg::VossaS2CProto>(bytes));
    for (auto _ : state) store.setMessage(proto::decode<msg::VossaS2CProto>(bytes));
    store.reset();
    frameShare(state, bytes.size());
}
BENCHMARK_CAPTURE(BM_DecodeAndMergeInitReplyIntoFilledStore, Live, Shape::Live)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeAndMergeInitReplyIntoFilledStore, Small, Shape::Small)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
