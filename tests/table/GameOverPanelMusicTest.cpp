// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/table/TableFlowFixture.h"

namespace quintavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

void ExpectGameOverShown(const TableView& v) {
    EXPECT_FALSE(v.DealEnabled || v.DrawEnabled || v.BetEnabled || v.TakeEnabled || v.DoubleEnabled ||
                 v.CardsEnabled || v.ToolsEnabled);
    EXPECT_EQ(v.PanelPicture(), "LOSTALL");
    EXPECT_TRUE(v.PanelShown);
    EXPECT_FALSE(v.PanelClickable());
    EXPECT_FALSE(v.LogoShown());
}

class GameOverTest : public TableFlowTest {
protected:
    int closed = 0;
    Connection closing = flow.CloseProgram.Connect([this] { ++closed; });
    void SetUp() override { Show(); }
    // Every click the table has, as a player would try them.
    void ClickEverything() {
        flow.DealHand();
        flow.DrawCards();
        flow.StepBet();
        for (int slot = 0; slot < kSlots; ++slot) flow.ToggleSlot(slot);
        flow.TakeWin();
        flow.StartDoubleUp();
        flow.TogglePanel();
        flow.SavePanelPicture();
        flow.ToggleAmbient();
        flow.GameOver();
    }
};

TEST_F(GameOverTest, LostCreditEndsTheGameAndBlocksEverythingUntilTheProgramCloses) {
    s.Credit = 1;
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    After(610);
    Draw({"GF", "IP", "LC", "MQ", "NF"});
    After(600);
    const auto mark = sound.events.size();
    After(20);
    EXPECT_EQ(Since(mark), (Events{"stop play1", "effect lostsound"}));
    EXPECT_TRUE(flow.GameIsOver());
    ExpectGameOverShown(flow.View());

    const TableView before = flow.View();
    const auto events = sound.events.size();
    ClickEverything();
    sound.FinishMedia(Cue::play1);  // a stopped piece is not played again
    flow.ChooseBonusPicture();      // as the double-up's closing would
    EXPECT_EQ(flow.View(), before);
    EXPECT_EQ(sound.events.size(), events);
    EXPECT_TRUE(saver.calls.empty());

    After(1499);
    EXPECT_EQ(closed, 0);
    After(1);
    EXPECT_EQ(closed, 1);
    After(5000);
    EXPECT_EQ(closed, 1);
}

TEST_F(GameOverTest, ExitIconInTheMiddleOfTheRevealEndsTheGameExactly1500msLater) {
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    After(300);
    const auto mark = sound.events.size();
    flow.GameOver();
    EXPECT_EQ(Since(mark), (Events{"stop play1", "effect lostsound"}));
    ExpectGameOverShown(flow.View());
    // The rest of the deal's reveal runs out; no control comes back with it.
    After(400);
    EXPECT_EQ(flow.View().Slots[4].Picture(), "Image44");
    ExpectGameOverShown(flow.View());
    After(1099);
    EXPECT_EQ(closed, 0);
    After(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(GameOverTest, ExitDuringACountUpKeepsTheGameOverPictureAndTheControlsLocked) {
    PlayHeldHand({"MC", "MQ", "MF", "KP", "NC"});  // three of a kind with a magic 9: 6 points
    flow.TakeWin();
    After(20);
    flow.GameOver();
    After(100);  // the count-up's end comes and goes
    EXPECT_EQ(flow.View().Credit, 105);
    ExpectGameOverShown(flow.View());
    EXPECT_EQ(closed, 0);
}

TEST_F(GameOverTest, DealWithoutCreditStartsGameOverAndStillRunsItsSteps) {
    s.Credit = 0;
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    EXPECT_EQ(Since(2), (Events{"stop play1", "effect lostsound"}));
    EXPECT_TRUE(flow.GameIsOver());
    // The deal went on: five cards, the last bet staked by RecoverBet, the reveal running.
    EXPECT_THAT(s.SlotCard, ElementsAre(10, 23, 2, 16, 44));
    EXPECT_EQ(flow.View().Credit, -1);
    EXPECT_TRUE(flow.View().DrawShown);
    ExpectGameOverShown(flow.View());
    After(600);
    EXPECT_EQ(flow.View().Slots[4].Picture(), "Image44");
    EXPECT_EQ(sound.Effects().back(), "DrawSound");
    ExpectGameOverShown(flow.View());
    After(899);
    EXPECT_EQ(closed, 0);
    After(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(TableFlowTest, MusicLoopsAtItsEndAndPausesInPlace) {
    Show();
    EXPECT_THAT(sound.events, ElementsAre("open play1", "play play1 notify"));
    sound.Clear();
    sound.FinishMedia(Cue::play1);
    flow.ToggleAmbient();
    flow.ToggleAmbient();
    sound.FinishMedia(Cue::play1);
    EXPECT_THAT(sound.events,
                ElementsAre("play play1 notify", "pause play1", "pause play1", "play play1 notify"));
    sound.Clear();
    flow.ToggleAmbient();  // paused: no end can come, nothing replays it
    EXPECT_THAT(sound.events, ElementsAre("pause play1"));
}

// The end of the piece is posted from the audio thread; a click on the
// loudspeaker can come between the end and its notification.
TEST_F(TableFlowTest, APauseBetweenThePiecesEndAndItsNotificationDoesNotSilenceTheMusicForGood) {
    Show();
    sound.Clear();
    flow.ToggleAmbient();            // pause: the piece has ended already, nothing is held
    sound.FinishMedia(Cue::play1);   // its notification: the player asked for silence
    EXPECT_THAT(sound.events, ElementsAre("pause play1"));
    flow.ToggleAmbient();            // resume: nothing paused to resume, so the piece starts again
    EXPECT_THAT(sound.events, ElementsAre("pause play1", "play play1 notify"));
    sound.FinishMedia(Cue::play1);   // and loops as before
    flow.ToggleAmbient();
    flow.ToggleAmbient();
    EXPECT_THAT(sound.events, ElementsAre("pause play1", "play play1 notify", "play play1 notify",
                                          "pause play1", "pause play1"));

    // Paused and resumed before the notification arrives: the notification replays it.
    sound.Clear();
    flow.ToggleAmbient();
    flow.ToggleAmbient();
    sound.FinishMedia(Cue::play1);
    EXPECT_THAT(sound.events, ElementsAre("pause play1", "pause play1", "play play1 notify"));

    // After game over neither the notification nor the icon brings it back.
    flow.ToggleAmbient();
    sound.FinishMedia(Cue::play1);
    flow.GameOver();
    sound.Clear();
    flow.ToggleAmbient();
    sound.FinishMedia(Cue::play1);
    EXPECT_THAT(sound.events, ElementsAre());
}

TEST_F(TableFlowTest, JinglesAndTheMagicSoundCloseTheirFileAtTheirEnd) {
    Show();
    sound.Clear();
    for (Cue cue : {Cue::play2, Cue::play3, Cue::play4, Cue::play5, Cue::play6, Cue::Magicsound})
        sound.FinishMedia(cue);
    EXPECT_THAT(sound.events, ElementsAre("close play2", "close play3", "close play4", "close play5",
                                          "close play6", "close Magicsound"));
}

TEST_F(TableFlowTest, PanelSwapsWithTheTitlePictureAndCanBeSavedOnlyWhileShown) {
    Show();
    sound.Clear();
    flow.SavePanelPicture();  // under the title picture
    EXPECT_TRUE(saver.calls.empty());
    s.Credit = 150;
    flow.ChooseBonusPicture();  // changes the hidden picture
    flow.TogglePanel();
    EXPECT_TRUE(flow.View().PanelShown);
    EXPECT_FALSE(flow.View().LogoShown());
    EXPECT_EQ(flow.View().PanelPicture(), "SEXY01");
    flow.SavePanelPicture();
    flow.SavePanelPicture();  // the same file again, replaced
    flow.TogglePanel();
    EXPECT_FALSE(flow.View().PanelShown);
    EXPECT_TRUE(flow.View().LogoShown());
    EXPECT_EQ(sound.Effects(), (Events{"rabbit", "foto", "foto", "rabbit"}));
    EXPECT_THAT(saver.calls, ElementsAre(FakePanelSaver::Call{"SEXY01", "Quintavo002.jpg"},
                                         FakePanelSaver::Call{"SEXY01", "Quintavo002.jpg"}));
}

struct BandCase {
    Points credit;
    const char* picture;
    const char* file;
};

class PanelBandTest : public TableFlowTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(PanelBandTest, CreditChoosesThePictureAndTheFileName) {
    Show();
    flow.TogglePanel();
    s.Credit = GetParam().credit;
    flow.ChooseBonusPicture();
    EXPECT_EQ(flow.View().PanelPicture(), GetParam().picture);
    flow.SavePanelPicture();
    EXPECT_THAT(saver.calls, ElementsAre(FakePanelSaver::Call{GetParam().picture, GetParam().file}));
}

INSTANTIATE_TEST_SUITE_P(Bands, PanelBandTest,
                         ::testing::Values(BandCase{99, "STAGE", "Quintavo001.jpg"},
                                           BandCase{100, "SEXY01", "Quintavo002.jpg"},
                                           BandCase{299, "SEXY01", "Quintavo002.jpg"},
                                           BandCase{300, "SEXY02", "Quintavo003.jpg"},
                                           BandCase{699, "SEXY02", "Quintavo003.jpg"},
                                           BandCase{700, "SEXY03", "Quintavo004.jpg"}));

// The file follows the credit of the moment, the picture the last choice.
TEST_F(TableFlowTest, SavedFileNameFollowsTheCreditNotThePicture) {
    Show();
    flow.TogglePanel();
    s.Credit = 305;  // counted up past a band, panel not yet brought up to date
    flow.SavePanelPicture();
    EXPECT_THAT(saver.calls, ElementsAre(FakePanelSaver::Call{"STAGE", "Quintavo003.jpg"}));
}

TEST_F(TableFlowTest, FailedSaveIsReportedAndChangesNothingElse) {
    Show();
    flow.TogglePanel();
    saver.failure = "Permission denied";
    const TableView before = flow.View();
    const TableState stateBefore = s;
    sound.Clear();
    flow.SavePanelPicture();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_THAT(errors.shown[0].message, HasSubstr("Quintavo002.jpg"));
    EXPECT_THAT(errors.shown[0].message, HasSubstr("Permission denied"));
    EXPECT_EQ(flow.View(), before);
    EXPECT_EQ(s.Credit, stateBefore.Credit);
    EXPECT_EQ(sound.events, Events{"effect foto"});
    // The game goes on.
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    EXPECT_EQ(flow.View().Credit, 99);
}

}  // namespace
}  // namespace quintavo::testing
