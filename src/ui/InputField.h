// An editor text field made an input: a dimmed placeholder (the field's text)
// until the field gets the focus, an allowed-character pattern and a maximum
// length, with a floating tip when a key would pass the maximum. The field
// stays where it is in the art; the typed state is its opacity (0.5 while
// the placeholder shows).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/IComponent.h"

namespace rt {
class Event;
class FocusEvent;
class MouseEvent;
class TextEvent;
class TextField;
}  // namespace rt

namespace util {
class ListenerAddProxy;
}

namespace ui {

class InputField : public IComponent {
public:
    // Digits and Latin letters: account and password fields.
    static inline const std::string Ristrict_Str_CN = "0-9a-zA-Z";
    // What a new input allows: digits, Latin letters and the CJK ideographs.
    static inline const std::string DEFAULT_RESTRICT = "0-9a-zA-Z一-龥";

    // maxChars 0: no limit.
    explicit InputField(std::shared_ptr<rt::TextField> field, int maxChars = 0);
    ~InputField() override;
    InputField(const InputField&) = delete;
    InputField& operator=(const InputField&) = delete;

    const std::shared_ptr<rt::TextField>& textField() const { return _field; }
    // The field's text: the placeholder while nothing was typed.
    std::string text() const;
    // Sets the text and marks the field as typed.
    void setText(const std::string& value);
    bool isInputed() const;
    // Replaces the allowed characters; none allows every character.
    void setRestrict(std::optional<std::string> pattern);

    void destory() override;

private:
    void onUp(rt::MouseEvent& e);
    void onFocusIn(rt::FocusEvent& e);
    void onFocusOut(rt::FocusEvent& e);
    void onTextInput(rt::TextEvent& e);

    std::shared_ptr<rt::TextField> _field;
    std::string _placeholder;
    int _maxChars = 0;
    std::unique_ptr<util::ListenerAddProxy> _proxy;
};

}  // namespace ui
