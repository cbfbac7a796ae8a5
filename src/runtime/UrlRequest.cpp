/*
 * Builds the wire form of a request without changing the request itself. A POST turns its data
 * into a body with a matching default content type, while a GET appends it to the address as a
 * query. Address, headers and content type are checked as they are assembled, and a bad one throws
 * before anything is returned.
 */
#include "runtime/UrlRequest.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace rt {

namespace {

bool hasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a holds. The
    // casts keep negative char values out of std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

UrlRequest::Prepared UrlRequest::prepare() const {
    if (url.empty()) throw std::invalid_argument("UrlRequest: empty url");
    Prepared out;
    out.url = url;
    out.post = method == UrlRequestMethod::POST;

    std::string defaultType;
    if (out.post) {
        if (const auto* text = std::get_if<std::string>(&data)) {
            out.body = *text;
            defaultType = "text/plain; charset=utf-8";
        } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&data)) {
            out.body.assign(bytes->begin(), bytes->end());
            defaultType = "application/octet-stream";
        } else if (const auto* vars = std::get_if<UrlVariables>(&data)) {
            out.body = vars->toString();
            defaultType = "application/x-www-form-urlencoded";
        } else {
            // A POST without data still gets the form type, with an empty body.
            defaultType = "application/x-www-form-urlencoded";
        }
    } else {
        std::string query;
        if (const auto* text = std::get_if<std::string>(&data))
            query = *text;
        else if (const auto* vars = std::get_if<UrlVariables>(&data))
            query = vars->toString();
        else if (std::holds_alternative<std::vector<std::uint8_t>>(data))
            throw std::invalid_argument("UrlRequest: a GET cannot carry bytes");
        if (!query.empty()) {
            // The fragment is set aside so that the query lands before it: "/p?a=1#top" with "b=2"
            // becomes "/p?a=1&b=2#top". Removing it first also keeps a '?' inside the fragment
            // from being taken for the start of a query.
            std::size_t hash = out.url.find('#');
            std::string fragment;
            if (hash != std::string::npos) {
                fragment = out.url.substr(hash);
                out.url.erase(hash);
            }
            out.url += out.url.find('?') == std::string::npos ? '?' : '&';
            out.url += query;
            out.url += fragment;
        }
    }
    // Checked after the query is joined on, so one test covers both the address and the data.
    if (hasLineBreak(out.url)) throw std::invalid_argument("UrlRequest: line break in url");

    bool typeGiven = false;
    for (const auto& h : requestHeaders) {
        // A colon in the name would move the point where the header splits into name and value.
        if (h.name.empty() || hasLineBreak(h.name) || hasLineBreak(h.value) ||
            h.name.find(':') != std::string::npos)
            throw std::invalid_argument("UrlRequest: malformed header '" + h.name + "'");
        if (equalsIgnoreCase(h.name, "Content-Type")) typeGiven = true;
        out.headers.push_back(h.name + ": " + h.value);
    }
    // An explicit Content-Type header, in any letter case, takes precedence over both contentType
    // and the default. A GET ignores contentType.
    if (out.post && !typeGiven) {
        const std::string& type = contentType.empty() ? defaultType : contentType;
        if (hasLineBreak(type)) throw std::invalid_argument("UrlRequest: line break in content type");
        out.headers.push_back("Content-Type: " + type);
    }
    return out;
}

}  // namespace rt
