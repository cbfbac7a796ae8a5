/*
 * Masks each line as it is logged, holds it in one static buffer and lets a timer append the
 * buffer to the file. The first line logged with debug on creates the timer, whose ticks call
 * flush. Since masking comes before buffering, both buffer() and the file see only the masked
 * text.
 */
#include "login/FileLog.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <vector>

#include "net/HttpRequest.h"
#include "runtime/AppFolders.h"
#include "runtime/LocalTime.h"
#include "runtime/Runtime.h"
#include "runtime/Timer.h"

namespace login {

namespace {

struct State {
    std::string buffer;
    std::unique_ptr<rt::Timer> timer;
};

State& state() {
    static State s;
    return s;
}

bool isNameChar(char c) {
    // isalnum is undefined for negative char values, which the bytes of UTF-8 text can be, hence
    // the cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Where an unquoted value ends.
bool endsValue(char c) {
    return c == '&' || c == ',' || c == '}' || c == ']' || c == '"' || c == '\'' || c == ';' ||
           std::isspace(static_cast<unsigned char>(c));
}

std::string localNow() {
    const rt::LocalDateTime t = rt::LocalTime::breakdown(rt::epochMillis());
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

}  // namespace

std::string FileLog::masked(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isNameChar(text[i])) {
            out += text[i++];
            continue;
        }
        // The whole run of name characters is judged as one name, not its parts.
        std::size_t end = i;
        while (end < text.size() && isNameChar(text[end])) ++end;
        out.append(text.substr(i, end - i));
        const bool secret = net::HttpRequest::isSecretName(text.substr(i, end - i));
        i = end;
        if (!secret) continue;
        // A closing quote of a JSON member name, blanks, then "=" or ":".
        std::size_t j = i;
        if (j < text.size() && (text[j] == '"' || text[j] == '\'')) ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        // Without a separator the name is plain text; i still stands right after it, so the quote
        // and blanks that j skipped are copied by the main loop.
        if (j >= text.size() || (text[j] != '=' && text[j] != ':')) continue;
        ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        out.append(text.substr(i, j - i));
        i = j;
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
            // A quoted value: up to its closing quote, escapes skipped.
            const char quote = text[i];
            // A backslash skips two characters, so an escaped quote does not end the value.
            // Without a closing quote the rest of the text is masked; the bounds tests also cover
            // a backslash at the very end, which moves close past the size.
            std::size_t close = i + 1;
            while (close < text.size() && text[close] != quote) close += text[close] == '\\' ? 2 : 1;
            out += quote;
            out += "***";
            if (close < text.size()) out += quote;
            i = close < text.size() ? close + 1 : text.size();
        } else {
            // For a secret name S, S=ab&x=1 becomes S=***&x=1; the character that ends the value
            // is left for the main loop.
            std::size_t close = i;
            while (close < text.size() && !endsValue(text[close])) ++close;
            out += "***";
            i = close;
        }
    }
    return out;
}

void FileLog::log(std::string_view tag, std::string_view text) {
    if (!debug) return;
    State& s = state();
    s.buffer += localNow() + " [" + masked(tag) + "] " + masked(text) + " \r\n";
    if (!s.timer) {
        s.timer = std::make_unique<rt::Timer>(kWriteDelayMs);
        s.timer->addEventListener(rt::Timer::TIMER, [](rt::Event&) { flush(); });
        s.timer->start();
    }
}

const std::string& FileLog::buffer() {
    return state().buffer;
}

bool FileLog::hasTimer() {
    return state().timer != nullptr;
}

void FileLog::flush() {
    State& s = state();
    if (s.buffer.empty()) return;
    const std::vector<std::uint8_t> bytes(s.buffer.begin(), s.buffer.end());
    if (rt::AppFolders::instance().append(rt::AppFolder::Documents, FILE_NAME, bytes)) s.buffer.clear();
}

// Lines not yet written are lost unless flush is called first.
void FileLog::reset() {
    State& s = state();
    s.buffer.clear();
    s.timer.reset();
    debug = false;
}

}  // namespace login
