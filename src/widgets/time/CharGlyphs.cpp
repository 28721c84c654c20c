/*
 * Caches the shaped glyph runs and advance of each single character for one font at one device
 * resolution, so that short, often-changing texts can be measured and drawn without being shaped
 * again. setFont comes first: it resolves the font for the device and empties the cache whenever
 * the font or the device's vertical DPI changes. glyphs() fills the cache one character at a time.
 * offset, widest, inked and print all read through it, and each places a character at the running
 * sum of the advances before it.
 */
#include "widgets/time/CharGlyphs.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

namespace tess {

void CharGlyphs::setFont(const QFont& font, QPaintDevice* device)
{
    // A null device counts as resolution 0. Because m_dpi starts at -1, the first call never
    // returns early.
    const int dpi = device ? device->logicalDpiY() : 0;
    if (font == m_given && dpi == m_dpi)
        return;
    m_given = font;
    m_dpi = dpi;
    m_font = device ? QFont(font, device) : font;
    m_height = QFontMetricsF(m_font).height();
    // The cached runs were shaped with the previous font, so they no longer fit.
    m_glyphs.clear();
}

const CharGlyphs::Glyphs& CharGlyphs::glyphs(QChar c)
{
    // The key is one UTF-16 code unit, so each half of a surrogate pair is laid out on its own.
    auto found = m_glyphs.constFind(c.unicode());
    if (found != m_glyphs.cend())
        return *found;
    // Laid out as the painter lays out text, font fallback included.
    QTextLayout layout(QString(c), m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Glyphs g;
    // A character that yields no valid line is cached with no runs and a zero advance, so it
    // prints nothing and takes no room.
    if (line.isValid()) {
        // Placing the line at the origin makes the run positions relative to the character's own
        // top left, which print and inked then shift by the running x.
        line.setPosition({0, 0});
        g.runs = layout.glyphRuns();
        g.advance = line.horizontalAdvance();
    }
    return *m_glyphs.insert(c.unicode(), g);
}

qreal CharGlyphs::offset(QStringView text, qsizetype index)
{
    qreal x = 0;
    // An index past the end stops at the text's length: offset("12:3", 10) is the whole text's
    // width.
    for (qsizetype i = 0; i < index && i < text.size(); ++i)
        x += glyphs(text[i]).advance;
    return x;
}

qreal CharGlyphs::widest(QStringView characters)
{
    qreal most = 0;
    for (const QChar c : characters)
        most = std::max(most, glyphs(c).advance);
    return most;
}

QRectF CharGlyphs::inked(QStringView text)
{
    QRectF ink;
    qreal x = 0;
    for (const QChar c : text) {
        const Glyphs& g = glyphs(c);
        for (const QGlyphRun& run : g.runs) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            // Each glyph's bounding box is shifted by its position in the run and by the advances
            // before its character; an empty text gives a null rectangle.
            for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
                ink |= font.boundingRect(indexes[i]).translated(positions[i] + QPointF(x, 0));
        }
        x += g.advance;
    }
    return ink;
}

void CharGlyphs::print(QPainter& painter, QPointF topLeft, QStringView text, qsizetype from)
{
    // A negative `from` starts at offset 0 and at the first character; a `from` past the end
    // prints nothing.
    qreal x = topLeft.x() + offset(text, from);
    for (qsizetype i = std::max<qsizetype>(0, from); i < text.size(); ++i) {
        const Glyphs& g = glyphs(text[i]);
        for (const QGlyphRun& run : g.runs)
            painter.drawGlyphRun(QPointF(x, topLeft.y()), run);
        x += g.advance;
    }
}

}  // namespace tess
