// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "TableFlowFixture.h"
#include "interfaces/SoundCues.h"
#include "table/TableCues.h"

namespace quintavo::testing {
namespace {

using ::testing::ElementsAre;

// The cue table is the one place that binds a cue to its name, file, player
// and loop: every cue has exactly one row there (InfoOf never falls back on
// the first row), under a name of its own. That each file is a WAV the
// program finds and plays is the sound board's test.
TEST(SoundCueTable, EveryCueHasOneRowAndANameOfItsOwn) {
    std::set<std::string_view> names;
    for (int c = 0; c <= static_cast<int>(Cue::tecno); ++c) {
        const Cue cue = static_cast<Cue>(c);
        SCOPED_TRACE(c);
        EXPECT_EQ(std::count_if(kCues.begin(), kCues.end(), [&](const CueInfo& info) { return info.cue == cue; }), 1);
        EXPECT_EQ(InfoOf(cue).cue, cue);
        EXPECT_FALSE(CueName(cue).empty());
        EXPECT_FALSE(InfoOf(cue).file.empty());
        EXPECT_TRUE(names.insert(CueName(cue)).second) << CueName(cue);
        EXPECT_FALSE(InfoOf(cue).looped && InfoOf(cue).player == Player::Media) << "the music loops by replay";
    }
    EXPECT_EQ(names.size(), kCues.size());
}

struct JingleCase {
    const char* name;
    Codes hand;
    Line line;
};

class LineJingleTest : public TableFlowTest, public ::testing::WithParamInterface<JingleCase> {};

// The evaluation that lights a line opens the line's jingle (the table
// flow's JingleOf) anew and plays it to its end notification.
TEST_P(LineJingleTest, TheLitLinePlaysItsJingle) {
    const JingleCase& c = GetParam();
    const std::string jingle(CueName(JingleOf(c.line)));
    EXPECT_EQ(InfoOf(JingleOf(c.line)).player, Player::Media);
    Show(9);
    Deal(c.hand);
    const auto mark = sound.events.size();
    After(610);
    ASSERT_EQ(flow.View().LitLine, c.line);
    EXPECT_EQ(MediaSince(mark), (Events{"open " + jingle, "play " + jingle + " notify"}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineJingleTest,
    ::testing::Values(JingleCase{"FiveOfAKind", {"AC", "AQ", "AF", "AP", "W"}, Line::FiveOfAKind},
                      JingleCase{"RoyalFlush", {"TC", "JC", "DC", "KC", "AC"}, Line::RoyalFlush},
                      JingleCase{"StraightFlush", {"BC", "EC", "GC", "HC", "IC"}, Line::StraightFlush},
                      JingleCase{"FourOfAKind", {"KC", "KQ", "KF", "KP", "BC"}, Line::FourOfAKind},
                      JingleCase{"FullHouse", {"KC", "KQ", "KF", "HC", "HQ"}, Line::FullHouse},
                      JingleCase{"Flush", {"AC", "EC", "LC", "NC", "W"}, Line::Flush},
                      JingleCase{"Straight", {"AC", "BQ", "EF", "GP", "HC"}, Line::Straight},
                      JingleCase{"ThreeOfAKind", {"AC", "AQ", "AF", "BC", "HP"}, Line::ThreeOfAKind},
                      JingleCase{"TwoPairs", {"AC", "AQ", "HC", "HQ", "NP"}, Line::TwoPairs},
                      JingleCase{"JacksOrBetter", {"JC", "JQ", "BC", "EQ", "HP"}, Line::JacksOrBetter}),
    [](const auto& info) { return std::string(info.param.name); });

// The three top lines and Four of a Kind each have a jingle of their own;
// the other lines share one, which is none of those four.
TEST(LineJingles, TheTopFourLinesHaveTheirOwnAndTheRestShareOne) {
    const std::vector<Line> own{Line::FiveOfAKind, Line::RoyalFlush, Line::StraightFlush, Line::FourOfAKind};
    std::set<Cue> theirs;
    for (Line line : own) theirs.insert(JingleOf(line));
    EXPECT_EQ(theirs.size(), own.size());
    const Cue shared = JingleOf(Line::JacksOrBetter);
    EXPECT_FALSE(theirs.contains(shared));
    for (int i = Index(Line::FullHouse); i < kLineCount; ++i) EXPECT_EQ(JingleOf(LineAt(i)), shared) << i;
}

// The panel's picture follows the credit after the deal's debit and at the
// draw, whether the panel or the title is shown.
TEST_F(TableFlowTest, ThePanelFollowsTheCreditAtTheDealAndAtTheDraw) {
    Show(9);
    s.Credit = 104;
    flow.ChooseBonusPicture();
    ASSERT_EQ(flow.View().PanelPicture(), "SEXY01");
    for (int i = 0; i < 4; ++i) flow.StepBet();  // bet 5
    ASSERT_EQ(s.Bet(), 5);
    Deal({"BC", "EQ", "GF", "LP", "KC"});
    EXPECT_EQ(s.Credit, 99);
    EXPECT_EQ(flow.View().PanelPicture(), "STAGE") << "below 100 after the debit: the first picture is back";
    After(610);
    Hold({0, 1, 2, 3, 4});
    Draw({"AC", "AQ", "AF", "AP", "BQ"});
    After(620);

    // A dealt four of a kind pays the jackpot before the draw: the draw shows its band.
    s.Jackpot = 300;
    Deal({"AC", "AQ", "AF", "AP", "BC"});
    EXPECT_EQ(s.Credit, 94);
    EXPECT_EQ(flow.View().PanelPicture(), "STAGE");
    After(610);
    clock.Advance(Millis(400));  // the pay-out, one point a millisecond
    ASSERT_EQ(s.Credit, 394);
    EXPECT_EQ(flow.View().PanelPicture(), "STAGE") << "the pay-out itself leaves the panel";
    Hold({0, 1, 2, 3, 4});
    Draw({"BQ", "EQ", "GQ", "HQ", "IQ"});
    EXPECT_EQ(flow.View().PanelPicture(), "SEXY02");
    EXPECT_FALSE(flow.View().PanelShown) << "the new picture waits behind the title";
}

// DrawSound sounds for a slot whose caption reads "CHANGE" when it is
// revealed: a slot held before its reveal is shown without it.
TEST_F(TableFlowTest, AHoldMadeBeforeTheSlotsRevealPlaysNoDrawSound) {
    Show(9);
    Deal({"BC", "EQ", "GF", "LP", "KC"});
    sound.Clear();
    After(250);  // slot 1 shown
    Hold({2, 4});  // slots 3 and 5 held before their reveal
    After(350);
    EXPECT_THAT(sound.Effects(), ElementsAre("DrawSound", "ChangeSound", "ChangeSound", "DrawSound", "DrawSound"));
    EXPECT_THAT(Pictures(), ElementsAre("Image2", "Image16", "Image30", "Image46", "Image13"))
        << "held or not, every dealt card is shown";

    sound.Clear();
    Draw({"AC", "AQ", "AF", "AP", "BQ"});
    After(620);
    EXPECT_THAT(sound.Effects(), ElementsAre("DrawSound", "DrawSound", "DrawSound"))
        << "only the replaced slots";
    EXPECT_THAT(Pictures(), ElementsAre("Image1", "Image14", "Image30", "Image40", "Image13"));
}

}  // namespace
}  // namespace quintavo::testing
