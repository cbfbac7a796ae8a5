// Decodes arbitrary bytes as a request envelope; when they decode, encoding,
// decoding and encoding again must give the same bytes, unknown fields included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzTarget.h"
#include "messages/VossaC2SProto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    msg::VossaC2SProto env;
    try {
        env = proto::decode<msg::VossaC2SProto>(proto::ByteView(data, size));
    } catch (const proto::DecodeError&) {
        return 0;
    }
    const proto::Bytes first = env.write();
    const proto::Bytes second = proto::decode<msg::VossaC2SProto>(first).write();
    if (first != second) std::abort();
    return 0;
}
