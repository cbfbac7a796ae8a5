// Whole-file reads and crash-safe replacement of the files that hold local
// stores: every write goes to a temporary file that is flushed and renamed
// over the old one, so a crash leaves either the old or the new contents.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Signal.h"

namespace rt {

class StorageFile {
public:
    // The whole file; nothing when it is missing or cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& file);

    // Writes a temporary file beside the target with the given mode, flushes
    // it, renames it over the target and flushes the folder. False (target
    // untouched) on any failure, which is also reported.
    static bool writeAtomically(const std::filesystem::path& file, std::string_view contents,
                                mode_t mode = 0644);

    static bool remove(const std::filesystem::path& file);

    // Deletes temporary files that an interrupted write of this file left:
    // those of this process, of a process that no longer runs, and those
    // older than kStaleTempAge. Another live process's write in progress
    // keeps its file.
    static void removeLeftovers(const std::filesystem::path& file);
    static constexpr std::chrono::minutes kStaleTempAge{10};

    // Problems found with stored files: (file name, what went wrong). The
    // text never holds the file's contents.
    static Signal<const std::string&, const std::string&>& problems();

    // For tests: when set and answering true for a file, a write stops after
    // the temporary file is flushed and before the rename, as a crash would.
    static void setFaultBeforeRename(std::function<bool(const std::filesystem::path&)> fault);

    static void reset();
};

}  // namespace rt
