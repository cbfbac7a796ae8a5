// The entry point every fuzz target defines: libFuzzer calls it with each
// input, and replay_main.cpp with each stored corpus sample.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
