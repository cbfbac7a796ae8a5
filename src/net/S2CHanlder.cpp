/*
 * Takes each decoded reply through one fixed sequence of checks, store update and signals. Both
 * processMessage overloads lead to process, which may stop early on a restarted server or on two
 * special codes, and otherwise ends with Opt_Message_SN. Successful replies reach the
 * GameVOManager store before any success signal, so listeners read updated data. The handler name
 * under way is kept both here and in the store, and setCurrentMessage changes the two together.
 */
#include "net/S2CHanlder.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/CoreEvent.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "net/ErrorCode.h"
#include "net/INetDisplay.h"
#include "net/MissingTimeError.h"
#include "net/TimerModel.h"

namespace net {

namespace {

std::unique_ptr<S2CHanlder>& instanceSlot() {
    // Held in a function-local static, so it is built on first use; the pointer lets resetInstance
    // destroy the dispatcher and a later instance() make a new one. References obtained earlier do
    // not survive that.
    static std::unique_ptr<S2CHanlder> slot;
    return slot;
}

template <class T>
void emptyWhenFlagged(std::int32_t flag, std::optional<std::vector<T>>& list) {
    // An absent list and an empty one mean different things to the store. A list that did arrive
    // is left alone, even when its flag is set.
    if (flag > 0 && !list) list.emplace();
}

}  // namespace

S2CHanlder& S2CHanlder::instance() {
    if (!instanceSlot()) instanceSlot().reset(new S2CHanlder());
    return *instanceSlot();
}

S2CHanlder* S2CHanlder::existing() {
    return instanceSlot().get();
}

void S2CHanlder::resetInstance() {
    instanceSlot().reset();
}

void S2CHanlder::preProcessProto(msg::VossaS2CProto& reply) {
    if (!reply.extrdata) return;
    const msg::ExtrdataS2C& e = *reply.extrdata;
    emptyWhenFlagged(e.jingkuangLogNull, reply.jinkuanglogs);
    emptyWhenFlagged(e.huodongNull, reply.huodongswitchs);
    emptyWhenFlagged(e.shengqingpersionNull, reply.shengqingpersions);
    emptyWhenFlagged(e.banghuiPersoionNull, reply.banghuipersions);
    emptyWhenFlagged(e.xitongkuangNull, reply.xitongkuangs);
    emptyWhenFlagged(e.baomingbanghuiNull, reply.baomingbanghuis);
    emptyWhenFlagged(e.banghuizhanjifenNull, reply.banghuizhanjifens);
    emptyWhenFlagged(e.banghuizhandetailNull, reply.banghuizhandetails);
    emptyWhenFlagged(e.gerenzhanjiNull, reply.gerenzhanjis);
    emptyWhenFlagged(e.chongzhijiluNull, reply.chongzhijilus);
    emptyWhenFlagged(e.lingqujiluNull, reply.lingqujilus);
    emptyWhenFlagged(e.hongbaoNull, reply.hongbaos);
}

void S2CHanlder::processMessage(msg::VossaS2CProto& reply, const msg::VossaC2SProto& request) {
    // The caller's reply can still change here, since preProcessProto may add empty lists to it.
    process(reply, request, false);
}

void S2CHanlder::processMessage(msg::VossaS2CProto&& reply, const msg::VossaC2SProto& request) {
    // The named parameter is an lvalue, so the flag is what carries the permission to move down to
    // mergeIntoStore.
    process(reply, request, true);
}

void S2CHanlder::mergeIntoStore(msg::VossaS2CProto& reply, bool taken) {
    gamevo::GameVOManager& store = gamevo::GameVOManager::getInstance();
    if (taken)
        store.setMessage(std::move(reply));
    else
        store.setMessage(reply);
}

void S2CHanlder::process(msg::VossaS2CProto& reply, const msg::VossaC2SProto& request, bool taken) {
    preProcessProto(reply);

    // A reply without its start time cannot be checked against the kept one,
    // nor one without the server's clock set it: processing ends at that step.
    if (!reply.hasTimeStart()) throw MissingTimeError(reply.rce, "time_start");
    const double timeStart = reply.timeStart.toNumber();
    // Zero stands for "not known yet", so the first reply sets the value and passes the next
    // check.
    if (_serverStartRunTime == 0) _serverStartRunTime = timeStart;
    if (_serverStartRunTime != timeStart) {
        // The kept start time is not replaced, so later replies from the restarted server end here
        // too until forgetServerStartRunTime is called. Code, store and clock stay as they were,
        // and Opt_Message_SN does not fire.
        serverRestart_SN.dispatch();
        return;
    }

    // Copies: listeners may hold on to them while the reply goes away.
    const std::string rce = reply.rce;
    const std::int32_t code = reply.retCode;
    _code = code;
    setCurrentMessage(rce);

    if (code == ErrorCode::AUTHKEY_WRONG) {
        // The name is cleared here too, so that no later reader takes the
        // stopped reply for the one under way.
        setCurrentMessage(std::nullopt);
        // This and the next special code return before the clock check, so such a reply is handled
        // even without a time stamp, and neither one reaches Opt_Message_SN.
        authorError_SN.dispatch();
        return;
    }
    if (code == ErrorCode::HUODONG_XML_ERROR) {
        setCurrentMessage(std::nullopt);
        if (INetDisplay* display = netDisplay()) display->reLoadGame();
        return;
    }

    if (!reply.hasTimeStamp()) throw MissingTimeError(rce, "time_stamp");
    if (auto clock = lightmvc::Context::getInjectInstance<TimerModel>())
        clock->init(reply.timeStamp.toNumber());

    // Zero counts as an error: it goes to serverDataError_SN and the store is not touched.
    if (code > 0) {
        if (std::find(AutoProcessMap.begin(), AutoProcessMap.end(), rce) != AutoProcessMap.end())
            GetUserInitHandler(reply, taken);
        else
            mergeIntoStore(reply, taken);
        // The copied name is used because the merge may have moved the reply's texts away.
        message_SN.dispatch(rce);
        messageMax_SN.dispatch(rce, request);
    } else {
        serverDataError_SN.dispatch(code);
    }

    // If a listener above throws, this line is not reached and the name stays set until
    // processDataError or the next reply changes it.
    setCurrentMessage(std::nullopt);
    Opt_Message_SN.dispatch(rce, code);
}

void S2CHanlder::GetUserInitHandler(msg::VossaS2CProto& reply, bool taken) {
    lightmvc::Context& context = lightmvc::Context::getInsance();
    // The size comes from writing the reply out, which has to happen before the merge may empty
    // it.
    context.logger().info("Handle GetUserInitHandler : " + std::to_string(reply.write().size()));
    mergeIntoStore(reply, taken);
    // Listeners of initCom_SN run on the filled store, then the core event goes out, and only
    // after that does process fire message_SN for the same reply.
    initCom_SN.dispatch();
    core::CoreEvent event(core::CoreEvent::GameInitComplete);
    context.coreDispatcher().dispatchEvent(event);
}

void S2CHanlder::processDataError() {
    // Clears the name that a handler stopped halfway by an exception would leave behind.
    // Opt_Message_SN does not fire on this path.
    setCurrentMessage(std::nullopt);
    serverDataError_SN.dispatch(ErrorCode::NET_ERROR);
}

void S2CHanlder::reset() {
    initCom_SN.removeAll();
    message_SN.removeAll();
    messageMax_SN.removeAll();
    Opt_Message_SN.removeAll();
    serverRestart_SN.removeAll();
}

void S2CHanlder::setCurrentMessage(std::optional<std::string> handlerName) {
    // The store gets its value first, because the next line moves the text out of the parameter.
    gamevo::GameVOManager::getInstance().setCurrentMessage(handlerName);
    _currentMessage = std::move(handlerName);
}

}  // namespace net
