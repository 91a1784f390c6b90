// SPDX-License-Identifier: GPL-3.0-or-later
// The README's table of keys is the screens' own tables written out: a key
// added, dropped or described anew on a screen shows as a difference here.
#include <QFile>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "coach/CoachWindow.h"
#include "coach/PracticeWindow.h"
#include "doubleup/TRADDOPPIO.h"
#include "tests/app/ProgramFixture.h"

namespace quintavo::testing {
namespace {

// A key as the README names it: "Enter" for either Enter key, "Ctrl+Q".
QString KeyName(const KeyBinding& binding) {
    const QString name = QKeySequence(binding.key | binding.modifiers).toString(QKeySequence::PortableText);
    if (name == QLatin1String("Return")) return QStringLiteral("Enter");
    if (name == QLatin1String("Esc")) return QStringLiteral("Escape");
    return name;
}

// "1 … 5" for a run of digits, else "L or Left", "Escape, Enter or Space".
QString KeysText(const QStringList& keys) {
    bool run = keys.size() >= 3;
    for (qsizetype i = 0; run && i < keys.size(); ++i)
        run = keys[i].size() == 1 && keys[i][0].isDigit() &&
              (i == 0 || keys[i][0].unicode() == keys[i - 1][0].unicode() + 1);
    if (run) return keys.front() + QStringLiteral(" \u2026 ") + keys.back();
    if (keys.size() == 1) return keys.front();
    return QStringList(keys.begin(), keys.end() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + keys.back();
}

struct Row {
    QString screens;
    QStringList keys;
    QString does;
};

// The screen's keys, one row for each thing they do, in the order of the
// screen's table.
std::vector<Row> RowsOf(const QString& screen, Screen& s) {
    std::vector<Row> rows;
    for (const KeyBinding& binding : s.Bindings()) {
        EXPECT_NE(binding.does, nullptr) << screen.toStdString() << ": a key says what it does";
        const QString does = QString::fromUtf8(binding.does ? binding.does : "");
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.does == does; });
        if (row == rows.end()) row = rows.insert(rows.end(), Row{screen, {}, does});
        if (!row->keys.contains(KeyName(binding))) row->keys << KeyName(binding);
    }
    return rows;
}

// The rows of the table under the heading "## Keys" in README.md.
QStringList ReadmeKeyRows() {
    QFile readme(QStringLiteral(QUINTAVO_SOURCE_DIR "/README.md"));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text)) << readme.fileName().toStdString();
    QStringList rows;
    bool inSection = false, inTable = false;
    for (const QString& line : QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## "))) inSection = line == QLatin1String("## Keys");
        if (!inSection) continue;
        if (line.startsWith(QLatin1String("|---"))) {
            inTable = true;
        } else if (inTable && line.startsWith(QLatin1String("| "))) {
            rows << line;
        } else if (inTable) {
            break;
        }
    }
    return rows;
}

TEST_F(ProgramTest, TheReadmesKeyTableIsTheScreensOwn) {
    program->ToggleCoach();  // the coach's window is made at the first C
    ASSERT_NE(program->CoachScreen(), nullptr);
    program->TogglePractice();  // and the practice's at the first R
    ASSERT_NE(program->PracticeScreen(), nullptr);
    const std::pair<const char*, Screen*> screens[] = {
        {"chooser", &program->MagicNumber()}, {"table", &program->PRINCIPALE()}, {"double-up", &program->RADDOPPIO()},
        {"rules", &program->INFO()},         {"coach", program->CoachScreen()},
        {"practice", program->PracticeScreen()},
    };
    // A key that does the same on two screens is one row naming both.
    std::vector<Row> rows;
    for (const auto& [name, screen] : screens) {
        for (Row& row : RowsOf(QString::fromLatin1(name), *screen)) {
            auto same = std::find_if(rows.begin(), rows.end(),
                                     [&](const Row& r) { return r.keys == row.keys && r.does == row.does; });
            if (same != rows.end())
                same->screens += QStringLiteral(", ") + row.screens;
            else
                rows.push_back(std::move(row));
        }
    }
    QStringList made;
    for (const Row& row : rows)
        made << QStringLiteral("| %1 | %2 | %3 |").arg(row.screens, KeysText(row.keys), row.does);

    const QStringList readme = ReadmeKeyRows();
    EXPECT_EQ(readme, made) << "README.md's table of keys should read:\n"
                            << made.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quintavo::testing
