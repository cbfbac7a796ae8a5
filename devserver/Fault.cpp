/*
 * Builds faults and reads them from their text form. The factory functions each start from a
 * default Fault, set the kind and the fields that kind uses, and limit delays and sizes on the
 * way. parseFault cuts the text from the outside in: route and name before the first colon, the
 * repeat count off the end, then kind and value. It checks each piece as it goes and hands the
 * value to the matching factory. The first piece that does not fit ends the parse with a reason.
 */
#include "devserver/Fault.h"

#include <algorithm>
#include <charconv>

namespace devserver {

namespace {

// The largest repeat count accepted, small enough for the cast to int in parseFault.
constexpr int kMaxTimes = 100000;

// Reads a whole text as an unsigned decimal number. A sign, a space, trailing characters, an empty
// text or a value beyond 64 bits gives nothing, so "12x" is refused rather than read as 12.
std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The match is exact and case-sensitive. A new route needs its word here before a text can name
// it.
std::optional<Route> routeNamed(std::string_view name) {
    if (name == "cdn") return Route::Cdn;
    if (name == "union") return Route::UnionAccount;
    if (name == "account") return Route::Account;
    if (name == "game") return Route::Game;
    if (name == "review") return Route::ReviewUnionAccount;
    if (name == "maintain") return Route::Maintenance;
    if (name == "webaddress") return Route::WebAddress;
    if (name == "channel") return Route::Channel;
    return std::nullopt;
}

// Lets each refusal in parseFault be a single return. The caller may pass null when it does not
// want the reason.
std::optional<ScriptedFault> failWith(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

// Takes the status as given; the range from 100 to 599 is checked in parseFault only.
Fault Fault::withStatus(int status) {
    Fault fault;
    fault.kind = Kind::Status;
    fault.status = status;
    return fault;
}

Fault Fault::delayed(std::chrono::milliseconds delay) {
    Fault fault;
    fault.kind = Kind::Delay;
    // The explicit type turns kMaxDelay from minutes into milliseconds, as std::clamp needs one
    // type for all three arguments. A negative delay becomes 0, and 900000 ms becomes 600000.
    fault.delay = std::clamp<std::chrono::milliseconds>(delay, std::chrono::milliseconds{0}, kMaxDelay);
    return fault;
}

Fault Fault::dropped() {
    Fault fault;
    fault.kind = Kind::Drop;
    return fault;
}

Fault Fault::trickled(std::chrono::milliseconds interval) {
    Fault fault;
    fault.kind = Kind::Trickle;
    // The lower bound is 1 ms, not 0 as for a delay, so there is always a pause between bytes.
    fault.delay = std::clamp<std::chrono::milliseconds>(interval, std::chrono::milliseconds{1}, kMaxDelay);
    return fault;
}

Fault Fault::redirected(std::string location, int status) {
    Fault fault;
    fault.kind = Kind::Redirect;
    fault.status = status;
    fault.location = std::move(location);
    return fault;
}

Fault Fault::answered(std::string body) {
    Fault fault;
    fault.kind = Kind::Body;
    fault.status = 200;
    fault.body = std::move(body);
    return fault;
}

Fault Fault::big(std::uint64_t bytes) {
    Fault fault;
    fault.kind = Kind::Big;
    fault.bytes = std::min(bytes, kMaxBytes);
    return fault;
}

Fault Fault::rowBomb(std::uint64_t rows) {
    Fault fault;
    fault.kind = Kind::RowBomb;
    fault.rows = std::min(rows, kMaxRows);
    return fault;
}

// Works on a copy, so one fault can be reused for several names.
Fault Fault::forName(std::string fileName) const {
    Fault fault = *this;
    fault.name = std::move(fileName);
    return fault;
}

// On success *error is left untouched, so callers should judge by the returned value and not by
// the text.
std::optional<ScriptedFault> parseFault(std::string_view text, std::string* error) {
    const std::size_t colon = text.find(':');
    // The first colon splits the text, so a redirect address or a body may contain more of them.
    if (colon == std::string_view::npos) return failWith(error, "no ':' between route and kind");
    std::string_view where = text.substr(0, colon);
    std::string_view what = text.substr(colon + 1);

    ScriptedFault scripted;
    std::string name;
    if (const std::size_t slash = where.find('/'); slash != std::string_view::npos) {
        name = std::string(where.substr(slash + 1));
        where = where.substr(0, slash);
        // Without this check "cdn/:drop" would pass as a fault with no name, which every request
        // of the route meets.
        if (name.empty()) return failWith(error, "an empty file name after '/'");
    }
    const auto route = routeNamed(where);
    if (!route) return failWith(error, "unknown route \"" + std::string(where) + "\"");
    scripted.route = *route;
    if (!name.empty() && scripted.route != Route::Cdn && !hasOps(scripted.route))
        return failWith(error, "a name is for the cdn (a file) or an account route (an op) only");

    // A '*' followed by anything but digits is part of the value (an address may hold one).
    if (const std::size_t star = what.rfind('*'); star != std::string_view::npos) {
        // The last star is tried: "body=a*2*3" gives the body "a*2" three times, and "body=a*b"
        // keeps its star. A body that itself ends in a star and digits therefore needs a count
        // after it, as in "body=a*2*1".
        if (const auto times = number(what.substr(star + 1))) {
            if (*times < 1 || *times > kMaxTimes)
                return failWith(error, "the count after '*' is from 1 to " + std::to_string(kMaxTimes));
            scripted.times = static_cast<int>(*times);
            what = what.substr(0, star);
        }
    }
    const std::size_t equals = what.find('=');
    // Without '=' the position is npos, and substr then takes the whole text as the kind, as for
    // "drop".
    const std::string_view kind = what.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : what.substr(equals + 1);
    // Read for every kind, but dereferenced only for the kinds that needsNumber has checked.
    const auto count = number(value);
    const bool needsNumber =
        kind == "status" || kind == "delay" || kind == "trickle" || kind == "big" || kind == "row-bomb";
    if (needsNumber && !count) return failWith(error, std::string(kind) + " needs a number after '='");

    if (kind == "status") {
        if (*count < 100 || *count > 599) return failWith(error, "a status is from 100 to 599");
        scripted.fault = Fault::withStatus(static_cast<int>(*count));
    } else if (kind == "delay") {
        // Capped before the conversion, since a huge unsigned count could turn negative as signed
        // milliseconds. The factory then applies the real limit.
        scripted.fault = Fault::delayed(std::chrono::milliseconds(std::min<std::uint64_t>(*count, 1u << 30)));
    } else if (kind == "drop") {
        if (equals != std::string_view::npos) return failWith(error, "drop takes no value");
        scripted.fault = Fault::dropped();
    } else if (kind == "trickle") {
        scripted.fault =
            Fault::trickled(std::chrono::milliseconds(std::min<std::uint64_t>(*count, 1u << 30)));
    } else if (kind == "redirect") {
        if (value.empty()) return failWith(error, "redirect needs an address after '='");
        scripted.fault = Fault::redirected(std::string(value));
    } else if (kind == "body") {
        // Tests for the '=' and not for an empty value, so "body=" scripts an empty answer with
        // status 200.
        if (equals == std::string_view::npos) return failWith(error, "body needs '=' and its text");
        scripted.fault = Fault::answered(std::string(value));
    } else if (kind == "big") {
        scripted.fault = Fault::big(*count);
    } else if (kind == "row-bomb") {
        if (scripted.route != Route::Cdn) return failWith(error, "row-bomb is for the cdn only");
        scripted.fault = Fault::rowBomb(*count);
    } else {
        return failWith(error, "unknown kind \"" + std::string(kind) + "\"");
    }
    // Set last because the assignments above replace the whole fault, name included.
    scripted.fault.name = std::move(name);
    return scripted;
}

}  // namespace devserver
