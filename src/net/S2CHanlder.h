// The single reply dispatcher: decides in a fixed order what becomes of each
// decoded game-server reply and fires the signals that every feature listens to.
//
// Order for one reply: the flagged absent lists become empty; a reply from a
// restarted server (another start time than the first reply's) is dropped;
// codes -1 and -8008 stop with their own reaction; the server clock is set;
// a success (code above 0) is applied to the store and fires message_SN and
// messageMax_SN, an error fires serverDataError_SN; Opt_Message_SN comes last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"
#include "runtime/Signal.h"

namespace net {

class S2CHanlder {
public:
    // Replies whose handler name is listed get the dispatcher's own routine.
    static inline const std::vector<std::string> AutoProcessMap = {"GetUserInitHandler"};

    static S2CHanlder& instance();
    // The dispatcher if it exists; never creates one.
    static S2CHanlder* existing();
    // A new dispatcher (start time unknown, no listeners): the state of a
    // fresh process, for tests.
    static void resetInstance();

    // Handles one reply to the request it answers. Called by the transport
    // only. Throws what the store or a listener throws, and MissingTimeError
    // for a reply without its start time (before the restart check) or
    // without the server's clock (before the clock is set): the steps after
    // it do not run, and the transport reports a data error.
    void processMessage(msg::VossaS2CProto& reply, const msg::VossaC2SProto& request);
    // The same for a reply that the caller gives up (the transport's): the
    // store takes its texts instead of copying them.
    void processMessage(msg::VossaS2CProto&& reply, const msg::VossaC2SProto& request);

    // A reply that could not be decoded or handled: nothing more of it is
    // applied; serverDataError_SN fires with NET_ERROR so that the error
    // display tells the player that the request failed.
    void processDataError();

    // Removes the listeners of initCom_SN, message_SN, messageMax_SN,
    // Opt_Message_SN and serverRestart_SN; those of the error display on
    // authorError_SN and serverDataError_SN stay, and so does the start time.
    void reset();

    // The handler name of the reply whose store update and success signals
    // run; none from just before Opt_Message_SN and between replies.
    const std::optional<std::string>& currentMessage() const { return _currentMessage; }
    // The result code of the latest reply that passed the restart check.
    std::int32_t currentCode() const { return _code; }
    // The game server's start time as the first reply gave it; 0 while unknown.
    double serverStartRunTime() const { return _serverStartRunTime; }
    // Forgets the start time: the next reply's becomes the one kept (the
    // login road, when it enters another game server).
    void forgetServerStartRunTime() { _serverStartRunTime = 0; }

    void onAuthorError() { authorError_SN.dispatch(); }

    rt::Signal<> initCom_SN;
    rt::Signal<const std::string&> message_SN;
    rt::Signal<const std::string&, const msg::VossaC2SProto&> messageMax_SN;
    rt::Signal<const std::string&, std::int32_t> Opt_Message_SN;
    rt::Signal<std::int32_t> serverDataError_SN;
    rt::Signal<> serverRestart_SN;
    rt::Signal<> authorError_SN;

    S2CHanlder(const S2CHanlder&) = delete;
    S2CHanlder& operator=(const S2CHanlder&) = delete;

private:
    S2CHanlder() = default;

    // Lists that the server reports empty through an extrdata flag, present
    // and empty from here on so that the store empties what it holds.
    static void preProcessProto(msg::VossaS2CProto& reply);
    // `taken`: the reply is given up, and the store may take its texts.
    void process(msg::VossaS2CProto& reply, const msg::VossaC2SProto& request, bool taken);
    void GetUserInitHandler(msg::VossaS2CProto& reply, bool taken);
    static void mergeIntoStore(msg::VossaS2CProto& reply, bool taken);
    void setCurrentMessage(std::optional<std::string> handlerName);

    double _serverStartRunTime = 0;
    std::optional<std::string> _currentMessage;
    std::int32_t _code = 0;
};

}  // namespace net
