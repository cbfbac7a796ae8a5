// A stand-in of the chapter control until the players' starting states are
// built: it knows the walk's chapter names and changes no state.
//   POST /control/chapter?name=NAME  (or NAME as a form field): 200 "ok" for a
//                                     known name, 404 naming an unknown one
//   GET  /control/chapters            the known names, one a line, in road order
#include <httplib.h>

#include <array>
#include <string>
#include <string_view>

namespace devserver {

namespace {

constexpr std::array<std::string_view, 10> kChapters = {
    "main-shell", "heroines",  "home",         "home-windows", "home-services",
    "codex",      "story-map", "tower-bosses", "adventure",    "card-windows"};

}  // namespace

// Declared where the routes are installed (DevServer.cpp).
void installChapterControlStub(httplib::Server& http);

void installChapterControlStub(httplib::Server& http) {
    http.Post("/control/chapter", [](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.get_param_value("name");
        for (std::string_view known : kChapters)
            if (name == known) return response.set_content("ok\n", "text/plain");
        response.status = 404;
        response.set_content("no chapter named \"" + name + "\"\n", "text/plain");
    });
    http.Get("/control/chapters", [](const httplib::Request&, httplib::Response& response) {
        std::string names;
        for (std::string_view known : kChapters) (names += known) += '\n';
        response.set_content(names, "text/plain");
    });
}

}  // namespace devserver
