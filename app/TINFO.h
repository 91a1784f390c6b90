// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <utility>
#include <vector>

#include "platform/Screen.h"
#include "platform/Widgets.h"

class QShowEvent;

namespace quintavo {

class TRISORSE;

// The rules screen: fixed texts over the table, closed by a click on its title
// picture. Not modal: the table goes on behind it.
class TINFO : public Screen {
    Q_OBJECT
public:
    explicit TINFO(const TRISORSE& store, Elements elements = Elements::Now, QWidget* parent = nullptr);

    // The texts, as designed for Verdana: a label grows to the right where the
    // font in use needs more room (and moves left at the window's edge), a
    // heading on both sides, so that no text is ever cut.
    struct LabelSpec {
        const char* name;
        QRect box;
        QString text;  // in the game's language, its figures from the rules
        Colour colour;
        int height = 13;   // pixels of the font
    };
    struct HeadingSpec {
        const char* name;
        QRect box;
        QString text;
        Colour colour;
        Colour shadow;  // one pixel to the text's upper left
    };
    // In the game's language.
    static std::vector<LabelSpec> Labels();
    static std::vector<HeadingSpec> Headings();

    void FormShow();
    void Image2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Row = ElementRow<TINFO>;
    static const Row kTitle[];
    static const Row kJollies[];

    void Build() override;
    void MakeRoomForNames();
    std::pair<int, int> ColumnOf(QRect designed) const;

    const TRISORSE& store_;
    PictureBox* image2_ = nullptr;
    PictureBox* image3_ = nullptr;
    PictureBox* image4_ = nullptr;
    PictureBox* image5_ = nullptr;
};

}  // namespace quintavo
