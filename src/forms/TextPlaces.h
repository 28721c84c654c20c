#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace tess {

class TextBox;

// Where texts a window shows stand, beyond the captions its controls draw: the texts a
// window draws into a control itself, and the room a text box prints in. Windows that
// size or place such texts, and the checks that every text shows whole and readable, use
// the same measures.

// A text the window drew into a control itself (a running time printed into a picture
// box), as drawn last: where its letters are inked and the room it was given (pixels of
// the control).
struct DrawnText {
    QString text;
    QRect inked;
    QRect room;
};

// Records the text drawn into `control` under `key`, in place of the one drawn under that
// key before.
void TextDrawn(QWidget* control, const QString& key, const DrawnText& text);
// The texts drawn into the control, as recorded.
std::vector<DrawnText> DrawnTextsOf(const QWidget* control);

// Where a one-line text box prints its text (pixels of the box): inside its frame and the
// margins the line keeps; the whole box for a box of several lines.
QRect TextBoxTextRoom(const TextBox* box);

}  // namespace tess
