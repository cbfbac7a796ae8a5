// A debug log kept in a file: while `debug` is on, tagged lines gather in a
// buffer that is appended to "cindralLog.txt" in the documents folder every
// ten seconds. With `debug` off (as it always is in the game) it writes
// nothing and starts nothing. Lines pass the same masking of secrets as the
// request log.
#pragma once

#include <string>
#include <string_view>

namespace login {

class FileLog {
public:
    FileLog() = delete;

    static inline const std::string FILE_NAME = "cindralLog.txt";
    static constexpr double kWriteDelayMs = 10000;

    static inline bool debug = false;

    // Appends "<local date and time> [<tag>] <text> \r\n" to the buffer while
    // `debug` is on, and starts the write timer with the first line.
    static void log(std::string_view tag, std::string_view text = "");

    // What waits for the next write.
    static const std::string& buffer();
    // True once the write timer exists.
    static bool hasTimer();
    // Appends the buffer to the file now and empties it; on a failed write the
    // buffer stays for the next tick.
    static void flush();

    // The text with the value of every secret name (auth key, tokens,
    // passwords, device id) in a query ("name=value") or a JSON member
    // ("\"name\":value") replaced by "***".
    static std::string masked(std::string_view text);

    // Drops the buffer and the timer and turns `debug` off.
    static void reset();
};

}  // namespace login
