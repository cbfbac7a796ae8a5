// What the loading screen waits for: parsing the main data archive's tables
// into the registry, one table per frame. The dev data tables are scaled up
// (their rows repeated under new ids) to 10 MB of XML in all, each table
// keeping its share. Reported per table and in total, beside pugixml alone
// parsing the same bytes, so the registry's own cost shows as the ratio, and
// beside pugixml followed by one walk over the attributes.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "xmldata/FieldValue.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTargetBytes = 10u << 20;

struct Table {
    std::string name;
    std::string xml;
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The table's rows written `copies` times; numeric ids move by a large step
// per copy, text ids get a suffix, so every row keeps an id of its own.
std::string scaled(const std::string& xml, int copies) {
    pugi::xml_document doc;
    doc.load_buffer(xml.data(), xml.size());
    pugi::xml_document out;
    pugi::xml_node root = out.append_child(doc.document_element().name());
    for (int copy = 0; copy < copies; ++copy) {
        for (pugi::xml_node node : doc.document_element().children("node")) {
            pugi::xml_node row = root.append_copy(node);
            if (copy == 0) continue;
            pugi::xml_attribute id = row.attribute("id");
            const std::string text = id.value();
            const double number = xmldata::toNumber(text);
            if (!text.empty() && number == number)
                id.set_value(std::to_string(xmldata::toInt32(number) + copy * 10000000).c_str());
            else
                id.set_value((text + "_" + std::to_string(copy)).c_str());
        }
    }
    std::ostringstream text;
    out.save(text, "", pugi::format_raw);
    return text.str();
}

// The main archive's tables: every table of the dev data but the login road's.
const std::vector<Table>& tables() {
    static const std::vector<Table> all = [] {
        std::vector<Table> found;
        std::size_t bytes = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata")) {
            const fs::path file = entry.path();
            if (file.extension() != ".xml" || file.stem() == "serverlist" || file.stem() == "loadingtip")
                continue;
            found.push_back({file.stem().string(), readFile(file)});
            bytes += found.back().xml.size();
        }
        std::sort(found.begin(), found.end(), [](const Table& a, const Table& b) { return a.name < b.name; });
        const int copies = static_cast<int>(kTargetBytes / std::max<std::size_t>(bytes, 1)) + 1;
        for (Table& t : found) t.xml = scaled(t.xml, copies);
        return found;
    }();
    return all;
}

std::size_t totalBytes() {
    std::size_t bytes = 0;
    for (const Table& t : tables()) bytes += t.xml.size();
    return bytes;
}

void parseIntoRegistry(const Table& t) {
    xmldata::XmlTableSource document(t.xml, xmldata::XmlTableSource::Reading::Any,
                                     xmldata::XmlTableSource::Bytes::Borrowed);
    xmldata::XMLDataManager::parseXml(document, t.name);
}

void parseWithPugixml(const Table& t) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(t.xml.data(), t.xml.size()));
}

// Between parses the registry is reset untimed: on the loading screen each
// table is parsed into an empty registry, and dropping the previous rows is
// not part of it.
void emptyRegistry(benchmark::State& state) {
    state.PauseTiming();
    xmldata::XMLDataManager::reset();
    state.ResumeTiming();
}

void BM_RegistryTable(benchmark::State& state, const Table* t) {
    for (auto _ : state) {
        parseIntoRegistry(*t);
        emptyRegistry(state);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t->xml.size()));
}

void BM_PugixmlTable(benchmark::State& state, const Table* t) {
    for (auto _ : state) parseWithPugixml(*t);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t->xml.size()));
}

// pugixml parsing the table and then reading every attribute's name and
// value once: the least any reader of the parsed document pays, so the
// registry's cost above it is its own row building.
void BM_PugixmlWalkTable(benchmark::State& state, const Table* t) {
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(t->xml.data(), t->xml.size());
        std::size_t length = 0;
        for (pugi::xml_node node = doc.document_element().child("node"); node;
             node = node.next_sibling("node"))
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
                length += std::strlen(a.name()) + std::strlen(a.value());
        benchmark::DoNotOptimize(length);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t->xml.size()));
}

void BM_RegistryArchive(benchmark::State& state) {
    for (auto _ : state) {
        for (const Table& t : tables()) parseIntoRegistry(t);
        emptyRegistry(state);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes()));
}

void BM_PugixmlArchive(benchmark::State& state) {
    for (auto _ : state)
        for (const Table& t : tables()) parseWithPugixml(t);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes()));
}

const bool registered = [] {
    for (const Table& t : tables()) {
        benchmark::RegisterBenchmark(("BM_RegistryTable/" + t.name).c_str(), BM_RegistryTable, &t)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_PugixmlTable/" + t.name).c_str(), BM_PugixmlTable, &t)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_PugixmlWalkTable/" + t.name).c_str(), BM_PugixmlWalkTable, &t)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_RegistryArchive", BM_RegistryArchive)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PugixmlArchive", BM_PugixmlArchive)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
