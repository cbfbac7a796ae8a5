// The table of downloaded pictures, shared by every picture widget of a name
// and kept for the life of the client, and the maker of library bitmaps.
#pragma once

#include <memory>
#include <string>

namespace rt {
class BitmapData;
}

namespace ui {

class BitdataChache {
public:
    // A new bitmap of the art library's bitmap class `name`, owned by the
    // caller, or nullptr when the library has no such bitmap.
    static std::shared_ptr<rt::BitmapData> getBitdata(const std::string& name);

    // The downloaded picture of `name`, or nullptr.
    static std::shared_ptr<rt::BitmapData> getSmallImgCache(const std::string& name);
    // Records a downloaded picture under `name`, replacing any earlier one.
    static void setSmallBitcache(const std::string& name, std::shared_ptr<rt::BitmapData> data);

    // Called on the switch into a battle. Library bitmaps are not kept, so
    // there is nothing to free; the downloaded pictures stay.
    static void clear();

    // Empties the table of downloaded pictures: the state of a fresh process.
    static void reset();
};

}  // namespace ui
