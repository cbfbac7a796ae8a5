// The text form of a message: the standard Protocol Buffers text format under
// the wire names, for log lines. Secrets (the auth key, passwords) print as "***".
#pragma once

#include <string>

#include "proto/MessageTable.h"
#include "proto/TextWriter.h"

namespace proto {

// Every required field, every present optional field and every list element,
// parts nested, unknown fields under their numbers. Never throws.
void printMessage(const MessageTable& table, const void* message, TextWriter& out);

template <class T>
std::string toText(const T& message) {
    TextWriter writer;
    printMessage(T::table(), &message, writer);
    return writer.take();
}

}  // namespace proto
