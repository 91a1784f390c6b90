// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/PictureStore.h"
#include "DoubleUpFixture.h"
#include "doubleup/TRADDOPPIO.h"

namespace quintavo::testing {
namespace {

// Builds a picture store and the double-up form over the fixture's flow, then opens the double-up
// on a double and shows the form through the callback. store is declared before form so that it is
// destroyed after it, since members are destroyed in reverse order.
class TRADDOPPIOTest : public DoubleUpTest {
protected:
    std::unique_ptr<TRISORSE> store;
    std::unique_ptr<TRADDOPPIO> form;

    void SetUp() override {
        DoubleUpTest::SetUp();
        store = std::make_unique<TRISORSE>();
        form = std::make_unique<TRADDOPPIO>(flow, *store);
        OpenDoubleUpOnDouble([this] { form->show(); });
    }

    template <class T = PictureBox>
    T* E(const QString& name) {
        // Looks up a child by name and type; if it is missing, the failure is recorded, the test
        // goes on, and nullptr is returned.
        T* element = form->Element<T>(name);
        EXPECT_NE(element, nullptr) << name.toStdString();
        return element;
    }
    TextLabel* Label(const char* name) { return E<TextLabel>(name); }
    GifAnimator* Gif(const char* name) { return E<GifAnimator>(name); }
    // Card k's face is Image(k+1) and its back is Image(k+6): card 0 has Image1 and Image6, and
    // card 4 has Image5 and Image10.
    PictureBox* Face(int k) { return E(QStringLiteral("Image%1").arg(k + 1)); }
    PictureBox* Back(int k) { return E(QStringLiteral("Image%1").arg(k + 6)); }
    // Clicks the widget's centre with the left button and no modifiers.
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void Click(const char* name) { Click(E(name)); }
    // Gives the widget's index among the form's children, used to compare stacking.
    int ZOrder(QWidget* w) const { return static_cast<int>(form->children().indexOf(w)); }
};

TEST_F(TRADDOPPIOTest, LowClickReachesTheFlowOnlyWhileEnabled) {
    // With this win the double-up's stake is 30, so each right call doubles it.
    WinOnTable(Line::FullHouse, 3, 250);
    Double({card::Two, card::Queen, card::Three, card::Four, card::Five});
    ASSERT_TRUE(form->isVisible());
    ASSERT_TRUE(E("Image11")->isEnabled());

    // Low on a two doubles 30 to 60. The face shows, the back empties, YOU WIN plays and every
    // button goes off until the next tick.
    Click("Image11");
    EXPECT_TRUE(flow.View().Revealed[0]);
    EXPECT_TRUE(Face(0)->isVisible());
    EXPECT_FALSE(Back(0)->HasPicture()) << "the back is emptied";
    EXPECT_EQ(Label("label1")->text(), "60");
    EXPECT_TRUE(Gif("YOUWIN")->isVisible());
    EXPECT_TRUE(Gif("YOUWIN")->Animating());
    EXPECT_FALSE(E("DOUBLELIGHT")->isVisible());
    for (QWidget* button : {E("Image11"), E("Image12"), E("Image13"), E("Image29")})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

    Click("Image11");  // disabled: the click never reaches the flow
    EXPECT_FALSE(flow.View().Revealed[1]);

    Wait(1000);  // the tick refreshes the form
    EXPECT_TRUE(E("Image11")->isEnabled());
    EXPECT_FALSE(Gif("YOUWIN")->isVisible());
    EXPECT_TRUE(E("DOUBLELIGHT")->isVisible());
    Click("Image12");  // High on a queen
    EXPECT_TRUE(flow.View().Revealed[1]);
    // A right High doubles 60 to 120.
    EXPECT_EQ(Label("label1")->text(), "120");
}

TEST_F(TRADDOPPIOTest, LabelsShowTheFlowsFiguresAndTheScreenItsLayout) {
    WinOnTable(Line::FullHouse, 3, 250);
    // The jackpot is written straight into the table's state, so the double-up opens showing 700.
    T().Jackpot = 700;
    Double({card::BadJolly, card::King, card::Three, card::Four, card::Five});

    EXPECT_EQ(form->windowTitle(), "RADDOPPIO");
    EXPECT_EQ(form->size(), QSize(692, 473));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Label("label1")->text(), "30");
    EXPECT_EQ(Label("Label22")->text(), "250");
    EXPECT_EQ(Label("Label29")->text(), "700");
    EXPECT_EQ(Label("label1")->Colour(), QColor(Qt::yellow));
    EXPECT_EQ(Label("Label22")->Colour(), QColor(Qt::red));
    EXPECT_EQ(Label("Label29")->Colour(), QColor(Qt::cyan));
    EXPECT_EQ(Label("label1")->geometry(), QRect(208, 96, 281, 57));
    // The stake in plain 48 px; the four small labels in 13 px bold.
    EXPECT_EQ(Label("label1")->font().pixelSize(), 48);
    EXPECT_FALSE(Label("label1")->font().bold());
    for (TextLabel* label : {Label("Label11"), Label("Label22"), Label("Label28"), Label("Label29")}) {
        EXPECT_EQ(label->font().pixelSize(), 13) << label->objectName().toStdString();
        EXPECT_TRUE(label->font().bold()) << label->objectName().toStdString();
    }
    EXPECT_EQ(Label("Label22")->pos(), QPoint(448, 168));
    EXPECT_EQ(Label("Label29")->pos(), QPoint(255, 168));
    EXPECT_EQ(Label("Label11")->text(), "CREDIT");
    EXPECT_EQ(Label("Label28")->text(), "JACKPOT");
    EXPECT_EQ(Face(4)->geometry(), QRect(552, 184, 130, 140));
    EXPECT_EQ(Back(2)->geometry(), QRect(280, 184, 130, 140));
    EXPECT_EQ(E("Image29")->geometry(), QRect(480, 392, 160, 80));
    EXPECT_EQ(E("Image13")->geometry(), QRect(160, 392, 160, 80));
    EXPECT_EQ(Gif("youlost")->geometry(), QRect(264, 8, 169, 145));
    EXPECT_EQ(Gif("jollywin")->geometry(), QRect(552, 40, 100, 100));
    // Later in the screen's list lies above.
    EXPECT_LT(ZOrder(Face(0)), ZOrder(Back(0)));
    EXPECT_LT(ZOrder(Gif("YOUWIN")), ZOrder(E("DOUBLELIGHT")));
    EXPECT_LT(ZOrder(Gif("jollywin")), ZOrder(E("Image16")));
    // Before any turn each card shows only its back.
    for (int k = 0; k < kDoublePositions; ++k) {
        EXPECT_FALSE(Face(k)->isVisible());
        EXPECT_TRUE(Back(k)->HasPicture());
    }

    Click("Image11");  // the bad jolly: a tenth of 250
    EXPECT_EQ(Label("Label22")->text(), "225");
    EXPECT_GT(Label("Label22")->width(), 0) << "the credit label grows with its text";
    Click("Image13");  // half: 15 credited
    EXPECT_EQ(Label("label1")->text(), "15");
    // The 15 of the half added to 225 gives 240.
    EXPECT_EQ(Label("Label22")->text(), "240");

    form->close();  // the window system cannot end a double-up under way
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(flow.IsOpen());

    Click("Image12");  // High on a king
    Wait(1000);           // TimerWin of the bad jolly ends the display
    EXPECT_FALSE(Gif("YOUWIN")->isVisible());
    Click("Image12");  // High on a 3: lost
    EXPECT_TRUE(Gif("youlost")->isVisible());
    EXPECT_TRUE(Gif("youlost")->Animating());
    EXPECT_EQ(Label("label1")->text(), "0");
    Gif("youlost")->SetFrame(2);  // as if its frames had run in real time
    // The tick after the loss closes the double-up: it hides the form, rewinds youlost to frame 0
    // and hands the table a credit of 240.
    Wait(1500);
    EXPECT_FALSE(form->isVisible()) << "the closing hides the screen";
    EXPECT_FALSE(Gif("youlost")->isVisible());
    EXPECT_EQ(Gif("youlost")->CurrentFrame(), 0);
    EXPECT_EQ(T().Credit, 240);
}

// The jolly's animation plays where the right boy stands, who lies above it:
// the boy steps aside while it plays, so that nothing covers it, and comes
// back when it ends.
TEST_F(TRADDOPPIOTest, NothingCoversTheJollysAnimation) {
    WinOnTable(Line::FullHouse, 3, 250);
    Double({card::Jolly, card::King, card::Three, card::Four, card::Five});
    PictureBox* boy = E("Image16");
    GifAnimator* jolly = Gif("jollywin");
    EXPECT_TRUE(boy->isVisible());
    EXPECT_FALSE(jolly->isVisible());

    Click("Image11");  // the jolly: the stake times three
    ASSERT_TRUE(jolly->isVisible());
    EXPECT_TRUE(jolly->Animating());
    EXPECT_FALSE(boy->isVisible());
    // The centre and two corners must each hit the jolly's animation, so nothing lies above it
    // there.
    for (QPoint at : {jolly->geometry().center(), jolly->geometry().topLeft(), jolly->geometry().bottomRight()})
        EXPECT_EQ(form->childAt(at), jolly) << "at " << at.x() << "," << at.y();

    Wait(1000);  // the end of the display
    EXPECT_FALSE(jolly->isVisible());
    EXPECT_TRUE(boy->isVisible());
    // Once the animation ends, the boy covers that point again.
    EXPECT_EQ(form->childAt(jolly->geometry().center()), boy);
}

// ---- keys

// One double-up screen over its table, its parts open to the key tests.
class DoubleUpScreen : public TRADDOPPIOTest {
public:
    // Overriding TestBody lets the parameterised test below build this fixture as plain objects,
    // twice per case. The using declarations make Click, form and SetUp public for it.
    void TestBody() override {}
    using TRADDOPPIOTest::Click;
    using TRADDOPPIOTest::form;
    using TRADDOPPIOTest::SetUp;

    // A stake of 30 on a two, a queen, ...; optionally the two already called low.
    void Open(bool showingAWin) {
        WinOnTable(Line::FullHouse, 3, 250);
        Double({card::Two, card::Queen, card::Three, card::Four, card::Five});
        if (showingAWin) Click("Image11");
    }
    // Sums up what a key or a click could change, so two screens compare as strings. It holds the
    // stake, the credit, the turned cards as 0/1, whether the buttons are enabled, whether the
    // flow collects and how many sounds were recorded.
    std::string Outcome() {
        const DoubleUpView& v = flow.View();
        std::ostringstream out;
        out << "stake " << v.Stake << " credit " << v.Credit << " turned";
        for (bool shown : v.Revealed) out << shown;
        out << " buttons " << v.ButtonsEnabled << " collecting " << flow.Collecting() << " sounds "
            << sound.events.size();
        return out.str();
    }
};

struct DoubleKeyCase {
    const char* name;
    bool showingAWin;  // YOU WIN shows and the buttons wait
    int key;
    const char* button;  // the button whose click the key is; nullptr: none
    // acts says whether the key must change the Outcome at all.
    bool acts;
};

class DoubleKeyTest : public ::testing::TestWithParam<DoubleKeyCase> {};

// Each key is the click on its button, refused where the click is.
TEST_P(DoubleKeyTest, DoesWhatTheClickOnItsButtonDoes) {
    const DoubleKeyCase& c = GetParam();
    // Builds two fresh screens from the same opening. One takes the key; the other takes the click
    // on the key's button, or nothing when there is no button. The two outcomes must match, and
    // the key must change the screen exactly when acts says so.
    DoubleUpScreen keyed;
    keyed.SetUp();
    keyed.Open(c.showingAWin);
    const std::string before = keyed.Outcome();
    // The key is sent to the form's window rather than to any button.
    QTest::keyClick(keyed.form->windowHandle(), static_cast<Qt::Key>(c.key));
    const std::string byKey = keyed.Outcome();
    if (c.acts)
        EXPECT_NE(byKey, before);
    else
        EXPECT_EQ(byKey, before);

    DoubleUpScreen clicked;
    clicked.SetUp();
    clicked.Open(c.showingAWin);
    // Asserted so that any difference after the click comes from the click alone.
    ASSERT_EQ(clicked.Outcome(), before);
    if (c.button) clicked.Click(c.button);
    EXPECT_EQ(byKey, clicked.Outcome()) << "the key differs from a click on " << (c.button ? c.button : "nothing");
}

// Each button has two keys, while Space and Escape have none. With YOU WIN showing (Low already
// called on the two) the buttons wait, so each key is refused just as its click is.
INSTANTIATE_TEST_SUITE_P(
    Keys, DoubleKeyTest,
    ::testing::Values(DoubleKeyCase{"LCallsLow", false, Qt::Key_L, "Image11", true},
                      DoubleKeyCase{"LeftCallsLow", false, Qt::Key_Left, "Image11", true},
                      DoubleKeyCase{"HCallsHigh", false, Qt::Key_H, "Image12", true},
                      DoubleKeyCase{"RightCallsHigh", false, Qt::Key_Right, "Image12", true},
                      DoubleKeyCase{"TwoTakesHalf", false, Qt::Key_2, "Image13", true},
                      DoubleKeyCase{"SlashTakesHalf", false, Qt::Key_Slash, "Image13", true},
                      DoubleKeyCase{"TTakes", false, Qt::Key_T, "Image29", true},
                      DoubleKeyCase{"EnterTakes", false, Qt::Key_Return, "Image29", true},
                      DoubleKeyCase{"SpaceDoesNothing", false, Qt::Key_Space, nullptr, false},
                      DoubleKeyCase{"EscapeDoesNothing", false, Qt::Key_Escape, nullptr, false},
                      DoubleKeyCase{"WinShownLRefused", true, Qt::Key_L, "Image11", false},
                      DoubleKeyCase{"WinShownRightRefused", true, Qt::Key_Right, "Image12", false},
                      DoubleKeyCase{"WinShownSlashRefused", true, Qt::Key_Slash, "Image13", false},
                      DoubleKeyCase{"WinShownEnterRefused", true, Qt::Key_Return, "Image29", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintavo::testing
