// The registry as the lower layers read it: the language texts and the
// feature switches and constants for the globals, the sound rows for the
// music service.
#pragma once

#include "global/TableReader.h"

namespace xmldata {

class XMLDataTableReader : public global::TableReader {
public:
    std::optional<std::string> getLanguageById(std::string_view key) const override;
    std::vector<global::SwitchRow> switchRows() const override;
    std::optional<double> constValue(std::string_view key) const override;

    // Installs the registry's readers into the globals and the music service;
    // the application does this once at start-up.
    static void install();
};

}  // namespace xmldata
