// The text form of a message: the standard Protocol Buffers text format under
// the wire names, for log lines. Secrets (the auth key, passwords) print as "***".
#pragma once

#include <string>

namespace proto {

class MessageTable;
class TextWriter;

// Every required field, every present optional field and every list element,
// parts nested, unknown fields under their numbers. Never throws.
void printMessage(const MessageTable& table, const void* message, TextWriter& out);

// printMessage into a new text: what toText does for a message of any type.
std::string messageText(const MessageTable& table, const void* message);

template <class T>
std::string toText(const T& message) {
    return messageText(T::table(), &message);
}

}  // namespace proto
