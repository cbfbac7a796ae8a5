// Golden replays: each scripted record goes through the devserver's encoding,
// the dispatcher and the store, then replays to its end. The texts were
// worked out by hand from the replay rules; the dev data's element factors
// (1.2 and 0.8) give rates of 0.19999999999999996 and -0.19999999999999996 in
// doubles, so a base attack of 100 gets a bonus of 19 and one of 60 a malus of 11.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleActionControl.h"

namespace {

// Pairs a script with the full text its replay must give. The numbers can be checked by hand: in
// stage_won, go 7, card 1001 attacks with 100 plus a bonus of 19, less half of the target's
// defence of 20, which makes 109 and takes 5001 from 300 to 191. The skill 1 hit in go 11 is one
// and a half times that, 163.5, written as 164, and leaves 27. Card 5001 strikes back in go 9 with
// 60 less 11, less half of 60, which is 19.
struct Golden {
    // Name handed to deliver() and shown in failure messages. A script is replayed here only if it
    // has an entry in the table below; adding it to the devserver's list alone does not bring it
    // into this test.
    const char* script;
    // Compared line by line, spaces included. The raw string has to start right after its opening
    // parenthesis, as a newline there would count as an empty first line. The direction is read
    // after the call, so on a "6>7" line it already names the side that acts next, 1 for jg and -1
    // for fy: in stage_won, go 7 has jg strike and prints -1, and go 9 has fy strike. In
    // acting_ids, go 9 prints -1 after fy has acted, and fy acts again in go 11.
    const char* text;
};

// Each line: "go N: state before>after dir D", then the records of that call:
// kind, skill, then main and minor card as "id side hp/atk/def/spd/full" with
// " > closing" and " (differences hp/atk/def/spd)" where the record has them.
const Golden kGoldens[] = {
    {"stage_won", R"(jg 玩家 10001
  card 1001 貂蝉 kapai_101 lv20 skills 1003@1 0 2 1
fy 敌军 0
  card 5001 黄巾贼兵 monster_1 lv1 skills 0 2 1
  card 5002 黄巾力士 monster_2 lv1 skills 1001@2 0 2 1
go 1: 0>1 dir 0
go 2: 1>2 dir 0
  birth main 1001 jg 800/100/40/60/800
  birth main 5001 fy 300/60/20/40/300
go 3: 2>3 dir 0
go 4: 3>4 dir 0
  skill 1003 main 1001 jg 800/100/40/60/800 > 800/100/60/60/800 (0/0/20/0) minor 5001 fy 300/60/20/40/300 > 300/60/20/40/300 (0/0/0/0)
go 5: 4>5 dir 0
go 6: 5>6 dir 1
go 7: 6>7 dir -1
  skill 0 main 1001 jg 800/100/60/60/800 > 800/100/60/60/800 (0/0/0/0) minor 5001 fy 300/60/20/40/300 > 191/60/20/40/300 (-109/0/0/0)
go 8: 7>6 dir -1
go 9: 6>7 dir 1
  skill 0 main 5001 fy 191/60/20/40/300 > 191/60/20/40/300 (0/0/0/0) minor 1001 jg 800/100/60/60/800 > 781/100/60/60/800 (-19/0/0/0)
go 10: 7>6 dir 1
go 11: 6>7 dir -1
  skill 1 main 1001 jg 781/100/60/60/800 > 781/100/60/60/800 (0/0/0/0) minor 5001 fy 191/60/20/40/300 > 27/60/20/40/300 (-164/0/0/0)
go 12: 7>1 dir -1
  die main 5001 fy 27/60/20/40/300 > 27/60/20/40/300 (0/0/0/0) minor 1001 jg 781/100/60/20/800 > 781/100/60/20/800 (0/0/0/0)
go 13: 1>2 dir -1
  birth main 5002 fy 400/70/30/70/400
go 14: 2>3 dir -1
go 15: 3>4 dir -1
go 16: 4>5 dir -1
go 17: 5>6 dir -1
go 18: 6>7 dir 1
  skill 1001 main 5002 fy 400/70/30/70/400 > 400/70/30/70/400 (0/0/0/0) minor 1001 jg 781/100/60/20/800 > 721/100/60/20/800 (-60/0/0/0)
go 19: 7>6 dir 1
go 20: 6>7 dir -1
  skill 2 main 1001 jg 721/100/60/20/800 minor 5002 fy 400/70/30/70/400
go 21: 7>6 dir -1
go 22: 6>7 dir 1
  skill 0 main 5002 fy 400/70/30/70/400 > 400/70/30/70/400 (0/0/0/0) minor 1001 jg 721/100/60/20/800 > 681/100/60/20/800 (-40/0/0/0)
go 23: 7>9 dir 1
  die main 5002 fy 400/70/30/70/400 > 400/70/30/70/400 (0/0/0/0) minor 1001 jg 681/100/60/20/800 > 681/100/60/20/800 (0/0/0/0)
go 24: 9>9 dir 1
)"},
    {"arena_lost", R"(jg 玩家 10001
  card 1001 貂蝉 kapai_101 lv1 skills 0 2 1
fy 对手 20002
  card 2001 小乔 kapai_201 lv1 skills 1002@1 0 2 1
go 1: 0>1 dir 0
go 2: 1>2 dir 0
  birth main 1001 jg 800/100/40/60/800
  birth main 2001 fy 500/120/40/60/500
go 3: 2>3 dir 0
go 4: 3>4 dir 0
go 5: 4>5 dir 0
  skill 1002 main 2001 fy 500/120/40/60/500 > 500/150/40/60/500 (0/30/0/0) minor 1001 jg 800/100/40/60/800 > 800/100/40/60/800 (0/0/0/0)
go 6: 5>6 dir 1
go 7: 6>7 dir -1
  skill 0 main 1001 jg 800/100/40/60/800 > 800/100/40/60/800 (0/0/0/0) minor 2001 fy 500/150/40/60/500 > 420/150/40/60/500 (-80/0/0/0)
go 8: 7>9 dir -1
  die main 1001 jg 800/100/40/60/800 > 800/100/40/60/800 (0/0/0/0) minor 2001 fy 420/150/40/60/500 > 420/150/40/60/500 (0/0/0/0)
go 9: 9>9 dir -1
)"},
    {"acting_ids", R"(jg 玩家 10001
  card 11 甄姬 kapai_301 lv1 skills 1001@1 1002@1 1003@1 1004@1 1005@1 1006@1 1007@1 1008@1 0 2 1
fy 对手 20002
  card 21 孙尚香 kapai_401 lv1 skills 1009@1 1010@1 1011@1 1012@1 1013@1 2001@1 2002@1 2003@1 1101@1 0 2 1
go 1: 0>1 dir 0
go 2: 1>2 dir 0
  birth main 11 jg 1000/100/40/50/1000
  birth main 21 fy 1000/80/30/40/1000
go 3: 2>3 dir 0
go 4: 3>4 dir 0
  skill 1003 main 11 jg 1000/100/40/50/1000 > 1000/100/60/50/1000 (0/0/20/0) minor 21 fy 1000/80/30/40/1000 > 1000/80/30/40/1000 (0/0/0/0)
go 5: 4>5 dir 0
  skill 1002 main 11 jg 1000/100/60/50/1000 > 1000/125/60/50/1000 (0/25/0/0) minor 21 fy 1000/80/30/40/1000 > 1000/80/30/40/1000 (0/0/0/0)
  skill 1005 main 11 jg 1000/125/60/50/1000 > 1250/125/60/50/1000 (250/0/0/0) minor 21 fy 1000/80/30/40/1000 > 1000/80/30/40/1000 (0/0/0/0)
go 6: 5>6 dir 1
go 7: 6>7 dir -1
  skill 1001 main 11 jg 1250/125/60/50/1000 > 1250/125/60/50/1000 (0/0/0/0) minor 21 fy 1000/80/30/40/1000 > 950/80/30/40/1000 (-50/0/0/0)
go 8: 7>6 dir -1
go 9: 6>7 dir -1
  skill 1009 main 21 fy 950/80/30/40/1000 > 950/80/30/40/1000 (0/0/0/0) minor 11 jg 1250/125/60/50/1000 > 1200/125/60/50/1000 (-50/0/0/0)
go 10: 7>6 dir -1
go 11: 6>7 dir 1
  skill 1010 main 21 fy 950/80/30/40/1000 > 975/80/30/40/1000 (25/0/0/0) minor 11 jg 1200/125/60/50/1000 > 1150/125/60/50/1000 (-50/0/0/0)
go 12: 7>6 dir 1
go 13: 6>7 dir -1
  skill 1004 main 11 jg 1150/125/60/50/1000 > 1150/125/60/75/1000 (0/0/0/25) minor 21 fy 975/80/30/40/1000 > 975/80/30/40/1000 (0/0/0/0)
go 14: 7>6 dir -1
go 15: 6>7 dir 1
  skill 1011 main 21 fy 975/80/30/40/1000 > 854/80/30/40/1000 (-121/0/0/0) minor 11 jg 1150/125/60/75/1000 > 1094/125/60/75/1000 (-56/0/0/0)
go 16: 7>6 dir 1
go 17: 6>7 dir -1
  skill 1006 main 11 jg 1094/125/60/75/1000 > 1094/125/60/75/1000 (0/0/0/0) minor 21 fy 854/80/30/40/1000 > 854/60/30/40/1000 (0/-20/0/0)
go 18: 7>6 dir -1
go 19: 6>7 dir 1
  skill 1012 main 21 fy 854/60/30/40/1000 > 854/60/30/40/1000 (0/0/0/0) minor 11 jg 1094/125/60/75/1000 > 1064/125/60/75/1000 (-30/0/0/0)
go 20: 7>6 dir 1
go 21: 6>7 dir 1
  skill 1007 main 11 jg 1064/125/60/75/1000 > 1064/125/60/75/1000 (0/0/0/0) minor 21 fy 854/60/30/40/1000 > 854/60/15/40/1000 (0/0/-15/0)
go 22: 7>6 dir 1
go 23: 6>7 dir -1
  skill 1008 main 11 jg 1064/125/60/75/1000 > 1064/125/60/75/1000 (0/0/0/0) minor 21 fy 854/60/15/40/1000 > 854/60/15/20/1000 (0/0/0/-20)
go 24: 7>6 dir -1
go 25: 6>7 dir 1
  skill 1013 main 21 fy 854/60/15/20/1000 > 1000/60/15/20/1000 (146/0/0/0) minor 11 jg 1064/125/60/75/1000 > 1034/125/60/75/1000 (-30/0/0/0)
  skill 1013 main 21 fy 854/60/15/20/1000 > 1000/60/15/20/1000 (146/0/0/0)
go 26: 7>6 dir 1
go 27: 6>7 dir 1
  skill 1002 main 11 jg 1034/125/60/75/1000 > 1034/150/60/75/1000 (0/25/0/0) minor 21 fy 1000/60/15/20/1000 > 1000/60/15/20/1000 (0/0/0/0)
go 28: 7>6 dir 1
go 29: 6>7 dir -1
  skill 1 main 11 jg 1034/150/60/75/1000 > 1034/150/60/75/1000 (0/0/0/0) minor 21 fy 1000/60/15/20/1000 > 785/60/15/20/1000 (-215/0/0/0)
go 30: 7>6 dir -1
go 31: 6>7 dir 1
  skill 2001 main 21 fy 785/60/15/20/1000 > 785/60/15/20/1000 (0/0/0/0) minor 11 jg 1034/150/60/75/1000 > 1034/150/60/75/1000 (0/0/0/0)
go 32: 7>6 dir 1
go 33: 6>7 dir -1
  skill 1 main 11 jg 1034/150/60/75/1000 > 1000/150/60/75/1000 (-34/0/0/0) minor 21 fy 785/60/15/20/1000 > 570/60/15/20/1000 (-215/0/0/0)
  skill 1 main 11 jg 1034/150/60/75/1000 > 1000/150/60/75/1000 (-34/0/0/0)
go 34: 7>6 dir -1
go 35: 6>7 dir 1
  skill 1101 main 21 fy 570/60/15/20/1000 > 570/60/15/20/1000 (0/0/0/0) minor 11 jg 1000/150/60/75/1000 > 1000/150/60/75/1000 (0/0/0/0)
go 36: 7>6 dir 1
go 37: 6>7 dir -1
  skill 0 main 11 jg 1000/150/60/75/1000 > 1000/150/60/75/1000 (0/0/0/0) minor 21 fy 570/60/15/20/1000 > 427/60/15/20/1000 (-143/0/0/0)
  skill 2002 main 21 fy 427/60/15/20/1000 > 427/60/15/20/1000 (0/0/0/0) minor 11 jg 1000/150/60/75/1000 > 1000/125/60/75/1000 (0/-25/0/0)
go 38: 7>9 dir -1
  die main 11 jg 1000/125/60/75/1000 > 1000/125/60/75/1000 (0/0/0/0) minor 21 fy 427/60/15/20/1000 > 427/60/15/20/1000 (0/0/0/0)
  die main 21 fy 427/60/15/20/1000 > 427/60/15/20/1000 (0/0/0/0) minor 11 jg 1000/125/60/75/1000 > 1000/125/60/75/1000 (0/0/0/0)
go 39: 9>9 dir -1
)"},
    {"reactions_chains", R"(jg 玩家 10001
  card 31 大乔 kapai_501 lv1 skills 1009@1 2003@1 1012@1 0 2 1
fy 对手 20002
  card 41 黄月英 kapai_601 lv1 skills 2001@1 1013@1 0 2 1
  card 42 蔡文姬 kapai_701 lv1 skills 1013@2 0 2 1
go 1: 0>1 dir 0
go 2: 1>2 dir 0
  birth main 31 jg 600/100/40/50/600
  birth main 41 fy 500/80/20/60/500
go 3: 2>3 dir 0
go 4: 3>4 dir 0
go 5: 4>5 dir 0
go 6: 5>6 dir -1
go 7: 6>7 dir 1
  skill 0 main 41 fy 500/80/20/60/500 > 500/80/20/60/500 (0/0/0/0) minor 31 jg 600/100/40/50/600 > 540/100/40/50/600 (-60/0/0/0)
  skill 2003 main 31 jg 540/100/40/50/600 > 540/100/40/50/600 (0/0/0/0) minor 41 fy 500/80/20/60/500 > 500/80/20/30/500 (0/0/0/-30)
go 8: 7>6 dir 1
go 9: 6>7 dir 1
  skill 1009 main 31 jg 540/100/40/50/600 > 540/100/40/50/600 (0/0/0/0) minor 41 fy 500/80/20/30/500 > 410/80/20/30/500 (-90/0/0/0)
  skill 2001 main 41 fy 410/80/20/30/500 > 410/80/20/30/500 (0/0/0/0) minor 31 jg 540/100/40/50/600 > 540/100/30/50/600 (0/0/-10/0)
go 10: 7>6 dir 1
go 11: 6>7 dir -1
  skill 2 main 31 jg 540/100/30/50/600 minor 41 fy 410/80/20/30/500
go 12: 7>6 dir -1
go 13: 6>7 dir 1
  skill 1 main 41 fy 410/80/20/30/500 > 410/80/20/30/500 (0/0/0/0) minor 31 jg 540/100/30/50/600 > 442/100/30/50/600 (-98/0/0/0)
  skill 1012 main 31 jg 442/100/30/50/600 > 442/100/30/50/600 (0/0/0/0) minor 41 fy 410/80/20/30/500 > 410/80/20/30/500 (0/0/0/0)
go 14: 7>6 dir 1
go 15: 6>7 dir -1
  skill 1009 main 31 jg 442/100/30/50/600 > 442/100/30/50/600 (0/0/0/0) minor 41 fy 410/80/20/30/500 > 320/80/20/30/500 (-90/0/0/0)
  skill 1013 main 41 fy 320/80/20/30/500 > 250/80/20/30/500 (-70/0/0/0) minor 31 jg 442/100/30/50/600 > 442/100/30/50/600 (0/0/0/0)
go 16: 7>6 dir -1
go 17: 6>7 dir 1
  skill 0 main 41 fy 250/80/20/30/500 > 250/80/20/30/500 (0/0/0/0) minor 31 jg 442/100/30/50/600 > 377/100/30/50/600 (-65/0/0/0)
go 18: 7>6 dir 1
go 19: 6>7 dir -1
  skill 0 main 31 jg 377/100/30/50/600 > 377/100/30/50/600 (0/0/0/0) minor 41 fy 250/80/20/30/500 > 160/80/20/30/500 (-90/0/0/0)
go 20: 7>1 dir -1
  die main 31 jg 377/100/30/50/600 > 377/100/30/50/600 (0/0/0/0) minor 41 fy 160/80/20/10/500 > 160/80/20/10/500 (0/0/0/0)
go 21: 1>2 dir -1
go 22: 2>3 dir -1
go 23: 3>7 dir 0
go 24: 7>1 dir 0
  die main 31 jg 377/100/30/50/600 > 377/100/30/50/600 (0/0/0/0) minor 41 fy 160/80/20/10/500 > 160/80/20/10/500 (0/0/0/0)
  die main 41 fy 160/80/20/10/500 > 160/80/20/10/500 (0/0/0/0) minor 31 jg 377/100/30/50/600 > 377/100/30/50/600 (0/0/0/0)
go 25: 1>2 dir 0
  birth main 42 fy 400/60/30/30/400
go 26: 2>3 dir 0
go 27: 3>4 dir 0
go 28: 4>5 dir 0
go 29: 5>6 dir 1
go 30: 6>7 dir -1
  skill 0 main 31 jg 377/100/30/50/600 > 377/100/30/50/600 (0/0/0/0) minor 42 fy 400/60/30/30/400 > 315/60/30/30/400 (-85/0/0/0)
go 31: 7>6 dir -1
go 32: 6>7 dir 1
  skill 0 main 42 fy 315/60/30/30/400 > 315/60/30/30/400 (0/0/0/0) minor 31 jg 377/100/30/50/600 > 332/100/30/50/600 (-45/0/0/0)
go 33: 7>1 dir 1
  die main 31 jg 332/100/30/50/600 > 332/100/30/50/600 (0/0/0/0) minor 42 fy 315/60/30/30/400 > 315/60/30/30/400 (0/0/0/0)
go 34: 1>2 dir 1
go 35: 2>3 dir 1
go 36: 3>4 dir 1
go 37: 4>5 dir 1
go 38: 5>6 dir 1
go 39: 6>7 dir -1
  skill 0 main 31 jg 332/100/30/50/600 > 332/100/30/50/600 (0/0/0/0) minor 42 fy 315/60/30/30/400 > 230/60/30/30/400 (-85/0/0/0)
go 40: 7>9 dir -1
  die main 42 fy 230/60/30/30/400 > 230/60/30/30/400 (0/0/0/0) minor 31 jg 332/100/30/50/600 > 332/100/30/50/600 (0/0/0/0)
go 41: 9>9 dir -1
)"},
};

// Splits at newlines and drops the newline itself. A final newline adds no empty entry, so
// "a\nb\n" and "a\nb" both give two lines, while an empty line in the middle is kept as an empty
// string. Empty text gives an empty vector.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Without a further newline, end is npos and the length becomes huge; substr cuts it to
        // what is left. For "ab\ncd" the second pass has start 3 and returns "cd".
        out.push_back(text.substr(start, end - start));
        // Has to come before start moves on: npos + 1 wraps to 0, and the loop would begin again
        // at the first line and never finish.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Adds nothing to the fixture but a suite name of its own; the test body derives from it and so
// can call the protected deliver() and replay().
class BattleGoldenTest : public battletest::BattleTest {};

// SetUp runs once for the whole table, not once per script. Each pass therefore starts from the
// store and dispatcher as the previous script left them, and relies on deliver() to bring in the
// new record and battle type.
TEST_F(BattleGoldenTest, ScriptedRecordsReplayAsWorkedOut) {
    for (const Golden& g : kGoldens) {
        // All scripts share one test, so without the trace a failed line would not tell which
        // record it belongs to.
        SCOPED_TRACE(g.script);
        // Must precede replay(), which sets the control up from the store that this call fills.
        deliver(g.script);
        auto control = replay();
        int finishes = 0;
        // Added before the first go() call so that no signal is missed. The handler holds a
        // reference to a local of this pass, so the signal may fire only while the pass is
        // running. The control of the second replay below gets no handler and leaves the count
        // alone.
        control->finishSN.add([&] { ++finishes; });
        // Kept whole as well as split, because the second replay is compared with this text and
        // not with the golden one. That check shows that two replays agree even when the golden
        // lines do not match.
        const std::string text = battletest::replayText(*control);
        const std::vector<std::string> got = lines(text);
        const std::vector<std::string> want = lines(g.text);
        for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i)
            EXPECT_EQ(i < got.size() ? got[i] : "<none>", i < want.size() ? want[i] : "<none>")
                << "line " << i + 1;
        // Catches a missing signal as well as a repeated one. The replay makes one more go() call
        // after reaching the end state, as in "go 24: 9>9" of stage_won, and that call must not
        // signal the finish again.
        EXPECT_EQ(finishes, 1);

        // The store is only read: a second replay of the same record gives the same text.
        EXPECT_EQ(battletest::replayText(*replay()), text);
    }
}

}  // namespace
