// Helpers for reading encoded envelopes in tests: hex texts, and the field
// numbers of an encoding in wire order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "proto/Reader.h"
#include "proto/UnknownFields.h"

namespace prototest {

// "08 01 12 00" -> bytes; spaces are ignored.
proto::Bytes hex(std::string_view text);
std::string hex(const proto::Bytes& bytes);
// The bytes of a text, for building expected encodings.
proto::Bytes textBytes(std::string_view text);
proto::Bytes concat(std::initializer_list<proto::Bytes> parts);

// The field numbers of the top-level fields of an encoding, in wire order.
std::vector<std::uint32_t> fieldNumbers(const proto::Bytes& bytes);

// An unknown varint field, to tell list elements apart in tests.
proto::UnknownFields marker(std::uint32_t number, std::uint64_t value);

}  // namespace prototest
