/*
 * Replaces stored files through a temporary file beside them and clears temporaries that
 * interrupted writes left. writeAtomically() depends on its order: write, fsync, rename, then
 * fsync of the folder. A rename before the data is flushed could leave a cut-off file under the
 * real name after a crash. Failed writes and deletes are reported through the one signal in
 * problems(), which gets the file name without its folder.
 */
#include "runtime/StorageFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace rt {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialized.
std::function<bool(const std::filesystem::path&)>& faultHook() {
    static std::function<bool(const std::filesystem::path&)> hook;
    return hook;
}

void report(const std::filesystem::path& file, const std::string& what) {
    StorageFile::problems().dispatch(file.filename().string(), what);
}

// write() may take only part of the data, so the loop drops what was taken and goes on. A call
// that a signal interrupted is repeated.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The writer's process id in a temporary name "<file>.tmp.<pid>.<n>".
std::optional<pid_t> writerOf(std::string_view suffix) {
    const std::size_t dot = suffix.find('.');
    // At most nine digits are accepted, which cannot overflow a 32-bit id. In "4321.7" the dot is
    // at 4 and the result is 4321.
    if (dot == 0 || dot == std::string_view::npos || dot > 9) return std::nullopt;
    pid_t pid = 0;
    for (const char c : suffix.substr(0, dot)) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    return pid > 0 ? std::optional<pid_t>(pid) : std::nullopt;
}

bool isStale(const std::filesystem::path& temp, std::string_view suffix) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(temp, ec);
    // Age is checked first, because an old writer's id may by now belong to an unrelated live
    // process.
    if (!ec && std::filesystem::file_time_type::clock::now() - written > StorageFile::kStaleTempAge)
        return true;
    const std::optional<pid_t> pid = writerOf(suffix);
    if (!pid) return false;  // not ours to judge until it is old
    // Writes of this process are never left running: the loop is one thread.
    if (*pid == ::getpid()) return true;
    // Signal 0 sends nothing and only checks that the process exists. Any error but ESRCH, such as
    // EPERM for another user's process, keeps the file.
    return ::kill(*pid, 0) != 0 && errno == ESRCH;
}

// A rename changes the folder, so it is sure to last through a power loss only once the folder is
// flushed too.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> StorageFile::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return contents;
}

bool StorageFile::writeAtomically(const std::filesystem::path& file, std::string_view contents, mode_t mode) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = file;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);

    // O_EXCL makes a name that already exists a failure instead of writing into that file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        report(file, std::string("cannot create a temporary file: ") + std::strerror(errno));
        return false;
    }
    // The mode of open() is filtered by the umask; a private file must stay private.
    ::fchmod(fd, mode);
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    // Kept before close() and unlink(), which may overwrite errno.
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        report(file, std::string("cannot write: ") + std::strerror(writeErrno));
        return false;
    }
    if (faultHook() && faultHook()(file)) return false;  // as if the process died here
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        report(file, std::string("cannot rename into place: ") + std::strerror(renameErrno));
        return false;
    }
    // A bare file name has an empty parent path, so "." stands for its folder.
    syncFolder(file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path());
    return true;
}

bool StorageFile::remove(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file gives false without a report, since that is not an error here.
    const bool removed = std::filesystem::remove(file, ec);
    if (ec) report(file, "cannot delete: " + ec.message());
    return removed && !ec;
}

void StorageFile::removeLeftovers(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp.";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            isStale(entry.path(), std::string_view(name).substr(prefix.size()))) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

Signal<const std::string&, const std::string&>& StorageFile::problems() {
    static Signal<const std::string&, const std::string&> signal;
    return signal;
}

void StorageFile::setFaultBeforeRename(std::function<bool(const std::filesystem::path&)> fault) {
    faultHook() = std::move(fault);
}

void StorageFile::reset() {
    faultHook() = nullptr;
    problems().removeAll();
}

}  // namespace rt
