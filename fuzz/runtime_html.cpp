// The HTML subset of text fields, as server texts (notices, mail, chat) reach
// it: parsing must never fail, and a field must lay the result out.
#include <cstdint>
#include <string>

#include "FuzzTarget.h"
#include "runtime/HtmlText.h"
#include "runtime/TextField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string html(reinterpret_cast<const char*>(data), size);
    std::string plain;
    for (const rt::TextRun& run : rt::parseHtmlText(html)) plain += run.text;
    (void)plain;
    if (size < 512) {
        rt::TextField field;
        field.setMultiline(true);
        field.setWordWrap(true);
        field.setHtmlText(html);
        (void)field.textWidth();
    }
    return 0;
}
