// Decodes arbitrary bytes as a reply envelope, the one message the client
// reads from the network: every input ends in a decoded envelope or a
// proto::DecodeError, never in a crash, a read past the input or another error;
// a decoded envelope encodes to bytes that decode to the same envelope.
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
        // What was read is written again and reads back the same, also into
        // an envelope used before.
        const proto::Bytes again = proto::encode(env);
        if (proto::decode<msg::VossaS2CProto>(again) != env) __builtin_trap();
        msg::VossaS2CProto used = env;
        proto::decodeInto(used, again);
        if (used != env) __builtin_trap();
        // The input read into an envelope that held another reply (its
        // second half, when that decodes) reads as into a fresh one.
        msg::VossaS2CProto other;
        try {
            other = proto::decode<msg::VossaS2CProto>(proto::ByteView(data + size / 2, size - size / 2));
        } catch (const proto::DecodeError&) {
            other = env;
            other.rce += "x";
        }
        try {
            proto::decodeInto(other, proto::ByteView(data, size));
        } catch (const proto::DecodeError&) {
            __builtin_trap();  // bytes that decode into a fresh envelope
        }
        if (other != env) __builtin_trap();
    } catch (const proto::DecodeError&) {
    }
    return 0;
}
