// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameWords.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

#include "platform/Language.h"
#include "rules/Cards.h"

namespace quintavo {

namespace {

// An n of -1 asks for no plural form; with n at 0 or above, Qt picks the catalogue's plural form
// for that number.
QString Translate(const char* context, const char* text, int n = -1) {
    return QCoreApplication::translate(context, text, nullptr, n);
}

// Steps k places along the Phrase enumeration, so callers rely on the phrases of a family being
// declared one after another.
constexpr odds::Phrase Plus(odds::Phrase p, int k) { return static_cast<odds::Phrase>(static_cast<int>(p) + k); }

// A template with {n} is translated with its number, which picks the plural form.
QString PhraseText(odds::Phrase phrase, int n) {
    const char* english = odds::EnglishTemplate(phrase);
    // Only a template with {n} passes its count, so every other template is looked up in a single
    // form.
    const bool counted = QByteArray(english).contains("{n}");
    return Translate("ChartPhrase", english, counted ? n : -1);
}

}  // namespace

QString PaytableName(Line line) {
    // The rules' captions are literals, so their views end in a null.
    return Translate("Paytable", InfoOf(line).caption.data());
}

QString SlotCaption(SlotWord word) { return Translate("SlotCaption", CaptionText(word).data()); }

QString CardName(int card) {
    const CardWords words = CardWordsOf(card);
    if (!words.rank) return {};
    // A card with a rank but no suit is named by its rank word alone.
    if (!words.suit) return Translate("Card", words.rank);
    //: A card in words: %1 its rank ("queen"), %2 its suit ("diamonds").
    return QCoreApplication::translate("Card", "%1 of %2").arg(Translate("Card", words.rank), Translate("Card", words.suit));
}

// As odds::Render, through the translations.
QString ChartWordsText(const std::vector<odds::Words>& words) {
    QString out;
    for (const odds::Words& w : words) {
        QString t = PhraseText(w.phrase, w.n);
        // Each phrase fills at most one kind of placeholder, checked in this order.
        if (t.contains(QLatin1String("{n}"))) {
            t.replace(QLatin1String("{n}"), QString::number(w.n));
        } else if (t.contains(QLatin1String("{line}"))) {
            // The clamp keeps an out-of-range n on the first or last line name, which follows
            // LineFiveOfAKind at offset line.
            const int line = std::clamp(w.n, 0, kLineCount - 1);
            t.replace(QLatin1String("{line}"), PhraseText(Plus(odds::Phrase::LineFiveOfAKind, line), 0));
        } else if (t.contains(QLatin1String("{ranks}"))) {
            // Highest first: "ace, king and jack".
            std::vector<int> ranks;
            // Bits 0 to 4 of n mark ranks counted from RankTen. For n = 22 (bits 4, 2 and 1), the
            // words are RankTen+4, ListComma, RankTen+2, ListAnd, RankTen+1.
            for (int b = 4; b >= 0; --b)
                if (w.n & (1 << b)) ranks.push_back(b);
            QString fill;
            for (std::size_t i = 0; i < ranks.size(); ++i) {
                if (i > 0) fill += PhraseText(i + 1 == ranks.size() ? odds::Phrase::ListAnd : odds::Phrase::ListComma, 0);
                fill += PhraseText(Plus(odds::Phrase::RankTen, ranks[i]), 0);
            }
            t.replace(QLatin1String("{ranks}"), fill);
        }
        out += t;
    }
    // Only the first character of the whole line is raised to upper case.
    if (!out.isEmpty()) out[0] = out[0].toUpper();
    return out;
}

QString ChartLineName(const odds::Pattern& pattern) { return ChartWordsText(odds::WordsOf(pattern)); }

QString GameNumber(std::int64_t value) {
    const QString language = GameLanguage();
    if (language == QLatin1String("en")) return QString::number(value);
    // The QLocale is built from the language code alone, so the grouping is that language's
    // default and not the user's region.
    return QLocale(language).toString(static_cast<qlonglong>(value));
}

}  // namespace quintavo
