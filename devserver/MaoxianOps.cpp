#include "devserver/MaoxianOps.h"

namespace devserver {

namespace {

void maoxianInit(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    reply.maoxians = player.maoxians;
}

}  // namespace

void addMaoxianOps(HandlerTable<GameOp>& ops) {
    ops.set("GetMaoxianInitHandler", maoxianInit);
}

}  // namespace devserver
