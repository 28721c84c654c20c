#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

namespace tess {

// The text fonts the program's windows and theme presets name (none of them free), and
// the free faces that stand in for them where they are not installed: of the same kind
// (sans, serif or monospace), the one whose letters run nearest in width first, so that a
// text fitted to the design's font fits its stand-in as well.

// The text font names.
QStringList TextFontNames();
// The free faces of a text font name's kind, nearest in width first; none for another name.
QStringList TextFaceStandIns(const QString& family);
// How wide a text font name's or a free face's letters run as the choice takes it (the
// mean advance of the letters a to z and the digits, in ems); none for another face.
std::optional<double> TextFaceWidth(const QString& family);
// The same measured in `font`'s face as the machine draws it.
double TextFaceWidthMeasured(const QFont& font);

// Whether text set in `family` is drawn in letters: the face the machine draws it with
// (the family, or the face standing in for it) has the Latin letters and the digits, and is
// no face of symbols. A face of dingbats or signs, whose pictures stand on the Latin codes
// ("D050000L", "Standard Symbols PS") or which has no letters at all ("OpenSymbol"), is not.
bool TextFaceDrawsLetters(const QString& family);

}  // namespace tess
