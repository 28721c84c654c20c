#pragma once

#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QFont;
class QFontMetrics;
class QWidget;

namespace tess {

class Form;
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

// Which of `count` texts (text(0) to text(count - 1)) prints widest in `font`, and which
// is inked highest above and lowest below the line together.
int WidestText(const QFont& font, int count, const std::function<QString(int)>& text);
int TallestText(const QFont& font, int count, const std::function<QString(int)>& text);

// Where a one-line text box prints its text (pixels of the box): inside its frame and the
// margins the line keeps; the whole box for a box of several lines.
QRect TextBoxTextRoom(const TextBox* box);

// A text a control shows: where its letters are inked and the room the control draws it
// in (pixels of the control).
struct TextPlace {
    QString text;
    QRect inked;
    QRect room;
    // How high its capital letters stand (pixels): the font's "H"; a drawn text's ink.
    int letterHeight = 0;
    // The box the control draws around the text (a text box's frame, a button), which
    // shows whole with it; empty where the control draws none.
    QRect box;
};

// Where a text laid out in `box` with `flags` is inked: the layout's lines, less the room
// the font keeps below and above its letters that this text does not use; one line from
// its first letter's ink to its last's, which may stand beyond the advances.
QRect TextInked(const QFontMetrics& fm, const QRect& box, int flags, const QString& text);

// The texts a control shows (a label's, a frame's, a button's, a one-line text box's
// caption, the texts the window drew into it and those of a list view's pictures), where
// they are inked and their room.
// Captions in the program's symbol fonts are pictures, not texts.
std::vector<TextPlace> TextPlacesOf(QWidget* control);
// The same, and a one-line text box with nothing typed in it by its box alone (no ink): a
// window the user sizes himself keeps room for the box before anything is typed (a box
// left out was drawn under the size grip). A read-only box with nothing in it (a sunken
// frame drawn round other controls) holds no text, in both.
std::vector<TextPlace> BoxedTextPlacesOf(QWidget* control);

// The glyphs a control shows as pictures (a label's caption in one of the program's symbol
// fonts: an arrow, a button's sign), where they are inked and their room; the letter height
// is the glyph's own ink's.
std::vector<TextPlace> PicturePlacesOf(QWidget* control);

// The part of a control that shows in its window (window coordinates): inside every
// container, less the controls painted above it or above one of its containers.
QRegion ShownArea(const QWidget* control, const QWidget* window);

// A text of a window's shown control: the control's name (with its index), the text's
// place in the control, the control's place in the window and the part of it that shows.
struct WindowText {
    QString where;
    TextPlace place;
    QPoint origin;
    QRegion shown;
};
using TextPlacesFinder = std::function<std::vector<TextPlace>(QWidget*)>;
// The texts of the window's shown controls, as `placesOf` finds them in each; places and
// what shows are taken within `area` (the window when none is given, or its client area
// laid out at a size of its own). A control nothing of which shows is kept out of sight on
// purpose and left out, save in a window the user sizes himself one that lies past its
// container's right or bottom edge: cut off by the size, it counts with nothing shown.
// Without `scrolledToo`, the texts inside a container whose contents scroll (a tray of
// panels, PictureBox::Scrolls) are left out: they show in part at any size. A glyph's
// shadow (Label::Shadow) is left out too.
std::vector<WindowText> WindowTextsOf(Form* window, const TextPlacesFinder& placesOf = TextPlacesOf,
                                      const QWidget* area = nullptr, bool scrolledToo = true);

// The least height of capital letters (twips) at which a text reads: a 6-point font's.
inline constexpr double kTextLeastLetterHeight = 90;

// Each text whose letters stand lower than kTextLeastLetterHeight, described: a window
// drawn too small to read.
QStringList TextsTooSmall(const std::vector<WindowText>& texts);

// The least size of a picture (twips): a glyph whose ink spans less than this either way,
// at most a few pixels, reads as a speck.
inline constexpr double kPictureLeastSize = 120;

// Each picture (as WindowTextsOf finds them with PicturePlacesOf) whose glyph's ink spans
// less than kPictureLeastSize across and down, described.
QStringList PicturesTooSmall(const std::vector<WindowText>& pictures);

// Each text that runs into a picture of another control (`pictures`, as WindowTextsOf
// finds them with PicturePlacesOf), and each picture that comes within a pixel of the box
// drawn round another control's text, described.
QStringList TextsOverPictures(const std::vector<WindowText>& texts, const std::vector<WindowText>& pictures);

// Each text that does not show whole (its ink beyond its room or beyond what shows of its
// control, or the box drawn around it not all shown), each two texts of different controls
// that run into one another (each keeps a pixel of its own on either side), each text that
// comes within a pixel of the box drawn round another control's text, and each two such
// boxes that do, described.
QStringList TextsCut(const std::vector<WindowText>& texts);

}  // namespace tess
