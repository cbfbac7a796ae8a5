#include "devserver/ZhanyouOps.h"

namespace devserver {

namespace {

void recruitment(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    reply.zhanyou = player.zhanyou;
}

}  // namespace

void addZhanyouOps(GameServer& server) {
    server.setOp("GetDataHandler", recruitment);
}

}  // namespace devserver
