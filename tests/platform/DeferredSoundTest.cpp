#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/platform/DeferredSound.h"
#include "tests/support/RecordingSound.h"

namespace quintavo::testing {
namespace {

// A board made on first use must behave as if it had been there from the
// start: the end handler given early reaches it (the music's loop hangs on
// it), and calls that could only act on a sounding player make nothing.
class DeferredSoundTest : public ::testing::Test {
public:
    RecordingSound* made = nullptr;
    int boards = 0;
    DeferredSound sound{[this] {
        ++boards;
        auto board = std::make_unique<RecordingSound>();
        made = board.get();
        return board;
    }};
};

TEST_F(DeferredSoundTest, NothingIsMadeUntilACueIsAskedFor) {
    std::vector<Cue> ended;
    sound.SetEndHandler([&](Cue media) { ended.push_back(media); });
    sound.StopEffect();
    sound.Pause(Cue::play1);
    sound.Stop(Cue::play1);
    sound.Close(Cue::play1);
    EXPECT_EQ(boards, 0);
    EXPECT_EQ(sound.Made(), nullptr);

    EXPECT_TRUE(sound.Open(Cue::play1));
    sound.Play(Cue::play1, true);
    sound.PlayEffect(Cue::betSound);
    EXPECT_EQ(boards, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->events, (std::vector<std::string>{"open play1", "play play1 notify", "effect betSound"}));

    made->FinishMedia(Cue::play1);  // the end handler given before the board existed
    EXPECT_EQ(ended, std::vector<Cue>{Cue::play1});
}

TEST_F(DeferredSoundTest, LaterCallsReachTheOneBoard) {
    sound.PlayEffect(Cue::DrawSound);
    std::optional<Cue> ended;
    sound.SetEndHandler([&](Cue media) { ended = media; });
    sound.StopEffect();
    sound.Pause(Cue::play2);
    sound.Stop(Cue::play2);
    sound.Close(Cue::play2);
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(made->events, (std::vector<std::string>{"effect DrawSound", "stop effect", "pause play2", "stop play2",
                                                      "close play2"}));
    made->FinishMedia(Cue::Magicsound);
    EXPECT_EQ(ended, Cue::Magicsound);
}

}  // namespace
}  // namespace quintavo::testing
