// What a player waits for when sending a chat line: the banned-word check of
// a 40-character line against a list of 6,000 words, scanned word by word.
// The words are generated (Chinese words of two to four characters and Latin
// words of three to eight letters, like the shipped list's mix); the line
// holds none of them, so every word is searched, or only the list's last.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "runtime/AppFolders.h"
#include "runtime/Utf8.h"
#include "ui/CheckBanWords.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWords = 6000;

// A 40-character line of chat, Chinese and Latin mixed.
const std::string kLine = "今天晚上八点一起去打副本吗？我带上新卡组 team up at eight ok";

std::string wordAt(std::mt19937& random, bool chinese) {
    std::string word;
    if (chinese) {
        // Rare characters, so that the clean line holds no generated word.
        const int length = 2 + static_cast<int>(random() % 3);
        for (int i = 0; i < length; ++i) rt::appendUtf8(word, 0x9000 + random() % 0x0A00);
    } else {
        const int length = 3 + static_cast<int>(random() % 6);
        for (int i = 0; i < length; ++i) word += static_cast<char>('a' + random() % 26);
        word[0] = static_cast<char>(word[0] - 'a' + 'A');  // capitalised: the line's words stay clean
    }
    return word;
}

class ShippedList {
public:
    ShippedList() {
        std::string pattern = (fs::temp_directory_path() / "bench-banwords-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        fs::create_directories(dir_ / "assets");
        std::mt19937 random(7);
        std::string file = "\xEF\xBB\xBFSTRING\r\n屏蔽字\r\n";
        std::set<std::string> seen{"STRING", "屏蔽字"};
        for (int i = 2; i < kWords; ++i) {
            do last_ = wordAt(random, i % 3 != 0);
            while (!seen.insert(last_).second);
            file += last_ + (i % 2 ? "\r\n" : "\n");
        }
        std::ofstream(dir_ / "assets" / "EmbedData_wc", std::ios::binary) << file;
        rt::AppFolders::instance().configure(dir_ / "data", dir_ / "assets");
    }
    ~ShippedList() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    const std::string& lastWord() const { return last_; }

private:
    fs::path dir_;
    std::string last_;
};

ShippedList& list() {
    static ShippedList shipped;
    return shipped;
}

void BM_IsBadCleanLine(benchmark::State& state) {
    list();
    ui::CheckBanWords::reset();
    if (ui::CheckBanWords::isBad(kLine) || rt::utf16Length(kLine) != 40)
        state.SkipWithError("the line is not clean");
    for (auto _ : state) benchmark::DoNotOptimize(ui::CheckBanWords::isBad(kLine));
    state.counters["words"] = static_cast<double>(ui::CheckBanWords::words().size());
}
BENCHMARK(BM_IsBadCleanLine)->Unit(benchmark::kMicrosecond);

void BM_IsBadLineWithTheLastWord(benchmark::State& state) {
    const std::string line = kLine.substr(0, kLine.size() - 8) + list().lastWord();
    ui::CheckBanWords::reset();
    if (!ui::CheckBanWords::isBad(line)) state.SkipWithError("the last word is not found");
    for (auto _ : state) benchmark::DoNotOptimize(ui::CheckBanWords::isBad(line));
}
BENCHMARK(BM_IsBadLineWithTheLastWord)->Unit(benchmark::kMicrosecond);

// The first check of the process reads and splits the file.
void BM_FirstCheckLoadsTheList(benchmark::State& state) {
    list();
    for (auto _ : state) {
        ui::CheckBanWords::reset();
        benchmark::DoNotOptimize(ui::CheckBanWords::isBad(kLine));
    }
}
BENCHMARK(BM_FirstCheckLoadsTheList)->Unit(benchmark::kMicrosecond);

}  // namespace
