// The art library: clip classes described by JSON files (assets/clips/
// <ClassName>.json) built into a new MovieClip tree on each request, and
// bitmap classes (PNG files under bitmaps/, or JSON placeholders).
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace rt {

class MovieClip;
class BitmapData;

// An unknown class name; the message names it.
class ClipNotFoundError : public std::runtime_error {
public:
    explicit ClipNotFoundError(const std::string& className)
        : std::runtime_error("clip class not found: " + className), className_(className) {}
    const std::string& className() const { return className_; }

private:
    std::string className_;
};

// A description that cannot be read or built; the message names the file.
class ClipFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ClipLibrary {
public:
    // A new tree of the class. Throws ClipNotFoundError or ClipFormatError.
    static std::shared_ptr<MovieClip> create(const std::string& className);
    // The same, but nullptr for an unknown class (a broken description still throws).
    static std::shared_ptr<MovieClip> tryCreate(const std::string& className);
    static bool hasClass(const std::string& className);

    // Defines a class from a JSON text, which then stands in for a file of
    // that name until reset() (clearCache() keeps it): tests describe their
    // fixture clips this way and leave the art folder alone. A later
    // definition of the name replaces the earlier one. Throws ClipFormatError
    // for an invalid class name or a text that is not a JSON object.
    static void define(const std::string& className, const std::string& jsonText);

    // A new buffer of the bitmap class on each call (the caller owns it), or
    // nullptr when the library has no such bitmap.
    static std::shared_ptr<BitmapData> bitmapData(const std::string& name);

    // Forgets parsed descriptions and decoded bitmaps.
    static void clearCache();

    // The folder of the descriptions; by default $CLIENT_SOURCE_DIR/assets/clips,
    // or assets/clips under the working folder.
    static void setRoot(const std::filesystem::path& folder);
    static std::filesystem::path root();

    // Drops all state (root, caches and definitions), so that each test starts clean.
    static void reset();

    class Impl;

private:
    static Impl& getInstance();
};

}  // namespace rt
