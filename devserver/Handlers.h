// What the devserver's routes hand requests to: JSON ops of the two account servers, keyed by
// the request's "op" parameter, and the binary exchange of the game server.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/HandlerTable.h"

namespace devserver {

// The request's parameters, from the query of a GET or the form body of a POST.
using Params = std::map<std::string, std::string>;

// Replies keep the order in which a handler wrote their keys.
using Json = nlohmann::ordered_json;

using OpHandler = std::function<Json(const Params& params)>;
using OpTable = HandlerTable<OpHandler>;

struct BinaryReply {
    int status = 200;
    std::string body;
};

// Receives the raw body of a game-server POST.
using GameHandler = std::function<BinaryReply(const std::string& body)>;
// The same with the client's clock (ms) that the request carried, when it
// carried one (a walk's client sends it, DevServer::kClientClockHeader).
using ClockedGameHandler =
    std::function<BinaryReply(const std::string& body, std::optional<std::uint64_t> clientClockMs)>;

// An op handler that answers every request with the same scripted reply.
OpHandler replyWith(Json reply);

// The whole numbers of a JSON array text ("[101,201]"), as the state keeps its
// id lists; none when it is not one.
std::vector<std::int32_t> idsOfList(const std::string& text);

// The JSON array text of the ids.
std::string listOfIds(const std::vector<std::int32_t>& ids);

}  // namespace devserver
