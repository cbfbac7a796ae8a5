// The platform's share function: no share service is connected on Linux,
// so a share request is recorded and goes nowhere.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

class ShareService {
public:
    struct Request {
        std::string textKey;
        std::optional<std::string> invitationCode;
    };

    static ShareService& getInstance();
    static void reset();

    void share(std::string textKey, std::optional<std::string> invitationCode = std::nullopt);
    const std::vector<Request>& requests() const { return requests_; }

private:
    ShareService() = default;
    std::vector<Request> requests_;
};

}  // namespace rt
