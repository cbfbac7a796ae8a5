#include "devserver/Pictures.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

void putBigEndian32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

void putChunk(std::string& png, std::string_view type, const std::string& data) {
    putBigEndian32(png, static_cast<std::uint32_t>(data.size()));
    std::string body(type);
    body += data;
    png += body;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    putBigEndian32(png, static_cast<std::uint32_t>(crc));
}

std::uint32_t hashOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

bool Pictures::isPictureName(std::string_view name) {
    constexpr std::string_view kExtension = ".png";
    if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) return false;
    const std::string_view stem = name.substr(0, name.size() - kExtension.size());
    return std::all_of(stem.begin(), stem.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::string Pictures::draw(std::string_view name) {
    const std::uint32_t hash = hashOf(name);
    // A ground of middle brightness, a darker frame and a light cross.
    const std::array<std::uint8_t, 4> ground = {static_cast<std::uint8_t>(64 + (hash & 0x7f)),
                                                static_cast<std::uint8_t>(64 + ((hash >> 8) & 0x7f)),
                                                static_cast<std::uint8_t>(64 + ((hash >> 16) & 0x7f)), 0xff};
    const std::array<std::uint8_t, 4> frame = {static_cast<std::uint8_t>(ground[0] / 2),
                                               static_cast<std::uint8_t>(ground[1] / 2),
                                               static_cast<std::uint8_t>(ground[2] / 2), 0xff};
    const std::array<std::uint8_t, 4> cross = {0xf0, 0xf0, 0xf0, 0xff};
    constexpr int kFrame = 4;

    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(kSide) * (1 + 4 * kSide));
    for (int y = 0; y < kSide; ++y) {
        rows.push_back(0);  // filter: none
        for (int x = 0; x < kSide; ++x) {
            const bool onFrame = x < kFrame || y < kFrame || x >= kSide - kFrame || y >= kSide - kFrame;
            const bool onCross = std::abs(x - y) <= 1 || std::abs(x + y - (kSide - 1)) <= 1;
            const auto& colour = onFrame ? frame : onCross ? cross : ground;
            rows.insert(rows.end(), colour.begin(), colour.end());
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(),
              static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    std::string header;
    putBigEndian32(header, kSide);
    putBigEndian32(header, kSide);
    header += std::string{8, 6, 0, 0, 0};  // 8 bits per channel, RGBA, deflate, no filter set, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    return png;
}

void Pictures::scriptBody(std::string body, int times) {
    const std::lock_guard lock(mutex_);
    for (int i = 0; i < times; ++i) scripted_.push_back(body);
}

void Pictures::clear() {
    const std::lock_guard lock(mutex_);
    scripted_.clear();
}

std::optional<std::string> Pictures::takeScripted() {
    const std::lock_guard lock(mutex_);
    if (scripted_.empty()) return std::nullopt;
    std::string body = std::move(scripted_.front());
    scripted_.pop_front();
    return body;
}

}  // namespace devserver
