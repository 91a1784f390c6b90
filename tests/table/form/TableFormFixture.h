// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "platform/PictureStore.h"
#include "table/TPRINCIPALE.h"
#include "tests/table/TableFlowFixture.h"

namespace quintavo::testing {

// The real form over the real flow, in virtual time. Clicks go through the
// window, so they land on whatever element lies on top at that point.
class TableFormTest : public TableFlowTest {
public:
    TRISORSE store;
    TPRINCIPALE form{flow, store};
    int doubleUps = 0;
    int rulesShown = 0;
    Connection counted[2] = {
        flow.OpenDoubleUp.Connect([this] { ++doubleUps; }),
        form.ShowRules.Connect([this] { ++rulesShown; }),
    };

    void SetUp() override {
        s.ChosenMagicNumber = 7;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <typename W = QWidget>
    W* Find(const QString& name) {
        W* w = form.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    TextLabel* LabelNamed(const QString& name) { return Find<TextLabel>(name); }
    QPoint CentreOf(const QString& name) {
        QWidget* w = Find(name);
        return w->mapTo(&form, w->rect().center());
    }
    void Click(const QString& name) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, CentreOf(name));
    }
    QString Text(const QString& label) { return LabelNamed(label)->text(); }
    // Deals through the deal image and waits for the fifth reveal.
    void DealByClick(Codes codes) {
        Script(codes);
        Click("Button2");
        After(600);
    }
    // A hand held whole through the draw, ended 620 ms after it.
    void PlayHeldHand(Codes codes) {
        DealByClick(codes);
        After(10);  // the dealt hand's check
        for (const char* card : {"IMAGE1", "Image2", "Image3", "Image4", "Image5"}) Click(card);
        Click("Button7");
        After(620);
    }
};

}  // namespace quintavo::testing
