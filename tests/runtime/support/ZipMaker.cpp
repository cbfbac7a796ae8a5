/*
 * Writes a ZIP archive into a growable libzip buffer instead of a file, then copies the finished
 * bytes out. The buffer can only be read after zip_close(), which is when libzip compresses the
 * entries and writes the directory.
 */
#include "runtime/support/ZipMaker.h"

#include <zip.h>

#include <cstdio>
#include <stdexcept>

namespace rt::test {

std::vector<std::uint8_t> makeZip(const std::vector<ZipFile>& files) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    // An extra reference: zip_close() gives up the archive's own, and the buffer must outlive it
    // to be read below.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
    if (!archive) throw std::runtime_error("zip_open_from_source");
    for (const auto& f : files) {
        // The last argument 0 leaves ownership with the caller, so the strings in files must stay
        // alive until zip_close() has read them.
        zip_source_t* data = zip_source_buffer(archive, f.contents.data(), f.contents.size(), 0);
        zip_int64_t index = zip_file_add(archive, f.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) throw std::runtime_error("zip_file_add " + f.name);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 f.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        // A fixed time stamp: the same files always give the same bytes, so
        // tests can compare archives built at different moments.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 946684800, 0);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close");
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&err);
    return out;
}

}  // namespace rt::test
