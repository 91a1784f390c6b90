#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rules/Paytable.h"
#include "rules/TableState.h"
#include "rules/Types.h"

namespace quintavo {

// The table's palette, by the names the screen was drawn with.
enum class Colour { Red, Yellow, Lime, Black, Aqua, White };

// 0xRRGGBB of a colour.
constexpr std::uint32_t Rgb(Colour c) {
    switch (c) {
        case Colour::Red: return 0xFF0000;
        case Colour::Yellow: return 0xFFFF00;
        case Colour::Lime: return 0x00FF00;
        case Colour::Black: return 0x000000;
        case Colour::Aqua: return 0x00FFFF;
        case Colour::White: return 0xFFFFFF;
    }
    return 0;
}

// A magic mark either flickers or stands still on its first frame.
enum class MarkState { AtFirstFrame, Running };
inline constexpr int kMarks = 4;  // MagicAni1 .. MagicAni4

struct SlotView {
    std::string Picture = "BASE";             // IMAGE1 .. Image5: store picture name
    std::string Caption = "DRAW";             // Label23 .. Label27
    Colour CaptionColour = Colour::Yellow;    // red while "HOLD"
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

    std::string PanelPicture = "STAGE";  // PANNELLO: store picture name
    bool PanelShown = false;             // PANNELLO visible
    bool PanelClickable = true;          // PANNELLO saves on a click (never after game over)
    bool LogoShown = true;               // LOGO visible; always the opposite of PanelShown

    bool Image15Shown = true;   // music icon
    bool Image16Shown = false;  // second music icon, hidden from the first showing on

    // Key H waits for the odds engine to be prepared: a busy cursor over the table.
    bool HintBusy = false;

    int MagicNumber = 0;              // 2 .. 9 once the table is shown, 0 before
    std::string MagicNumberPicture;   // Image7: ":/chooser/Image<N>.gif", empty before the table is shown

    friend bool operator==(const TableView&, const TableView&) = default;
};

}  // namespace quintavo
