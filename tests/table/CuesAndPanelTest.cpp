// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TableFlowFixture.h"
#include "interfaces/SoundCues.h"
#include "table/TableCues.h"

namespace quintavo::testing {
namespace {

using ::testing::ElementsAre;

// Every sound cue of the game, as written down for it: the name, the file,
// the player and whether it loops. Pinned as literals so that a change to the
// cue table shows here.
TEST(SoundCueTable, EveryCueHasItsFilePlayerAndLoop) {
    struct Row {
        Cue cue;
        const char* name;
        const char* file;
        Player player;
        bool looped;
    };
    constexpr Player E = Player::Effect, M = Player::Media;
    const Row rows[] = {
        {Cue::betSound, "betSound", "Settings\\win.dll", E, false},
        {Cue::ChangeSound, "ChangeSound", "Settings\\log.dll", E, false},
        {Cue::DrawSound, "DrawSound", "Settings\\info.dat", E, false},
        {Cue::CreditSound, "CreditSound", "Settings\\sexy.dll", E, true},
        {Cue::doublesound, "doublesound", "Settings\\luck.dll", E, false},
        {Cue::lostsound, "lostsound", "Settings\\out.db", E, false},
        {Cue::rabbit, "rabbit", "Settings\\play.pcu", E, false},
        {Cue::foto, "foto", "Settings\\phorm.int", E, false},
        {Cue::play1, "play1", "Sounds\\07.wav", M, false},
        {Cue::play3, "play3", "Sounds\\01.wav", M, false},
        {Cue::play2, "play2", "Sounds\\02.wav", M, false},
        {Cue::play4, "play4", "Sounds\\03.wav", M, false},
        {Cue::play5, "play5", "Sounds\\04.wav", M, false},
        {Cue::play6, "play6", "Sounds\\05.wav", M, false},
        {Cue::Magicsound, "Magicsound", "Sounds\\06.wav", M, false},
        {Cue::Vinciradd, "Vinciradd", "Settings\\key.ulb", E, false},
        {Cue::PerdiRadd, "PerdiRadd", "Settings\\lost.int", E, false},
        {Cue::Tryagain, "Tryagain", "Settings\\max.pcx", E, false},
        {Cue::MagicSound, "MagicSound", "Sounds\\06.wav", E, false},
        {Cue::BJolly, "BJolly", "Settings\\intro.dll", E, false},
        {Cue::half, "half", "Settings\\las.mdb", E, false},
        {Cue::tecno, "tecno", "Settings\\card.dat", E, true},
    };
    ASSERT_EQ(std::size(rows), kCues.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CueInfo& info = InfoOf(row.cue);
        EXPECT_EQ(info.name, row.name);
        EXPECT_EQ(info.file, row.file);
        EXPECT_EQ(info.player, row.player);
        EXPECT_EQ(info.looped, row.looped);
    }
}

struct JingleCase {
    const char* name;
    Codes hand;
    Line line;
    const char* jingle;  // as the game's paytable gives it
};

class LineJingleTest : public TableFlowTest, public ::testing::WithParamInterface<JingleCase> {};

// The three top lines and Four of a Kind each have a jingle of their own, the
// other lines share one; the evaluation that lights the line opens it anew
// and plays it to its end notification.
TEST_P(LineJingleTest, TheLitLinePlaysItsJingle) {
    const JingleCase& c = GetParam();
    EXPECT_EQ(CueName(JingleOf(c.line)), c.jingle);
    EXPECT_EQ(InfoOf(JingleOf(c.line)).player, Player::Media);
    Show(9);
    Deal(c.hand);
    const auto mark = sound.events.size();
    After(610);
    ASSERT_EQ(flow.View().LitLine, c.line);
    EXPECT_EQ(MediaSince(mark), (Events{std::string("open ") + c.jingle, std::string("play ") + c.jingle + " notify"}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineJingleTest,
    ::testing::Values(JingleCase{"FiveOfAKind", {"AC", "AQ", "AF", "AP", "W"}, Line::FiveOfAKind, "play4"},
                      JingleCase{"RoyalFlush", {"TC", "JC", "DC", "KC", "AC"}, Line::RoyalFlush, "play5"},
                      JingleCase{"StraightFlush", {"BC", "EC", "GC", "HC", "IC"}, Line::StraightFlush, "play6"},
                      JingleCase{"FourOfAKind", {"KC", "KQ", "KF", "KP", "BC"}, Line::FourOfAKind, "play2"},
                      JingleCase{"FullHouse", {"KC", "KQ", "KF", "HC", "HQ"}, Line::FullHouse, "play3"},
                      JingleCase{"Flush", {"AC", "EC", "LC", "NC", "W"}, Line::Flush, "play3"},
                      JingleCase{"Straight", {"AC", "BQ", "EF", "GP", "HC"}, Line::Straight, "play3"},
                      JingleCase{"ThreeOfAKind", {"AC", "AQ", "AF", "BC", "HP"}, Line::ThreeOfAKind, "play3"},
                      JingleCase{"TwoPairs", {"AC", "AQ", "HC", "HQ", "NP"}, Line::TwoPairs, "play3"},
                      JingleCase{"JacksOrBetter", {"JC", "JQ", "BC", "EQ", "HP"}, Line::JacksOrBetter, "play3"}),
    [](const auto& info) { return std::string(info.param.name); });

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
