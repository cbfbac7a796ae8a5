/*
 * Draws short number texts into one bitmap whose size is fixed at construction. setText stores a
 * changed text and calls redraw, which clears the buffer, scales one glyph into each cell and then
 * shifts the bitmap to align it. After destory the buffer is gone and a new text is only stored.
 */
#include "battle/ImgText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/Geometry.h"
#include "ui/BitdataChache.h"

namespace battle {

ImgText::ImgText(std::string fontType, const std::string& text, std::int32_t size, std::int32_t alignType,
                 std::int32_t maxNum)
    : _fontType(std::move(fontType)),
      _size(size),
      _tWidth(FT_Width * static_cast<double>(size) / FT_Size),
      _tHeight(FT_Height * static_cast<double>(size) / FT_Size),
      _maxNum(maxNum),
      _alignType(alignType) {
    // At size 10 a cell is 34 * 10 / 20 = 17 by 19, so 15 characters need a buffer of 255 by 19.
    // The lower bound of 1 keeps a zero size or count from asking for an empty bitmap.
    const int w = std::max(1, static_cast<int>(std::ceil(_tWidth * _maxNum)));
    const int h = std::max(1, static_cast<int>(std::ceil(_tHeight)));
    _bitdata = std::make_shared<rt::BitmapData>(w, h, true, 0x00000000);
    _bitmap = std::make_shared<rt::Bitmap>(_bitdata, true);
    addChild(_bitmap);
    setMouseEnabled(false);
    setText(text);
    // setText returns early for an empty text, since _text starts empty, so the first redraw has
    // to be called here.
    if (text.empty()) redraw();
}

ImgText::~ImgText() = default;

std::string ImgText::glyphName(char c) {
    if (c == '+') return "fnt_fight_add";
    if (c == '-') return "fnt_fight_sub";
    return std::string("fnt_fight_") + c;
}

void ImgText::setText(const std::string& value) {
    if (value == _text) return;
    _text = value;
    redraw();
}

void ImgText::redraw() {
    if (!_bitdata) return;
    _bitdata->clear();
    const double scale = static_cast<double>(_size) / FT_Size;
    for (std::size_t i = 0; i < _text.size(); ++i) {
        auto glyph = ui::BitdataChache::getBitdata(glyphName(_text[i]));
        if (!glyph) continue;  // a character without a glyph leaves its cell empty
        rt::Bitmap picture(glyph, true);
        rt::Matrix m;
        m.a = scale;
        m.d = scale;
        // Cells go by index, and those from _maxNum on start beyond the cells the buffer was sized
        // for.
        m.tx = static_cast<double>(i) * _tWidth;
        _bitdata->draw(picture, m, std::nullopt, true);
        glyph->dispose();
    }
    // Alignment uses the text's length, not the buffer's width, and counts cells without a glyph.
    // Three characters at size 10 give x = -25.5 for the middle and -51 for the right.
    const double len = static_cast<double>(_text.size());
    switch (_alignType) {
        case ALIGN_MIDDLE:
            _bitmap->setX(-len * _tWidth / 2);
            break;
        case ALIGN_RIGHT:
            _bitmap->setX(-len * _tWidth);
            break;
        case AlIGN_ALLMID:
            _bitmap->setX(-len * _tWidth / 2);
            _bitmap->setY(-_tHeight / 2);
            break;
        default:
            _bitmap->setX(0);
            break;
    }
}

void ImgText::destory() {
    if (_bitdata) _bitdata->dispose();
    _bitdata.reset();
    _bitmap.reset();
    removeChildren();
    // Comes last because the parent may hold the last reference to this object.
    if (auto* p = parent()) p->removeChild(*this);
}

}  // namespace battle
