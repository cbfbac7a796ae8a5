/*
 * Turns a picture name into the bytes of a PNG. The name without its extension is looked up in a
 * constant table that gives a shape and one or two colours; cairo draws the shape on a 100 x 100
 * grid scaled to the square canvas, and the pixels are turned into PNG rows that zlib packs. A
 * name the table lacks gets a crossed box coloured from the name's hash, so drawing has an answer
 * for it too. Apart from this, a mutex guards a queue of scripted bodies, taken first in, first
 * out; draw() does not look at that queue, so a caller that wants a scripted body must ask
 * takeScripted() itself.
 */
#include "devserver/Pictures.h"

#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

// ---- PNG writing

void putBigEndian32(std::string& out, std::uint32_t value) {
    // PNG stores its integers high byte first. Shifting, instead of copying memory, gives the same
    // bytes on any host: 13 becomes 00 00 00 0d.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

// Appends one chunk: length, type, data, checksum. The length counts the data alone, while the
// checksum covers the type and the data, so the two are taken from different strings. `type` must
// be four characters, as PNG readers expect.
void putChunk(std::string& png, std::string_view type, const std::string& data) {
    putBigEndian32(png, static_cast<std::uint32_t>(data.size()));
    // Type and data are joined first so that one crc32 call runs over both.
    std::string body(type);
    body += data;
    png += body;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    putBigEndian32(png, static_cast<std::uint32_t>(crc));
}

// `rows`: kSide rows of one filter byte (none) and kSide RGBA pixels.
std::string pngOf(const std::vector<std::uint8_t>& rows) {
    // The size is not passed in: the header states kSide by kSide whatever `rows` holds, so
    // callers must supply exactly kSide * (1 + 4 * kSide) bytes.
    constexpr int side = Pictures::kSide;
    // compressBound gives the worst case, so data that does not shrink still fits in the buffer.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    // On entry packedSize is the buffer's capacity; compress2 overwrites it with the length really
    // used.
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(),
              static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    // Without this cut the unused tail of zero bytes would become part of the IDAT chunk.
    packed.resize(packedSize);

    // Width, height and the five bytes below make up the 13 bytes an IHDR chunk must have.
    std::string header;
    putBigEndian32(header, side);
    putBigEndian32(header, side);
    // The braces make a list of characters, so the zeros are kept; a quoted literal would end at
    // its first zero byte.
    header += std::string{8, 6, 0, 0, 0};  // 8 bits per channel, RGBA, deflate, no filter set, no interlace

    // The fixed signature every PNG starts with. The \x89 escape ends at the P because P is not a
    // hex digit; a letter from A to F there would be read into the number.
    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    // The closing chunk has no data: its length is 0 and its checksum covers the type alone.
    putChunk(png, "IEND", {});
    return png;
}

// 32-bit FNV-1a: xor a byte in, then multiply, with unsigned wrap-around intended. Unlike
// std::hash its result is fixed by the algorithm, so a name keeps its colour between runs and
// builds. An empty name gives the starting value.
std::uint32_t hashOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Where char is signed, a byte above 0x7f would otherwise sign-extend and flip the upper
        // 24 bits too, giving another hash than on a platform with unsigned char.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The mark of a picture nobody drew: a ground of middle brightness, a darker frame and a light cross.
std::string crossedBox(std::string_view name) {
    constexpr int side = Pictures::kSide;
    // The name is hashed as given, extension included, so "x" and "x.png" get different boxes.
    const std::uint32_t hash = hashOf(name);
    // Each channel takes seven bits of its own hash byte and adds 64, which holds it to 64 to 191:
    // a byte of 0xff gives 127 + 64 = 191, and 0x80 gives 64. The hash's top byte is not used.
    const std::array<std::uint8_t, 4> ground = {static_cast<std::uint8_t>(64 + (hash & 0x7f)),
                                                static_cast<std::uint8_t>(64 + ((hash >> 8) & 0x7f)),
                                                static_cast<std::uint8_t>(64 + ((hash >> 16) & 0x7f)), 0xff};
    // Half of 64 to 191 is 32 to 95, so the frame is darker than the ground for any name.
    const std::array<std::uint8_t, 4> frame = {static_cast<std::uint8_t>(ground[0] / 2),
                                               static_cast<std::uint8_t>(ground[1] / 2),
                                               static_cast<std::uint8_t>(ground[2] / 2), 0xff};
    const std::array<std::uint8_t, 4> cross = {0xf0, 0xf0, 0xf0, 0xff};
    // Integer division: a side of 64 gives a frame 4 pixels wide, and a side below 16 would give
    // none.
    constexpr int kFrame = side / 16;

    std::vector<std::uint8_t> rows;
    // The exact final size, one filter byte and four bytes a pixel for each row, so the vector
    // does not reallocate while it grows.
    rows.reserve(static_cast<std::size_t>(side) * (1 + 4 * side));
    for (int y = 0; y < side; ++y) {
        rows.push_back(0);  // filter: none
        for (int x = 0; x < side; ++x) {
            const bool onFrame = x < kFrame || y < kFrame || x >= side - kFrame || y >= side - kFrame;
            // Both diagonals, three pixels wide. On the rising one x + y equals side - 1, not
            // side, as pixels count from 0: with a side of 64 it joins (0, 63) and (63, 0).
            const bool onCross = std::abs(x - y) <= 1 || std::abs(x + y - (side - 1)) <= 1;
            // The frame is tested first, so it stays whole at the corners, where the diagonals run
            // into it.
            const auto& colour = onFrame ? frame : onCross ? cross : ground;
            rows.insert(rows.end(), colour.begin(), colour.end());
        }
    }
    return pngOf(rows);
}

// ---- the drawings

enum class Shape {
    // things
    Pill,
    Bottle,
    Gem,
    Heart,
    Chest,
    Key,
    Gift,
    Scroll,
    TornPage,
    Book,
    Shard,
    Bar,
    Cloth,
    Sack,
    Vase,
    Sword,
    Blade,
    Halberd,
    Robe,
    Cape,
    Pendant,
    Bracelet,
    Horse,
    Coin,
    Mine,
    Cave,
    Star,
    Bolt,
    Flame,
    // skill badges: a disc with a sign
    SkillSlash,
    SkillTwinSlash,
    SkillBurst,
    SkillSwirl,
    SkillFlame,
    SkillShield,
    SkillBolt,
    SkillCross,
    SkillCrack,
    SkillChain,
    SkillDrop,
    SkillHeart,
    SkillSnow,
    SkillBook,
};

// One table row. Since an accent of 0 means "use the shape's own", pure black cannot be asked for
// as an accent; a near black such as 0x010101 can. Shapes that take a single colour ignore the
// accent.
struct Drawing {
    std::string_view name;
    Shape shape;
    std::uint32_t colour;      // 0xRRGGBB: the main colour
    std::uint32_t accent = 0;  // 0xRRGGBB of trims, ribbons, grips; 0 for the shape's own
};

// Every icon the dev data names, with the currencies the reward icons show.
constexpr Drawing kDrawings[] = {
    // currencies
    {"image_money", Shape::Coin, 0xc8803c},
    {"icon_money", Shape::Coin, 0xc8803c},
    {"image_cash", Shape::Gem, 0xf0c020},
    {"icon_cash", Shape::Gem, 0xf0c020},
    {"icon_jifen", Shape::Star, 0x40c8f0},
    {"image_shengwang", Shape::Star, 0x8a64e6},
    {"image_tili", Shape::Bolt, 0x48c864},
    {"image_yongqi", Shape::Flame, 0xe85030, 0xf8d040},
    // the gold mines by kind (main, side, single, VIP) and the two areas' entrances
    {"kuang_main", Shape::Mine, 0x8a7a6a, 0xf0c030},
    {"kuang_small", Shape::Mine, 0x7a6a5a, 0xc8a050},
    {"kuang_single", Shape::Mine, 0x6a7480, 0xe0b040},
    {"kuang_vip", Shape::Mine, 0x6a4a8a, 0xf8d848},
    {"rukou_1", Shape::Cave, 0x7a6048, 0xf0c030},
    {"rukou_2", Shape::Cave, 0x4a7048, 0xe0d080},
    // the ranking boards' trophies: gold, silver, bronze
    {"jiangbei1", Shape::Star, 0xf0c030, 0xc08020},
    {"jiangbei2", Shape::Star, 0xc8d0d8, 0x8890a0},
    {"jiangbei3", Shape::Star, 0xc87a40, 0x8a5030},
    // items
    {"item_1001", Shape::Pill, 0x40a8e8},
    {"item_1002", Shape::Bottle, 0x48c050},
    {"item_1003", Shape::Bottle, 0xd84030},
    {"item_1004", Shape::Gem, 0x40c8c8},
    {"item_1005", Shape::Pill, 0xa850d8},
    {"item_1006", Shape::Gem, 0xe870b0},
    {"item_1007", Shape::Heart, 0xe02848},
    {"item_1008", Shape::Chest, 0xf0c030},
    {"item_1009", Shape::Chest, 0xc8d0d8},
    {"item_1010", Shape::Chest, 0xc87a40},
    {"item_1011", Shape::Key, 0xf0c030},
    {"item_1012", Shape::Key, 0xc8d0d8},
    {"item_1013", Shape::Key, 0xc87a40},
    {"item_1014", Shape::Bottle, 0x30a040, 0xf0c030},
    {"item_1101", Shape::Gift, 0x40a0e0, 0xe03030},
    {"item_1102", Shape::Gift, 0xe8b030, 0xd03030},
    {"item_1103", Shape::Gift, 0xa050d0, 0xf0c030},
    {"item_1104", Shape::Gift, 0xd83030, 0xf0c030},
    {"item_1105", Shape::Gift, 0x50b858, 0xf0c030},
    {"item_1201", Shape::Gift, 0x48286a, 0xe8c040},
    {"item_3001", Shape::TornPage, 0xeadcb0, 0xc03030},
    {"item_3002", Shape::TornPage, 0xeadcb0, 0x3070c0},
    {"item_3003", Shape::TornPage, 0xeadcb0, 0x30a040},
    {"item_3004", Shape::TornPage, 0xeadcb0, 0x9040c0},
    {"item_3101", Shape::Pill, 0xe87020},
    {"item_3201", Shape::Shard, 0xe880a8},
    {"item_3202", Shape::Shard, 0x80b0e8},
    {"item_3203", Shape::Shard, 0xa8e080},
    {"item_4001", Shape::Bar, 0x5a6470},
    {"item_4002", Shape::Bar, 0xb0bcc8},
    {"item_4003", Shape::Bar, 0x9a4c38},
    {"item_4101", Shape::Scroll, 0x98c0e8, 0x3a5a90},
    {"item_5001", Shape::Cloth, 0xd84880, 0xf0c030},
    {"item_5002", Shape::Sack, 0xc89858, 0xc03030},
    {"item_5101", Shape::Vase, 0x3088a8, 0xf0e0c0},
    // equipment
    {"equip_2001", Shape::Blade, 0x58c8a8, 0xf0c030},
    {"equip_2002", Shape::Robe, 0x4068c8, 0xf0c030},
    {"equip_2003", Shape::Pendant, 0x60c888, 0xd03030},
    {"equip_2004", Shape::Halberd, 0xc8d0d8, 0xd03030},
    {"equip_2005", Shape::Robe, 0xd83030, 0xf0c030},
    {"equip_2006", Shape::Bracelet, 0xc8d0d8, 0x40a8e8},
    {"equip_2007", Shape::Sword, 0xc09060, 0x7a5030},
    {"equip_2008", Shape::Cape, 0xe8e8f4, 0xd07030},
    // mail kinds
    {"icon_mail_system", Shape::Scroll, 0xe8d8a8, 0x8a5a30},
    {"icon_mail_reward", Shape::Gift, 0xe8b030, 0xd03030},
    {"icon_mail_player", Shape::Book, 0x5a8ad0, 0xf0e0c0},
    // skills
    {"skill_icon_0", Shape::SkillSlash, 0x8090a8},
    {"skill_icon_1", Shape::SkillBurst, 0xd03030},
    {"skill_icon_2", Shape::SkillSwirl, 0x30a0a0},
    {"skill_icon_1001", Shape::SkillFlame, 0xe06020},
    {"skill_icon_1002", Shape::SkillBurst, 0xe05030},
    {"skill_icon_1003", Shape::SkillShield, 0x40a0e0},
    {"skill_icon_1004", Shape::SkillSwirl, 0x40b060},
    {"skill_icon_1005", Shape::SkillCross, 0x50c050},
    {"skill_icon_1006", Shape::SkillTwinSlash, 0xc04040},
    {"skill_icon_1007", Shape::SkillCrack, 0xa07040},
    {"skill_icon_1008", Shape::SkillChain, 0x809030},
    {"skill_icon_1009", Shape::SkillTwinSlash, 0xd08020},
    {"skill_icon_1010", Shape::SkillDrop, 0xb01830},
    {"skill_icon_1011", Shape::SkillHeart, 0xd04070},
    {"skill_icon_1012", Shape::SkillShield, 0x6070a0},
    {"skill_icon_1013", Shape::SkillFlame, 0xe0a020},
    {"skill_icon_2001", Shape::SkillBurst, 0xb08020},
    {"skill_icon_2002", Shape::SkillDrop, 0x603080},
    {"skill_icon_2003", Shape::SkillSnow, 0x30b0d0},
    {"skill_icon_1101", Shape::SkillBook, 0x3060c0},
    // mounts: the icon and the larger picture
    {"pet_icon_1", Shape::Horse, 0xc83020, 0x501008},
    {"pet_icon_2", Shape::Horse, 0xf0f0f0, 0xb0b0b8},
    {"pet_icon_3", Shape::Horse, 0x7a5234, 0x20140c},
    {"pet_icon_4", Shape::Horse, 0x34343c, 0x101014},
    {"pet_1", Shape::Horse, 0xc83020, 0x501008},
    {"pet_2", Shape::Horse, 0xf0f0f0, 0xb0b0b8},
    {"pet_3", Shape::Horse, 0x7a5234, 0x20140c},
    {"pet_4", Shape::Horse, 0x34343c, 0x101014},
    // recharge gift packs
    {"chongzhilibao_head", Shape::Gift, 0xe8a020, 0xd03030},
    {"chongzhilibao_2", Shape::Gift, 0x50b858, 0xf0c030},
    {"chongzhilibao_3", Shape::Gift, 0x40a0e0, 0xf0c030},
    {"chongzhilibao_4", Shape::Gift, 0xa050d0, 0xf0c030},
    {"chongzhilibao_5", Shape::Gift, 0xd83030, 0xf0c030},
    // recharge offers
    {"chongzhi_1", Shape::Gem, 0x60b0f0},
    {"chongzhi_2", Shape::Gem, 0x50c878},
    {"chongzhi_3", Shape::Gem, 0xf0c020},
    {"chongzhi_4", Shape::Gem, 0xf08030},
    {"chongzhi_5", Shape::Gem, 0xe04848},
    {"chongzhi_6", Shape::Gem, 0xc050d0},
    {"chongzhi_7", Shape::Gem, 0x7060e8},
    {"chongzhi_8", Shape::Gem, 0xf070b0},
    // ranking chests
    {"rank_box_1", Shape::Chest, 0xf0c030},
    {"rank_box_2", Shape::Chest, 0xc8d0d8},
    {"rank_box_3", Shape::Chest, 0xc87a40},
    // event icons of the event hub
    {"huodong_tili", Shape::Bolt, 0x48c864},
    {"huodong_canbai", Shape::Vase, 0xc83828, 0xf0c030},
    {"huodong_chongji", Shape::Star, 0xf0a030},
    {"huodong_chongzhi", Shape::Gem, 0x60b0f0},
    {"huodong_laba", Shape::Coin, 0xf0c020},
    {"huodong_zhuanpan", Shape::Coin, 0xe05050},
    {"huodong_fanpai", Shape::Book, 0x4078c8, 0xf0c030},
    {"huodong_guaguale", Shape::TornPage, 0xeadcb0, 0xd03030},
    {"huodong_shouji", Shape::Sack, 0xc89858, 0xc03030},
    // growth plan rows
    {"jihua_1", Shape::Coin, 0x60b0f0},
    {"jihua_2", Shape::Coin, 0x50c878},
    {"jihua_3", Shape::Coin, 0xf0c020},
    {"jihua_4", Shape::Coin, 0xf08030},
    {"jihua_5", Shape::Coin, 0xe04848},
};

// Takes off one ".png", matching case: "item_1001.png" and "item_1001" both give "item_1001", and
// "a.png.png" gives "a.png". The result is a view of the caller's characters and must not outlive
// them.
std::string_view stemOf(std::string_view name) {
    constexpr std::string_view kExtension = ".png";
    if (name.ends_with(kExtension)) name.remove_suffix(kExtension.size());
    return name;
}

// A linear search in table order, so of two rows with the same name the later would not be
// reached. The pointer is into the constant table and stays valid for the whole run; null means
// that no row has the name.
const Drawing* drawingOf(std::string_view name) {
    const std::string_view stem = stemOf(name);
    for (const Drawing& d : kDrawings)
        if (d.name == stem) return &d;
    return nullptr;
}

// Channels from 0 to 1, the range cairo takes.
struct Rgb {
    double r, g, b;
};

// Splits 0xRRGGBB into its bytes: 0xc8803c gives 200, 128 and 60, or about 0.78, 0.50 and 0.24.
Rgb rgbOf(std::uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

// Towards white by `amount` (0 to 1), or towards black by -amount.
Rgb shade(Rgb c, double amount) {
    // Covers part of the way left to 1: a channel of 0.2 with 0.5 becomes 0.2 + 0.8 * 0.5 = 0.6.
    // White stays white.
    if (amount >= 0) return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount};
    // For a negative amount the channels are scaled down: -0.25 keeps 0.75, so 0.8 becomes 0.6.
    // Below -1 they would turn negative.
    const double keep = 1 + amount;
    return {c.r * keep, c.g * keep, c.b * keep};
}

// Replaces whatever source was set, a gradient included, and stays in force until the next change.
void setColour(cairo_t* cr, Rgb c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Fills the current path lighter at its top than at its bottom, outlines it in the colour's dark
// and clears the path.
void paint(cairo_t* cr, Rgb c, double outline = 3) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The gradient spans the path's own height, so a small part gets the same run from light to
    // dark as a large one. Box and gradient are in user space: inside a rotated frame, such as
    // weapon()'s, the shading turns with the shape.
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, y1, 0, y2);
    const Rgb top = shade(c, 0.35);
    const Rgb bottom = shade(c, -0.25);
    cairo_pattern_add_color_stop_rgb(ground, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(ground, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, ground);
    // The path must survive the fill, because the outline below strokes the same path.
    cairo_fill_preserve(cr);
    // Drops only this function's reference; the context holds its own for as long as the gradient
    // is its source.
    cairo_pattern_destroy(ground);
    // An outline of 0 serves for parts that lie within another shape, such as the liquid in a
    // bottle or the lit face of a rock, where a dark edge would cut the shape up.
    if (outline > 0) {
        setColour(cr, shade(c, -0.65));
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    }
    // cairo_stroke has cleared the path already, but with no outline the preserved path is still
    // there and would be drawn again as part of the next shape.
    cairo_new_path(cr);
}

// Strokes and clears the current path. The width is measured in the units in force at this call,
// so a width of 9 on a sign within badge(), which scales by 0.62, comes out as about 5.6 on the
// grid.
void strokeLine(cairo_t* cr, Rgb c, double width, double alpha = 1) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds a closed outline to the current path without clearing what is there, so several can be
// filled as one. Two points give a line there and back, which gem() uses.
void polygon(cairo_t* cr, std::initializer_list<std::array<double, 2>> points) {
    bool first = true;
    for (const auto& p : points) {
        if (first)
            cairo_move_to(cr, p[0], p[1]);
        else
            cairo_line_to(cr, p[0], p[1]);
        first = false;
    }
    cairo_close_path(cr);
}

// Without the new sub-path, cairo_arc would draw a line from the current point to the start of the
// circle, and rings made of two circles would show a bridge.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// A unit circle under a scaled transform. The path is not part of the state that cairo_restore
// brings back, so it survives, while the scale is gone before any stroke and outlines keep an even
// width. Both radii must be other than 0, as cairo rejects a scale of 0.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Only the four corners are drawn; cairo_arc joins each to the last with a straight line, which
// makes the sides. As y runs down, -pi/2 points up and the corners go clockwise from the upper
// right. `r` should be at most half the shorter side; at exactly half, as in scroll()'s rods
// (height 12, r 6), the ends are half circles.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A translucent white highlight. It must come after the paint it lies on, and it leaves white as
// the source, so later drawing has to set its own colour.
void shine(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
}

// The paths of the signs that things and skill badges share.
void heartPath(cairo_t* cr) {
    // Runs from the bottom tip up the left side and down the right, mirrored about x = 50. A point
    // moved on one side needs its twin moved as well: 28 goes with 72, 8 with 92.
    cairo_move_to(cr, 50, 86);
    cairo_curve_to(cr, 12, 62, 8, 32, 28, 22);
    cairo_curve_to(cr, 40, 16, 48, 24, 50, 32);
    cairo_curve_to(cr, 52, 24, 60, 16, 72, 22);
    cairo_curve_to(cr, 92, 32, 88, 62, 50, 86);
    cairo_close_path(cr);
}

// Goes round 2 * points corners, the even ones at `outer` and the odd ones at `inner`, starting
// straight up. With 5, 42 and 18 the first corner is (50, 12) and the second, 36 degrees on, is
// about (60.6, 39.4).
void starPath(cairo_t* cr, int points, double outer, double inner) {
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        const double x = 50 + r * std::cos(angle);
        // The centre lies at 54 because a five-pointed star reaches less far down than up: with an
        // outer radius of 42 it spans 12 to about 88, which is even about the grid's middle.
        const double y = 54 + r * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void boltPath(cairo_t* cr) {
    polygon(cr, {{60, 6}, {20, 56}, {46, 56}, {36, 94}, {82, 40}, {55, 40}, {70, 6}});
}

// Starts and ends at (50, 92), the foot about which drawShape shrinks the inner flame.
void flamePath(cairo_t* cr) {
    cairo_move_to(cr, 50, 92);
    cairo_curve_to(cr, 22, 92, 14, 64, 30, 44);
    cairo_curve_to(cr, 31, 56, 38, 60, 42, 58);
    cairo_curve_to(cr, 34, 40, 42, 20, 60, 8);
    cairo_curve_to(cr, 58, 28, 70, 36, 76, 48);
    cairo_curve_to(cr, 88, 70, 78, 92, 50, 92);
    cairo_close_path(cr);
}

void shieldPath(cairo_t* cr) {
    cairo_move_to(cr, 50, 10);
    cairo_line_to(cr, 84, 22);
    cairo_curve_to(cr, 84, 58, 72, 80, 50, 92);
    cairo_curve_to(cr, 28, 80, 16, 58, 16, 22);
    cairo_close_path(cr);
}

void dropPath(cairo_t* cr) {
    cairo_move_to(cr, 50, 8);
    cairo_curve_to(cr, 64, 34, 80, 50, 80, 64);
    cairo_curve_to(cr, 80, 82, 66, 92, 50, 92);
    cairo_curve_to(cr, 34, 92, 20, 82, 20, 64);
    cairo_curve_to(cr, 20, 50, 36, 34, 50, 8);
    cairo_close_path(cr);
}

// Two curves between the same two tips, (16, 86) and (88, 12), bowed by different amounts, which
// leaves a crescent between them.
void slashPath(cairo_t* cr) {
    cairo_move_to(cr, 16, 86);
    cairo_curve_to(cr, 26, 44, 50, 18, 88, 12);
    cairo_curve_to(cr, 72, 40, 52, 68, 16, 86);
    cairo_close_path(cr);
}

// The cover alone. Both book() and the book badge lay a spine over its left edge with the same x,
// y and height (22, 14, 74), so a change here has to be made in both.
void bookPath(cairo_t* cr) {
    roundRect(cr, 22, 14, 56, 74, 4);
}

// ---- things

void pill(cairo_t* cr, Rgb c) {
    circle(cr, 50, 54, 32);
    // The inner circle sits up and left of the ball's centre, so the light seems to come from
    // there; paint() shades only from top to bottom and could not round the ball. The outer radius
    // of 34 is a little more than the ball's 32.
    cairo_pattern_t* ball = cairo_pattern_create_radial(38, 40, 4, 50, 54, 34);
    const Rgb light = shade(c, 0.6);
    const Rgb dark = shade(c, -0.35);
    cairo_pattern_add_color_stop_rgb(ball, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(ball, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(ball, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, ball);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ball);
    strokeLine(cr, shade(c, -0.65), 3);
    // A ring of cloud around the pill's middle.
    cairo_arc(cr, 50, 54, 22, 0.15 * M_PI, 0.85 * M_PI);
    // With y running down, angles grow clockwise, so the arc from 0.15 to 0.85 pi passes through
    // the lower half.
    strokeLine(cr, shade(c, 0.7), 3, 0.8);
    shine(cr, 38, 40, 9, 6);
}

// Drawn from back to front: neck, body, liquid, cork, highlight. The glass has a fixed colour;
// only the liquid and the cork vary.
void bottle(cairo_t* cr, Rgb c, Rgb cork) {
    const Rgb glass = rgbOf(0xdff0fa);
    roundRect(cr, 40, 18, 20, 24, 3);
    paint(cr, glass);
    circle(cr, 50, 64, 28);
    paint(cr, glass);
    // The draught fills the lower part of the body.
    cairo_save(cr);
    // The clip circle is 4 units smaller than the body, which leaves a rim of glass round the
    // liquid. cairo_clip also clears the path, so the rectangle after it is filled alone; its top,
    // y = 54, is the liquid's level.
    circle(cr, 50, 64, 24);
    cairo_clip(cr);
    cairo_rectangle(cr, 20, 54, 60, 40);
    paint(cr, c, 0);
    // Lifts the clip. The cork lies at y 8 to 21, outside the clip circle's 40 to 88, and would
    // not show at all if the clip stayed.
    cairo_restore(cr);
    roundRect(cr, 37, 8, 26, 13, 3);
    paint(cr, cork);
    shine(cr, 38, 56, 5, 9);
}

void gem(cairo_t* cr, Rgb c) {
    polygon(cr, {{30, 18}, {70, 18}, {90, 40}, {50, 90}, {10, 40}});
    paint(cr, c);
    const Rgb facet = shade(c, -0.5);
    // Two points only: the horizontal edge between the gem's crown and its lower part.
    polygon(cr, {{10, 40}, {90, 40}});
    cairo_move_to(cr, 30, 18);
    cairo_line_to(cr, 38, 40);
    cairo_line_to(cr, 50, 90);
    cairo_line_to(cr, 62, 40);
    cairo_line_to(cr, 70, 18);
    cairo_move_to(cr, 38, 40);
    cairo_line_to(cr, 50, 18);
    cairo_line_to(cr, 62, 40);
    // All facet lines are stroked as one path, so the 0.8 opacity applies once and the places
    // where they meet do not come out darker.
    strokeLine(cr, facet, 1.6, 0.8);
    polygon(cr, {{32, 22}, {44, 22}, {36, 36}});
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

// The wood has a fixed colour and the caller's colour goes to the metal, so gold, silver and
// bronze chests differ in their fittings. The order matters: bands cover the join of lid and body,
// and the lock covers the bands.
void chest(cairo_t* cr, Rgb trim) {
    const Rgb wood = rgbOf(0x8a5a2c);
    cairo_rectangle(cr, 12, 48, 76, 38);
    paint(cr, wood);
    cairo_move_to(cr, 12, 48);
    cairo_line_to(cr, 12, 36);
    cairo_curve_to(cr, 12, 16, 88, 16, 88, 36);
    cairo_line_to(cr, 88, 48);
    cairo_close_path(cr);
    paint(cr, shade(wood, 0.15));
    cairo_rectangle(cr, 12, 45, 76, 7);
    paint(cr, trim, 2);
    cairo_rectangle(cr, 20, 24, 8, 62);
    paint(cr, trim, 2);
    cairo_rectangle(cr, 72, 24, 8, 62);
    paint(cr, trim, 2);
    roundRect(cr, 41, 40, 18, 20, 3);
    paint(cr, trim, 2);
    circle(cr, 50, 48, 3);
    // Overlaps the circle above it; both outlines run the same way round, so the two fill as a
    // single keyhole.
    cairo_rectangle(cr, 49, 48, 2, 7);
    setColour(cr, shade(trim, -0.7));
    cairo_fill(cr);
}

// Laid out lying along x with the bow at the left, then turned 45 degrees about the grid's centre.
// As y runs down the turn is clockwise, so the bow's centre moves from (22, 50) to about (30, 30),
// the upper left.
void key(cairo_t* cr, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4);
    cairo_translate(cr, -50, -50);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, 22, 50, 18);
    circle(cr, 22, 50, 8);
    cairo_rectangle(cr, 38, 45, 54, 10);
    cairo_rectangle(cr, 72, 55, 7, 13);
    cairo_rectangle(cr, 84, 55, 7, 17);
    cairo_restore(cr);
    paint(cr, c);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Back to front: box, lid, ribbon, loops, knot. The two loops touch at x = 50, and the knot comes
// last to cover that point.
void gift(cairo_t* cr, Rgb c, Rgb ribbon) {
    cairo_rectangle(cr, 18, 44, 64, 44);
    paint(cr, c);
    cairo_rectangle(cr, 13, 32, 74, 14);
    paint(cr, shade(c, 0.1));
    cairo_rectangle(cr, 44, 32, 12, 56);
    paint(cr, ribbon, 2);
    ellipse(cr, 38, 24, 12, 8);
    paint(cr, ribbon, 2);
    ellipse(cr, 62, 24, 12, 8);
    paint(cr, ribbon, 2);
    circle(cr, 50, 28, 6);
    paint(cr, ribbon, 2);
}

void scroll(cairo_t* cr, Rgb paper, Rgb rods) {
    cairo_rectangle(cr, 24, 18, 52, 64);
    paint(cr, paper);
    // The rods are painted after the paper and overlap it by 4 units at each end, which hides its
    // cut edges.
    roundRect(cr, 16, 10, 68, 12, 6);
    paint(cr, rods);
    roundRect(cr, 16, 78, 68, 12, 6);
    paint(cr, rods);
    for (double y : {34.0, 46.0, 58.0, 68.0}) {
        cairo_move_to(cr, 32, y);
        // The last line of writing is shorter. The comparison of doubles is exact because both
        // values come from the same literal; a change of 68.0 in the list has to be repeated here.
        cairo_line_to(cr, y == 68.0 ? 54 : 68, y);
    }
    strokeLine(cr, shade(rods, -0.2), 3, 0.8);
}

// The right edge zigzags between x = 68 and 82; the writing stops at 60, so it stays on the paper
// at the deepest tear.
void tornPage(cairo_t* cr, Rgb paper, Rgb seal) {
    polygon(cr, {{20, 12}, {78, 12}, {72, 24}, {82, 36}, {70, 50}, {80, 64}, {68, 78}, {76, 90}, {20, 90}});
    paint(cr, paper);
    for (double y : {28.0, 40.0, 52.0, 64.0}) {
        cairo_move_to(cr, 28, y);
        cairo_line_to(cr, 60, y);
    }
    strokeLine(cr, rgbOf(0x7a6a50), 3, 0.7);
    circle(cr, 36, 78, 7);
    paint(cr, seal, 2);
}

void book(cairo_t* cr, Rgb cover, Rgb band) {
    // The pages go first and reach x = 82, four units past the cover's 78, so a strip of them
    // shows at the right.
    cairo_rectangle(cr, 30, 18, 52, 70);
    paint(cr, rgbOf(0xf4f0e0));
    bookPath(cr);
    paint(cr, cover);
    cairo_rectangle(cr, 22, 14, 9, 74);
    paint(cr, shade(cover, -0.3), 2);
    cairo_rectangle(cr, 38, 28, 32, 14);
    paint(cr, band, 2);
}

void shard(cairo_t* cr, Rgb c) {
    polygon(cr, {{32, 10}, {72, 18}, {86, 52}, {64, 90}, {22, 82}, {14, 42}});
    paint(cr, c);
    cairo_move_to(cr, 32, 10);
    cairo_line_to(cr, 44, 46);
    cairo_line_to(cr, 86, 52);
    cairo_move_to(cr, 44, 46);
    cairo_line_to(cr, 36, 84);
    strokeLine(cr, shade(c, -0.5), 2);
    polygon(cr, {{34, 18}, {52, 22}, {42, 36}});
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
}

// Each bar is three faces of one colour, the top lightened and the two sides darkened by different
// amounts, so it reads as solid. The upper bar is drawn second to cover part of the lower one's
// top.
void bar(cairo_t* cr, Rgb c) {
    polygon(cr, {{14, 48}, {44, 62}, {44, 80}, {14, 66}});
    paint(cr, shade(c, -0.2));
    polygon(cr, {{44, 62}, {88, 46}, {88, 64}, {44, 80}});
    paint(cr, shade(c, -0.35));
    polygon(cr, {{14, 48}, {58, 32}, {88, 46}, {44, 62}});
    paint(cr, shade(c, 0.2));
    // A second bar on the first.
    polygon(cr, {{26, 36}, {50, 46}, {50, 58}, {26, 48}});
    paint(cr, shade(c, -0.2));
    polygon(cr, {{50, 46}, {80, 36}, {80, 48}, {50, 58}});
    paint(cr, shade(c, -0.35));
    polygon(cr, {{26, 36}, {56, 24}, {80, 36}, {50, 46}});
    paint(cr, shade(c, 0.25));
}

// Everything, painting included, happens in a frame turned 20 degrees anticlockwise, so the
// shading is tilted with the cloth.
void cloth(cairo_t* cr, Rgb c, Rgb stripe) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 9);
    cairo_translate(cr, -50, -50);
    cairo_rectangle(cr, 22, 30, 62, 40);
    paint(cr, c);
    for (double y : {40.0, 50.0, 60.0}) {
        cairo_move_to(cr, 26, y);
        // The control points pull up by 5 and then down by 5, which gives each stripe a shallow
        // wave.
        cairo_curve_to(cr, 40, y - 5, 60, y + 5, 80, y);
    }
    strokeLine(cr, stripe, 3);
    // The end of the roll covers the cloth's left edge and the stripes' starts, so it must follow
    // them.
    ellipse(cr, 22, 50, 9, 20);
    paint(cr, shade(c, -0.15));
    ellipse(cr, 22, 50, 3, 7);
    setColour(cr, shade(c, -0.6));
    cairo_fill(cr);
    cairo_restore(cr);
}

void sack(cairo_t* cr, Rgb c, Rgb tie) {
    cairo_move_to(cr, 36, 36);
    cairo_curve_to(cr, 10, 52, 12, 90, 50, 90);
    cairo_curve_to(cr, 88, 90, 90, 52, 64, 36);
    cairo_close_path(cr);
    paint(cr, c);
    polygon(cr, {{36, 14}, {64, 14}, {58, 36}, {42, 36}});
    paint(cr, c);
    // The tie spans y 32 to 39 and hides the join of neck and body at 36.
    roundRect(cr, 36, 32, 28, 7, 3);
    paint(cr, tie, 2);
    circle(cr, 44, 64, 4);
    circle(cr, 56, 70, 4);
    circle(cr, 50, 58, 3);
    setColour(cr, shade(c, -0.4), 0.7);
    cairo_fill(cr);
}

void vase(cairo_t* cr, Rgb c, Rgb band) {
    cairo_move_to(cr, 38, 10);
    cairo_line_to(cr, 62, 10);
    cairo_line_to(cr, 58, 24);
    cairo_curve_to(cr, 84, 36, 86, 70, 64, 90);
    cairo_line_to(cr, 36, 90);
    cairo_curve_to(cr, 14, 70, 16, 36, 42, 24);
    cairo_close_path(cr);
    paint(cr, c);
    cairo_move_to(cr, 24, 52);
    cairo_curve_to(cr, 40, 60, 60, 60, 76, 52);
    strokeLine(cr, band, 5);
    shine(cr, 34, 46, 4, 10);
}

// Draws a hand weapon lying from the lower left to the upper right: its grip, guard and pommel in
// `grip`, then the blade the caller draws (in the weapon's own frame, lying along x).
template <class BladeFn>
void weapon(cairo_t* cr, Rgb grip, BladeFn blade) {
    // Turns about the grid's centre by 45 degrees anticlockwise, so what lies along +x points to
    // the upper right: a blade's tip at (98, 50) lands at about (84, 16).
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4);
    cairo_translate(cr, -50, -50);
    roundRect(cr, 10, 45, 24, 10, 3);
    paint(cr, shade(grip, -0.3));
    circle(cr, 10, 50, 6);
    paint(cr, grip);
    // The blade is drawn between grip and guard. Blades start at x = 38 and the guard covers 32 to
    // 40, so the blade's blunt root is hidden. Whatever the callback changes in cairo's state ends
    // with the restore below.
    blade();
    roundRect(cr, 32, 34, 8, 32, 3);
    paint(cr, grip);
    cairo_restore(cr);
}

void sword(cairo_t* cr, Rgb c, Rgb grip) {
    // Capturing by reference is fine here, as weapon() calls the lambda before it returns and does
    // not keep it.
    weapon(cr, grip, [&] {
        polygon(cr, {{38, 44}, {88, 44}, {98, 50}, {88, 56}, {38, 56}});
        paint(cr, c);
        cairo_move_to(cr, 40, 50);
        cairo_line_to(cr, 90, 50);
        strokeLine(cr, shade(c, 0.6), 1.5);
    });
}

void broadBlade(cairo_t* cr, Rgb c, Rgb grip) {
    weapon(cr, grip, [&] {
        cairo_move_to(cr, 38, 42);
        cairo_line_to(cr, 80, 36);
        cairo_curve_to(cr, 92, 35, 98, 42, 98, 48);
        cairo_curve_to(cr, 84, 60, 62, 62, 38, 60);
        cairo_close_path(cr);
        paint(cr, c);
        cairo_move_to(cr, 42, 45);
        cairo_line_to(cr, 86, 40);
        strokeLine(cr, shade(c, 0.6), 2);
    });
}

// Uses the same turn as weapon() but not its grip and guard. The point at x = 104 lies off the
// grid only before the turn; after it, the tip is at about (88, 12).
void halberd(cairo_t* cr, Rgb c, Rgb tassel) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4);
    cairo_translate(cr, -50, -50);
    roundRect(cr, 0, 47, 86, 6, 3);
    paint(cr, rgbOf(0x7a5030), 2);
    polygon(cr, {{84, 42}, {104, 50}, {84, 58}});
    paint(cr, c);
    // One curved blade on each side of the shaft. They start at y = 53 and 47, the shaft's lower
    // and upper edges, so no gap shows.
    cairo_move_to(cr, 64, 53);
    cairo_curve_to(cr, 58, 72, 80, 80, 90, 70);
    cairo_curve_to(cr, 78, 70, 72, 62, 76, 53);
    cairo_close_path(cr);
    paint(cr, c);
    cairo_move_to(cr, 64, 47);
    cairo_curve_to(cr, 58, 30, 76, 24, 84, 30);
    cairo_curve_to(cr, 76, 32, 72, 40, 76, 47);
    cairo_close_path(cr);
    paint(cr, c);
    polygon(cr, {{78, 53}, {72, 66}, {82, 66}});
    paint(cr, tassel, 1.5);
    cairo_restore(cr);
}

void robe(cairo_t* cr, Rgb c, Rgb belt) {
    polygon(
        cr,
        {{38, 14}, {62, 14}, {90, 32}, {80, 50}, {68, 42}, {72, 90}, {28, 90}, {32, 42}, {20, 50}, {10, 32}});
    paint(cr, c);
    cairo_move_to(cr, 38, 14);
    cairo_line_to(cr, 50, 36);
    cairo_line_to(cr, 62, 14);
    strokeLine(cr, belt, 4);
    cairo_move_to(cr, 50, 36);
    cairo_line_to(cr, 50, 90);
    strokeLine(cr, shade(c, -0.5), 2);
    // The belt comes after the collar and the front seam so that it lies over the seam.
    cairo_rectangle(cr, 31, 52, 38, 8);
    paint(cr, belt, 2);
}

void cape(cairo_t* cr, Rgb c, Rgb clasp) {
    cairo_move_to(cr, 36, 16);
    cairo_line_to(cr, 64, 16);
    cairo_curve_to(cr, 72, 40, 84, 70, 90, 90);
    cairo_curve_to(cr, 64, 84, 36, 84, 10, 90);
    cairo_curve_to(cr, 16, 70, 28, 40, 36, 16);
    cairo_close_path(cr);
    paint(cr, c);
    for (double x : {40.0, 60.0}) {
        cairo_move_to(cr, x, 30);
        // x - 50 is -10 or 10, so one formula makes two folds that spread outwards: the one from
        // 40 ends at 16 and the one from 60 at 84.
        cairo_curve_to(cr, x + (x - 50), 60, x + 2 * (x - 50), 76, x + 2.4 * (x - 50), 86);
    }
    strokeLine(cr, shade(c, -0.3), 2);
    ellipse(cr, 50, 16, 20, 7);
    paint(cr, shade(c, -0.15));
    circle(cr, 50, 22, 6);
    paint(cr, clasp, 2);
}

void pendant(cairo_t* cr, Rgb jade, Rgb cord) {
    cairo_move_to(cr, 50, 4);
    cairo_line_to(cr, 50, 30);
    strokeLine(cr, cord, 4);
    // Both circles run the same way round, so the default winding rule would fill the hole. The
    // rule stays set until changed, and it is put back right after the paint for the shapes that
    // follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, 50, 56, 28);
    circle(cr, 50, 56, 10);
    paint(cr, jade);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Angles from pi to 1.5 pi go from the left to the top, so this glint lies on the ring's upper
    // left.
    cairo_arc(cr, 50, 56, 19, M_PI * 1.1, M_PI * 1.6);
    strokeLine(cr, shade(jade, 0.6), 3, 0.8);
    for (double x : {46.0, 50.0, 54.0}) {
        cairo_move_to(cr, 50, 84);
        // Three threads spread from (50, 84), the ring's lowest point, to x = 46, 50 and 54.
        cairo_line_to(cr, x, 98);
    }
    strokeLine(cr, cord, 3);
}

void bracelet(cairo_t* cr, Rgb c, Rgb stone) {
    // As in pendant(), the even-odd rule leaves the inner ellipse open; it is reset before the
    // stone is painted.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, 50, 56, 38, 28);
    ellipse(cr, 50, 56, 26, 16);
    paint(cr, c);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    polygon(cr, {{50, 20}, {60, 29}, {50, 38}, {40, 29}});
    paint(cr, stone, 2);
}

void horse(cairo_t* cr, Rgb coat, Rgb mane) {
    polygon(cr, {{60, 8},
                 {56, 22},
                 {38, 30},
                 {14, 54},
                 {12, 66},
                 {22, 72},
                 {36, 66},
                 {48, 58},
                 {50, 74},
                 {56, 94},
                 {90, 94},
                 {84, 60},
                 {74, 30},
                 {68, 22}});
    paint(cr, coat);
    // Shares the points from (68, 22) to (90, 94) with the back of the neck, so coat and mane meet
    // without a gap. Move them in both lists.
    polygon(cr, {{62, 12}, {68, 22}, {74, 30}, {84, 60}, {90, 94}, {98, 94}, {92, 56}, {82, 26}, {70, 12}});
    paint(cr, mane, 2);
    circle(cr, 42, 40, 4);
    setColour(cr, rgbOf(0x101010));
    cairo_fill(cr);
    // Filled with the dark colour set for the eye, which is still the source.
    circle(cr, 18, 62, 2.5);
    cairo_fill(cr);
    // The bridle.
    cairo_move_to(cr, 26, 52);
    cairo_line_to(cr, 48, 52);
    cairo_line_to(cr, 56, 30);
    strokeLine(cr, rgbOf(0xc03030), 3);
}

void coin(cairo_t* cr, Rgb c) {
    // Even-odd leaves the square in the middle open. The second square, 4 units larger on each
    // side, is only stroked and makes a rim round the hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, 50, 50, 42);
    cairo_rectangle(cr, 40, 40, 20, 20);
    paint(cr, c);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    circle(cr, 50, 50, 32);
    strokeLine(cr, shade(c, -0.45), 3);
    cairo_rectangle(cr, 36, 36, 28, 28);
    strokeLine(cr, shade(c, -0.45), 3);
    for (const auto& [x, y] : {std::array<double, 2>{50, 26}, {50, 74}, {26, 50}, {74, 50}}) {
        // Each circle begins its own sub-path, so the four dots collect in one path and a single
        // fill draws them.
        circle(cr, x, y, 3.5);
    }
    setColour(cr, shade(c, -0.45));
    cairo_fill(cr);
    cairo_arc(cr, 50, 50, 38, M_PI * 1.1, M_PI * 1.45);
    strokeLine(cr, shade(c, 0.7), 3, 0.8);
}

// A heap of rock with nuggets of the accent's colour and a pick leaning on it.
void mine(cairo_t* cr, Rgb rock, Rgb gold) {
    polygon(cr, {{8, 88}, {16, 60}, {32, 44}, {46, 30}, {62, 34}, {78, 50}, {90, 66}, {94, 88}});
    paint(cr, rock);
    polygon(cr, {{46, 30}, {62, 34}, {70, 44}, {54, 50}, {40, 42}});
    // No outline, so the lighter patch reads as a lit face of the same rock.
    paint(cr, shade(rock, 0.3), 0);
    for (const auto& [x, y, r] :
         {std::array<double, 3>{34, 66, 7}, {56, 58, 8}, {74, 74, 6}, {48, 80, 5}, {24, 80, 4}}) {
        circle(cr, x, y, r);
        paint(cr, gold, 1.5);
        // Offset and size follow the radius: a nugget of radius 8 gets a glint 2.4 up and to the
        // left, with half-axes 2.8 and 2.4.
        shine(cr, x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.3);
    }
    // The pick: a handle and its iron head.
    cairo_move_to(cr, 70, 14);
    cairo_line_to(cr, 90, 52);
    strokeLine(cr, rgbOf(0x8a5a30), 5);
    cairo_move_to(cr, 58, 22);
    cairo_curve_to(cr, 68, 8, 84, 8, 92, 16);
    strokeLine(cr, rgbOf(0xb8c0c8), 5);
}

// A hill with a dark entrance framed by beams and a lantern of the accent's colour.
void cave(cairo_t* cr, Rgb hill, Rgb light) {
    polygon(cr, {{4, 92}, {18, 48}, {36, 22}, {52, 12}, {70, 24}, {86, 50}, {96, 92}});
    paint(cr, hill);
    polygon(cr, {{36, 22}, {52, 12}, {60, 18}, {44, 34}});
    paint(cr, shade(hill, 0.35), 0);
    cairo_move_to(cr, 30, 92);
    cairo_line_to(cr, 30, 62);
    cairo_curve_to(cr, 30, 44, 70, 44, 70, 62);
    cairo_line_to(cr, 70, 92);
    cairo_close_path(cr);
    // The dark opening goes before the beams, which are stroked over its edge.
    paint(cr, rgbOf(0x1a1410), 0);
    cairo_move_to(cr, 28, 92);
    cairo_line_to(cr, 28, 58);
    cairo_line_to(cr, 72, 58);
    cairo_line_to(cr, 72, 92);
    // The path is left open at the bottom, so the stroke gives two posts and a lintel but no sill.
    strokeLine(cr, rgbOf(0x8a5a30), 5);
    circle(cr, 78, 68, 5);
    paint(cr, light, 1);
    cairo_move_to(cr, 36, 92);
    cairo_line_to(cr, 50, 74);
    cairo_line_to(cr, 64, 92);
    strokeLine(cr, rgbOf(0x707070), 2);
}

// A skill badge: a round ground in the colour's dark with a light ring, and the sign the caller
// draws over it.
template <class SignFn>
void badge(cairo_t* cr, Rgb c, SignFn sign) {
    // Draws the disc and its ring first, then runs `sign` in a shrunken frame on top. paint() is
    // not used for the disc because its shading here is radial.
    circle(cr, 50, 50, 44);
    cairo_pattern_t* ground = cairo_pattern_create_radial(50, 40, 4, 50, 50, 46);
    const Rgb inner = shade(c, -0.15);
    const Rgb outer = shade(c, -0.6);
    cairo_pattern_add_color_stop_rgb(ground, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(ground, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, ground);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ground);
    strokeLine(cr, shade(c, 0.45), 5);
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    // Shrinks about the centre, so a sign made on the full 0 to 100 grid lands on 19 to 81, within
    // the ring. This is what lets things and badges share paths; line widths shrink too, paint()'s
    // default of 3 to about 1.9.
    cairo_scale(cr, 0.62, 0.62);
    cairo_translate(cr, -50, -50);
    // The callback may leave translations, line caps and the like behind; the restore after it
    // undoes them.
    sign();
    cairo_restore(cr);
}

// Draws one table row on the 100 x 100 grid. It expects an empty path and cairo's default fill
// rule, as render() provides with a new context for each picture.
void drawShape(cairo_t* cr, const Drawing& d) {
    const Rgb c = rgbOf(d.colour);
    // A row's accent wins; 0 falls back to the default that each case names for its shape.
    const auto accent = [&](std::uint32_t fallback) { return rgbOf(d.accent ? d.accent : fallback); };
    // Three quarters of the way to white, so a sign keeps a tint of its badge's colour and stands
    // out from the darkened disc.
    const Rgb sign = shade(c, 0.75);
    // There is no default case: a shape added to the enum without a case here would leave the
    // canvas transparent, and compilers that check switches over enums can point it out.
    switch (d.shape) {
        case Shape::Pill:
            return pill(cr, c);
        case Shape::Bottle:
            return bottle(cr, c, accent(0x9a6a3a));
        case Shape::Gem:
            return gem(cr, c);
        case Shape::Heart:
            heartPath(cr);
            paint(cr, c);
            return shine(cr, 32, 36, 7, 5);
        case Shape::Chest:
            return chest(cr, c);
        case Shape::Key:
            return key(cr, c);
        case Shape::Gift:
            return gift(cr, c, accent(0xd03030));
        case Shape::Scroll:
            return scroll(cr, c, accent(0x7a5030));
        case Shape::TornPage:
            return tornPage(cr, c, accent(0xc03030));
        case Shape::Book:
            return book(cr, c, accent(0xf0c030));
        case Shape::Shard:
            return shard(cr, c);
        case Shape::Bar:
            return bar(cr, c);
        case Shape::Cloth:
            return cloth(cr, c, accent(0xf0c030));
        case Shape::Sack:
            return sack(cr, c, accent(0xc03030));
        case Shape::Vase:
            return vase(cr, c, accent(0xf0e0c0));
        case Shape::Sword:
            return sword(cr, c, accent(0x7a5030));
        case Shape::Blade:
            return broadBlade(cr, c, accent(0xf0c030));
        case Shape::Halberd:
            return halberd(cr, c, accent(0xd03030));
        case Shape::Robe:
            return robe(cr, c, accent(0xf0c030));
        case Shape::Cape:
            return cape(cr, c, accent(0xf0c030));
        case Shape::Pendant:
            return pendant(cr, c, accent(0xd03030));
        case Shape::Bracelet:
            return bracelet(cr, c, accent(0x40a8e8));
        case Shape::Horse:
            return horse(cr, c, accent(0x303030));
        case Shape::Coin:
            return coin(cr, c);
        case Shape::Mine:
            return mine(cr, c, accent(0xf0c030));
        case Shape::Cave:
            return cave(cr, c, accent(0xf0c030));
        case Shape::Star:
            starPath(cr, 5, 42, 18);
            paint(cr, c);
            return shine(cr, 40, 38, 5, 4);
        case Shape::Bolt:
            boltPath(cr);
            return paint(cr, c);
        case Shape::Flame:
            flamePath(cr);
            paint(cr, c);
            cairo_save(cr);
            // Scales about the flame's foot, so both flames stand on the same point: the tip at
            // (60, 8) becomes (55.5, 45.8) in the inner one.
            cairo_translate(cr, 50, 92);
            cairo_scale(cr, 0.55, 0.55);
            cairo_translate(cr, -50, -92);
            flamePath(cr);
            paint(cr, accent(0xf8d040), 0);
            cairo_restore(cr);
            return;
        case Shape::SkillSlash:
            return badge(cr, c, [&] {
                slashPath(cr);
                paint(cr, sign);
            });
        case Shape::SkillTwinSlash:
            return badge(cr, c, [&] {
                // The first offset is undone before the second is applied, or the two would add
                // up. The second needs no restore of its own, since badge() ends with one.
                cairo_save(cr);
                cairo_translate(cr, -12, 4);
                slashPath(cr);
                paint(cr, sign);
                cairo_restore(cr);
                cairo_translate(cr, 12, -4);
                slashPath(cr);
                paint(cr, sign);
            });
        case Shape::SkillBurst:
            return badge(cr, c, [&] {
                starPath(cr, 8, 46, 20);
                paint(cr, sign);
            });
        case Shape::SkillSwirl:
            return badge(cr, c, [&] {
                for (double r : {14.0, 28.0, 42.0}) {
                    // Keeps the three arcs apart; without it cairo would join the end of each to
                    // the start of the next.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, 50, 50, r, M_PI * 0.9, M_PI * 1.9);
                }
                // The cap must be set before the stroke that uses it. It is part of the state
                // badge() restores.
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                strokeLine(cr, sign, 9);
            });
        case Shape::SkillFlame:
            return badge(cr, c, [&] {
                flamePath(cr);
                paint(cr, sign);
            });
        case Shape::SkillShield:
            return badge(cr, c, [&] {
                shieldPath(cr);
                paint(cr, sign);
            });
        case Shape::SkillBolt:
            return badge(cr, c, [&] {
                boltPath(cr);
                paint(cr, sign);
            });
        case Shape::SkillCross:
            return badge(cr, c, [&] {
                cairo_rectangle(cr, 38, 10, 24, 80);
                cairo_rectangle(cr, 10, 38, 80, 24);
                paint(cr, sign);
                // paint() outlines both bars and so leaves lines across the middle where they
                // overlap. These bars are inset by 1.5, half the outline's width of 3, so they
                // cover the inner lines and leave the outer edge.
                cairo_rectangle(cr, 39.5, 11.5, 21, 77);
                cairo_rectangle(cr, 11.5, 39.5, 77, 21);
                setColour(cr, sign);
                cairo_fill(cr);
            });
        case Shape::SkillCrack:
            return badge(cr, c, [&] {
                shieldPath(cr);
                paint(cr, sign);
                cairo_move_to(cr, 52, 10);
                cairo_line_to(cr, 42, 38);
                cairo_line_to(cr, 58, 52);
                cairo_line_to(cr, 46, 90);
                // The zigzag runs from the shield's top to near its foot in a dark of the badge's
                // colour, which shows against the light sign.
                strokeLine(cr, shade(c, -0.5), 6);
            });
        case Shape::SkillChain:
            return badge(cr, c, [&] {
                ellipse(cr, 36, 40, 22, 14);
                ellipse(cr, 64, 60, 22, 14);
                // The ellipses are stroked and not filled, so the links stay open.
                strokeLine(cr, sign, 9);
            });
        case Shape::SkillDrop:
            return badge(cr, c, [&] {
                dropPath(cr);
                paint(cr, sign);
            });
        case Shape::SkillHeart:
            return badge(cr, c, [&] {
                heartPath(cr);
                paint(cr, sign);
            });
        case Shape::SkillSnow:
            return badge(cr, c, [&] {
                for (int i = 0; i < 3; ++i) {
                    // Each line passes through the centre, so three of them at 0, 60 and 120
                    // degrees make six arms.
                    const double angle = i * M_PI / 3;
                    cairo_move_to(cr, 50 - 42 * std::cos(angle), 50 - 42 * std::sin(angle));
                    cairo_line_to(cr, 50 + 42 * std::cos(angle), 50 + 42 * std::sin(angle));
                }
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                strokeLine(cr, sign, 8);
                circle(cr, 50, 50, 10);
                setColour(cr, sign);
                cairo_fill(cr);
            });
        case Shape::SkillBook:
            return badge(cr, c, [&] {
                bookPath(cr);
                paint(cr, sign);
                // The spine matches the left edge of bookPath() and is tinted from the badge's
                // colour, since the cover has the sign's.
                cairo_rectangle(cr, 22, 14, 9, 74);
                paint(cr, shade(c, -0.2), 2);
            });
    }
}

// Draws a table row on a canvas of its own and returns it as a PNG. Surface and context belong to
// this call and are released here; nothing is cached, so each call draws again.
std::string render(const Drawing& drawing) {
    constexpr int side = Pictures::kSide;
    // A new image surface starts fully transparent, so what the shape does not cover has alpha 0
    // in the PNG.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    // The drawings are made on a 100 x 100 grid.
    cairo_scale(cr, side / 100.0, side / 100.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawShape(cr, drawing);
    cairo_destroy(cr);
    // Makes cairo finish pending drawing before the pixels are read directly from memory.
    cairo_surface_flush(surface);

    // Cairo's pixels are premultiplied native-endian ARGB words; PNG wants straight RGBA bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo chooses the row length in bytes and may pad it, so rows are found by the stride and
    // not by 4 * side.
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(side) * (1 + 4 * side));
    for (int y = 0; y < side; ++y) {
        rows.push_back(0);  // filter: none
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < side; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Undoes the premultiplication, rounding to nearest through a / 2: with alpha 128 a
            // stored 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and
            // would divide by zero, and the limit of 255 keeps the result within a byte.
            const auto straight = [a](std::uint32_t v) {
                return static_cast<std::uint8_t>(
                    a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
            };
            // Shifting the word, not indexing its bytes, gives red, green, blue and then alpha on
            // hosts of either byte order.
            rows.push_back(straight((p >> 16) & 0xff));
            rows.push_back(straight((p >> 8) & 0xff));
            rows.push_back(straight(p & 0xff));
            rows.push_back(static_cast<std::uint8_t>(a));
        }
    }
    // Only now, because `data` points into the surface's own memory.
    cairo_surface_destroy(surface);
    return pngOf(rows);
}

}  // namespace

// Checks the form of a name, not whether a drawing exists. "item_1001.png" passes; "item_1001",
// ".png" and "a/b.png" do not.
bool Pictures::isPictureName(std::string_view name) {
    constexpr std::string_view kExtension = ".png";
    // The length test refuses a bare ".png", whose empty stem would pass the check of characters
    // below.
    if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) return false;
    const std::string_view stem = name.substr(0, name.size() - kExtension.size());
    // Plain ASCII ranges, so the answer does not depend on the locale. A dot is not among them,
    // which also refuses "a.b.png".
    return std::all_of(stem.begin(), stem.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Takes the name with or without ".png", unlike isPictureName(), which demands it. False means
// that draw() would give the crossed box.
bool Pictures::hasDrawing(std::string_view name) {
    return drawingOf(name) != nullptr;
}

// Does not check the name's form and has no failure result for an unknown name. It reads only the
// constant table, so it takes no lock.
std::string Pictures::draw(std::string_view name) {
    if (const Drawing* drawing = drawingOf(name)) return render(*drawing);
    return crossedBox(name);
}

// Queues `times` copies behind those already waiting; 0 or less adds none. The bytes are kept as
// given and need not be a PNG.
void Pictures::scriptBody(std::string body, int times) {
    const std::lock_guard lock(mutex_);
    // Copied, not moved, since the next round needs the same body again.
    for (int i = 0; i < times; ++i) scripted_.push_back(body);
}

// Drops the bodies not yet taken, so later requests find no leftovers.
void Pictures::clear() {
    const std::lock_guard lock(mutex_);
    scripted_.clear();
}

// Hands out each queued body once, oldest first. An empty optional means nothing is queued, which
// differs from a scripted body that is itself empty. Test and removal share one lock, so two
// threads cannot take the same entry.
std::optional<std::string> Pictures::takeScripted() {
    const std::lock_guard lock(mutex_);
    if (scripted_.empty()) return std::nullopt;
    // Moved out before pop_front, which destroys the element.
    std::string body = std::move(scripted_.front());
    scripted_.pop_front();
    return body;
}

}  // namespace devserver
