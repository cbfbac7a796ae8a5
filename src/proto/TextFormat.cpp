#include "proto/TextFormat.h"

#include "proto/MessageTable.h"
#include "proto/TextWriter.h"

namespace proto {

void printMessage(const MessageTable& table, const void* message, TextWriter& out) {
    for (const FieldInfo& field : table.fields()) field.print(message, field, out);
    table.unknown(message).print(out);
}

std::string messageText(const MessageTable& table, const void* message) {
    TextWriter writer;
    printMessage(table, message, writer);
    return writer.take();
}

}  // namespace proto
