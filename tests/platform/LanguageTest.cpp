// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QProcess>
#include <QTranslator>

#include <gtest/gtest.h>

#include "platform/Language.h"
#include "platform/PictureStore.h"
#include "platform/Widgets.h"

namespace quintavo {
namespace {

// ChooseLanguage takes a messages locale string and the UI language list. A C, POSIX, C.UTF-8 or
// empty locale gives English whatever the list says. Otherwise the first entry whose language is
// shipped wins: pt_BR with {pt-BR, pt, es, it} skips both pt entries and gives es. A list with
// nothing shipped, or an empty list, falls back to en.
TEST(ChooseLanguage, FollowsTheUsersOrderAmongTheShippedOnesAndEnglishInTheCLocale) {
    // Each row gives the messages locale, the UI languages in the user's order, and the expected
    // two-letter code.
    struct Case { const char* messages; QStringList ui; const char* chosen; };
    const Case cases[] = {
        {"it_IT.UTF-8", {"it-IT", "it-Latn-IT", "it"}, "it"},
        {"de_AT.UTF-8", {"de-AT", "de-Latn-AT"}, "de"},  // a country the game has no words of its own for
        {"fr_CA.UTF-8", {"fr-CA"}, "fr"},
        {"es_MX", {"es-MX"}, "es"},
        {"en_GB.UTF-8", {"en-GB"}, "en"},
        {"pt_BR.UTF-8", {"pt-BR", "pt"}, "en"},            // not shipped
        {"pt_BR.UTF-8", {"pt-BR", "pt", "es", "it"}, "es"},  // LANGUAGE's next choice
        {"it_IT.UTF-8", {"en", "it"}, "en"},                // English asked for first
        {"sr_RS@latin", {"sr-RS", "sr"}, "en"},
        {"C", {"it"}, "en"},  // gettext ignores LANGUAGE in the C locale
        {"POSIX", {"de"}, "en"},
        {"C.UTF-8", {"fr"}, "en"},
        {"", {"es"}, "en"},
        {"it_IT.UTF-8", {}, "en"},
        {"it_IT.UTF-8", {"C"}, "en"},
    };
    // The message names the locale and the joined list, so a failing row can be told apart from
    // the other fourteen.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.messages), c.ui), QLatin1String(c.chosen))
            << c.messages << " " << c.ui.join(',').toStdString();
}

// The whole road from the environment through QLocale::system(), which a
// process reads once: a fresh process for each setting.
TEST(SystemLanguage, IsChosenFromTheEnvironmentAsGettextWould) {
    // Settings are NAME=VALUE strings for the child's environment; an empty list leaves every
    // locale variable unset.
    struct Case { QStringList settings; const char* chosen; };
    const Case cases[] = {
        {{"LANG=it_IT.UTF-8"}, "it"},
        {{"LANG=de_DE.UTF-8"}, "de"},
        {{"LANG=fr_BE.UTF-8"}, "fr"},
        {{"LANG=es_AR.UTF-8"}, "es"},
        {{"LANG=it_IT@euro"}, "it"},
        {{"LANG=en_US.UTF-8"}, "en"},
        {{"LANG=ja_JP.UTF-8"}, "en"},
        {{}, "en"},
        {{"LANG=C"}, "en"},
        {{"LANG=C.UTF-8"}, "en"},
        {{"LANG=POSIX"}, "en"},
        {{"LANG=C", "LANGUAGE=it"}, "en"},
        {{"LANGUAGE=it"}, "en"},  // no locale at all is the C locale
        {{"LANG=C.UTF-8", "LANGUAGE=de"}, "en"},
        {{"LANG=en_US.UTF-8", "LANGUAGE=it:en"}, "it"},
        {{"LANG=en_US.UTF-8", "LANGUAGE=pt_BR:fr"}, "fr"},
        {{"LANG=it_IT.UTF-8", "LANGUAGE=en_GB:it"}, "en"},
        {{"LANG=it_IT.UTF-8", "LANGUAGE="}, "it"},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, "fr"},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=C"}, "en"},
        {{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, "es"},
        {{"LANG=de_DE.UTF-8", "LC_ALL=C", "LANGUAGE=de"}, "en"},
        {{"LANG=fr_FR.UTF-8", "LC_NUMERIC=de_DE.UTF-8", "LC_TIME=it_IT.UTF-8"}, "fr"},  // only messages count
    };
    for (const Case& c : cases) {
        // Starts from this process's environment and strips every locale variable any row sets, so
        // a value inherited from the machine running the tests cannot leak into a row that leaves
        // it unset.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_NUMERIC", "LC_TIME"})
            environment.remove(QString::fromLatin1(name));
        for (const QString& setting : c.settings)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess child;
        child.setProcessEnvironment(environment);
        // The child is this same test binary, asked to print its chosen language. Its output is
        // compared byte for byte with the code, so anything it printed beyond the code, such as a
        // newline, would fail the row.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-system-language")});
        // Up to 20 seconds per child; a child that hangs ends the whole test through ASSERT, not
        // just its row.
        ASSERT_TRUE(child.waitForFinished(20000)) << c.settings.join(' ').toStdString();
        EXPECT_EQ(child.readAllStandardOutput(), QByteArray(c.chosen)) << c.settings.join(' ').toStdString();
    }
}

// Installs a language's translations for the test, and takes them away after.
class Installed {
public:
    // InstallTranslations is given the running application and returns the translators it
    // installed; this object owns them from here on.
    explicit Installed(const QString& language)
        : translators_(InstallTranslations(*QCoreApplication::instance(), language)) {}
    // Each translator is removed from the application before it is deleted. Later translate calls
    // then fall back to the source texts, which the English loop below relies on.
    ~Installed() {
        for (QTranslator* t : translators_) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    // The number installed: two for a shipped language other than English, none for en, pt or the
    // empty code.
    std::size_t Count() const { return translators_.size(); }

private:
    std::vector<QTranslator*> translators_;
};

// The untranslated source text; lookups match it exactly, and every translation keeps %1 for the
// argument.
const char* const kUnexpected = "quintavo: unexpected argument %1; see quintavo --help";

TEST(InstallTranslations, GivesTheGamesWordsAndQtsOwnInTheLanguage) {
    struct Case { const char* language; const char* unexpected; const char* cancel; };
    const Case cases[] = {
        {"it", "quintavo: argomento inatteso %1; vedi quintavo --help", "Annulla"},
        {"de", "quintavo: unerwartetes Argument %1; siehe quintavo --help", "Abbrechen"},
        {"fr", "quintavo : argument inattendu %1 ; voir quintavo --help", "Annuler"},
        {"es", "quintavo: argumento inesperado %1; consulte quintavo --help", "Cancelar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Lives for one pass of the loop, so one language's translators are gone before the next
        // is installed and cannot answer in its place.
        const Installed installed(QString::fromLatin1(c.language));
        EXPECT_EQ(installed.Count(), 2u);  // the game's catalogue and Qt's
        // translate looks up by context and source text, so kUnexpected must equal the catalogue's
        // source string character for character.
        EXPECT_EQ(QCoreApplication::translate("CommandLine", kUnexpected), QString::fromUtf8(c.unexpected));
        // The words of a message box's buttons.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel));
    }
    // Taken away, and none for English: the source texts, unchanged.
    for (const char* language : {"en", "pt", ""}) {
        // Installing nothing must leave translate returning its input. Since this comes after the
        // loop above, it also shows that loop's translators were really taken away.
        const Installed installed{QString::fromLatin1(language)};
        EXPECT_EQ(installed.Count(), 0u) << language;
        EXPECT_EQ(QCoreApplication::translate("CommandLine", kUnexpected), QLatin1String(kUnexpected));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Cancel"));
    }
}

// Sets the game's language for a test, and English again after.
class GameLanguageIs {
public:
    // The destructor always restores en, even when a check fails inside the scope, so later tests
    // start from the default.
    explicit GameLanguageIs(const char* language) { SetGameLanguage(QString::fromLatin1(language)); }
    ~GameLanguageIs() { SetGameLanguage(QStringLiteral("en")); }
};

TEST(GameLanguage, IsEnglishUntilSetAndOnlyEverAShippedOne) {
    EXPECT_EQ(GameLanguage(), QLatin1String("en"));
    {
        const GameLanguageIs german("de");
        EXPECT_EQ(GameLanguage(), QLatin1String("de"));
    }
    // An unshipped code is not stored: the language reads en afterwards.
    const GameLanguageIs unknown("pt");
    EXPECT_EQ(GameLanguage(), QLatin1String("en"));
}

TEST(PictureResource, IsTheLanguagesOwnDrawingWhereItHasOneElseTheEnglish) {
    struct Case { const char* resource; int scale; const char* language; const char* shown; };
    const Case cases[] = {
        {":/table/Button2.jpg", 1, "it", ":/l10n/it/table/Button2.jpg"},
        {":/table/Button2.jpg", 2, "it", ":/l10n/it/table/Button2@2x.jpg"},
        {":/doubleup/YOUWIN.gif", 2, "es", ":/l10n/es/doubleup/YOUWIN@2x.gif"},
        {":/store/JOLLY.jpg", 1, "de", ":/l10n/de/store/JOLLY.jpg"},
        {":/store/JOLLY.jpg", 1, "it", ":/store/JOLLY.jpg"},          // the jolly is the jolly in Italian
        {":/table/JACKIMG.jpg", 2, "fr", ":/table/JACKIMG@2x.jpg"},    // and the jackpot in French
        {":/table/LOGO.jpg", 1, "fr", ":/table/LOGO.jpg"},             // no words
        {":/store/Image7.jpg", 2, "es", ":/store/Image7@2x.jpg"},
        {":/table/Button2.jpg", 2, "en", ":/table/Button2@2x.jpg"},
        {":/table/Button2.jpg", 1, "pt", ":/table/Button2.jpg"},       // not shipped
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureResource(QString::fromLatin1(c.resource), c.scale, QString::fromLatin1(c.language)),
                  QLatin1String(c.shown))
            << c.resource << " " << c.scale << " " << c.language;
}

// Every drawing in a language stands for an English picture: the same size
// and frames, with its twice-as-large twin, and words that differ from it.
TEST(LanguagePictures, EachStandsForAnEnglishPictureAtBothScales) {
    // entryList sorts by name by default, so the folders compare in alphabetical order. Exactly
    // these four languages have drawings of their own.
    ASSERT_EQ(QDir(QStringLiteral(":/l10n")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"de", "es", "fr", "it"}));
    for (const QString& language : ShippedLanguages()) {
        // English has no folder of its own; its pictures are the base resources.
        if (language == QLatin1String("en")) continue;
        int pictures = 0;
        // Only these five folders are walked; a localized drawing anywhere else goes unchecked
        // here.
        for (const char* folder : {"store", "table", "chooser", "doubleup", "app"}) {
            const QString own = QStringLiteral(":/l10n/%1/%2").arg(language, QLatin1String(folder));
            // Both the 1x and the @2x files are listed, and each is checked against the English
            // file of the same name.
            for (const QString& name : QDir(own).entryList(QDir::Files)) {
                SCOPED_TRACE((own + "/" + name).toStdString());
                const QString english = QStringLiteral(":/%1/%2").arg(QLatin1String(folder), name);
                ASSERT_TRUE(QFile::exists(english));
                QImageReader mine(own + "/" + name), theirs(english);
                EXPECT_EQ(mine.size(), theirs.size());
                EXPECT_EQ(mine.imageCount(), theirs.imageCount());
                QFile a(own + "/" + name), b(english);
                ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                // Identical bytes would mean a copy of the English picture, not a drawing with the
                // language's words.
                EXPECT_NE(a.readAll(), b.readAll());
                // An @2x file is itself the twin of a 1x file, so only 1x files are asked for one.
                if (!name.contains("@2x")) {
                    const QString twin = ScaledResource(own + "/" + name, 2);
                    ASSERT_TRUE(QFile::exists(twin)) << twin.toStdString();
                    // QSize times 2 doubles both sides: a 160x80 drawing needs a 320x160 twin.
                    EXPECT_EQ(QImageReader(twin).size(), mine.size() * 2);
                }
                ++pictures;
            }
        }
        // The plates, the coin, the banners and the stage hold words in every language.
        EXPECT_GE(pictures, 2 * 10) << language.toStdString();
    }
}

TEST(PictureStoreLanguages, ServesTheLanguagesDrawingsAndTheEnglishOfTheRest) {
    auto bytes = [](const char* resource) {
        QFile file(QString::fromLatin1(resource));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Built with a scale, a null second argument, immediate decoding and an explicit language.
    const TRISORSE english(1, nullptr, TRISORSE::Decode::Now, QStringLiteral("en"));
    const TRISORSE italian(1, nullptr, TRISORSE::Decode::Now, QStringLiteral("it"));
    const TRISORSE spanish(2, nullptr, TRISORSE::Decode::Now, QStringLiteral("es"));
    // Where the language has its own drawing, Jpeg returns that file's bytes.
    EXPECT_EQ(italian.Jpeg("TAKE"), bytes(":/l10n/it/store/TAKE.jpg"));
    EXPECT_NE(italian.Jpeg("TAKE"), english.Jpeg("TAKE"));
    EXPECT_EQ(italian.Jpeg("STAGE"), bytes(":/l10n/it/store/STAGE.jpg"));
    // Names with no localized file give the same bytes as the English store.
    EXPECT_EQ(italian.Jpeg("JOLLY"), english.Jpeg("JOLLY"));  // "jolly" in Italian too
    EXPECT_EQ(italian.Jpeg("Image1"), english.Jpeg("Image1"));
    EXPECT_EQ(italian.Jpeg("LOSTALL"), english.Jpeg("LOSTALL"));  // "GAME OVER" everywhere
    // At 2: the Spanish 2x drawing shown, the Spanish 1x bytes kept for saving.
    EXPECT_EQ(spanish.Jpeg("JOLLY"), bytes(":/l10n/es/store/JOLLY.jpg"));
    EXPECT_EQ(spanish.Picture("JOLLY").size(), QSize(260, 280));
    // Both sides are converted to RGB32 so that a difference of pixel format alone cannot fail the
    // comparison.
    EXPECT_EQ(spanish.Picture("JOLLY").toImage().convertToFormat(QImage::Format_RGB32),
              DecodeJpeg(bytes(":/l10n/es/store/JOLLY@2x.jpg")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(spanish.Picture("BASE").toImage().convertToFormat(QImage::Format_RGB32),
              DecodeJpeg(bytes(":/store/BASE@2x.jpg")).convertToFormat(QImage::Format_RGB32));
    // By default the game's language.
    const GameLanguageIs german("de");
    // With no language given, the store takes the game's language, here de from the guard above.
    const TRISORSE byDefault(1, nullptr);
    EXPECT_EQ(byDefault.Jpeg("TAKE"), bytes(":/l10n/de/store/TAKE.jpg"));
}

TEST(ScreenPicturesLanguages, AreTheGameLanguagesDrawings) {
    // Read before the guard, while the game language is still English, to compare against below.
    const QImage english = ScreenPicture(":/table/Button4.jpg").toImage();
    const GameLanguageIs french("fr");
    EXPECT_EQ(ScreenPicture(":/table/Button4.jpg").toImage().convertToFormat(QImage::Format_RGB32),
              QImage(":/l10n/fr/table/Button4.jpg").convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(ScreenPicture(":/table/Button4.jpg").toImage(), english);
    // JACKIMG has no French drawing, so the French screen shows the base file.
    EXPECT_EQ(ScreenPicture(":/table/JACKIMG.jpg").toImage().convertToFormat(QImage::Format_RGB32),
              QImage(":/table/JACKIMG.jpg").convertToFormat(QImage::Format_RGB32));
    // Given the base path, the animator opens the game language's own copy of the animation.
    GifAnimator win(nullptr, QStringLiteral("YOUWIN"), QRect(0, 0, 300, 80), QStringLiteral(":/doubleup/YOUWIN.gif"));
    EXPECT_EQ(win.Movie()->fileName(), QLatin1String(":/l10n/fr/doubleup/YOUWIN.gif"));
}

}  // namespace
}  // namespace quintavo
