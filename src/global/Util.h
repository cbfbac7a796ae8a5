// The text operations every layer calls ("{0}" formats, the language lookup
// that falls back to its key, floating texts, query-string addresses) and the
// replacement of one display object by another.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "global/TextOf.h"

namespace rt {
class DisplayObject;
struct Rectangle;
}  // namespace rt

namespace global {

class Util {
public:
    Util() = delete;

    // Replaces every "{0}" of the format by the text of the first argument,
    // then every "{1}" by the second, and so on; placeholders without an
    // argument stay ("{0}-{1}" with 3 and 12 gives "3-12").
    template <class... Args>
    static std::string stringFormat(std::string_view format, const Args&... args) {
        return fillPlaceholders(format, {textOf(args)...});
    }

    // The language text of the key, or the key itself when the language table
    // has no row for it; then formatted with the arguments.
    template <class... Args>
    static std::string getLanguage(std::string_view key, const Args&... args) {
        return fillPlaceholders(languageText(key), {textOf(args)...});
    }

    // Shows getLanguage(key, args...) as a floating text.
    template <class... Args>
    static void flow(std::string_view key, const Args&... args) {
        showFlow(getLanguage(key, args...));
    }

    // The address followed by "?" and the pairs as key=value joined by "&", in
    // the order given; keys and values are percent-encoded (all but
    // A-Z a-z 0-9 - _ . ~), so a value cannot add or change members of the
    // query. The address alone when there are none.
    static std::string transArgToUrl(std::string_view address,
                                     const std::vector<std::pair<std::string, std::string>>& params);

    // Puts the new object into the old one's parent at the old one's depth
    // and takes the old one out; nothing when the old one has no parent or
    // both are the same object. The old one's position is not copied.
    static void replace(rt::DisplayObject& oldObject, const std::shared_ptr<rt::DisplayObject>& newObject);

    // Sets the object's x, y, width and height from the rectangle.
    static void reshapeAsRect(rt::DisplayObject& object, const rt::Rectangle& rect);

private:
    static std::string languageText(std::string_view key);
    static void showFlow(const std::string& text);
};

}  // namespace global
