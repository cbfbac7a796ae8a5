// Decodes arbitrary bytes as a reply envelope, the one message the client
// reads from the network: every input ends in a decoded envelope or a
// proto::DecodeError, never in a crash, a read past the input or another error.
#include <cstddef>
#include <cstdint>

#include "FuzzTarget.h"
#include "messages/VossaS2CProto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto env = proto::decode<msg::VossaS2CProto>(proto::ByteView(data, size));
        // The transport logs the text form of every reply.
        const std::string text = proto::toText(env);
        (void)text;
    } catch (const proto::DecodeError&) {
    }
    return 0;
}
