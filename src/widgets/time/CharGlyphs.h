#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>

class QPaintDevice;
class QPainter;

namespace tess {

// Prints short texts of a few characters that change often (a running time) in one font by
// placing each character's glyphs, looked up once per font and character: printing the next
// text shapes nothing. Each character stands at the sum of the advances before it, so a text
// printed again from its n-th character on gives the same pixels as the text printed whole.
class CharGlyphs {
public:
    // The font as it prints on `device`; a change forgets the glyphs looked up.
    void setFont(const QFont& font, QPaintDevice* device);

    // From the text's left edge to the start of its character `index` (its width at its length).
    qreal offset(QStringView text, qsizetype index);
    // The largest advance among `characters`.
    qreal widest(QStringView characters);
    // Where the text's letters are inked, its top left corner at (0, 0).
    QRectF inked(QStringView text);
    // Ascent plus descent.
    qreal height() const { return m_height; }

    // Prints the text from its character `from` on, the text's top left corner at `topLeft`.
    void print(QPainter& painter, QPointF topLeft, QStringView text, qsizetype from = 0);

private:
    struct Glyphs {
        QList<QGlyphRun> runs;   // positioned for a left edge at 0 and a top at 0
        qreal advance = 0;
    };
    const Glyphs& glyphs(QChar c);

    QFont m_given;
    int m_dpi = -1;
    QFont m_font;   // m_given for the device's resolution
    qreal m_height = 0;
    QHash<char16_t, Glyphs> m_glyphs;
};

}  // namespace tess
