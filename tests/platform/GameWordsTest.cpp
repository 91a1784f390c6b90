// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestWav.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QWidget>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <set>

#include "odds/CommittedCharts.h"
#include "platform/GameWords.h"
#include "platform/Language.h"
#include "platform/QtErrorBox.h"
#include "tests/support/FakeErrorBox.h"
#include "rules/Cards.h"

namespace quintavo {
namespace {

// The game's language with its catalogue for one test; English again after.
class Speaking {
public:
    // InstallTranslations returns the translators it added, and they are kept so that the
    // destructor can remove and delete each one and then switch back to English. A failing test
    // therefore still leaves the tests after it in English.
    explicit Speaking(const char* language)
        : translators_(InstallTranslations(*QCoreApplication::instance(), QString::fromLatin1(language))) {
        SetGameLanguage(QString::fromLatin1(language));
    }
    ~Speaking() {
        for (QTranslator* t : translators_) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        SetGameLanguage(QStringLiteral("en"));
    }

private:
    std::vector<QTranslator*> translators_;
};

// The four catalogues under test; English is left out because it is the source text itself.
const char* const kTranslations[] = {"it", "de", "fr", "es"};

// Every chart line the game can name: the lines of every committed chart.
std::vector<odds::Pattern> CommittedLines() {
    // Walks magic 2 to 9 and every committed tier, skipping combinations with no chart. Each
    // pattern is kept once by its Key, so a line shared by several charts is tested once.
    std::vector<odds::Pattern> lines;
    std::set<std::uint64_t> seen;
    for (int magic = 2; magic <= 9; ++magic)
        for (int tier : odds::CommittedTiers())
            if (const odds::Chart* chart = odds::CommittedChart(magic, tier))
                for (const odds::Pattern& p : *chart)
                    if (seen.insert(p.Key()).second) lines.push_back(p);
    return lines;
}

TEST(ChartLineName, IsTheEnglishNameWordForWordInEnglish) {
    const auto lines = CommittedLines();
    // More than 60 distinct lines, which guards against an empty or partial set.
    ASSERT_GT(lines.size(), 60u);
    for (const odds::Pattern& p : lines) EXPECT_EQ(ChartLineName(p).toStdString(), odds::NameOf(p));
}

// Translated, every line is named through the language's own templates: no
// placeholder left, nothing English left, each name still its own, and the
// number and the plural form agreeing.
TEST(ChartLineName, IsRenderedThroughTheLanguagesTemplates) {
    const auto lines = CommittedLines();
    // A brace, %n or %1 left in a name means a template was not filled in.
    const QRegularExpression placeholder(QStringLiteral("\\{|\\}|%n|%1"));
    for (const char* language : kTranslations) {
        SCOPED_TRACE(language);
        const Speaking speaking(language);
        std::set<QString> names;
        int differing = 0;
        for (const odds::Pattern& p : lines) {
            const QString name = ChartLineName(p);
            SCOPED_TRACE(odds::NameOf(p));
            EXPECT_FALSE(name.contains(placeholder)) << name.toStdString();
            EXPECT_TRUE(name.at(0).isUpper() || name.at(0).isDigit()) << name.toStdString();
            // Two different lines with the same name would be indistinguishable to the player.
            EXPECT_TRUE(names.insert(name).second) << "two lines named alike: " << name.toStdString();
            differing += name.toStdString() != odds::NameOf(p);
        }
        // Every line must differ from its English name, so no line fell back to the source text.
        EXPECT_EQ(differing, static_cast<int>(lines.size()));
    }
    // The plural form follows the number.
    const Speaking italian("it");
    EXPECT_EQ(ChartWordsText({{odds::Phrase::ToFlush, 4}}), QStringLiteral("4 carte per colore"));
    EXPECT_EQ(ChartWordsText({{odds::Phrase::RanksSuited, 0b11000}}), QStringLiteral("Asso e re dello stesso seme"));
    EXPECT_EQ(ChartWordsText({{odds::Phrase::DealtLine, 3}}), QStringLiteral("Poker servito: tieni tutte e cinque"));
}

TEST(GameWords, NameCardsLinesAndFiguresInTheLanguage) {
    struct Case {
        const char* language;
        const char* card;  // the queen of diamonds
        const char* jolly;
        const char* line;  // Jacks or Better
        const char* caption;  // HOLD
        const char* figure;  // 1100
    };
    const Case cases[] = {
        {"en", "queen of diamonds", "jolly", "Jacks or Better", "HOLD", "1100"},
        {"it", "donna di quadri", "jolly", "Jack o meglio", "TIENI", "1.100"},
        {"de", "Karo-Dame", "Joker", "Buben oder besser", "HALTEN", "1.100"},
        {"fr", "dame de carreau", "joker", "Valets ou mieux", "GARDER", "1\u202f100"},
        {"es", "reina de diamantes", "comodín", "Jotas o mejor", "MANTENER", "1100"},
    };
    const int queenOfDiamonds = 13 + 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const Speaking speaking(c.language);
        EXPECT_EQ(CardName(queenOfDiamonds), QString::fromUtf8(c.card));
        EXPECT_EQ(CardName(kJolly), QString::fromUtf8(c.jolly));
        // kNoCard names nothing in any language.
        EXPECT_EQ(CardName(kNoCard), QString());
        EXPECT_EQ(PaytableName(Line::JacksOrBetter), QString::fromUtf8(c.line));
        EXPECT_EQ(SlotCaption(SlotWord::Hold), QString::fromUtf8(c.caption));
        // Thousands grouping follows the locale: none in English and Spanish, "." in Italian and
        // German, and a narrow no-break space in French.
        EXPECT_EQ(GameNumber(1100), QString::fromUtf8(c.figure));
    }
    // English is the rules' own text, for every card.
    for (int card = 1; card <= kBadJolly; ++card) EXPECT_EQ(CardName(card).toStdString(), CardInWords(card));
}

// A flow's message is translated from its template, and its arguments are
// put in as they are, a "%2" in a file name included.
TEST(ErrorFromTemplate, IsTranslatedWithItsArgumentsAsTheyAre) {
    // The first argument itself contains "%2". Filling in one argument after the other would
    // replace it with the second argument, so both boxes must show it literally.
    const char* kTemplate = "The picture could not be saved as %1.\n%2";
    const std::vector<std::string> args{"Quintavo%2.jpg", "disk full"};
    testing::FakeErrorBox fake;
    fake.ShowErrorFrom("Quintavo", kTemplate, args);
    ASSERT_EQ(fake.shown.size(), 1u);
    EXPECT_EQ(fake.shown[0].message, "The picture could not be saved as Quintavo%2.jpg.\ndisk full");

    const Speaking italian("it");
    QtErrorBox box;
    QWidget window;
    window.show();
    box.ShowErrorFrom("Quintavo", kTemplate, args);
    // The Qt box appears asynchronously, so the test waits until Showing returns it, then checks
    // the Italian text and closes it.
    ASSERT_TRUE(testing::WaitFor([&] { return box.Showing() != nullptr; }));
    EXPECT_EQ(box.Showing()->text(), QStringLiteral("Impossibile salvare l'immagine come Quintavo%2.jpg.\ndisk full"));
    box.Showing()->close();
}

// ---- the catalogues

struct Entry {
    // One translation message from a .ts catalogue: its context, source text, plural flag, the
    // translated form or forms, and whether it is marked finished.
    QString context, source;
    bool numerus = false;
    QStringList translations;
    bool finished = true;
};

// Context comes from each name element, and a new Entry starts at each message element. A plain
// entry is stored when its translation is read; a plural entry collects its numerusform texts and
// is stored at the translation end tag.
std::vector<Entry> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        // A plural entry is stored at the end tag because its forms are child elements that are
        // read after the start tag.
        if (xml.isEndElement() && xml.name() == QLatin1String("translation") && entry.numerus) entries.push_back(entry);
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            // Any type attribute, such as one marking the text unfinished, counts as not finished.
            entry.finished = type.isEmpty();
            if (!entry.numerus) {
                entry.translations << xml.readElementText();
                entries.push_back(entry);
            }
        } else if (name == QLatin1String("numerusform")) {
            entry.translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

std::multiset<QString> Placeholders(const QString& text) {
    std::multiset<QString> found;
    // Matches %n, %1 and %L1 style markers, and {n}, {line} and {ranks}. A multiset is used so
    // that counts matter: a source using %1 twice needs both uses kept.
    static const QRegularExpression mark(QStringLiteral("%(?:n|L?\\d)|\\{(?:n|line|ranks)\\}"));
    for (auto it = mark.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
}

// Every entry is translated and finished, keeps the source's placeholders
// (a plural form may write the number out, but never another), and a
// numerus entry has a form for each plural of the language.
TEST(Catalogues, AreCompleteWithTheSourcesPlaceholders) {
    for (const char* language : kTranslations) {
        SCOPED_TRACE(language);
        const auto entries =
            ReadTs(QStringLiteral(QUINTAVO_SOURCE_DIR "/translations/quintavo_%1.ts").arg(QLatin1String(language)));
        // More than 150 entries, which guards against a truncated or wrongly parsed file.
        ASSERT_GT(entries.size(), 150u);
        for (const Entry& e : entries) {
            SCOPED_TRACE((e.context + QStringLiteral(": ") + e.source).toStdString());
            EXPECT_TRUE(e.finished);
            // Each of these four languages needs exactly two plural forms, so a plural entry must
            // have two translations and a plain one a single translation.
            ASSERT_EQ(e.translations.size(), e.numerus ? 2 : 1);
            for (const QString& t : e.translations) {
                // An empty translation is accepted only for an empty source.
                EXPECT_FALSE(t.trimmed().isEmpty() && !e.source.trimmed().isEmpty());
                EXPECT_EQ(Placeholders(t), Placeholders(e.source)) << t.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace quintavo
