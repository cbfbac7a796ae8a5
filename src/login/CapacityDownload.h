// Downloads a large file in chunks with HTTP range requests, appending each
// chunk to a local file in the application-storage folder, so that a broken
// download resumes from the length already there. A size probe comes first:
// a plain GET stopped at its first progress report, which announces the
// total. One error budget covers the probe and every chunk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Signal.h"

namespace rt {
class Event;
class UrlLoader;
}  // namespace rt

namespace login {

class CapacityDownload {
public:
    static constexpr std::uint64_t kDefaultChunk = 50000;
    static constexpr int kErrorBudget = 10;

    enum class Step { None = 0, Probe = 1, Chunk = 2 };

    CapacityDownload();
    ~CapacityDownload();
    CapacityDownload(const CapacityDownload&) = delete;
    CapacityDownload& operator=(const CapacityDownload&) = delete;

    // The address, the local file's name (resolved in the storage folder
    // like the download cache's files) and the chunk size in bytes. False,
    // and a download that fails when started, for a name that could leave
    // the folder. Throws std::invalid_argument for a chunk size of 0.
    bool setBaseInfo(const std::string& url, const std::string& fileName, std::uint64_t chunkSize = 100000);

    // Starts the size probe; loadInfo_SN(file size, start point) follows.
    void getWebFileInfo();
    // Starts the chunks unless the file is complete; nothing before the probe
    // has announced the size.
    void startRangeLoad();
    // Unless complete, repeats the step under way (probe or chunk).
    void continueLoad();
    // Ends both loads (their events no longer arrive) and empties the signals.
    void destory();

    std::uint64_t fileSize() const { return fileSize_; }
    std::uint64_t startPoint() const { return startPoint_; }
    // The bytes so far, as the last progress report gave them.
    std::uint64_t bytesLoaded() const { return loaded_; }
    bool complete() const { return complete_; }
    Step step() const { return step_; }
    int errorBudget() const { return errorBudget_; }
    std::uint64_t chunkSize() const { return chunkSize_; }
    // The local file, when the name was usable.
    const std::optional<std::filesystem::path>& localFile() const { return file_; }

    rt::Signal<std::uint64_t, std::uint64_t> loadInfo_SN;
    // File size, bytes so far, speed in bytes per second.
    rt::Signal<std::uint64_t, std::uint64_t, double> loadProgress_SN;
    rt::Signal<> loadFail_SN;
    rt::Signal<> loadSuccess;

private:
    void startProbe();
    void startChunk();
    void onProbeProgress(rt::Event& event);
    void onProbeComplete();
    void takeFileSize(std::uint64_t total);
    void onChunkProgress(rt::Event& event);
    void onChunkComplete();
    void onError();
    // Closes the loader and keeps it until the next frame, since it may be
    // dispatching the event that got here.
    static void retire(std::shared_ptr<rt::UrlLoader>& loader);
    std::uint64_t measureLocalFile() const;

    std::string url_;
    std::string fileName_;
    std::optional<std::filesystem::path> file_;
    std::uint64_t chunkSize_ = kDefaultChunk;
    std::uint64_t fileSize_ = 0;
    std::uint64_t startPoint_ = 0;
    std::uint64_t loaded_ = 0;
    std::uint64_t chunkLast_ = 0;
    bool complete_ = false;
    bool sized_ = false;  // the probe has announced the size
    std::int64_t lastReportTime_ = 0;
    std::uint64_t lastReportBytes_ = 0;
    Step step_ = Step::None;
    int errorBudget_ = kErrorBudget;
    std::shared_ptr<rt::UrlLoader> probe_;
    std::shared_ptr<rt::UrlLoader> chunk_;
};

}  // namespace login
