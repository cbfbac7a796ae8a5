// The HTML subset of text fields, as server texts (notices, mail, chat) reach
// it, and a web page as the web view fetches it: parsing must never fail, a
// field must lay the result out, and a page's picture addresses resolve to
// http(s) or nothing.
#include <cstdint>
#include <string>

#include "FuzzTarget.h"
#include "runtime/HtmlPage.h"
#include "runtime/HtmlText.h"
#include "runtime/TextField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string html(reinterpret_cast<const char*>(data), size);
    std::string plain;
    for (const rt::TextRun& run : rt::parseHtmlText(html)) plain += run.text;
    (void)plain;
    for (const rt::HtmlBlock& block : rt::parseHtmlPage(html)) {
        for (const rt::TextRun& run : rt::parseHtmlText(block.html)) plain += run.text;
        const std::string address = rt::resolveUrl("http://127.0.0.1:1/cdn/pages/a.html", block.src);
        if (!address.empty() && address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0)
            __builtin_trap();
    }
    if (size < 512) {
        rt::TextField field;
        field.setMultiline(true);
        field.setWordWrap(true);
        field.setHtmlText(html);
        (void)field.textWidth();
    }
    return 0;
}
