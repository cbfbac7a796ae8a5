// The events a UrlLoader raises besides Event::COMPLETE: the HTTP status of
// the answer, an I/O failure and download progress.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Event.h"

namespace rt {

class HTTPStatusEvent : public Event {
public:
    explicit HTTPStatusEvent(int status, std::string type = HTTP_STATUS)
        : Event(std::move(type)), status_(status) {}
    // 0 when no HTTP answer arrived (the connection failed).
    int status() const { return status_; }

private:
    int status_ = 0;
};

class IOErrorEvent : public Event {
public:
    IOErrorEvent(std::string text, int errorID, std::string type = IO_ERROR)
        : Event(std::move(type)), text_(std::move(text)), errorID_(errorID) {}
    // A description without the address (which may carry credentials in its query).
    const std::string& text() const { return text_; }
    int errorID() const { return errorID_; }

private:
    std::string text_;
    int errorID_ = 0;
};

class ProgressEvent : public Event {
public:
    ProgressEvent(std::uint64_t loaded, std::uint64_t total, std::string type = PROGRESS)
        : Event(std::move(type)), bytesLoaded_(loaded), bytesTotal_(total) {}
    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    // 0 when the answer announced no length.
    std::uint64_t bytesTotal() const { return bytesTotal_; }

private:
    std::uint64_t bytesLoaded_ = 0;
    std::uint64_t bytesTotal_ = 0;
};

}  // namespace rt
