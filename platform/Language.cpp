// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quintavo {

// A function-local static, built once on first use. ChooseLanguage, SetGameLanguage and
// InstallTranslations test membership in it.
const QStringList& ShippedLanguages() {
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("de"),
                                       QStringLiteral("fr"), QStringLiteral("es")};
    return languages;
}

namespace {

QString English() { return QStringLiteral("en"); }

// "C", "POSIX", "C.UTF-8", or nothing at all: no language was asked for.
bool IsCLocale(const QString& locale) {
    // "C.UTF-8" and "POSIX.UTF-8" count as the C locale; "de_DE.UTF-8" does not.
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C.")) || locale.startsWith(QLatin1String("POSIX."));
}

// The one process-wide value, which GameLanguage reads and SetGameLanguage writes.
QString& CurrentLanguage() {
    static QString language = English();
    return language;
}

}  // namespace

QString ChooseLanguage(const QString& messagesLocale, const QStringList& uiLanguages) {
    // The C locale decides before the UI languages are read, so a LANGUAGE list cannot override
    // it.
    if (IsCLocale(messagesLocale)) return English();
    for (const QString& entry : uiLanguages) {
        const QLocale::Language language = QLocale(entry).language();
        // Entries Qt cannot map to a language are skipped so later ones still count. With
        // {"pt-BR", "de-AT"}, "pt" is not shipped and "de" is chosen.
        if (language == QLocale::C || language == QLocale::AnyLanguage) continue;
        const QString code = QLocale::languageToCode(language);
        if (ShippedLanguages().contains(code)) return code;
    }
    return English();
}

QString SystemLanguage() {
    // The precedence of POSIX, as Qt reads it too.
    QString messages = qEnvironmentVariable("LC_ALL");
    // The first non-empty variable wins; an empty LC_ALL counts as unset.
    if (messages.isEmpty()) messages = qEnvironmentVariable("LC_MESSAGES");
    if (messages.isEmpty()) messages = qEnvironmentVariable("LANG");
    return ChooseLanguage(messages, QLocale::system().uiLanguages());
}

QString GameLanguage() { return CurrentLanguage(); }

void SetGameLanguage(const QString& language) {
    // Any code outside the shipped list falls back to English.
    CurrentLanguage() = ShippedLanguages().contains(language) ? language : English();
}

std::vector<QTranslator*> InstallTranslations(QCoreApplication& app, const QString& language) {
    std::vector<QTranslator*> installed;
    if (language == English() || !ShippedLanguages().contains(language)) return installed;
    // A translator that failed to load or install is deleted at once rather than left as a child
    // of the application. Kept ones stay owned by the application.
    auto install = [&](bool loaded, QTranslator* translator) {
        if (loaded && QCoreApplication::installTranslator(translator)) {
            installed.push_back(translator);
        } else {
            delete translator;
        }
    };
    // Built into the program: see translations/.
    auto* game = new QTranslator(&app);
    // For "de" this loads ":/i18n/quintavo_de.qm" from the program's resources.
    install(game->load(QStringLiteral(":/i18n/quintavo_%1.qm").arg(language)), game);
    // Qt's own words (the buttons of a message box); the game plays on in English ones where they are missing.
    auto* qt = new QTranslator(&app);
    // When Qt's catalogue is missing, only it is deleted; the game's own translation stays
    // installed.
    install(qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)), qt);
    return installed;
}

void UseSystemLanguage(QCoreApplication& app) {
    const QString language = SystemLanguage();
    SetGameLanguage(language);
    // The returned list is dropped, because the application owns the installed translators.
    InstallTranslations(app, language);
}

}  // namespace quintavo
