/*
 * Shells out to the protoc command-line tool, so that bytes and text made elsewhere can be
 * compared with its reading. Encoding, schema decoding and raw decoding differ only in the
 * arguments they build; all go through one runner, which passes input and output through files in
 * a scratch folder and turns a failed run into an exception. Nothing is shared between runs except
 * the cached answer on whether protoc exists.
 */
#include "messages/ProtocCheck.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace prototest {

namespace fs = std::filesystem;

namespace {

// Quotes a string for the shell. A single quote cannot be escaped inside single quotes, so each
// one closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A scratch folder for one protoc run, removed afterwards.
class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "protoc-check-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer itself, so pattern holds the real folder name
        // only after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
        dir_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        fs::remove_all(dir_, ec);
    }
    fs::path operator/(const char* name) const { return dir_ / name; }

private:
    fs::path dir_;
};

// Runs protoc with `args`, `input` on stdin; returns stdout.
std::string runProtoc(const std::string& args, const std::string& input) {
    Scratch scratch;
    writeFile(scratch / "in", input);
    const std::string command = "protoc " + args + " < " + quote((scratch / "in").string()) + " > " +
                                quote((scratch / "out").string()) + " 2> " +
                                quote((scratch / "err").string());
    // The error text is read while building the exception, before unwinding destroys scratch and
    // its files.
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("protoc failed: " + readFile(scratch / "err"));
    return readFile(scratch / "out");
}

std::string schemaArgs(const std::string& file) {
    const fs::path path(file);
    // Splits the path so the schema is named relative to its include folder: /a/player.proto gives
    // -I '/a' 'player.proto'.
    return "-I " + quote(path.parent_path().string()) + " " + quote(path.filename().string());
}

}  // namespace

bool protocAvailable() {
    // Being static, the probe runs once per process, however many tests ask.
    static const bool available = std::system("protoc --version > /dev/null 2>&1") == 0;
    return available;
}

std::string protoFile(const std::string& name) {
    return std::string(CLIENT_SOURCE_DIR) + "/tests/messages/proto/" + name;
}

proto::Bytes protocEncode(const std::string& file, const std::string& messageType, const std::string& text) {
    // protoc resolves the schema relative to the -I folder, so run it from there.
    const std::string out = runProtoc("--encode=" + quote(messageType) + " " + schemaArgs(file), text);
    return proto::Bytes(out.begin(), out.end());
}

std::string protocDecode(const std::string& file, const std::string& messageType, proto::ByteView bytes) {
    return runProtoc("--decode=" + quote(messageType) + " " + schemaArgs(file),
                     std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string protocDecodeRaw(proto::ByteView bytes) {
    return runProtoc("--decode_raw", std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace prototest
