/*
 * Writes a range of a QTextDocument as RTF. Writer walks the range twice through forEachRun: the
 * first pass registers the fonts, colours and lists in use, and the second writes paragraph
 * properties, character formatting, text and pictures into m_out. run then builds the font, colour
 * and list tables and puts them in front of that body. Character formatting is written only where
 * it differs from the last RunState written, and m_delimit records whether a control word was just
 * written, so that literal text needs a space first. The public functions differ only in the range
 * they pass and in the resources searched for pictures.
 */
#include "RtfWriter.h"

#include "RtfCodePages.h"
#include "RtfFormat.h"
#include "RtfImages.h"
#include "platform/ListParts.h"

#include <QBuffer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tess {
namespace {

// Converts document units to twips, rounded to the nearest whole twip.
int twips(double units) { return int(std::lround(units * kTwipsPerDocumentUnit)); }

// Character formatting as it is written: font and fg are table indices (fg 0 is the automatic
// colour), and sizes and offsets are in half points.
struct RunState {
    int font = 0;
    int halfPoints = 24;
    int fg = 0;
    int offsetHalfPoints = 0;
    int script = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    bool operator==(const RunState&) const = default;
};

class Writer {
public:
    Writer(const QTextDocument* document, int start, int end, const QTextDocument* resources)
        : m_doc(document), m_start(start), m_end(end), m_resources(resources)
    {
        m_defaultFont = document->defaultFont();
        // Falls back from the point size to the pixel size times 0.75 (16 px gives 12 pt), and
        // from there to 12.
        m_defaultPoints = m_defaultFont.pointSizeF() > 0 ? m_defaultFont.pointSizeF()
                          : m_defaultFont.pixelSize() > 0 ? m_defaultFont.pixelSize() * 0.75
                                                          : 12.0;
    }

    QByteArray run();

private:
    template<typename F> void forEachRun(F&& f) const;
    QString family(const QTextCharFormat& f) const;
    double points(const QTextCharFormat& f) const;
    int fontIndex(const QString& family);
    int colorIndex(const QColor& c);
    RunState stateOf(const QTextCharFormat& f);

    void word(const char* w) { m_out.append(w); m_delimit = true; }
    void word(const char* w, int value)
    {
        m_out.append(w);
        m_out.append(QByteArray::number(value));
        m_delimit = true;
    }
    void raw(const char* s) { m_out.append(s); m_delimit = false; }
    void text(QStringView s);
    void setState(const RunState& target);
    // All three values are in twips.
    struct Indents {
        int li = 0;  // \\li: on the side lines begin
        int fi = 0;  // \\fi
        int ri = 0;  // \\ri: on the side lines end
    };
    Indents indents(const QTextBlock& block) const;
    void listAdd(const QTextList* list, const QTextBlock& first);
    void paragraph(const QTextBlock& block);
    void picture(const QTextImageFormat& format);

    const QTextDocument* m_doc;
    int m_start, m_end;
    const QTextDocument* m_resources;
    QFont m_defaultFont;
    double m_defaultPoints = 12;

    // A font's position in this list is its \f number; m_fontIndex maps a family back to that
    // position.
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    // Stays -1 unless the range holds a bullet list.
    int m_symbolFont = -1;
    std::vector<QColor> m_colors;  // index 0 is "auto", not stored here
    QHash<QRgb, int> m_colorIndex;
    QHash<const QTextList*, int> m_lists;  // a list's first part -> its \\ls
    // List and override entries, built up during the first pass.
    QByteArray m_listTable, m_overrideTable;

    QByteArray m_out;
    // Set by word and cleared by raw and by escapes, so that text() knows when a space must end a
    // control word.
    bool m_delimit = false;
    RunState m_state;
    // False until the first setState, which then writes the full state.
    bool m_stateKnown = false;
};

// Calls f(block, kind, fragment, offset, length): kind 0 for the start of a paragraph,
// 1 for a piece of a fragment (offset and length inside it), 2 for the end of a
// paragraph (offset 1 when its paragraph mark lies inside the range).
template<typename F> void Writer::forEachRun(F&& f) const
{
    // An empty or reversed range yields nothing.
    if (m_start >= m_end)
        return;
    for (QTextBlock block = m_doc->findBlock(m_start); block.isValid() && block.position() <= m_end; block = block.next()) {
        const int blockStart = block.position();
        const int blockEnd = blockStart + block.length() - 1;  // the paragraph mark's position
        // A block that begins exactly at the range end is outside the range. For example, when a
        // selection ends just after a paragraph mark at 10, the block starting at 10 is not
        // written.
        if (blockStart > m_end || (blockStart == m_end && blockStart > m_start))
            break;
        f(block, 0, QTextFragment(), 0, 0);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            // Each fragment is clipped to the range and kept before the paragraph mark. For
            // example, a fragment at 5 of length 10 with range [8,12) gives offset 3 and length 4.
            const int fs = std::max(frag.position(), m_start);
            const int fe = std::min(frag.position() + frag.length(), std::min(blockEnd, m_end));
            if (fs < fe)
                f(block, 1, frag, fs - frag.position(), fe - fs);
        }
        // The paragraph mark lies inside the range only when blockEnd < m_end.
        f(block, 2, QTextFragment(), blockEnd < m_end ? 1 : 0, 0);
    }
}

QString Writer::family(const QTextCharFormat& f) const
{
    // The first family in FontFamilies wins; otherwise the document's default family is used, and
    // Times New Roman if that is empty.
    const QVariant families = f.property(QTextFormat::FontFamilies);
    if (families.isValid()) {
        const QStringList list = families.toStringList();
        if (!list.isEmpty() && !list.first().isEmpty())
            return list.first();
    }
    QString name = m_defaultFont.family();
    if (name.isEmpty())
        name = QStringLiteral("Times New Roman");
    return name;
}

double Writer::points(const QTextCharFormat& f) const
{
    // Takes the point size first, then the pixel size converted at 0.75, and otherwise the
    // document default.
    const double p = f.fontPointSize();
    if (p > 0)
        return p;
    if (f.hasProperty(QTextFormat::FontPixelSize) && f.intProperty(QTextFormat::FontPixelSize) > 0)
        return f.intProperty(QTextFormat::FontPixelSize) * 0.75;
    return m_defaultPoints;
}

int Writer::fontIndex(const QString& name)
{
    // A family seen before keeps its index; a new family gets the next index, so the first family
    // registered is \f0.
    const auto it = m_fontIndex.constFind(name);
    if (it != m_fontIndex.constEnd())
        return *it;
    const int index = int(m_fonts.size());
    m_fonts.append(name);
    m_fontIndex.insert(name, index);
    return index;
}

int Writer::colorIndex(const QColor& c)
{
    // Alpha is dropped, so colours that differ only in transparency share one entry.
    const QRgb rgb = c.rgb() & 0xFFFFFF;
    const auto it = m_colorIndex.constFind(rgb);
    if (it != m_colorIndex.constEnd())
        return *it;
    m_colors.push_back(QColor(rgb));
    // Indices count from 1, because entry 0 of the colour table is the automatic colour: the first
    // colour becomes \cf1.
    const int index = int(m_colors.size());
    m_colorIndex.insert(rgb, index);
    return index;
}

RunState Writer::stateOf(const QTextCharFormat& f)
{
    RunState s;
    s.font = fontIndex(family(f));
    const double pt = points(f);
    // 10.5 pt becomes 21 half points, and the value is kept between 2 and 3276.
    s.halfPoints = std::clamp(int(std::lround(pt * 2)), 2, 3276);
    // Without a foreground brush, fg stays 0, the automatic colour.
    if (f.foreground().style() != Qt::NoBrush)
        s.fg = colorIndex(f.foreground().color());
    // DemiBold or heavier reads as bold.
    s.bold = f.fontWeight() >= QFont::DemiBold;
    s.italic = f.fontItalic();
    s.underline = f.fontUnderline();
    s.strike = f.fontStrikeOut();
    const int offset = rtfCharOffsetTwips(f, pt);
    s.offsetHalfPoints = std::clamp(int(std::lround(offset / 10.0)), -3276, 3276);
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        s.script = 1;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        s.script = 2;
    return s;
}

void Writer::text(QStringView s)
{
    for (QChar qc : s) {
        const char16_t c = qc.unicode();
        // Printable ASCII is written as it is, except for the three characters RTF reserves, which
        // are escaped.
        if (c >= 0x20 && c < 0x7F) {
            if (c == u'\\' || c == u'{' || c == u'}') {
                m_out.append('\\');
                m_out.append(char(c));
                m_delimit = false;
                continue;
            }
            // After a control word, a space ends the word before text follows: \b then "x" becomes
            // "\b x". The space is consumed by the reader, not shown.
            if (m_delimit) {
                m_out.append(' ');
                m_delimit = false;
            }
            m_out.append(char(c));
            continue;
        }
        switch (c) {
        case u'\t': word("\\tab"); continue;
        // Line and paragraph separators inside a block become \line, which breaks a line but keeps
        // the paragraph.
        case QChar::LineSeparator: case u'\n': case u'\r': case QChar::ParagraphSeparator: word("\\line"); continue;
        case 0x00A0: raw("\\~"); continue;
        case 0x00AD: raw("\\-"); continue;
        case 0x2011: raw("\\_"); continue;
        // Object characters carry no text; pictures are written separately by run.
        case QChar::ObjectReplacementCharacter: case 0xFDD0: case 0xFDD1: continue;  // objects, frame marks
        default: break;
        }
        // Control characters that remain have no RTF form and are dropped.
        if (c < 0x20)
            continue;
        const int b = rtf::CodePages::toCp1252(c);
        if (b >= 0x80) {
            static const char hex[] = "0123456789abcdef";
            m_out.append("\\'");
            m_out.append(hex[b >> 4]);
            m_out.append(hex[b & 15]);
            m_delimit = false;
            continue;
        }
        word("\\u", c > 32767 ? int(c) - 65536 : int(c));
        raw("?");
    }
}

void Writer::setState(const RunState& t)
{
    // The first call always writes font, size and colour, but writes the flags only when they are
    // on, because a reader starts with them off.
    const bool all = !m_stateKnown;
    RunState& s = m_state;
    if (all || t.font != s.font) word("\\f", t.font);
    if (all || t.halfPoints != s.halfPoints) word("\\fs", t.halfPoints);
    if (all || t.fg != s.fg) word("\\cf", t.fg);
    if (all ? t.bold : t.bold != s.bold) word(t.bold ? "\\b" : "\\b0");
    if (all ? t.italic : t.italic != s.italic) word(t.italic ? "\\i" : "\\i0");
    if (all ? t.underline : t.underline != s.underline) word(t.underline ? "\\ul" : "\\ulnone");
    if (all ? t.strike : t.strike != s.strike) word(t.strike ? "\\strike" : "\\strike0");
    if (all ? t.offsetHalfPoints != 0 : t.offsetHalfPoints != s.offsetHalfPoints) {
        if (t.offsetHalfPoints > 0) word("\\up", t.offsetHalfPoints);
        else if (t.offsetHalfPoints < 0) word("\\dn", -t.offsetHalfPoints);
        else word("\\up0");
    }
    if (all ? t.script != 0 : t.script != s.script)
        word(t.script == 1 ? "\\super" : t.script == 2 ? "\\sub" : "\\nosupersub");
    s = t;
    m_stateKnown = true;
}

bool isBullet(QTextListFormat::Style style)
{
    // A list without a defined style is written as a bullet list.
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
           || style == QTextListFormat::ListSquare || style == QTextListFormat::ListStyleUndefined;
}

// The \levelnfc of a numbered list's style.
int levelNumberFormat(QTextListFormat::Style style)
{
    // Any style not listed here, decimal included, gives 0, the decimal format.
    switch (style) {
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return 0;
    }
}

// Characters of a list level's label: hex for bytes of Latin-1, \u for others, so that
// every character counts one in the label's length.
QByteArray levelTextChars(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        // Latin-1 characters that are control characters, high bytes or RTF specials become \'hh.
        // For example, ';' becomes \'3b, so that it does not end the \leveltext entry early.
        if (c.unicode() < 0x100 && (c.unicode() < 0x20 || c.unicode() >= 0x80 || c == u'\\' || c == u'{' || c == u'}' || c == u';'))
            out += "\\'" + QByteArray::number(c.unicode(), 16).rightJustified(2, '0');
        else if (c.unicode() < 0x80)
            out += char(c.unicode());
        else
            out += "\\u" + QByteArray::number(qint16(c.unicode())) + " ?";
    }
    return out;
}

Writer::Indents Writer::indents(const QTextBlock& block) const
{
    const QTextBlockFormat bf = block.blockFormat();
    const double indentWidth = m_doc->indentWidth();
    // A paragraph written right to left begins its lines at the right, where its indent is.
    const bool rightToLeft = bf.layoutDirection() == Qt::RightToLeft;
    // The leading indent is the margin on the side where lines begin plus the block's indent
    // levels; a list adds its own levels. For example, margin 0, block indent 1, list indent 1 and
    // indentWidth 40 give twips(80).
    double leading = (rightToLeft ? bf.rightMargin() : bf.leftMargin()) + bf.indent() * indentWidth;
    int fi = twips(bf.textIndent());
    if (const QTextList* list = block.textList()) {
        leading += list->format().indent() * indentWidth;
        // List items take the stored first-line indent, or else hang by 360 twips.
        fi = bf.hasProperty(RtfProperty::ListFirstIndent) ? bf.intProperty(RtfProperty::ListFirstIndent) : -360;
    }
    return {twips(leading), fi, twips(rightToLeft ? bf.leftMargin() : bf.rightMargin())};
}

void Writer::listAdd(const QTextList* list, const QTextBlock& first)
{
    // \ls numbers start at 1, in the order the lists are first met.
    const int ls = int(m_lists.size()) + 1;
    m_lists.insert(list, ls);
    // One level, indented as the list's first item: a bullet (\levelnfc23) or a number.
    const Indents in = indents(first);
    const QByteArray n = QByteArray::number(ls);
    const bool bullet = isBullet(list->format().style());
    QByteArray level;
    if (bullet) {
        level = "\\levelnfc23\\leveljc0\\levelstartat1\\levelfollow0{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}";
    } else {
        // The label: its length, the text before the number, the number's place (\'00,
        // this level's), the text after it ("." unless the list says otherwise).
        const QTextListFormat lf = list->format();
        const QString prefix = lf.numberPrefix();
        const QString suffix = lf.hasProperty(QTextFormat::ListNumberSuffix) ? lf.numberSuffix() : QStringLiteral(".");
        // The label's first character is its length. With prefix "(" and suffix ")", the length is
        // 3, giving \'03 ( \'00 ), and \levelnumbers holds \'02, the number's place.
        QByteArray label = levelTextChars(QString(QChar(char16_t(prefix.size() + 1 + suffix.size())))) + levelTextChars(prefix)
                           + "\\'00" + levelTextChars(suffix);
        level = "\\levelnfc" + QByteArray::number(levelNumberFormat(lf.style()))
                + "\\leveljc0\\levelstartat1\\levelfollow0{\\leveltext" + label + ";}{\\levelnumbers\\'"
                + QByteArray::number(prefix.size() + 1, 16).rightJustified(2, '0') + ";}";
    }
    // Each list gets a table entry of its own with a single level, indented like its first item.
    m_listTable.append("\r\n{\\list\\listtemplateid" + n + "\\listsimple1{\\listlevel" + level + "\\fi"
                       + QByteArray::number(in.fi) + "\\li" + QByteArray::number(in.li) + "}\\listid" + n + "}");
    // The override maps \lsN to the list with the same id.
    m_overrideTable.append("{\\listoverride\\listid" + n + "\\listoverridecount0\\ls" + n + "}");
}

void Writer::paragraph(const QTextBlock& block)
{
    const QTextBlockFormat bf = block.blockFormat();
    // \pard resets every paragraph property, so below only values that differ from the defaults
    // are written.
    raw("\r\n");
    word("\\pard");
    const QTextList* list = block.textList();
    const Indents in = indents(block);
    if (list) {
        // Every list is a list of the list table of its own: numbered items count on across
        // the paragraphs between them (a sub-list, say), as the note shows them, and a bullet
        // list's level says bullet to a reader that would otherwise number it on from the
        // list before. The label before it is for readers that know no list table.
        if (isBullet(list->format().style())) {
            // The bullet label uses the Symbol entry, which run adds whenever any bullet list is
            // seen.
            raw(("{\\listtext\\f" + QByteArray::number(m_symbolFont) + "\\'B7\\tab}").constData());
        } else {
            // Numbered labels are written in the current text font, or in font 0 before any state
            // is written.
            const QByteArray f = QByteArray::number(m_stateKnown ? m_state.font : 0);
            raw(("{\\listtext\\f" + f + " ").constData());
            text(ListItemText(block));
            raw("\\tab}");
        }
        // Every part of a list maps to the \ls that the first pass assigned to the list's first
        // part.
        word("\\ls", m_lists.value(ListFirstPart(list)));
        word("\\ilvl0");
    }
    // The side a paragraph keeps to: Qt's left and right of a paragraph written right to
    // left are its beginning and end, unless they are absolute.
    Qt::Alignment align = bf.alignment();
    // For example, AlignLeft in a right-to-left paragraph is written as \qr.
    if (bf.layoutDirection() == Qt::RightToLeft) {
        word("\\rtlpar");
        if (!(align & Qt::AlignAbsolute) && (align & (Qt::AlignLeft | Qt::AlignRight)))
            align ^= Qt::AlignLeft | Qt::AlignRight;
    }
    // Left alignment is the default after \pard and writes nothing.
    if (align & Qt::AlignJustify)
        word("\\qj");
    else if (align & Qt::AlignHCenter)
        word("\\qc");
    else if (align & Qt::AlignRight)
        word("\\qr");
    if (in.fi != 0) word("\\fi", in.fi);
    if (in.li != 0) word("\\li", in.li);
    if (in.ri != 0) word("\\ri", in.ri);
    const int sb = twips(bf.topMargin());
    if (sb != 0) word("\\sb", sb);
    const int sa = twips(bf.bottomMargin());
    if (sa != 0) word("\\sa", sa);
    const RtfLineSpacing spacing = RtfLineSpacing::of(bf);
    // Line spacing is written only when RtfLineSpacing gives a non-zero \sl.
    if (spacing.sl != 0) {
        word("\\sl", spacing.sl);
        word("\\slmult", spacing.slmult);
    }
}

void Writer::picture(const QTextImageFormat& format)
{
    // The picture is looked up in the document first, then in the extra resources; with no data,
    // nothing is written.
    QVariant data = RtfImages::find(m_doc, format.name());
    if (!data.isValid() && m_resources)
        data = RtfImages::find(m_resources, format.name());
    if (!data.isValid())
        return;
    QByteArray bytes;
    QSize pixels;
    bool jpeg = false;
    QImage image;
    if (data.userType() == QMetaType::QByteArray) {
        bytes = data.toByteArray();
        // PNG and JPEG bytes are kept as they are, and only their header is read for the pixel
        // size. Other bytes are decoded and then encoded again as PNG below.
        if (bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xFF\xD8\xFF")) {
            jpeg = bytes.startsWith("\xFF\xD8\xFF");
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            pixels = QImageReader(&buffer).size();
        } else {
            image.loadFromData(bytes);
            bytes.clear();
        }
    } else if (data.userType() == QMetaType::QImage) {
        image = data.value<QImage>();
    } else if (data.userType() == QMetaType::QPixmap) {
        image = data.value<QPixmap>().toImage();
    }
    // Images, pixmaps and decoded bytes are encoded as PNG. A null image, or a save that yields no
    // bytes, writes nothing.
    if (bytes.isEmpty()) {
        if (image.isNull())
            return;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pixels = image.size();
    }
    if (bytes.isEmpty())
        return;
    // An unreadable size becomes 1×1, so the ratios below never divide by zero.
    if (!pixels.isValid())
        pixels = QSize(1, 1);
    double w = format.width();
    double h = format.height();
    // Missing sizes come from the pixels. With both missing, the pixel size is used; with one
    // missing, the aspect ratio is kept. For example, width 200 and 400×300 pixels give a height
    // of 150.
    if (w <= 0 && h <= 0) {
        w = pixels.width();
        h = pixels.height();
    } else if (w <= 0) {
        w = h * pixels.width() / std::max(1, pixels.height());
    } else if (h <= 0) {
        h = w * pixels.height() / std::max(1, pixels.width());
    }
    raw("{\\pict");
    word(jpeg ? "\\jpegblip" : "\\pngblip");
    word("\\picw", pixels.width());
    word("\\pich", pixels.height());
    word("\\picwgoal", twips(w));
    word("\\pichgoal", twips(h));
    raw("\r\n");
    static const char hex[] = "0123456789abcdef";
    QByteArray lines;
    // Room for two hex digits per byte, plus a CRLF for every 64 bytes.
    lines.reserve(bytes.size() * 2 + bytes.size() / 64 * 2 + 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        lines.append(hex[b >> 4]);
        lines.append(hex[b & 15]);
        // Lines hold 128 hex digits, the encoding of 64 bytes.
        if (i % 64 == 63)
            lines.append("\r\n");
    }
    m_out.append(lines);
    raw("}");
}

QByteArray Writer::run()
{
    // First pass: fonts and colours in use, so the tables come first.
    fontIndex(family(QTextCharFormat()));
    bool anyBullet = false;
    forEachRun([&](const QTextBlock& block, int kind, const QTextFragment& frag, int, int) {
        if (kind == 0) {
            if (const QTextList* list = block.textList()) {
                anyBullet = anyBullet || isBullet(list->format().style());
                if (const QTextList* first = ListFirstPart(list); !m_lists.contains(first))
                    listAdd(first, block);
            }
        } else if (kind == 1) {
            // stateOf is called here only to register the run's fonts and colours; its result is
            // discarded.
            stateOf(frag.charFormat());
        }
    });
    // Symbol is appended after every text font, so no text font's index changes.
    if (anyBullet) {
        // The bullets' own font entry, apart from any text font of that name: its
        // character set is the symbol set, which text must not be read in.
        m_symbolFont = int(m_fonts.size());
        m_fonts.append(QStringLiteral("Symbol"));
    }

    // Second pass: the body, into its own buffer (the tables are known after it).
    m_out.reserve(1 << 16);
    forEachRun([&](const QTextBlock& block, int kind, const QTextFragment& frag, int offset, int length) {
        if (kind == 0) {
            paragraph(block);
            return;
        }
        if (kind == 2) {
            // \par is written only when the paragraph mark lies inside the range, so a selection
            // that ends mid-paragraph gets no trailing \par.
            if (offset)
                word("\\par");
            return;
        }
        const QTextCharFormat f = frag.charFormat();
        setState(stateOf(f));
        // Each object character in the piece stands for one picture.
        if (f.isImageFormat()) {
            for (int i = 0; i < length; ++i)
                picture(f.toImageFormat());
            return;
        }
        const QString t = frag.text();
        text(QStringView(t).mid(offset, length));
    });

    QByteArray head;
    head.reserve(m_out.size() + 1024);
    head.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i) {
        const bool symbol = i == m_symbolFont;
        // The Symbol entry is marked as a symbol character set; text fonts are written with
        // character set 0.
        head.append("{\\f" + QByteArray::number(i) + (symbol ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 "));
        QString name = m_fonts.at(i);
        // ';' ends a font table entry, so it is removed from the name.
        name.remove(QLatin1Char(';'));
        Writer* self = this;
        QByteArray saved;
        // m_out is swapped out so that text() can escape the name into head, and the body is
        // swapped back afterwards.
        saved.swap(self->m_out);
        self->m_delimit = false;
        self->text(name);
        head.append(self->m_out);
        self->m_out.swap(saved);
        head.append(";}");
    }
    // The empty first entry is colour 0, the automatic colour.
    head.append("}\r\n{\\colortbl ;");
    for (const QColor& c : m_colors)
        head.append("\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                    + QByteArray::number(c.blue()) + ";");
    head.append("}\r\n");
    if (!m_lists.isEmpty())
        head.append("{\\*\\listtable" + m_listTable + "}\r\n{\\*\\listoverridetable" + m_overrideTable + "}\r\n");
    head.append("{\\*\\generator Tessarine;}\\viewkind4\\uc1");
    head.append(m_out);
    head.append("\r\n}\r\n");
    return head;
}

}  // namespace

QByteArray RtfWriter::write(const QTextDocument* document)
{
    if (!document)
        return {};
    // The range includes the final paragraph mark, so the document's last paragraph ends with
    // \par.
    Writer writer(document, 0, document->characterCount(), nullptr);
    return writer.run();
}

QByteArray RtfWriter::writeSelection(const QTextCursor& cursor)
{
    const QTextDocument* document = cursor.document();
    if (!document)
        return {};
    // An empty selection yields an RTF document with no body.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    Writer writer(document, start, end, nullptr);
    return writer.run();
}

QByteArray RtfWriter::write(const QTextDocumentFragment& fragment, const QTextDocument* resources)
{
    // The fragment is copied into a temporary document that takes the resources' default font.
    QTextDocument document;
    if (resources)
        document.setDefaultFont(resources->defaultFont());
    QTextCursor(&document).insertFragment(fragment);
    // The end stops before the final paragraph mark, so no trailing \par is written, and pictures
    // the copy cannot resolve are looked up in resources.
    Writer writer(&document, 0, document.characterCount() - 1, resources);
    return writer.run();
}

}  // namespace tess
