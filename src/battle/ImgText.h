// A line of characters drawn from glyph pictures ("fnt_fight_<c>", with
// "add" for "+" and "sub" for "-") into a buffer of fixed cells: the damage
// and healing numbers of the battle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

namespace battle {

class ImgText : public rt::Sprite {
public:
    static constexpr std::int32_t ALIGN_LEFT = 0;
    static constexpr std::int32_t ALIGN_MIDDLE = 1;
    static constexpr std::int32_t ALIGN_RIGHT = 2;
    static constexpr std::int32_t AlIGN_ALLMID = 3;
    // The glyph cell at the glyphs' own size.
    static constexpr std::int32_t FT_Width = 34;
    static constexpr std::int32_t FT_Height = 38;
    static constexpr std::int32_t FT_Size = 20;

    explicit ImgText(std::string fontType, const std::string& text = "", std::int32_t size = 10,
                     std::int32_t alignType = ALIGN_LEFT, std::int32_t maxNum = 15);
    ~ImgText() override;

    const std::string& text() const { return _text; }
    // A different text clears the buffer and draws it again.
    void setText(const std::string& value);

    double cellWidth() const { return _tWidth; }
    double cellHeight() const { return _tHeight; }
    const std::shared_ptr<rt::BitmapData>& bitdata() const { return _bitdata; }
    const std::shared_ptr<rt::Bitmap>& bitmap() const { return _bitmap; }
    const std::string& fontType() const { return _fontType; }

    // Releases the buffer, empties the view and takes it off its parent.
    void destory();

    // The glyph class of one character: "fnt_fight_7", "fnt_fight_add", ...
    static std::string glyphName(char c);

private:
    void redraw();

    std::string _fontType;
    std::int32_t _size;
    double _tWidth;
    double _tHeight;
    std::int32_t _maxNum;
    std::int32_t _alignType;
    std::string _text;
    std::shared_ptr<rt::BitmapData> _bitdata;
    std::shared_ptr<rt::Bitmap> _bitmap;
};

}  // namespace battle
