// Merges arbitrary reply bytes into the value-object store, three times, the
// way every reply reaches it: each input ends in a merged store, a
// proto::DecodeError or a MissingKeyError, never in a crash or another error.
// The later merges meet filled objects, so change signals and key lookups run;
// the first and the last are given the reply up, as the transport does, so
// its texts are moved into the objects.
#include <cstddef>
#include <cstdint>

#include "FuzzTarget.h"
#include "gamevo/BaseVo.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MissingKeyError.h"
#include "messages/VossaS2CProto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gamevo::GameVOManager& store = gamevo::GameVOManager::getInstance();
    store.reset();
    try {
        const auto reply = proto::decode<msg::VossaS2CProto>(proto::ByteView(data, size));
        store.arrayVoOP_SN.add([](std::type_index, const gamevo::GameVOManager::TouchedList& touched) {
            for (const auto& vo : touched) (void)vo->toString();
        });
        store.setMessage(msg::VossaS2CProto(reply));
        store.setMessage(reply);
        store.setMessage(msg::VossaS2CProto(reply));
    } catch (const proto::DecodeError&) {
    } catch (const gamevo::MissingKeyError&) {
    }
    return 0;
}
