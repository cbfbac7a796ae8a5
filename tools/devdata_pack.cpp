// devdata_pack: packs data tables into one versioned ZIP archive as the CDN
// serves them. Each table goes in deflated under its file name, at the
// archive's root, in the order given; entry times are fixed so the same
// tables give the same bytes. The version, written beside the archive as
// <archive>.version, is a hash of the entry names and contents, so that the
// download cache fetches an archive again exactly when its tables changed.
//
//   devdata_pack <archive.zip> <table.xml>...
#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool readFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// FNV-1a, 64 bits: a label that changes with the content, not a secret.
void hashInto(std::uint64_t& hash, const std::string& bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    hash ^= 0xff;  // separates consecutive fields
    hash *= 1099511628211ull;
}

int fail(const std::string& what) {
    std::fprintf(stderr, "devdata_pack: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return fail("usage: devdata_pack <archive.zip> <table.xml>...");
    const fs::path target = argv[1];
    const fs::path temporary = target.string() + ".part";
    fs::create_directories(target.parent_path());

    // All tables are read first, since libzip reads the buffers only when it closes the archive.
    std::vector<std::pair<std::string, std::string>> tables;
    std::uint64_t hash = 14695981039346656037ull;
    for (int i = 2; i < argc; ++i) {
        const fs::path file = argv[i];
        std::string contents;
        if (!readFile(file, contents)) return fail("cannot read " + file.string());
        tables.emplace_back(file.filename().string(), std::move(contents));
        hashInto(hash, tables.back().first);
        hashInto(hash, tables.back().second);
    }

    int error = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return fail("cannot create " + temporary.string());
    for (const auto& [name, contents] : tables) {
        zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return fail("cannot add " + name);
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archive, entry, 0, 0);
    }
    if (tables.empty()) {
        // libzip writes no file for an archive without entries; the CDN
        // still serves a valid, empty one.
        zip_discard(archive);
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const char emptyArchive[22] = {'P', 'K', 5, 6};
        out.write(emptyArchive, sizeof emptyArchive);
        if (!out) return fail("cannot write " + temporary.string());
    } else if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        return fail("cannot write " + temporary.string() + ": " + why);
    }
    fs::rename(temporary, target);

    char version[17];
    std::snprintf(version, sizeof version, "%016llx", static_cast<unsigned long long>(hash));
    std::ofstream(target.string() + ".version", std::ios::trunc) << version << '\n';
    return 0;
}
