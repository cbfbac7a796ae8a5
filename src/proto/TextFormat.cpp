#include "proto/TextFormat.h"

namespace proto {

void printMessage(const MessageTable& table, const void* message, TextWriter& out) {
    for (const FieldInfo& field : table.fields()) field.print(message, field, out);
    table.unknown(message).print(out);
}

}  // namespace proto
