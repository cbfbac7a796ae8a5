#include "devserver/ZhanyouOps.h"

namespace devserver {

namespace {

void recruitment(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    reply.zhanyou = player.zhanyou;
}

}  // namespace

void addZhanyouOps(HandlerTable<GameOp>& ops) {
    ops.set("GetDataHandler", recruitment);
}

}  // namespace devserver
