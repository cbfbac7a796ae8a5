// A fresh data directory for one test, configured as the application's
// folders and removed afterwards; the storage hooks start clean.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/AppFolders.h"
#include "runtime/StorageFile.h"

namespace rt::test {

class TempDataDir {
public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rt-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(path / "assets");
        AppFolders::reset();
        StorageFile::reset();
        AppFolders::instance().configure(path / "data", path / "assets");
    }
    ~TempDataDir() {
        AppFolders::reset();
        StorageFile::reset();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    std::filesystem::path storage() const { return AppFolders::instance().folder(AppFolder::Storage); }

    std::filesystem::path path;
};

}  // namespace rt::test
