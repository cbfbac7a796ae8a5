/*
 * Parses a reply once in setKeyAndJson and lets the reader methods look two levels down, at a
 * member object and one of its fields. data_ is set only after a successful parse, so wherever it
 * is non-null its value can be read without another check. A transport failure that parsed keeps
 * its data and clears only the effect.
 */
#include "login/GameServerEvent.h"

#include "runtime/JsonValue.h"

namespace login {

GameServerEvent::GameServerEvent() : rt::Event(Evt_Server) {}
GameServerEvent::~GameServerEvent() = default;
// Copies share one parsed reply; setKeyAndJson puts in a new pointer and leaves the old tree
// unaltered, so other copies keep theirs.
GameServerEvent::GameServerEvent(const GameServerEvent& other) = default;

void GameServerEvent::setKeyAndJson(std::string actionKey, std::string text) {
    key_ = std::move(actionKey);
    json_ = std::move(text);
    auto parsed = std::make_shared<rt::JsonParseResult>(rt::parseJson(json_));
    if (!*parsed) {
        data_.reset();
        effect_ = false;
        return;
    }
    effect_ = true;
    const rt::Json& value = *parsed->value;
    if (value.is_object()) {
        const auto code = value.find("code");
        if (code != value.end()) {
            // Both 101 and "101" match, since a number is turned into its text.
            const std::string codeText = code->is_string() ? code->get<std::string>() : rt::dumpJson(*code);
            if (codeText == "101" || codeText == "102" || codeText == "103") effect_ = false;
        }
    }
    data_ = std::move(parsed);
}

std::optional<double> GameServerEvent::resultCode(const std::string& member) const {
    if (!data_ || !data_->value->is_object()) return std::nullopt;
    const auto object = data_->value->find(member);
    if (object == data_->value->end() || !object->is_object()) return std::nullopt;
    const auto code = object->find("code");
    if (code == object->end()) return std::nullopt;
    return rt::looseNumber(*code);
}

std::optional<std::string> GameServerEvent::resultText(const std::string& member,
                                                       const std::string& field) const {
    if (!data_ || !data_->value->is_object()) return std::nullopt;
    const auto object = data_->value->find(member);
    if (object == data_->value->end() || !object->is_object()) return std::nullopt;
    const auto value = object->find(field);
    // A null counts as absent; the number 7 comes back as "7", a nested object as its JSON text.
    if (value == object->end() || value->is_null()) return std::nullopt;
    return value->is_string() ? value->get<std::string>() : rt::dumpJson(*value);
}

}  // namespace login
