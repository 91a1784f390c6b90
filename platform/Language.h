// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <vector>

class QCoreApplication;
class QTranslator;

namespace quintavo {

// The languages the game speaks, as ISO 639-1 codes; English, the language
// of its source texts, first.
const QStringList& ShippedLanguages();

// The game's language for a messages locale (LC_ALL, else LC_MESSAGES, else
// LANG) and the UI languages in the order the user prefers them: English in
// the C or POSIX locale, whatever the codeset, where gettext ignores LANGUAGE
// too; otherwise the first UI language the game ships ("de-AT" is "de"), and
// English where none is.
QString ChooseLanguage(const QString& messagesLocale, const QStringList& uiLanguages);

// ChooseLanguage for this process's environment, with the UI languages of
// QLocale::system() (LANGUAGE's list where it is set).
QString SystemLanguage();

// The language the game shows its texts and pictures in: English until
// SetGameLanguage, which the start of the program calls once.
QString GameLanguage();
void SetGameLanguage(const QString& language);

// Installs the game's translation into a shipped language and Qt's own
// catalogue for its standard dialogs (where the system has it) into the
// application, which owns them; nothing for English. Returns them.
std::vector<QTranslator*> InstallTranslations(QCoreApplication& app, const QString& language);

// At the program's start: the system's language becomes the game's, with
// its translations installed.
void UseSystemLanguage(QCoreApplication& app);

}  // namespace quintavo
