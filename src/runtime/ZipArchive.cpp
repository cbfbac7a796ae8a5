/*
 * Opens a ZIP archive with libzip over a buffer it owns, lists the entries once, and inflates an
 * entry on request in chunks of 64 KiB. open checks the input and fills an Impl that the later
 * calls work on; read by name goes through find, then streams by index. The running total in Impl
 * shrinks what later reads may still produce.
 */
#include "runtime/ZipArchive.h"

#include <zip.h>

#include <algorithm>

namespace rt {

struct ZipArchive::Impl {
    std::vector<std::uint8_t> bytes;  // libzip reads from this buffer; it never moves
    zip_t* archive = nullptr;
    Limits limits;
    std::vector<ZipEntry> entries;
    std::uint64_t inflated = 0;

    // The body runs before the members are destroyed, so libzip lets go of the archive while bytes
    // still exists. It also covers the early returns of open.
    ~Impl() {
        if (archive) zip_discard(archive);
    }
};

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

ZipArchive::ZipArchive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete. A moved-from archive has a null impl_, so it may only be
// assigned to or destroyed.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

std::optional<ZipArchive> ZipArchive::open(std::vector<std::uint8_t> bytes, Limits limits,
                                           std::string* error) {
    // libzip takes zero bytes for an empty archive; no download is that.
    if (bytes.empty()) {
        setError(error, "no bytes");
        return std::nullopt;
    }
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    impl->limits = limits;

    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 leaves the buffer's ownership with Impl: libzip reads it in place and does not free
    // it.
    zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &zerr);
    if (!source) {
        setError(error, zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    impl->archive = zip_open_from_source(source, ZIP_RDONLY, &zerr);
    if (!impl->archive) {
        setError(error, zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        // On failure the source still belongs to the caller; on success the archive has taken it
        // over.
        zip_source_free(source);
        return std::nullopt;
    }
    zip_error_fini(&zerr);

    const zip_int64_t count = zip_get_num_entries(impl->archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        setError(error, "too many entries");
        return std::nullopt;
    }
    impl->entries.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(impl->archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME)) {
            setError(error, "unreadable entry " + std::to_string(i));
            return std::nullopt;
        }
        ZipEntry entry;
        entry.name = st.name;
        entry.declaredSize = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        // Pushed in index order without gaps, so a position in entries is also libzip's index,
        // which read passes to zip_fopen_index.
        impl->entries.push_back(std::move(entry));
    }
    return ZipArchive(std::move(impl));
}

const std::vector<ZipEntry>& ZipArchive::entries() const {
    return impl_->entries;
}

std::uint64_t ZipArchive::inflatedBytes() const {
    return impl_->inflated;
}

std::optional<std::size_t> ZipArchive::find(std::string_view name) const {
    const auto& entries = impl_->entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const ZipEntry& e) { return e.name == name; });
    if (it == entries.end()) return std::nullopt;
    return static_cast<std::size_t>(it - entries.begin());
}

std::optional<std::vector<std::uint8_t>> ZipArchive::read(std::string_view name, std::string* error) {
    auto index = find(name);
    if (!index) {
        setError(error, "no entry named " + std::string(name));
        return std::nullopt;
    }
    return read(*index, error);
}

std::optional<std::vector<std::uint8_t>> ZipArchive::read(std::size_t index, std::string* error) {
    Impl& impl = *impl_;
    if (index >= impl.entries.size()) {
        setError(error, "no entry " + std::to_string(index));
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(impl.archive, index, 0);
    if (!file) {
        setError(error, zip_strerror(impl.archive));
        return std::nullopt;
    }
    // With 500 MiB of a 512 MiB archive limit used up, 12 MiB are left, and the cap becomes 12 MiB
    // rather than the 64 MiB entry limit. The comparison keeps the unsigned subtraction from
    // wrapping.
    const std::uint64_t archiveLeft =
        impl.limits.maxArchiveBytes > impl.inflated ? impl.limits.maxArchiveBytes - impl.inflated : 0;
    const std::uint64_t cap = std::min(impl.limits.maxEntryBytes, archiveLeft);

    std::vector<std::uint8_t> out;
    // The declared size only sizes the first allocation, and never past the cap.
    out.reserve(static_cast<std::size_t>(
        std::min<std::uint64_t>(impl.entries[index].declaredSize, std::min<std::uint64_t>(cap, 1u << 20))));
    std::vector<std::uint8_t> chunk(64 * 1024);
    bool failed = false;
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk.data(), chunk.size());
        if (n < 0) {
            // The text belongs to the file handle, so it is copied before zip_fclose.
            setError(error, zip_file_strerror(file));
            failed = true;
            break;
        }
        if (n == 0) break;
        // Checked before the chunk is appended, so out never exceeds the cap; exactly the cap is
        // accepted.
        if (out.size() + static_cast<std::uint64_t>(n) > cap) {
            setError(error, cap == impl.limits.maxEntryBytes ? "entry inflates past the entry limit"
                                                             : "archive inflates past the archive limit");
            failed = true;
            break;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + n);
    }
    zip_fclose(file);
    // Counted for failed reads too, and again for each repeated read of the same entry.
    impl.inflated += out.size();
    if (failed) return std::nullopt;
    return out;
}

}  // namespace rt
