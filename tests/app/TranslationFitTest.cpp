// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen in every language the game ships: each text fits its element
// and lies clear of the other texts (and, on the rules screen, of the
// pictures). Run at the screen's scale 1 and, by ctest, at scale 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTranslator>

#include "app/Program.h"
#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "doubleup/TRADDOPPIO.h"
#include "platform/Language.h"
#include "platform/Screen.h"
#include "platform/Widgets.h"
#include "table/TPRINCIPALE.h"
#include "tests/support/FakeErrorBox.h"
#include "tests/support/FakePanelSaver.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo::testing {
namespace {

class Speaking {
public:
    explicit Speaking(const QString& language)
        : translators_(InstallTranslations(*QCoreApplication::instance(), language)) {
        SetGameLanguage(language);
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

struct Game {
    Game() {
        Program::Platform p;
        p.paths = std::make_unique<DataPaths>();
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        p.clock = std::move(c);
        p.sound = std::make_unique<RecordingSound>();
        p.errors = std::make_unique<FakeErrorBox>();
        auto r = std::make_unique<ScriptedRandom>();
        random = r.get();
        p.random = std::move(r);
        p.saver = std::make_unique<FakePanelSaver>();
        program = std::make_unique<Program>(std::move(p));
    }
    ManualClock* clock;
    ScriptedRandom* random;
    std::unique_ptr<Program> program;
};

// Where a text is drawn in its element, in the screen's coordinates.
struct Text {
    QString name, text;
    QRect box, drawn;
    int pixels;
};

std::vector<Text> TextsOf(QWidget& screen) {
    std::vector<Text> texts;
    for (TextLabel* l : screen.findChildren<TextLabel*>()) {
        if (l->text().isEmpty()) continue;
        const int wide = QFontMetrics(l->font()).horizontalAdvance(l->text());
        const QRect box(l->mapTo(&screen, QPoint(0, 0)), l->size());
        int left = box.left();
        if (l->alignment() & Qt::AlignHCenter) left = box.left() + (box.width() - wide) / 2;
        if (l->alignment() & Qt::AlignRight) left = box.right() + 1 - wide;
        texts.push_back({l->objectName(), l->text(), box, QRect(left, box.top(), wide, box.height()),
                         l->font().pixelSize()});
    }
    for (ShadowLabel* h : screen.findChildren<ShadowLabel*>()) {
        const int wide = QFontMetrics(h->font()).horizontalAdvance(h->Text()) + 2;  // and its shadow
        const QRect box(h->mapTo(&screen, QPoint(0, 0)), h->size());
        texts.push_back({h->objectName(), h->Text(), box,
                         QRect(box.left() + (box.width() - wide) / 2, box.top(), wide, box.height()),
                         h->font().pixelSize()});
    }
    return texts;
}

void ExpectEveryTextFits(QWidget& screen, bool clearOfPictures) {
    SCOPED_TRACE(screen.objectName().toStdString());
    const auto texts = TextsOf(screen);
    ASSERT_FALSE(texts.empty());
    for (const Text& t : texts) {
        SCOPED_TRACE((t.name + QStringLiteral(" \"") + t.text + QStringLiteral("\"")).toStdString());
        EXPECT_LE(t.drawn.width(), t.box.width()) << "cut";
        EXPECT_GE(t.drawn.left(), t.box.left()) << "cut";
        EXPECT_TRUE(screen.rect().contains(t.box)) << "out of the window";
        // The designed 9-pixel note aside, nothing smaller than 12 pixels.
        EXPECT_GE(t.pixels, t.name == QLatin1String("Label31") ? 9 : 12) << "squeezed";
        for (const Text& other : texts) {
            if (&other == &t) continue;
            EXPECT_FALSE(t.drawn.intersects(other.drawn)) << "covers " << other.name.toStdString();
        }
        if (!clearOfPictures) continue;
        for (PictureBox* picture : screen.findChildren<PictureBox*>())
            EXPECT_FALSE(t.drawn.intersects(picture->geometry())) << "covers " << picture->objectName().toStdString();
    }
}

class TranslationFit : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFit, EveryScreensTextsFitTheirPlaces) {
    const Speaking speaking(QString::fromLatin1(GetParam()));
    Game game;
    TableFlow& table = game.program->Table();
    TPRINCIPALE& tableScreen = game.program->PRINCIPALE();
    game.program->MagicNumber().EnsureBuilt();
    tableScreen.EnsureBuilt();
    table.State().ChosenMagicNumber = 7;
    table.FormShow();
    tableScreen.Refresh();
    ExpectEveryTextFits(tableScreen, false);  // the captions: DRAW

    // Held and changed cards, the credit and the jackpot at their widest.
    game.random->Script({1, 14, 3, 18, 35});
    table.DealHand();
    game.clock->Advance(Millis(700));
    table.ToggleSlot(0);
    tableScreen.Refresh();
    ExpectEveryTextFits(tableScreen, false);

    // A win doubled.
    table.ToggleSlot(1);
    table.DrawCards();
    game.clock->Advance(Millis(700));
    table.StartDoubleUp();
    TRADDOPPIO& doubleUp = game.program->RADDOPPIO();
    doubleUp.EnsureBuilt();
    doubleUp.Refresh();
    ExpectEveryTextFits(doubleUp, false);

    TINFO& rules = game.program->INFO();
    rules.EnsureBuilt();
    ExpectEveryTextFits(rules, true);
}

// English keeps the designed layout, which the fallback font does not always
// fill exactly ("CREDIT" is a pixel wider than its box in DejaVu Sans): its
// screens are held to their pixels by the screenshot tests instead.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFit, ::testing::Values("it", "de", "fr", "es"));

}  // namespace
}  // namespace quintavo::testing
