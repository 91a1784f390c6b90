// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/Widgets.h"

namespace quintavo::testing {
namespace {

// A screen with two pictures at one place (the second hidden), a third
// picture, and a key that runs an action; it counts its builds and refreshes.
class SmallScreen final : public Screen {
public:
    // `when` decides whether the elements are built in the constructor or only when first needed.
    explicit SmallScreen(Elements when) : Screen("Small", QSize(200, 100), nullptr) { MakeElements(when); }

    // Before the elements exist nothing is counted; the test below expects a refresh asked for
    // early to be shown once after building.
    void Refresh() override {
        if (!ElementsReady()) return;
        ++refreshes;
    }

    // These three stay null until Build runs.
    PictureBox* front = nullptr;
    PictureBox* behind = nullptr;
    PictureBox* other = nullptr;
    int builds = 0;
    int refreshes = 0;
    int actions = 0;
    // Names of the pictures clicked, in order, whether by mouse or by key.
    std::vector<const char*> clicked;

private:
    // Counts each build, so a test can tell a second build from the first.
    void Build() override {
        ++builds;
        front = Clickable(new PictureBox(this, "front", QRect(0, 0, 100, 100)), [this] { clicked.push_back("front"); });
        behind = Clickable(new PictureBox(this, "behind", QRect(0, 0, 100, 100)), [this] { clicked.push_back("behind"); });
        // With behind hidden, the Space binding {behind, front} falls through to front.
        behind->hide();
        other = Clickable(new PictureBox(this, "other", QRect(100, 0, 100, 100)), [this] { clicked.push_back("other"); });
        // Fields run: key, description, elements to press in order, action, modifiers, and whether
        // a held key repeats.
        SetKeys({
            {Qt::Key_Space, "behind, or front where behind is hidden", {behind, front}},
            {Qt::Key_O, "other", {other}},
            {Qt::Key_Q, "other", {other}, {}, Qt::ControlModifier},
            {Qt::Key_A, "counts an action", {}, [this] { ++actions; }},
            {Qt::Key_R, "counts an action, again while held", {}, [this] { ++actions; }, Qt::NoModifier, /*repeats=*/true},
        });
    }
};

TEST(Screen, MakesItsElementsWhenFirstNeededAndShowsARefreshAskedForBefore) {
    struct Case {
        const char* name;
        void (*need)(SmallScreen&);
    };
    // The three ways the elements are first needed: showing, asking, or a key even when no binding
    // matches it.
    const Case cases[] = {
        {"shown", [](SmallScreen& s) { s.show(); }},
        {"asked", [](SmallScreen& s) { s.EnsureBuilt(); }},
        {"given a key", [](SmallScreen& s) { QTest::keyClick(&s, Qt::Key_X); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallScreen screen(Elements::Later);
        EXPECT_FALSE(screen.Built());
        EXPECT_EQ(screen.findChild<PictureBox*>("front"), nullptr);
        // Two refreshes before the build must yield one counted refresh after it, not two.
        screen.Refresh();
        screen.Refresh();
        EXPECT_EQ(screen.refreshes, 0);
        c.need(screen);
        EXPECT_TRUE(screen.Built());
        EXPECT_EQ(screen.builds, 1);
        EXPECT_EQ(screen.refreshes, 1) << "the refreshes asked for before, shown once";
        // Asking again, hiding and showing neither rebuild nor refresh again.
        screen.EnsureBuilt();
        screen.hide();
        screen.show();
        EXPECT_EQ(screen.builds, 1);
        EXPECT_EQ(screen.refreshes, 1);
    }

    // With no refresh asked for before, building alone refreshes nothing.
    SmallScreen nothingAsked(Elements::Later);
    nothingAsked.EnsureBuilt();
    EXPECT_EQ(nothingAsked.refreshes, 0);
    SmallScreen now(Elements::Now);
    EXPECT_TRUE(now.Built());
    ASSERT_NE(now.findChild<PictureBox*>("front"), nullptr);
}

// Trace: Space presses front, then behind once front is hidden; O, Shift+O and Ctrl+Q press other;
// Ctrl+O and a plain Q match nothing, giving five clicks.
TEST(Screen, AKeyPressesTheFirstOfItsElementsShownOrRunsItsAction) {
    SmallScreen screen(Elements::Now);
    screen.show();
    // Keys are only sent once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    QTest::keyClick(&screen, Qt::Key_Space);
    screen.front->hide();
    screen.behind->show();
    QTest::keyClick(&screen, Qt::Key_Space);
    QTest::keyClick(&screen, Qt::Key_O);
    QTest::keyClick(&screen, Qt::Key_O, Qt::ShiftModifier);  // Shift only chooses a character
    QTest::keyClick(&screen, Qt::Key_O, Qt::ControlModifier);  // another command: not bound
    QTest::keyClick(&screen, Qt::Key_Q);                        // bound with Ctrl only
    QTest::keyClick(&screen, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(screen.clicked, (std::vector<const char*>{"front", "behind", "other", "other", "other"}));

    // Pressed as a click would be: not where the click is refused.
    screen.other->setEnabled(false);
    // A disabled picture ignores its key just as it would a click, so the count stays at five.
    QTest::keyClick(&screen, Qt::Key_O);
    EXPECT_EQ(screen.clicked.size(), 5u);

    // A held key counts once unless its binding repeats.
    QTest::keyClick(&screen, Qt::Key_A);
    // A fresh press without autorepeat counts again: the A click and this press make two.
    QTest::keyEvent(QTest::Press, &screen, Qt::Key_A, Qt::NoModifier);
    // An autorepeated A is ignored; two autorepeated R presses both count, as R repeats, making
    // four.
    QKeyEvent heldA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(), /*autorep=*/true);
    QCoreApplication::sendEvent(&screen, &heldA);
    EXPECT_EQ(screen.actions, 2);
    QKeyEvent heldR(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QString(), /*autorep=*/true);
    QCoreApplication::sendEvent(&screen, &heldR);
    QCoreApplication::sendEvent(&screen, &heldR);
    EXPECT_EQ(screen.actions, 4);
}

// A screen with a list that searches by letter: its keys before the list
// act wherever the keyboard is in the screen; the others are the list's first.
class ListScreen final : public Screen {
public:
    ListScreen() : Screen("List", QSize(200, 100), nullptr) { MakeElements(Elements::Later); }
    QListWidget* list = nullptr;
    std::vector<std::string> ran;

private:
    // The list starts on row 0, "apple"; "cherry" is row 1 and "lemon" row 2.
    void Build() override {
        list = new QListWidget(this);
        list->addItems({"apple", "cherry", "lemon"});
        list->setCurrentRow(0);
        // C and Escape reach the screen before the list; L and F3 only if the list leaves them.
        SetKeys({
            {Qt::Key_C, "C", {}, [this] { ran.push_back("C"); }, Qt::NoModifier, /*repeats=*/false,
             /*beforeChildren=*/true},
            {Qt::Key_Escape, "Escape", {}, [this] { ran.push_back("Escape"); }, Qt::NoModifier, /*repeats=*/false,
             /*beforeChildren=*/true},
            {Qt::Key_L, "L", {}, [this] { ran.push_back("L"); }},
            {Qt::Key_F3, "F3", {}, [this] { ran.push_back("F3"); }},
        });
    }
};

TEST(Screen, KeysBeforeChildrenActWhereAChildHasTheKeyboard) {
    ListScreen screen;
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    screen.list->setFocus();

    QTest::keyClick(screen.list, Qt::Key_C);
    // Row 0 shows C went to the screen, not to the list's letter search, which would have gone to
    // "cherry".
    EXPECT_EQ(screen.list->currentRow(), 0) << "the list searched for C";
    // L reaches the list first, so the screen's L action never runs.
    QTest::keyClick(screen.list, Qt::Key_L);  // the list's own: it finds "lemon"
    EXPECT_EQ(screen.list->currentRow(), 2);
    QTest::keyClick(screen.list, Qt::Key_F3);  // the list leaves it: the screen's
    QTest::keyClick(screen.list, Qt::Key_Escape);
    QTest::keyClick(screen.list, Qt::Key_Up);  // not bound: the list's
    EXPECT_EQ(screen.list->currentRow(), 1);
    QKeyEvent heldC(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"), /*autorep=*/true);
    QCoreApplication::sendEvent(screen.list, &heldC);  // a held key counts once, at a child too
    // Row 1 is unchanged: the held C neither reached the list nor ran the action again.
    EXPECT_EQ(screen.list->currentRow(), 1);
    QTest::keyClick(&screen, Qt::Key_C);  // and on the screen itself
    // Only the screen's actions are listed: C, F3 and Escape from the list, and C from the screen.
    EXPECT_EQ(screen.ran, (std::vector<std::string>{"C", "F3", "Escape", "C"}));
}

// Each picture made clickable in Build takes clicks and shows a pointing hand; one made plainly
// does neither.
TEST(Screen, ClickableElementsAreButtonsToAScreenReaderAndOthersAreNot) {
    SmallScreen screen(Elements::Now);
    auto* plain = new PictureBox(&screen, "plain", QRect(0, 0, 10, 10));
    for (PictureBox* box : {screen.front, screen.behind, screen.other}) {
        EXPECT_TRUE(box->TakesClicks()) << box->objectName().toStdString();
        EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_FALSE(plain->TakesClicks());
    // Connecting a spy to the clicked signal does not make a picture take clicks.
    QSignalSpy spy(plain, &PictureBox::clicked);
    EXPECT_FALSE(plain->TakesClicks());
}

// Changed is true for the first value and for each value that differs from the last one given, so
// 0, 0, 3, 3, 0 gives true, false, true, false, true.
TEST(Shown, TellsAChangeOncePerValue) {
    Shown<int> shown;
    EXPECT_TRUE(shown.Changed(0)) << "the first value is always shown";
    EXPECT_FALSE(shown.Changed(0));
    EXPECT_TRUE(shown.Changed(3));
    EXPECT_FALSE(shown.Changed(3));
    EXPECT_TRUE(shown.Changed(0));
}

}  // namespace
}  // namespace quintavo::testing
