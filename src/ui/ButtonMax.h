// A button whose named text fields are labels its owner sets: every text
// field directly inside the view with an editor name (not an automatic
// "instance" one) becomes a FontField, the first of them the first label.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/Button.h"

namespace ui {

class FontField;

class ButtonMax : public Button {
public:
    static std::shared_ptr<ButtonMax> create(std::shared_ptr<rt::MovieClip> view,
                                             std::shared_ptr<rt::DisplayObjectContainer> container = nullptr);

    ButtonMax(std::shared_ptr<rt::MovieClip> view, std::shared_ptr<rt::DisplayObjectContainer> container);
    ~ButtonMax() override;

    // Without a field name the first label takes the text; with one, the
    // label of that name. Nothing when there is no such label.
    void setText(const std::string& text, const std::optional<std::string>& fieldName = std::nullopt);
    std::shared_ptr<FontField> label(const std::string& fieldName) const;
    const std::shared_ptr<FontField>& firstLabel() const { return _firstLabel; }

    void destory() override;

private:
    std::map<std::string, std::shared_ptr<FontField>> _labels;
    std::shared_ptr<FontField> _firstLabel;
};

}  // namespace ui
