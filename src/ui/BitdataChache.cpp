/*
 * One process-wide table serves the small-picture methods and reset(), while getBitdata() goes
 * straight to the art library and neither reads nor fills it.
 */
#include "ui/BitdataChache.h"

#include <map>

#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"

namespace ui {

namespace {

std::map<std::string, std::shared_ptr<rt::BitmapData>>& downloaded() {
    static std::map<std::string, std::shared_ptr<rt::BitmapData>> table;
    return table;
}

}  // namespace

std::shared_ptr<rt::BitmapData> BitdataChache::getBitdata(const std::string& name) {
    return rt::ClipLibrary::bitmapData(name);
}

std::shared_ptr<rt::BitmapData> BitdataChache::getSmallImgCache(const std::string& name) {
    // find() is used because operator[] would insert a null entry for every name merely asked
    // about.
    auto it = downloaded().find(name);
    return it == downloaded().end() ? nullptr : it->second;
}

void BitdataChache::setSmallBitcache(const std::string& name, std::shared_ptr<rt::BitmapData> data) {
    // Replacing an entry drops only the table's reference, so a holder of the earlier picture
    // keeps it.
    downloaded()[name] = std::move(data);
}

void BitdataChache::clear() {}

void BitdataChache::reset() {
    // Pictures still held elsewhere outlive the table's entries.
    downloaded().clear();
}

}  // namespace ui
