/*
 * Holds the one installed reader in a function-local static; the raw pointer handed out is valid
 * while that reader stays installed.
 */
#include "global/TableReader.h"

namespace global {

std::shared_ptr<const TableReader>& TableReader::slot() {
    static std::shared_ptr<const TableReader> reader;
    return reader;
}

const TableReader* TableReader::installed() {
    return slot().get();
}

void TableReader::install(std::shared_ptr<const TableReader> reader) {
    slot() = std::move(reader);
}

}  // namespace global
