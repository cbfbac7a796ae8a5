// Cross-checks the codec against an independent encoder: runs Debian's protoc
// on the test-only .proto files under tests/messages/proto/.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "proto/Wire.h"

namespace prototest {

// Whether protoc can be run on this machine.
bool protocAvailable();

// The path of a test-only .proto file, given by its name under tests/messages/proto/.
std::string protoFile(const std::string& name);

// `protoc --encode=<messageType> -I <its folder> <file>` fed with `text` (the
// text format, as proto::toText prints it); returns the bytes protoc wrote.
// Throws std::runtime_error with protoc's message when protoc fails.
proto::Bytes protocEncode(const std::string& file, const std::string& messageType, const std::string& text);

// `protoc --decode=<messageType>`: the text format of the bytes as protoc reads them.
std::string protocDecode(const std::string& file, const std::string& messageType, proto::ByteView bytes);

// `protoc --decode_raw`: the bytes' fields by number, needing no schema.
std::string protocDecodeRaw(proto::ByteView bytes);

}  // namespace prototest

// Ends the calling test as skipped when protoc is absent.
#define SKIP_WITHOUT_PROTOC()                           \
    if (!::prototest::protocAvailable())                \
    GTEST_SKIP() << "protoc is not installed (package " \
                    "protobuf-compiler)"
