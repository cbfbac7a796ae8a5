// Where floating texts go: the UI layer installs the service that shows them;
// until then (and in tests) a recorder keeps the latest texts it was asked to
// show.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace global {

class FlowTextService {
public:
    virtual ~FlowTextService() = default;
    virtual void showFlowText(const std::string& text) = 0;

    // The installed service; a FlowTextRecorder until another is installed.
    static FlowTextService& current();
    // Installs a service; nullptr goes back to a fresh recorder.
    static void install(std::shared_ptr<FlowTextService> service);
};

class FlowTextRecorder : public FlowTextService {
public:
    // The most texts kept; an older text gives way to a new one, so a long
    // run without the UI layer does not grow without end.
    static constexpr std::size_t kKept = 64;

    void showFlowText(const std::string& text) override;
    // The latest texts, oldest first.
    std::vector<std::string> texts;
};

}  // namespace global
