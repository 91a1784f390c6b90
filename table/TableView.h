// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/Colour.h"
#include "rules/Cards.h"
#include "rules/Paytable.h"
#include "rules/TableState.h"
#include "rules/Types.h"

namespace quintavo {

// The chooser's picture of magic number n (2 .. 9), its ball, which the
// table also shows on its clover.
inline std::string MagicNumberPicture(int n) { return ":/chooser/Image" + std::to_string(n) + ".gif"; }

// A magic mark either flickers or stands still on its first frame.
enum class MarkState { AtFirstFrame, Running };
inline constexpr int kMarks = 4;  // MagicAni1 .. MagicAni4

// The panel's pictures by credit band (1 .. 4), and after game over.
inline constexpr std::array<std::string_view, 4> kBandPicture{"STAGE", "SEXY01", "SEXY02", "SEXY03"};
inline constexpr std::string_view kGameOverPicture = "LOSTALL";

struct SlotView {
    int Card = kNoCard;              // IMAGE1 .. Image5: the card face up; kNoCard shows its back
    SlotWord Word = SlotWord::Draw;  // Label23 .. Label27
    bool Flash = false;              // key H's advice was already set: the caption flashes white

    std::string Picture() const { return PictureOf(Card); }  // store name; the back for kNoCard
    std::string Caption() const { return std::string(CaptionText(Word)); }
    Colour CaptionColour() const { return Flash ? Colour::White : Word == SlotWord::Hold ? Colour::Red : Colour::Yellow; }
    friend bool operator==(const SlotView&, const SlotView&) = default;
};

struct PaytableRowView {
    std::string Caption;                   // Label1 .. Label10, lime on the background
    Points Payout = 0;                     // Label12 .. Label21, yellow on the background
    Colour Background = Colour::Black;     // red on the lit line, for both labels
    friend bool operator==(const PaytableRowView&, const PaytableRowView&) = default;
};

// Everything the table screen shows, as plain data. Enabled flags grey and
// lock their controls; a control not enabled must not reach the flow.
struct TableView {
    std::array<SlotView, kSlots> Slots;                    // slot 1 is index 0
    std::array<PaytableRowView, kLineCount> Paytable;      // top to bottom, indexed by Index(Line)
    std::optional<Line> LitLine;

    Points Credit = 0;    // Label22, red
    Points Jackpot = 0;   // Label29, aqua
    Points BetStaked = 0;  // what the next deal stakes (RecoveredBet): the bet coin's spoken name

    bool DealEnabled = false;    // Button2
    bool DrawShown = false;      // Button7 shown and Button2 hidden when true
    bool DrawEnabled = false;    // Button7
    bool BetEnabled = false;     // Button1
    bool TakeEnabled = false;    // TAKE
    bool DoubleEnabled = false;  // Button4
    bool CardsEnabled = false;   // IMAGE1 .. Image5 and Label23 .. Label27
    bool ToolsEnabled = false;   // Image6, Image13, Image14, Image15 (and Image16)

    std::array<MarkState, kMarks> Marks{};  // MagicAni1 .. MagicAni4

    bool JackpotBannerShown = false;  // JACKIMG: while shown it takes every click of the bottom row

    bool GameOver = false;  // the game-over sequence has begun
    int PanelBand = 1;      // PANNELLO shows the picture of this credit band (1 .. 4) until game over
    bool PanelShown = false;  // PANNELLO visible, LOGO (the title) hidden

    std::string_view PanelPicture() const { return GameOver ? kGameOverPicture : kBandPicture[PanelBand - 1]; }
    bool PanelClickable() const { return !GameOver; }  // PANNELLO saves on a click
    bool LogoShown() const { return !PanelShown; }
    // The music icons lie at one place; Image16 is hidden from the table's first showing on.
    static constexpr bool Image15Shown() { return true; }
    static constexpr bool Image16Shown() { return false; }

    // Key H waits for the odds engine to be prepared: a busy cursor over the table.
    bool HintBusy = false;

    int MagicNumber = 0;  // 2 .. 9 once the table is shown, 0 before
    // Image7: the chooser's picture of the number, empty before the table is shown.
    std::string MagicNumberPicture() const {
        return MagicNumber ? quintavo::MagicNumberPicture(MagicNumber) : std::string();
    }

    friend bool operator==(const TableView&, const TableView&) = default;
};

}  // namespace quintavo
