// One reply of the channel operator's account server (or the HTTP helper's
// failure text in its place), raised by GameServerManager as "server".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/Event.h"

namespace rt {
struct JsonParseResult;
}

namespace login {

class GameServerEvent : public rt::Event {
public:
    static inline const std::string Evt_Server = "server";

    GameServerEvent();
    ~GameServerEvent() override;
    GameServerEvent(const GameServerEvent& other);

    // The action key and the text: parses the text; a text that does not
    // parse, or an object whose member "code" is "101", "102" or "103" (the
    // helper's transport failures), has no effect.
    void setKeyAndJson(std::string actionKey, std::string text);

    const std::string& key() const { return key_; }
    const std::string& json() const { return json_; }
    // The parsed reply, nullptr when the text does not parse.
    const rt::JsonParseResult* data() const { return data_.get(); }
    bool effect() const { return effect_; }
    // The request address with the operation's and the channel fields, the
    // secrets masked: for the platform log.
    std::string url;

    // An integer member `code` of the object `member` of the reply; nothing
    // when absent or not a number.
    std::optional<double> resultCode(const std::string& member) const;
    // A text member of the object `member` (numbers as their decimal text).
    std::optional<std::string> resultText(const std::string& member, const std::string& field) const;

private:
    std::string key_;
    std::string json_;
    std::shared_ptr<rt::JsonParseResult> data_;
    bool effect_ = false;
};

}  // namespace login
