// Compares what a renderer drew with a reference PNG of the test folder.
#pragma once

#include <string>

namespace rt {
class Renderer;
}

namespace test {

// Fails the test when the 640x960 picture differs from `<name>.png` of
// `folder`: a mean channel difference of 2 or more, or 1 % of the pixels
// off by more than 48 (fonts and antialiasing may move a little between
// machines). On a failure the drawing is written as `<name>.actual.png`
// beside it; on a match a stale one is removed.
void expectMatchesGoldenIn(rt::Renderer& renderer, const std::string& name, const char* folder);

}  // namespace test

// The reference pictures live beside the calling test's source file: several
// folders' tests share one executable, so the folder is the caller's own.
#define EXPECT_MATCHES_GOLDEN(renderer, name) \
    ::test::expectMatchesGoldenIn((renderer), (name), CLIENT_TEST_DIR)
