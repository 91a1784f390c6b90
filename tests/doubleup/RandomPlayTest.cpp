// SPDX-License-Identifier: GPL-3.0-or-later
// A restless player in virtual time: every click of the table and of the
// double-up, whether its control takes it or not, media end notifications,
// steps of time of random and of boundary lengths, game over at random
// moments, the hint key, and the coach's warning switched on and off while
// its engine is prepared late. After every action and every timer tick the
// money is counted and the game's rules of state are checked.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "coach/CoachFlow.h"
#include "rules/Paytable.h"
#include "tests/support/FakeOddsEngine.h"
#include "tests/support/TableRig.h"

namespace quintavo::testing {
namespace {

// Each seed runs this many actions in all; games that close on the way are replaced inside the
// same count, so the totals the test demands at its end (hands, double-ups, games) rest on this
// number.
constexpr int kActionsPerSeed = 100'000;

// One game, from the table's first showing to the program's end.
struct Game : TableRig {
    // The rig opens the double-up on a double, the table gets the fake engine as its advisor, and
    // the coach follows the double-up, all before the table's form first shows, so the first
    // showing already happens with these links in place.
    explicit Game(std::uint64_t seed) : TableRig(seed) {
        OpenDoubleUpOnDouble();
        table.SetAdvisor(&engine);
        coach.FollowDoubleUp(doubleUp);
        table.FormShow();
    }
    // Members are built in this order after the rig: the engine before the coach, whose
    // initialiser receives it with the rig's clock and table, and all of them before the
    // constructor's body uses engine and coach.
    FakeOddsEngine engine;  // prepared when the player's roll says so
    CoachFlow coach{clock, table, engine};
    bool closed = false;
    // The slot sets closed when the table asks to close the program, and Play polls that flag
    // before each action to count the game and start the next; the Connection is kept as a member
    // for as long as the Game lives.
    Connection closing = table.CloseProgram.Connect([this] { closed = true; });
};

// What the money checks compare from one step to the next.
struct Snapshot {
    // The table's figures and column come first, then the double-up's own stake, credit, jackpot
    // and turned cards; CheckMoney uses the two enabled flags to recognise a deal and an offered
    // win.
    Points credit = 0, jackpot = 0;
    std::array<Points, kLineCount> payout{};
    bool doubleUpOpen = false;
    Points stake = 0, upCredit = 0, upJackpot = 0;
    std::array<bool, kDoublePositions> revealed{};
    bool takeEnabled = false, dealEnabled = false;
};

// Drives games with one mt19937_64 that both picks every action and seeds each new Game, so the
// seed, action index and game number in a failure report are enough to replay the run; after each
// action and each timer tick it compares a Snapshot with the one before and keeps running accounts
// of the current hand and double-up.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : seed_(seed), engine_(seed) {}

    // Stops at the first failure, since Fail sets failed_. A closed game is counted and replaced
    // before the next action, so the game still running when the count ends is never added to
    // Games().
    void Play(int actions) {
        NewGame();
        for (action_ = 0; action_ < actions && !failed_; ++action_) {
            if (game_->closed) {
                ++gamesPlayed_;
                NewGame();
            }
            Act();
        }
    }
    int Games() const { return gamesPlayed_; }
    long long Ticks() const { return ticks_; }
    int DoubleUps() const { return doubleUps_; }
    int HandsChecked() const { return handsChecked_; }

private:
    // ---- the game

    void NewGame() {
        // Resetting first destroys the old game, with its tick hook and its connection, before the
        // new one is built, so two games never exist side by side.
        game_.reset();
        // The game's seed is the next draw from the player's engine, so each game is fixed by the
        // player's seed and the number of draws made before it.
        game_ = std::make_unique<Game>(engine_());
        // Each timer tick is checked as a step of its own: a long Advance moves the money through
        // many ticks, and CheckMoney only recognises single steps such as one point counted up.
        game_->clock.AfterTick = [this] {
            ++ticks_;
            Check("tick");
        };
        // Accounts of the previous game must not carry over, and prev_ becomes the baseline that
        // the first check compares with.
        hand_ = {};
        up_ = {};
        prev_ = Take();
        CheckState("first showing");
    }

    Snapshot Take() const {
        const TableState& t = game_->table.State();
        Snapshot s;
        s.credit = t.Credit;
        s.jackpot = t.Jackpot;
        s.payout = t.LinePayout;
        s.takeEnabled = t.TakeEnabled;
        s.dealEnabled = t.DealEnabled;
        s.doubleUpOpen = game_->doubleUp.IsOpen();
        const DoubleUpState& d = game_->doubleUp.State();
        s.stake = d.Stake;
        s.upCredit = d.Credit;
        s.upJackpot = d.Jackpot;
        s.revealed = d.Revealed;
        return s;
    }

    // Uniform in 0..n-1; n must be at least 1, and Pick(1) is always 0.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    // A row of the coach's holds, as a click on it: the table holds exactly
    // that hold where the coach takes it, and nothing changes where it refuses.
    void ChooseCoachRow() {
        const auto& hand = game_->coach.View().Hand;
        // Takes one of the coach's rows when it has a hand with holds, otherwise a random mask
        // from 0 to 31, one bit per slot, which the coach may refuse; mask 18 (binary 10010) holds
        // slots 1 and 4.
        const unsigned mask = hand && !hand->Holds.empty() ? hand->Holds[static_cast<std::size_t>(Pick(static_cast<int>(hand->Holds.size())))].Mask
                                                           : static_cast<unsigned>(Pick(32));
        // Copied before the call so that a refused row can be compared with the holds it must
        // leave untouched.
        const auto before = game_->table.State().SlotHeld;
        if (game_->coach.ChooseHold(mask)) {
            // Bit number slot of the mask must match each slot: with mask 5, slots 0 and 2 must be
            // held and every other slot free.
            for (int slot = 0; slot < kSlots; ++slot)
                if (game_->table.State().SlotHeld[slot] != static_cast<bool>((mask >> slot) & 1u)) Fail("coach row", "the table holds another hold than the row's");
        } else if (game_->table.State().SlotHeld != before) {
            Fail("coach row", "a refused row changed the holds");
        }
    }

    std::string Where(const std::string& what) const {
        std::ostringstream out;
        // gamesPlayed_ counts only closed games, so it also numbers the current game from 0.
        out << "seed " << seed_ << ", action " << action_ << ", game " << gamesPlayed_ << ": " << what;
        return out.str();
    }

    void Act() {
        TableFlow& table = game_->table;
        DoubleUpFlow& up = game_->doubleUp;
        // A roll of 0..999 shares out the actions: 0 ends the game, 1-2 is a quiet minute, 3-299 a
        // step of time, 300-329 the end of a media cue and 330-999 one of 25 clicks.
        const int roll = Pick(1000);
        std::string what;
        if (roll < 1) {
            what = "exit icon";
            table.GameOver();
        } else if (roll < 3) {
            what = "a quiet minute";
            game_->clock.Advance(Millis(60'000));
            CheckQuietMinute();
        } else if (roll < 300) {
            static constexpr int kBoundaries[] = {10, 600, 610, 620, 1000, 1500};
            // Half the steps come from the fixed list and half are uniform in 1..1500 ms; only the
            // chosen branch draws from the engine.
            const int ms = Pick(2) == 0 ? kBoundaries[Pick(6)] : 1 + Pick(1500);
            what = "time " + std::to_string(ms) + " ms";
            game_->clock.Advance(Millis(ms));
        } else if (roll < 330) {
            static constexpr Cue kMedia[] = {Cue::play1, Cue::play2, Cue::play3, Cue::play4,
                                             Cue::play5, Cue::play6, Cue::Magicsound};
            const Cue cue = kMedia[Pick(7)];
            what = "end of media " + std::to_string(static_cast<int>(cue));
            game_->sound.FinishMedia(cue);
        } else {
            // Deal, draw, low, high and take have two cases each, so they come twice as often as
            // the other clicks.
            const int click = Pick(25);
            what = "click " + std::to_string(click);
            switch (click) {
                case 0: case 1: table.DealHand(); break;
                case 2: case 3: table.DrawCards(); break;
                case 4: table.StepBet(); break;
                case 5: table.ToggleSlot(Pick(5)); break;
                case 6: table.TakeWin(); break;
                case 7: table.StartDoubleUp(); break;
                case 8: table.TogglePanel(); break;
                case 9: table.SavePanelPicture(); break;
                case 10: table.ToggleAmbient(); break;
                // lastCall_ is set before the click, whether the click is refused or not: a
                // refused click turns no card, and a turned card is judged against the call last
                // made.
                case 11: case 12: lastCall_ = DoubleCall::Low; up.Image11Click(); break;
                case 13: case 14: lastCall_ = DoubleCall::High; up.Image12Click(); break;
                case 15: up.Image13Click(); break;
                case 16: case 17: up.Image29Click(); break;
                case 18: table.ShowHint(); break;
                case 19: game_->coach.SetWarning(!game_->coach.View().WarningOn); break;
                case 20: game_->coach.SetWatching(Pick(2) == 0); break;
                // The engine is finished once per game at a random moment, so the coach meets an
                // engine prepared late, while the game is under way.
                case 21: if (!game_->engine.Prepared()) game_->engine.Finish(); break;
                // The coach's rows set holds as card clicks do; mistakes open and close.
                case 22: ChooseCoachRow(); break;
                // Pick(1 + count) can return the count itself, one past the last mistake, so an
                // index outside the list is tried as well as each index inside it.
                case 23: game_->coach.OpenMistake(Pick(1 + static_cast<int>(game_->coach.View().Session.Mistakes.size()))); break;
                case 24: game_->coach.CloseMistake(); break;
            }
        }
        // Ticks inside the action were already checked by AfterTick; this compares the state after
        // the last tick with the state after the action.
        Check(what);
        // Keeps the recorded sound events from growing across a hundred thousand actions.
        if (game_->sound.events.size() > 4096) game_->sound.Clear();
    }

    // ---- the checks

    // Every change of the money between two steps is one the game makes.
    void Check(const std::string& what) {
        const Snapshot now = Take();
        CheckMoney(prev_, now, what);
        CheckState(what);
        // prev_ moves forward only here, so every comparison is between two consecutive steps,
        // whether an action or a tick.
        prev_ = now;
    }

    void Fail(const std::string& what, const std::string& why) {
        if (failed_) return;  // the first report tells; the rest follow from it
        // failed_ also ends Play's loop.
        failed_ = true;
        ADD_FAILURE() << Where(what) << ": " << why;
    }

    void CheckMoney(const Snapshot& a, const Snapshot& b, const std::string& what) {
        // a is the step before, b the step after, and t the live state, which equals b. The
        // double-up's opening, steps and closing are handled first; while it is open the table's
        // money must stay still, and only after that are the table's own steps recognised.
        const TableState& t = game_->table.State();
        const Points dC = b.credit - a.credit;
        const Points dJ = b.jackpot - a.jackpot;

        // The double-up: opened, played, closed.
        if (!a.doubleUpOpen && b.doubleUpOpen) {
            ++doubleUps_;
            // The stake offered must be the lit line's payout at the moment of opening.
            if (!t.LitLine || b.stake != t.PayoutOf(*t.LitLine)) Fail(what, "the stake is not the win offered");
            if (b.upCredit != b.credit || b.upJackpot != b.jackpot) Fail(what, "the double-up took other figures");
            if (dC != 0 || dJ != 0) Fail(what, "the opening moved points");
            // A hand whose win is carried into the double-up closes here, at the unchanged credit,
            // so its count-up stays 0.
            if (hand_.active) {
                CloseHand(b.credit, what);
                hand_.active = false;
            }
            // Fields in order: active, creditAtOpen, then halves, collected and tenths from zero.
            up_ = {true, b.credit, 0, 0, 0};
        }
        // Also runs for the step that closes the double-up, since the double-up's figures stay
        // readable after the close.
        if (a.doubleUpOpen) CheckDoubleUpStep(a, b, what);
        if (a.doubleUpOpen && !b.doubleUpOpen) {
            if (b.credit != b.upCredit || b.jackpot != b.upJackpot)
                Fail(what, "the closing wrote back " + std::to_string(b.credit) + " for " + std::to_string(b.upCredit));
            // Worked through: opened at 250 with a stake of 30, a bad jolly takes a tenth (25) and
            // a half credits 15, so the credit must be 250 + 15 + 0 - 25 = 240.
            const Points expected = up_.creditAtOpen + up_.halves + up_.collected - up_.tenths;
            if (b.credit != expected)
                Fail(what, "over the double-up the credit went from " + std::to_string(up_.creditAtOpen) + " to " +
                               std::to_string(b.credit) + ", not " + std::to_string(expected));
            up_.active = false;
            return;
        }
        if (b.doubleUpOpen) {
            if (dC != 0 || dJ != 0) Fail(what, "the table's money moved under the double-up");
            return;
        }

        // The table.
        const bool dealt = a.dealEnabled && !b.dealEnabled && game_->table.State().DrawShown &&
                           game_->table.State().CardsEnabled;
        if (dealt && dC < 0) {
            // A hand stays open until the next deal or double-up, so the count-up and pay-out
            // ticks that follow it are booked to it before a new hand starts.
            if (hand_.active) CloseHand(a.credit, what);
            const Points bet = -dC;
            if (bet < 1 || bet > kMaxBet) Fail(what, "the deal staked " + std::to_string(bet));
            // Fields in order: active, creditAtStart, bet, then winOffered, jackpotPaid and
            // countedUp from zero.
            hand_ = {true, a.credit, bet, 0, 0, 0};
            if (dJ != 0) Fail(what, "the deal moved the jackpot");
            return;
        }
        // The win offered is the lit line's payout at the moment the take button comes on.
        if (!a.takeEnabled && b.takeEnabled && t.LitLine) hand_.winOffered = t.PayoutOf(*t.LitLine);
        if (dC == 0 && dJ == 0) return;
        if (dC == 0 && dJ == 100) return;  // a jolly revealed
        if (dC == 1 && dJ == 0) {
            // One tick of a count-up: one point from the lit line's payout.
            int moved = 0;
            // A changed line counts 1 only if it is the lit line and fell by exactly one, and any
            // other change counts 2, so moved is 1 only for a single point taken from the lit
            // line: payout 250 to 249 with credit 100 to 101.
            for (int i = 0; i < kLineCount; ++i)
                if (b.payout[i] != a.payout[i]) moved += (b.payout[i] == a.payout[i] - 1 && t.LitLine == LineAt(i)) ? 1 : 2;
            if (moved == 1) {
                hand_.countedUp += 1;
                return;
            }
        }
        // Credit goes up one while the jackpot goes down one, or stays at 0, and the column does
        // not change.
        if (dC == 1 && (dJ == -1 || (dJ == 0 && b.jackpot == 0)) && b.payout == a.payout) {
            hand_.jackpotPaid += 1;  // one tick of the jackpot pay-out
            return;
        }
        Fail(what, "points moved outside the game's steps: credit " + std::to_string(a.credit) + " -> " +
                       std::to_string(b.credit) + ", jackpot " + std::to_string(a.jackpot) + " -> " +
                       std::to_string(b.jackpot));
    }

    // Over a hand: credit change = - bet + win taken + jackpot paid.
    void CloseHand(Points creditNow, const std::string& what) {
        ++handsChecked_;
        // The count-up is either absent, as when the win went into the double-up, or the whole
        // win. Example: start at 1000, bet 5, a win of 50 counted up and no jackpot gives 1045.
        if (hand_.countedUp != 0 && hand_.countedUp != hand_.winOffered)
            Fail(what, "counted " + std::to_string(hand_.countedUp) + " of a win of " +
                           std::to_string(hand_.winOffered));
        const Points expected = hand_.creditAtStart - hand_.bet + hand_.countedUp + hand_.jackpotPaid;
        if (creditNow != expected)
            Fail(what, "over the hand the credit went from " + std::to_string(hand_.creditAtStart) + " to " +
                           std::to_string(creditNow) + ", not " + std::to_string(expected));
    }

    // One step of the double-up, against the rules of the double-up. The
    // double-up's figures stay readable after its closing.
    void CheckDoubleUpStep(const Snapshot& a, const Snapshot& b, const std::string& what) {
        const Points dStake = b.stake - a.stake;
        const Points dCredit = b.upCredit - a.upCredit;
        const Points dJackpot = b.upJackpot - a.upJackpot;
        // Finds the card turned in this step (the highest index if more than one) and recomputes
        // from the step before: rank 0 triples the stake and adds 100 to the jackpot, a negative
        // rank takes a tenth of the credit by integer division, rank 7 changes nothing, and any
        // other rank doubles the stake when low (rank up to 6) matches the last call and loses it
        // otherwise.
        int turned = -1;
        for (int k = 0; k < kDoublePositions; ++k)
            if (!a.revealed[k] && b.revealed[k]) turned = k;
        if (turned >= 0) {
            const int rank = game_->doubleUp.State().DoubleRank[turned];
            Points stake = a.stake, credit = a.upCredit, jackpot = a.upJackpot;
            if (rank == 0) {
                stake *= 3;
                jackpot += 100;
            } else if (rank < 0) {
                // The tenth is booked from the credit before the turn: 250 gives 25 and leaves
                // 225.
                up_.tenths += credit / 10;
                credit -= credit / 10;
            } else if (rank != 7) {
                const bool low = rank <= 6;
                stake = (low == (lastCall_ == DoubleCall::Low)) ? stake * 2 : 0;
            }
            if (b.stake != stake || b.upCredit != credit || b.upJackpot != jackpot)
                Fail(what, "a turned card of rank " + std::to_string(rank) + " gave stake " + std::to_string(b.stake) +
                               ", credit " + std::to_string(b.upCredit) + ", jackpot " + std::to_string(b.upJackpot) +
                               " from " + std::to_string(a.stake) + ", " + std::to_string(a.upCredit));
            return;
        }
        if (dStake == 0 && dCredit == 0 && dJackpot == 0) return;
        // One tick of a collection moves one point from the stake to the credit.
        if (dJackpot == 0 && dCredit == 1 && dStake == -1) {
            up_.collected += 1;
            return;
        }
        // A half: the stake halves by integer division and the credit rises by the new stake, so a
        // stake of 30 becomes 15 and 15 is credited.
        if (dJackpot == 0 && a.stake > 0 && b.stake == a.stake / 2 && dCredit == b.stake) {
            up_.halves += dCredit;
            return;
        }
        Fail(what, "the double-up moved stake " + std::to_string(a.stake) + " -> " + std::to_string(b.stake) +
                       ", credit " + std::to_string(a.upCredit) + " -> " + std::to_string(b.upCredit));
    }

    void CheckState(const std::string& what) {
        const TableFlow& table = game_->table;
        const TableState& t = table.State();
        const DoubleUpFlow& up = game_->doubleUp;
        // These rules must hold after every step, whatever the money did.
        if (t.Credit < 0) Fail(what, "credit below 0");
        if (const auto& hand = game_->coach.View().Hand; hand && t.CardsEnabled) {
            unsigned held = 0;
            // Builds the table's holds as a mask with one bit per slot, so slots 0 and 3 held give
            // 9.
            for (int slot = 0; slot < kSlots; ++slot) held |= static_cast<unsigned>(t.SlotHeld[slot]) << slot;
            if (hand->CurrentMask != held) Fail(what, "the coach follows another hold than the table's");
        }
        if (up.IsOpen() && (up.State().Credit < 0 || up.State().Stake < 0)) Fail(what, "double-up below 0");
        // A game over may leave a stake in an ended double-up; otherwise the stake must be gone.
        if (up.IsOpen() && up.State().Phase == DoublePhase::Ended && up.State().Stake != 0 && !table.GameIsOver())
            Fail(what, "an ended double-up still holds a stake");

        // Between hands the bet is 1..20 (0 only after "Jacks or Better" counted out, still lit).
        if (t.DealEnabled && !up.IsOpen()) {
            // When Bet() reads 0, the bet is taken as half the Two Pairs payout, so a payout of 10
            // there gives a bet of 5.
            const Points bet = t.Bet() == 0 ? t.PayoutOf(Line::TwoPairs) / 2 : t.Bet();
            if (bet < 1 || bet > kMaxBet) Fail(what, "bet " + std::to_string(bet) + " between hands");
            if (t.Bet() == 0 && t.LitLine != Line::JacksOrBetter) Fail(what, "bet 0 with no counted line");
        }
        // Nothing lit or counted: the column is multiplier x bet.
        bool counting = false;
        bool paying = false;
        // These checks take a running 10 ms interval as a count under way and a 1 ms interval as a
        // jackpot pay-out.
        for (Millis interval : game_->clock.RunningIntervals()) {
            counting = counting || interval == Millis(10);
            paying = paying || interval == Millis(1);
        }
        // The column check is skipped while a line is lit or while the table counts, and only the
        // first wrong line is reported.
        if (!t.LitLine && !(counting && !up.IsOpen())) {
            for (int i = 0; i < kLineCount; ++i)
                if (t.LinePayout[i] != kPaytable[i].multiplier * t.Bet()) {
                    Fail(what, "the column does not follow the bet of " + std::to_string(t.Bet()));
                    break;
                }
        }
        for (Points p : t.LinePayout)
            if (p < 0) Fail(what, "a payout below 0");
        // Outside a pay-out and its banner the jackpot moves only in hundreds: 700 passes, while
        // 650 passes only during a pay-out.
        if (!paying && !table.View().JackpotBannerShown && t.Jackpot % 100 != 0)
            Fail(what, "jackpot " + std::to_string(t.Jackpot) + " outside a pay-out");

        if (table.GameIsOver()) {
            hand_.active = false;  // a hand cut short by the end of the game is not counted
            const TableView& v = table.View();
            // After game over every control listed must stay off, and the panel must show the
            // picture LOSTALL.
            if (v.DealEnabled || v.BetEnabled || v.DrawEnabled || v.TakeEnabled || v.DoubleEnabled ||
                v.CardsEnabled || v.ToolsEnabled || v.PanelClickable() || v.PanelPicture() != "LOSTALL")
                Fail(what, "a control came back after game over");
        }
    }

    // After a quiet minute only a count with points left may still run.
    void CheckQuietMinute() {
        const TableState& t = game_->table.State();
        const DoubleUpFlow& up = game_->doubleUp;
        // Each timer still running after 60 s needs a reason. A 10 ms timer needs a table count
        // with points left and take not yet offered, or a double-up collecting a stake above 0. A
        // 1 ms timer needs a jackpot above 0. Only the first timer without a reason is reported.
        for (Millis interval : game_->clock.RunningIntervals()) {
            const bool tableCounts = !up.IsOpen() && t.LitLine && t.PayoutOf(*t.LitLine) > 0 && !t.TakeEnabled;
            const bool upCollects = up.Collecting() && up.State().Stake > 0;
            const bool ok = (interval == Millis(10) && (tableCounts || upCollects)) ||
                            (interval == Millis(1) && t.Jackpot > 0);
            if (!ok) {
                Fail("a quiet minute", "a timer of " + std::to_string(interval.count()) + " ms still runs");
                return;
            }
        }
    }

    // The account of a hand, from its deal until the next deal or the double-up's opening closes
    // it.
    struct Hand {
        bool active = false;
        Points creditAtStart = 0, bet = 0, winOffered = 0, jackpotPaid = 0, countedUp = 0;
    };
    // Sums over one double-up that explain its credit at the close: halves credited, collection
    // ticks and tenths taken.
    struct UpAccount {
        bool active = false;
        Points creditAtOpen = 0, halves = 0, collected = 0, tenths = 0;
    };

    std::uint64_t seed_;
    std::mt19937_64 engine_;
    std::unique_ptr<Game> game_;
    Snapshot prev_;
    Hand hand_;
    UpAccount up_;
    DoubleCall lastCall_ = DoubleCall::Low;
    bool failed_ = false;
    int action_ = 0;
    int gamesPlayed_ = 0;
    int doubleUps_ = 0;
    int handsChecked_ = 0;
    long long ticks_ = 0;
};

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, KeepsTheMoneyAndTheRulesWhateverThePlayerDoes) {
    RandomPlayer player(GetParam());
    player.Play(kActionsPerSeed);
    // The play reached what it is meant to check.
    EXPECT_GT(player.HandsChecked(), 1000);
    EXPECT_GT(player.DoubleUps(), 100);
    EXPECT_GT(player.Games(), 5);
    // Prints each seed's counts, so a run's reach shows in the output.
    std::printf("seed %llu: %d games, %d hands, %d double-ups, %lld timer ticks\n",
                static_cast<unsigned long long>(GetParam()), player.Games(), player.HandsChecked(), player.DoubleUps(),
                player.Ticks());
}

// Three fixed seeds, each named in the test's parameter and in every failure report.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 20261215u, 0x5eed5eedu));

}  // namespace
}  // namespace quintavo::testing
