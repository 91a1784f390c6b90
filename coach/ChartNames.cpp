// SPDX-License-Identifier: GPL-3.0-or-later
#include "coach/ChartNames.h"

#include <QCoreApplication>

#include <string>

namespace quintavo {

namespace {

// The odds' English templates, listed here so that the translation tools
// find them; a test holds the list to odds::EnglishTemplate.
constexpr const char* kTemplates[odds::kPhrases] = {
    QT_TRANSLATE_NOOP("ChartPhrase", "Nothing: draw five new cards"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Jolly alone"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Magic cards alone"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Jolly + magic cards"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Magic cards if any, else draw five"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Jolly + magic cards if any"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Dealt {line}: hold all five"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Dealt {line} with the jolly: hold all five"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Dealt straight or better: hold all five"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Dealt straight or better with the jolly: hold all five"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Dealt {line} or better: hold the cards that pay"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Any dealt paying hand: hold the cards that pay"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Pair"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Any pair"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Three of a kind"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Four of a kind"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Five of a kind"),
    QT_TRANSLATE_NOOP("ChartPhrase", "Two pairs"),
    QT_TRANSLATE_NOOP("ChartPhrase", "{ranks} alone"),
    QT_TRANSLATE_NOOP("ChartPhrase", "{ranks}, suited"),
    QT_TRANSLATE_NOOP("ChartPhrase", "{ranks}, unsuited"),
    QT_TRANSLATE_NOOP("ChartPhrase", "1 high card"),
    QT_TRANSLATE_NOOP("ChartPhrase", "{n} high cards, suited"),
    QT_TRANSLATE_NOOP("ChartPhrase", "{n} high cards, unsuited"),
    QT_TRANSLATE_NOOP("ChartPhrase", "{n} to a royal flush"),
    QT_TRANSLATE_NOOP("ChartPhrase", "{n} to a straight flush"),
    QT_TRANSLATE_NOOP("ChartPhrase", "{n} to a flush"),
    QT_TRANSLATE_NOOP("ChartPhrase", "{n} to a straight"),
    QT_TRANSLATE_NOOP("ChartPhrase", " of jacks or better"),
    QT_TRANSLATE_NOOP("ChartPhrase", " of tens or lower"),
    QT_TRANSLATE_NOOP("ChartPhrase", " of the magic rank"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", with the jolly"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", 1 way to fill"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", {n} ways to fill"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", needing a magic card"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", needing no magic card"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", all needing a magic card"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", {n} needing a magic card"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", none needing a magic card"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", no high card"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", 1 high card"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", {n} high cards"),
    QT_TRANSLATE_NOOP("ChartPhrase", " + magic cards"),
    QT_TRANSLATE_NOOP("ChartPhrase", " + magic cards if any"),
    QT_TRANSLATE_NOOP("ChartPhrase", " (no magic card held)"),
    QT_TRANSLATE_NOOP("ChartPhrase", " (1 magic card held)"),
    QT_TRANSLATE_NOOP("ChartPhrase", " ({n} magic cards held)"),
    QT_TRANSLATE_NOOP("ChartPhrase", " (no magic card in the hand)"),
    QT_TRANSLATE_NOOP("ChartPhrase", " (1 magic card held, no other in the hand)"),
    QT_TRANSLATE_NOOP("ChartPhrase", " ({n} magic cards held, no other in the hand)"),
    QT_TRANSLATE_NOOP("ChartPhrase", "five of a kind"),
    QT_TRANSLATE_NOOP("ChartPhrase", "royal flush"),
    QT_TRANSLATE_NOOP("ChartPhrase", "straight flush"),
    QT_TRANSLATE_NOOP("ChartPhrase", "four of a kind"),
    QT_TRANSLATE_NOOP("ChartPhrase", "full house"),
    QT_TRANSLATE_NOOP("ChartPhrase", "flush"),
    QT_TRANSLATE_NOOP("ChartPhrase", "straight"),
    QT_TRANSLATE_NOOP("ChartPhrase", "three of a kind"),
    QT_TRANSLATE_NOOP("ChartPhrase", "two pairs"),
    QT_TRANSLATE_NOOP("ChartPhrase", "jacks or better"),
    QT_TRANSLATE_NOOP("ChartPhrase", "ten"),
    QT_TRANSLATE_NOOP("ChartPhrase", "jack"),
    QT_TRANSLATE_NOOP("ChartPhrase", "queen"),
    QT_TRANSLATE_NOOP("ChartPhrase", "king"),
    QT_TRANSLATE_NOOP("ChartPhrase", "ace"),
    QT_TRANSLATE_NOOP("ChartPhrase", ", "),
    QT_TRANSLATE_NOOP("ChartPhrase", " and "),
};

}  // namespace

// Names a chart line in the user's language. odds::WordsOf breaks the pattern into phrases, and
// odds::Render builds the text from them. For each phrase, Render asks the callback for its
// wording. Translating each phrase rather than the finished line lets a few dozen templates cover
// every line a chart can hold. The result depends on the translator loaded into the application
// when this is called.
QString ChartLineName(const odds::Pattern& line) {
    // Looks a phrase up under the "ChartPhrase" context, the same context the QT_TRANSLATE_NOOP
    // entries above use, so that the catalogue the tools produce matches these lookups. If no
    // translation exists for a template, QCoreApplication::translate returns the English source
    // text, so the line still renders in English.
    const auto translated = [](odds::Phrase phrase) {
        // The lookup uses odds::EnglishTemplate(phrase) and not kTemplates. The listed table only
        // has to match those templates word for word, and its order matters only to
        // ChartPhraseListed.
        return QCoreApplication::translate("ChartPhrase", odds::EnglishTemplate(phrase)).toStdString();
    };
    // Render works on std::string, so both conversions go through UTF-8: the translated template
    // on the way in and the finished line on the way out. Accented letters in a translation
    // therefore come through unchanged.
    return QString::fromStdString(odds::Render(odds::WordsOf(line), translated));
}

// QT_TRANSLATE_NOOP expands to its string, so each entry is plain English text; index 1, for
// example, gives "Jolly alone". The index is used without a check, so it must lie in 0 to
// odds::kPhrases - 1, and the order must follow the odds' phrase numbering.
const char* ChartPhraseListed(int phrase) { return kTemplates[phrase]; }

}  // namespace quintavo
