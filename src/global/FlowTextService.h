// Where floating texts go: the UI layer installs the service that shows them;
// until then (and in tests) a recorder keeps every text it was asked to show.
#pragma once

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
    void showFlowText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace global
