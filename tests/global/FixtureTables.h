// A table reader over a few rows held in memory, installed for one test.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "global/TableReader.h"

namespace fixture {

class Tables : public global::TableReader {
public:
    std::map<std::string, std::string, std::less<>> language;
    std::vector<global::SwitchRow> switches;
    std::map<std::string, double, std::less<>> constants;

    std::optional<std::string> getLanguageById(std::string_view key) const override {
        auto it = language.find(key);
        if (it == language.end()) return std::nullopt;
        return it->second;
    }
    std::vector<global::SwitchRow> switchRows() const override { return switches; }
    std::optional<double> constValue(std::string_view key) const override {
        auto it = constants.find(key);
        if (it == constants.end()) return std::nullopt;
        return it->second;
    }

    // Installs a fresh reader and returns it for filling.
    static std::shared_ptr<Tables> install() {
        auto tables = std::make_shared<Tables>();
        global::TableReader::install(tables);
        return tables;
    }
};

}  // namespace fixture
