/*
 * Reads RTF into a QTextDocument, either replacing a whole document or inserting at a cursor.
 * Parser pulls tokens from the Tokenizer and keeps one State per open group, copied from the
 * parent when the group opens, so the group's destination and its character and paragraph settings
 * end when it closes. Text bytes collect until a control word, a group edge or a change of
 * destination, and are then decoded with the current font's code page. The decoded text gathers
 * into a run, written with one insertText whenever the character state changes. Each paragraph end
 * formats the block it closes, and the next block is made only when more content comes. The font,
 * colour, list and override tables fill lookup maps that the body uses later, and a picture
 * gathers in m_pic until its group closes.
 */
#include "RtfReader.h"

#include "RtfCodePages.h"
#include "RtfFormat.h"
#include "RtfImages.h"
#include "RtfKeywords.h"
#include "RtfPictures.h"
#include "RtfTokenizer.h"
#include "platform/ListParts.h"

#include <QColor>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tess {
namespace {

using rtf::ByteDecoder;
using rtf::CodePages;
using rtf::Token;
using rtf::TokenType;
using rtf::Tokenizer;
using rtf::Kw;
using rtf::lookup;

// ---------------------------------------------------------------------------------
// Reader state.

enum class Dest : uint8_t {
    Text,         // body text
    Skip,         // nothing inside counts
    FontTable,
    ColorTable,
    Picture,
    Pn,           // classic numbering of the enclosing paragraph
    ListText,     // the label of a list paragraph: collected as a hint
    ListTable,
    ListOverrideTable,
    LevelText,    // a list level's label: its length, its text and the places of its numbers
    Upr,          // the ANSI half of \upr: skipped, its \ud half is read
};

// The kind of label a list paragraph shows, taken from classic \pn words or from a list table
// level.
enum class ListKind : uint8_t { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

// Compared as a whole: a change in any field ends the current text run and the cached format.
struct CharState {
    int font = -1;  // -1: the default font
    // In half-points, as \fs writes them: 24 is 12 points.
    int halfPoints = 24;
    int fg = 0;
    int offsetHalfPoints = 0;
    int8_t script = 0;  // 1 superscript, 2 subscript
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    bool operator==(const CharState&) const = default;
};

// Lengths are in twips, as the words gave them, already clamped.
struct ParaState {
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0, slmult = 0;
    // ls is the \ls list number (0 for none), ilvl is the list table level, and pnLevel is the
    // classic level counted from 0.
    int ls = 0, ilvl = 0, pnLevel = 0;
    int8_t align = 0;  // 0 left, 1 right, 2 centre, 3 justify
    bool rightToLeft = false;  // \li is then the indent on the right, where lines begin
    ListKind pnKind = ListKind::None;
    bool operator==(const ParaState&) const = default;
};

// One State per open group; groupOpen pushes a copy of the top, so settings made inside a group
// vanish when it closes.
struct State {
    Dest dest = Dest::Text;
    int uc = 1;
    CharState ch;
    ParaState para;
};

struct FontInfo {
    QString name;
    // -1 means no \fcharset; fromCharset maps it to 0, so the document's code page applies.
    int charset = -1;
    int cpg = 0;
};

struct Picture {
    enum Kind { None, Png, Jpeg, Dib, Ddb, Metafile };
    Kind kind = None;
    // groupClose compares this with the stack size to find where the \pict group ends.
    int depth = 0;  // stack depth of the \pict group
    // \picscalex and \picscaley are percentages and default to 100; \picbpp defaults to one bit.
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100, bpp = 1, widthBytes = 0;
    QByteArray data;
    int nibble = -1;  // a high hex digit waiting for its low one
    // Set once the data passes a limit; after that the rest is ignored and the picture is dropped
    // when it ends.
    bool tooLarge = false;
};

struct ListDef {
    // The stack depth of the \list group; when that group closes, the definition moves into
    // m_listsById.
    int depth = 0;
    int id = 0;
    // One \levelnfc per \listlevel, in order; levelText grows alongside it, one entry per level.
    std::vector<int> levelNfc;
    std::vector<QString> levelText;  // \leveltext per level, as written
};

int clampInt(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

constexpr int kMaxListLevel = 8;  // \ilvl and \pnlvl go from 0 to 8
// \ls goes above the low 4 bits and the level into them, so \ls3 at level 2 gives 0x32; levels 0
// to 8 fit in the 4 bits.
quint64 levelKey(int ls, int level) { return quint64(uint32_t(ls)) << 4 | quint64(level); }

constexpr int kMaxLength = 31680;  // 22 inches in twips: indents, spacing
// The largest width or height a picture is shown at, in document units.
constexpr int kMaxPictureUnits = 20000;

class Parser {
public:
    // In insert mode the block and character formats at the cursor are kept; each block the paste
    // creates starts with them, and the block after the last \par keeps them.
    Parser(QTextCursor& cursor, bool insertMode, const RtfReadLimits& limits)
        : m_cursor(cursor), m_doc(m_cursor.document()), m_insert(insertMode), m_limits(limits)
    {
        if (m_insert) {
            m_tailBlockFormat = m_cursor.blockFormat();
            m_tailCharFormat = m_cursor.blockCharFormat();
        }
    }

    RtfReadResult run(QByteArrayView input);

private:
    // tokens
    void controlWord(const Token& t);
    void controlSymbol(char c);
    void text(QByteArrayView bytes);
    void hexByte(int b);
    void binary(QByteArrayView data);
    void groupOpen();
    bool groupClose();  // false: the outermost group closed

    // text output
    int codePage() const;
    void flushBytes();
    void appendText(QStringView s);
    void appendChar(char16_t c) { appendText(QStringView(&c, 1)); }
    void flushRun();
    void materializeBreak();
    void paragraphEnd();
    void applyBlockFormat(const ParaState& p);
    QTextCharFormat charFormat(const CharState& cs);
    ListKind listKind(const ParaState& p) const;
    const ListDef* listDefOf(const ParaState& p) const;
    void levelTextAppend(QChar c);

    // tables
    void commitFont();
    void commitColor();
    void pnWord(Kw kw, const Token& t);

    // pictures
    void pictureHex(QByteArrayView bytes);
    void pictureBytes(QByteArrayView bytes);
    void finishPicture();
    void insertPicture(const QVariant& data, const QString& name, QSize pixels, bool placeholder);

    void warn(const QString& message)
    {
        // At most 50 warnings are kept; later ones are dropped.
        if (m_result.warnings.size() < 50)
            m_result.warnings.append(message);
    }

    // groupClose never pops the base state that run pushes, so back() always has an element.
    State& st() { return m_stack.back(); }

    QTextCursor& m_cursor;
    QTextDocument* m_doc;
    bool m_insert;
    RtfReadLimits m_limits;
    RtfReadResult m_result;

    std::vector<State> m_stack;
    // Counts groups opened past maxGroupDepth, which are not pushed, so their closes can be
    // matched while the top state goes on serving them.
    int m_overflowDepth = 0;
    bool m_star = false;         // \* seen at the start of the current group
    bool m_groupStart = false;   // nothing but \* read since the group opened
    int m_ucSkip = 0;

    // Set by \ansi, \mac, \pc, \pca or \ansicpg, and used when a font names no code page.
    int m_ansiCodePage = 1252;
    int m_defaultFont = 0;
    QHash<int, FontInfo> m_fonts;
    int m_fontNumber = 0;
    FontInfo m_fontEntry;
    bool m_fontEntryOpen = false;
    QString m_fontName;
    std::vector<QColor> m_colors;  // \cf0 is always "auto"
    // -1 means the component was not given in the current colour entry.
    int m_red = -1, m_green = -1, m_blue = -1;

    ByteDecoder m_decoder;
    // Bytes wait here so that a multi-byte character written as several \'hh decodes as a whole.
    QByteArray m_bytes;  // raw and \'hh bytes not yet decoded
    // The destination the waiting bytes belong to; bytes for another destination flush these
    // first.
    Dest m_bytesDest = Dest::Text;

    // body output
    QString m_run;
    CharState m_runState;
    // Set when a \par has been seen but its next block not made; the block is made only when
    // content follows, so a final \par adds no empty block.
    bool m_pendingBreak = false;
    // Set when a \cell has been seen: the next content in the row gets a tab first, and \row drops
    // the mark, so a row becomes one tab-separated paragraph.
    bool m_pendingCell = false;
    // Whether text came after the last paragraph end; m_lastTextPara is the paragraph state that
    // text had, used to format a last paragraph that has no \par.
    bool m_textSinceParagraph = false;
    ParaState m_lastTextPara;
    // The formats at the insert point, used for blocks made in insert mode.
    QTextBlockFormat m_tailBlockFormat;
    QTextCharFormat m_tailCharFormat;
    // The charFormat cache: the format last built and the state it was built from.
    CharState m_fmtState;
    QTextCharFormat m_fmt;
    bool m_fmtValid = false;

    // lists
    QTextList* m_list = nullptr;  // the classic list the last paragraph joined (its last part)
    // The kind, level, \ls and \li of the last classic list paragraph.
    int m_listKey[4] = {0, 0, 0, 0};
    QHash<quint64, QTextList*> m_levelLists;  // levelKey(\ls, level) -> its list's last part
    // The count of blocks made so far; m_listBlockIndex is the block of the last classic list
    // item, starting at -2 so that no block counts as right after it.
    int m_blockIndex = 0;
    int m_listBlockIndex = -2;
    // The \listtext label of the current paragraph, used as a hint by listKind and cleared at each
    // paragraph end.
    QString m_listText;
    std::vector<ListDef> m_listDefs;
    QHash<int, ListDef> m_listsById;            // \listid -> its levels
    QHash<int, int> m_overrides;                // \ls -> \listid
    // m_overrideDepth is the stack depth of the open \listoverride group, or -1 when none is open.
    int m_overrideId = 0, m_overrideLs = 0, m_overrideDepth = -1;
    // The stack index of the group whose paragraph state the \pn words set: the parent of the \pn
    // group, so the settings outlive it. It is -1 outside \pn.
    int m_pnTarget = -1;

    // pictures
    Picture m_pic;
    bool m_inPicture = false;
    // The bytes of all pictures kept so far, checked against maxTotalPictureBytes.
    qsizetype m_pictureBytesTotal = 0;
};

// ---------------------------------------------------------------------------------

RtfReadResult Parser::run(QByteArrayView input)
{
    // isRtf only reports whether the signature is there; reading goes on either way.
    m_result.isRtf = RtfReader::looksLikeRtf(input);
    // Input past maxInputBytes is dropped before tokenizing, and the result is marked cut.
    if (input.size() > m_limits.maxInputBytes) {
        input = input.first(m_limits.maxInputBytes);
        m_result.complete = false;
        m_result.cut = true;
        warn(QStringLiteral("input cut at %1 bytes").arg(m_limits.maxInputBytes));
    }
    m_stack.reserve(64);
    // The base state stands for the outermost group.
    m_stack.push_back(State());

    Tokenizer tokens(input);
    bool started = false;  // inside the outermost group
    bool done = false;
    bool closed = false;  // the outermost group ended
    while (!done) {
        const Token t = tokens.next();
        switch (t.type) {
        case TokenType::End:
            done = true;
            break;
        case TokenType::GroupOpen:
            flushBytes();
            // The first '{' pushes nothing, so its close is the one groupClose answers false to,
            // at stack size 1.
            if (!started) {
                started = true;
                break;  // the outermost group is the document's base state
            }
            groupOpen();
            break;
        case TokenType::GroupClose:
            flushBytes();
            // Tokens after the outermost group's close are never read.
            if (!groupClose())
                done = closed = true;
            break;
        case TokenType::ControlWord:
            controlWord(t);
            break;
        case TokenType::ControlSymbol:
            controlSymbol(t.symbol);
            break;
        case TokenType::HexByte:
            hexByte(t.param);
            break;
        case TokenType::Text:
            text(t.text);
            break;
        case TokenType::Binary:
            binary(t.text);
            break;
        }
    }
    if (!closed) {
        m_result.complete = false;
        warn(QStringLiteral("groups left open at the end"));
    }
    // The order matters: waiting bytes decode into the run, an unclosed picture is inserted, and
    // then the run goes into the document.
    flushBytes();
    if (m_inPicture)
        finishPicture();
    flushRun();
    // In insert mode a pending \par splits the block here, so the pasted text ends its own
    // paragraph; without one, the last pasted paragraph keeps the format of the block it joined.
    if (m_insert) {
        if (m_pendingBreak)
            materializeBreak();
    } else if (!m_pendingBreak) {
        // In read mode, text after the last \par leaves a block that nothing has formatted yet. If
        // a \pard came after that text, m_lastTextPara still holds the state the text had.
        applyBlockFormat(m_textSinceParagraph ? m_lastTextPara : st().para);
    }
    return m_result;
}

void Parser::groupOpen()
{
    // Fallback characters do not run past a group edge.
    m_ucSkip = 0;
    // The stack size counts the base state, so maxGroupDepth includes it.
    if (int(m_stack.size()) >= m_limits.maxGroupDepth) {
        // The warning is given once per stretch of overflow.
        if (m_overflowDepth == 0) {
            m_result.complete = false;
            m_result.cut = true;
            warn(QStringLiteral("groups nested deeper than %1").arg(m_limits.maxGroupDepth));
        }
        ++m_overflowDepth;
        return;
    }
    m_stack.push_back(m_stack.back());
    m_star = false;
    // Lets a \* that follows mark this group.
    m_groupStart = true;
}

bool Parser::groupClose()
{
    m_ucSkip = 0;
    m_star = false;
    m_groupStart = false;
    // An overflowed group pops nothing, since the state in use is still the deepest one pushed.
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return true;
    }
    if (m_stack.size() <= 1)
        return false;  // the document's group: the end
    const Dest closing = st().dest;
    const int depth = int(m_stack.size());
    // The last font entry may lack its ';'; commitFont does nothing if the entry was already
    // committed.
    if (closing == Dest::FontTable)
        commitFont();
    // The picture ends with its own group, even when groups nested inside it closed first.
    if (m_inPicture && depth == m_pic.depth)
        finishPicture();
    // A \list ends at its own depth; a later definition with the same \listid replaces the earlier
    // one while the map is under maxTableEntries.
    if (!m_listDefs.empty() && m_listDefs.back().depth == depth) {
        ListDef def = std::move(m_listDefs.back());
        m_listDefs.pop_back();
        if (m_listsById.size() < m_limits.maxTableEntries)
            m_listsById.insert(def.id, std::move(def));
    }
    if (m_overrideDepth == depth) {
        // An override with no \ls, or with \ls0, is dropped.
        if (m_overrideLs > 0 && m_overrides.size() < m_limits.maxTableEntries)
            m_overrides.insert(m_overrideLs, m_overrideId);
        m_overrideDepth = -1;
    }
    // The \pn group's index is its target plus one, so this close is the \pn group's own, and
    // later words no longer reach that paragraph state.
    if (m_pnTarget == depth - 2)
        m_pnTarget = -1;
    m_stack.pop_back();
    return true;
}

int Parser::codePage() const
{
    // -1 means no \f has been given yet, so the \deff font applies.
    const int font = m_stack.back().ch.font < 0 ? m_defaultFont : m_stack.back().ch.font;
    const auto it = m_fonts.constFind(font);
    if (it != m_fonts.constEnd()) {
        // \cpg wins over \fcharset; \fcharset204 without a \cpg gives 1251, and a font that names
        // neither, or is unknown, uses the document's code page.
        if (it->cpg > 0)
            return it->cpg;
        const int cp = CodePages::fromCharset(it->charset);
        if (cp > 0)
            return cp;
    }
    return m_ansiCodePage;
}

void Parser::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    QString decoded;
    switch (m_bytesDest) {
    // A font name decodes with its own entry's code page, not the body font's.
    case Dest::FontTable: {
        int cp = m_fontEntry.cpg > 0 ? m_fontEntry.cpg : CodePages::fromCharset(m_fontEntry.charset);
        m_decoder.append(cp > 0 ? cp : m_ansiCodePage, m_bytes, m_fontName);
        break;
    }
    // A list label decodes with the body's font, into m_listText.
    case Dest::ListText:
        m_decoder.append(codePage(), m_bytes, m_listText);
        break;
    // Body text decodes into a local string and goes through appendText, which drops hidden text
    // and control characters and extends the run.
    case Dest::Text:
        m_decoder.append(codePage(), m_bytes, decoded);
        m_bytes.clear();
        appendText(decoded);
        return;
    // Other destinations decode nothing, and their bytes are dropped.
    default:
        break;
    }
    m_bytes.clear();
}

void Parser::text(QByteArrayView bytes)
{
    m_groupStart = false;
    State& s = st();
    if (m_ucSkip > 0) {
        const qsizetype n = std::min<qsizetype>(m_ucSkip, bytes.size());
        m_ucSkip -= int(n);
        bytes = bytes.sliced(n);
    }
    if (bytes.isEmpty())
        return;
    switch (s.dest) {
    // A ';' ends a level's label and is not part of it.
    case Dest::LevelText:
        for (char c : bytes)
            if (c != ';')
                levelTextAppend(QChar::fromLatin1(c));
        return;
    case Dest::Text:
    case Dest::ListText:
        // When the destination is the same, the bytes join the ones already waiting.
        if (m_bytesDest != s.dest)
            flushBytes();
        m_bytesDest = s.dest;
        m_bytes.append(bytes.data(), bytes.size());
        return;
    case Dest::FontTable:
        for (char c : bytes) {
            // Each ';' closes a font entry: its name bytes are decoded and the entry is committed.
            if (c == ';') {
                if (m_bytesDest != Dest::FontTable)
                    flushBytes();
                m_bytesDest = Dest::FontTable;
                flushBytes();
                commitFont();
            } else {
                if (m_bytesDest != Dest::FontTable)
                    flushBytes();
                m_bytesDest = Dest::FontTable;
                m_bytes.append(c);
                // Spaces alone do not open an entry, so a space before '}' adds no nameless font.
                if (c != ' ' && c != '\t')
                    m_fontEntryOpen = true;
            }
        }
        return;
    case Dest::ColorTable:
        // Only ';' counts here: each one ends a colour entry, and a leading lone ';' gives entry
        // 0, "auto".
        for (char c : bytes)
            if (c == ';')
                commitColor();
        return;
    case Dest::Picture:
        // Picture data arrives in the text as hex digits.
        pictureHex(bytes);
        return;
    default:
        return;
    }
}

void Parser::levelTextAppend(QChar c)
{
    // Reached only in LevelText, which \leveltext sets only when the last list has a level, so
    // both back() calls have an element.
    QString& t = m_listDefs.back().levelText.back();
    // Labels are capped at 64 characters.
    if (t.size() < 64)
        t.append(c);
}

void Parser::hexByte(int b)
{
    m_groupStart = false;
    const Dest d = st().dest;
    if (d == Dest::LevelText) {
        // The length and the number places are bytes below 10; the rest is Latin-1 text.
        if (m_ucSkip > 0)
            --m_ucSkip;
        else
            levelTextAppend(QChar(b));
        return;
    }
    // Hex bytes in any other destination, the picture included, are ignored, since picture data
    // comes as hex text.
    if (d == Dest::Text || d == Dest::ListText || d == Dest::FontTable) {
        if (m_ucSkip > 0) {
            --m_ucSkip;
            return;
        }
        if (m_bytesDest != d)
            flushBytes();
        m_bytesDest = d;
        m_bytes.append(char(b));
        // A font name written only as \'hh still opens an entry.
        if (d == Dest::FontTable)
            m_fontEntryOpen = true;
    }
}

void Parser::binary(QByteArrayView data)
{
    m_groupStart = false;
    flushBytes();
    // A whole \bin block counts as one fallback character.
    if (m_ucSkip > 0) {
        --m_ucSkip;
        return;
    }
    // Binary data is kept only inside \pict.
    if (st().dest == Dest::Picture)
        pictureBytes(data);
}

void Parser::controlSymbol(char c)
{
    if (c == '*') {
        // \* marks a group only right at its start; anywhere else it is ignored.
        if (m_groupStart)
            m_star = true;
        return;
    }
    // Waiting bytes are decoded before the symbol's character, so the text keeps its order.
    flushBytes();
    m_groupStart = false;
    const Dest d = st().dest;
    if (d != Dest::Text && d != Dest::ListText) {
        // In a font name only escaped braces and backslashes are kept.
        if (d == Dest::FontTable && (c == '\\' || c == '{' || c == '}'))
            m_fontName.append(QLatin1Char(c));
        return;
    }
    char16_t out = 0;
    switch (c) {
    case '\\': case '{': case '}': out = char16_t(c); break;
    // \~ is a non-breaking space, \- a soft hyphen and \_ a non-breaking hyphen.
    case '~': out = 0x00A0; break;
    case '-': out = 0x00AD; break;
    case '_': out = 0x2011; break;
    case '\t': out = u'\t'; break;
    // A backslash before a line end is a paragraph mark in body text; in a list label it adds
    // nothing.
    case '\r': case '\n':
        if (d == Dest::Text)
            paragraphEnd();
        return;
    default: return;  // \|, \: and others: index and formula marks, no text
    }
    if (m_ucSkip > 0) {
        --m_ucSkip;
        return;
    }
    if (d == Dest::Text)
        appendChar(out);
    else if (d == Dest::ListText)
        m_listText.append(QChar(out));
}

void Parser::controlWord(const Token& t)
{
    // Bytes read before this word are decoded under the state that held before it, because a \f
    // below may change the code page.
    flushBytes();
    const Kw kw = lookup(t.text);
    const bool groupStart = m_groupStart;
    const bool star = m_star;
    m_groupStart = false;
    m_star = false;
    State& s = st();

    // Nested groups copy Skip from their parent, so everything inside a skipped group is ignored.
    if (s.dest == Dest::Skip)
        return;

    // A destination's first word decides what the group is.
    if (groupStart && star) {
        // A starred destination the reader does not act on is skipped whole; the ones listed are
        // read, and SkipDestination words are skipped whether starred or not.
        switch (kw) {
        case Kw::Pn: case Kw::Shppict: case Kw::Listtable:
        case Kw::Listoverridetable: case Kw::Ud: case Kw::Listtext: case Kw::Pntext:
            break;
        default:
            s.dest = Dest::Skip;
            return;
        }
    }
    const int p = t.param;
    const bool has = t.hasParam;
    // \b and \b1 turn bold on, and \b0 turns it off.
    const bool on = !has || p != 0;

    switch (kw) {
    // --- destinations
    case Kw::SkipDestination:
        s.dest = Dest::Skip;
        return;
    case Kw::Fonttbl:
        s.dest = Dest::FontTable;
        m_fontEntry = FontInfo();
        m_fontName.clear();
        m_fontEntryOpen = false;
        return;
    case Kw::Colortbl:
        s.dest = Dest::ColorTable;
        m_red = m_green = m_blue = -1;
        return;
    case Kw::Pict:
        // A picture is read only in body text and only one at a time; any other is skipped.
        if (s.dest != Dest::Text || m_inPicture) {
            s.dest = Dest::Skip;
            return;
        }
        s.dest = Dest::Picture;
        m_inPicture = true;
        m_pic = Picture();
        // The depth of the \pict group, matched when the group closes.
        m_pic.depth = int(m_stack.size());
        return;
    case Kw::Shppict:
        return;  // the picture inside is read
    case Kw::Nonshppict:
        s.dest = Dest::Skip;  // a copy of the picture for old readers
        return;
    case Kw::Pn:
        // \pn counts only in body text.
        if (s.dest != Dest::Text) {
            s.dest = Dest::Skip;
            return;
        }
        s.dest = Dest::Pn;
        // The enclosing group gets decimal numbering at level 0 until the \pn words say otherwise;
        // {\pn\pnlvlblt} makes it a bullet.
        m_pnTarget = int(m_stack.size()) - 2;
        if (m_pnTarget >= 0) {
            m_stack[size_t(m_pnTarget)].para.pnKind = ListKind::Decimal;
            m_stack[size_t(m_pnTarget)].para.pnLevel = 0;
        }
        return;
    case Kw::Pntext: case Kw::Pntxta: case Kw::Pntxtb:
        s.dest = Dest::Skip;
        return;
    case Kw::Listtext:
        // A \listtext label is read only in body text, and m_listText starts empty for it.
        s.dest = s.dest == Dest::Text ? Dest::ListText : Dest::Skip;
        m_listText.clear();
        return;
    case Kw::Listtable:
        s.dest = Dest::ListTable;
        return;
    case Kw::Listoverridetable:
        s.dest = Dest::ListOverrideTable;
        return;
    case Kw::Leveltext:
        // \leveltext is read only inside a \listlevel of an open \list; anywhere else it is
        // skipped.
        s.dest = s.dest == Dest::ListTable && !m_listDefs.empty() && !m_listDefs.back().levelText.empty() ? Dest::LevelText
                                                                                                           : Dest::Skip;
        return;
    case Kw::Upr:
        s.dest = s.dest == Dest::Text ? Dest::Upr : Dest::Skip;
        return;
    case Kw::Ud:
        if (s.dest == Dest::Upr)
            s.dest = Dest::Text;
        return;
    default:
        break;
    }

    switch (s.dest) {
    case Dest::FontTable:
        switch (kw) {
        case Kw::F:
            // A \f starts a new entry, and an entry left without its ';' is committed first.
            if (m_fontEntryOpen)
                commitFont();
            m_fontEntry = FontInfo();
            // m_fontNumber is the \f number the entry will be stored under.
            m_fontNumber = p;
            m_fontEntryOpen = true;
            return;
        case Kw::Fcharset: m_fontEntry.charset = p; return;
        case Kw::Cpg: m_fontEntry.cpg = p; return;
        case Kw::U:
            if (m_bytesDest == Dest::FontTable)
                flushBytes();
            m_fontName.append(QChar(char16_t(p < 0 ? p + 65536 : p)));
            m_fontEntryOpen = true;
            m_ucSkip = s.uc;
            return;
        default: return;
        }
    case Dest::ColorTable:
        switch (kw) {
        // Out-of-range components are clamped: \red300 reads as 255.
        case Kw::Red: m_red = clampInt(p, 0, 255); return;
        case Kw::Green: m_green = clampInt(p, 0, 255); return;
        case Kw::Blue: m_blue = clampInt(p, 0, 255); return;
        default: return;
        }
    case Dest::Picture:
        switch (kw) {
        case Kw::Pngblip: m_pic.kind = Picture::Png; return;
        case Kw::Jpegblip: m_pic.kind = Picture::Jpeg; return;
        case Kw::Dibitmap: m_pic.kind = Picture::Dib; return;
        case Kw::Wbitmap: m_pic.kind = Picture::Ddb; return;
        case Kw::Metafile: m_pic.kind = Picture::Metafile; return;
        case Kw::Picw: m_pic.picw = p; return;
        case Kw::Pich: m_pic.pich = p; return;
        case Kw::Picwgoal: m_pic.goalw = p; return;
        case Kw::Pichgoal: m_pic.goalh = p; return;
        case Kw::Picscalex: m_pic.scalex = p; return;
        case Kw::Picscaley: m_pic.scaley = p; return;
        case Kw::Picbpp: m_pic.bpp = p; return;
        case Kw::Picwbmp: m_pic.widthBytes = p; return;
        default: return;
        }
    case Dest::Pn:
        pnWord(kw, t);
        return;
    case Dest::ListTable:
        switch (kw) {
        case Kw::List:
            // At most 16 lists, each with at most 16 levels, are kept; more are ignored.
            if (m_listDefs.size() < 16)
                m_listDefs.push_back({int(m_stack.size()), 0, {}});
            return;
        case Kw::Listlevel:
            if (!m_listDefs.empty() && m_listDefs.back().levelNfc.size() < 16) {
                m_listDefs.back().levelNfc.push_back(0);
                m_listDefs.back().levelText.emplace_back();
            }
            return;
        case Kw::Levelnfc:
            if (!m_listDefs.empty() && !m_listDefs.back().levelNfc.empty())
                m_listDefs.back().levelNfc.back() = p;
            return;
        case Kw::Listid:
            if (!m_listDefs.empty())
                m_listDefs.back().id = p;
            return;
        default: return;
        }
    case Dest::ListOverrideTable:
        switch (kw) {
        case Kw::Listoverride:
            // The override ends when the group at this depth closes, and groupClose then records
            // the \ls to \listid mapping.
            m_overrideDepth = int(m_stack.size());
            m_overrideId = 0;
            m_overrideLs = 0;
            return;
        case Kw::Listid: m_overrideId = p; return;
        case Kw::Ls: m_overrideLs = p; return;
        default: return;
        }
    case Dest::Text:
    case Dest::ListText:
    case Dest::Upr:
        break;
    default:
        return;
    }

    // --- body: document, character and paragraph words
    CharState& ch = s.ch;
    ParaState& para = s.para;
    switch (kw) {
    case Kw::Ansi: m_ansiCodePage = 1252; return;
    case Kw::Mac: m_ansiCodePage = 10000; return;
    case Kw::Pc: m_ansiCodePage = 437; return;
    case Kw::Pca: m_ansiCodePage = 850; return;
    // \ansicpg0 or a negative value keeps the current code page.
    case Kw::Ansicpg: if (p > 0) m_ansiCodePage = p; return;
    case Kw::Deff: m_defaultFont = p; return;
    case Kw::Uc: s.uc = clampInt(p, 0, 10); return;
    case Kw::U: {
        if (!has)
            return;
        const char16_t c = char16_t(p < 0 ? p + 65536 : p);
        if (s.dest == Dest::Text)
            appendChar(c);
        else if (s.dest == Dest::ListText)
            m_listText.append(QChar(c));
        else if (s.dest == Dest::LevelText)
            levelTextAppend(QChar(c));
        // The next s.uc characters, bytes or symbols are the fallback and are dropped.
        m_ucSkip = s.uc;
        return;
    }
    // character
    case Kw::Plain: ch = CharState(); return;
    // \f selects the font number used for the code page and the family; \plain, above, resets it
    // to -1, which means the \deff font.
    case Kw::F: ch.font = p; return;
    // \fs0 or \fs with no number keeps the size; 2 to 3276 half-points is 1 to 1638 points.
    case Kw::Fs: if (has && p > 0) ch.halfPoints = clampInt(p, 2, 3276); return;
    case Kw::B: ch.bold = on; return;
    case Kw::I: ch.italic = on; return;
    case Kw::Ul: ch.underline = on; return;
    case Kw::Ulnone: ch.underline = false; return;
    case Kw::Strike: ch.strike = on; return;
    case Kw::V: ch.hidden = on; return;
    // \cf0, and anything below it, means the automatic colour.
    case Kw::Cf: ch.fg = std::max(0, p); return;
    case Kw::Up: ch.offsetHalfPoints = clampInt(has ? p : 6, 0, 3276); return;
    case Kw::Dn: ch.offsetHalfPoints = -clampInt(has ? p : 6, 0, 3276); return;
    case Kw::Super: ch.script = on ? 1 : 0; return;
    case Kw::Sub: ch.script = on ? 2 : 0; return;
    case Kw::Nosupersub: ch.script = 0; return;
    // paragraph
    case Kw::Pard: para = ParaState(); return;
    case Kw::Ql: para.align = 0; return;
    case Kw::Qr: para.align = 1; return;
    case Kw::Qc: para.align = 2; return;
    case Kw::Qj: para.align = 3; return;
    case Kw::Li: para.li = clampInt(p, -kMaxLength, kMaxLength); return;
    case Kw::Ri: para.ri = clampInt(p, -kMaxLength, kMaxLength); return;
    case Kw::Fi: para.fi = clampInt(p, -kMaxLength, kMaxLength); return;
    case Kw::Rtlpar: para.rightToLeft = true; return;
    case Kw::Ltrpar: para.rightToLeft = false; return;
    case Kw::Sb: para.sb = clampInt(p, 0, kMaxLength); return;
    case Kw::Sa: para.sa = clampInt(p, 0, kMaxLength); return;
    case Kw::Sl:
        para.sl = clampInt(p, -kMaxLength, kMaxLength);
        if (para.sl == 1000)  // Word's "auto"
            para.sl = 0;
        return;
    // Any non-zero \slmult counts as 1.
    case Kw::Slmult: para.slmult = p != 0 ? 1 : 0; return;
    // \ls0 or below means no list.
    case Kw::Ls: para.ls = std::max(0, p); return;
    case Kw::Ilvl: para.ilvl = clampInt(p, 0, kMaxListLevel); return;
    default:
        break;
    }
    if (s.dest != Dest::Text)
        return;
    // special characters of the body
    switch (kw) {
    case Kw::Par: paragraphEnd(); return;
    // A row ends its paragraph, and the mark left by its last \cell adds no tab.
    case Kw::Row:
        m_pendingCell = false;
        paragraphEnd();
        return;
    case Kw::Cell:
        // Example: for a\cell b\cell\row, the first \cell only sets the mark, b gets a tab before
        // it, and \row drops the last mark, giving "a\tb".
        if (m_pendingCell)
            appendChar(u'\t');
        m_pendingCell = true;
        return;
    // \line is a line break within the paragraph, not a new block.
    case Kw::Line: appendChar(QChar::LineSeparator); return;
    case Kw::Tab: appendChar(u'\t'); return;
    case Kw::Emdash: appendChar(0x2014); return;
    case Kw::Endash: appendChar(0x2013); return;
    case Kw::Emspace: appendChar(0x2003); return;
    case Kw::Enspace: appendChar(0x2002); return;
    case Kw::Qmspace: appendChar(0x2005); return;
    case Kw::Bullet: appendChar(0x2022); return;
    case Kw::Lquote: appendChar(0x2018); return;
    case Kw::Rquote: appendChar(0x2019); return;
    case Kw::Ldblquote: appendChar(0x201C); return;
    case Kw::Rdblquote: appendChar(0x201D); return;
    case Kw::Zwj: appendChar(0x200D); return;
    case Kw::Zwnj: appendChar(0x200C); return;
    case Kw::Ltrmark: appendChar(0x200E); return;
    case Kw::Rtlmark: appendChar(0x200F); return;
    default: return;
    }
}

void Parser::pnWord(Kw kw, const Token& t)
{
    // Acts only while a \pn group is open and its target is still on the stack.
    if (m_pnTarget < 0 || m_pnTarget >= int(m_stack.size()))
        return;
    ParaState& para = m_stack[size_t(m_pnTarget)].para;
    switch (kw) {
    case Kw::Pnlvlblt: para.pnKind = ListKind::Bullet; return;
    // \pnlvlbody numbers the paragraph unless a kind is already set; \pnlvlcont turns the label
    // off.
    case Kw::Pnlvlbody: if (para.pnKind == ListKind::None) para.pnKind = ListKind::Decimal; return;
    case Kw::Pnlvlcont: para.pnKind = ListKind::None; return;
    // \pnlvl counts from 1, so \pnlvl3 is level 2.
    case Kw::Pnlvl: para.pnLevel = clampInt(t.param - 1, 0, kMaxListLevel); return;
    // Once \pnlvlblt has made a bullet, the number style words do not change it.
    case Kw::Pndec: if (para.pnKind != ListKind::Bullet) para.pnKind = ListKind::Decimal; return;
    case Kw::Pnucltr: if (para.pnKind != ListKind::Bullet) para.pnKind = ListKind::UpperAlpha; return;
    case Kw::Pnlcltr: if (para.pnKind != ListKind::Bullet) para.pnKind = ListKind::LowerAlpha; return;
    case Kw::Pnucrm: if (para.pnKind != ListKind::Bullet) para.pnKind = ListKind::UpperRoman; return;
    case Kw::Pnlcrm: if (para.pnKind != ListKind::Bullet) para.pnKind = ListKind::LowerRoman; return;
    default: return;
    }
}

void Parser::commitFont()
{
    // Nothing is committed when no entry is open, so a second call for the same entry does
    // nothing.
    if (!m_fontEntryOpen)
        return;
    m_fontEntryOpen = false;
    // Name bytes still waiting are decoded into the name first.
    if (!m_bytes.isEmpty() && m_bytesDest == Dest::FontTable)
        flushBytes();
    QString name = m_fontName.trimmed();
    m_fontName.clear();
    // A nameless repeat of a number already known keeps the earlier entry.
    if (name.isEmpty() && m_fonts.contains(m_fontNumber)) {
        m_fontEntry = FontInfo();
        return;
    }
    // Past maxTableEntries, only numbers already known are replaced.
    if (m_fonts.size() < m_limits.maxTableEntries || m_fonts.contains(m_fontNumber)) {
        FontInfo info = m_fontEntry;
        info.name = name;
        m_fonts.insert(m_fontNumber, info);
    }
    m_fontEntry = FontInfo();
}

void Parser::commitColor()
{
    // Entries past the limit are dropped, so later \cf numbers point past the table and get no
    // colour.
    if (int(m_colors.size()) >= m_limits.maxTableEntries)
        return;
    // With no component given the entry is "auto"; a missing component among given ones is 0, so
    // \red255; is pure red.
    if (m_red < 0 && m_green < 0 && m_blue < 0)
        m_colors.push_back(QColor());  // "auto"
    else
        m_colors.push_back(QColor(std::max(0, m_red), std::max(0, m_green), std::max(0, m_blue)));
    m_red = m_green = m_blue = -1;
}

// ---------------------------------------------------------------------------------
// Output.

QTextCharFormat Parser::charFormat(const CharState& cs)
{
    // Runs with the same state reuse the last format built.
    if (m_fmtValid && cs == m_fmtState)
        return m_fmt;
    QTextCharFormat f;
    const int fontNumber = cs.font < 0 ? m_defaultFont : cs.font;
    const auto font = m_fonts.constFind(fontNumber);
    // A font missing from the table, or one with an empty name, leaves the family unset.
    if (font != m_fonts.constEnd() && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    const double points = cs.halfPoints / 2.0;
    f.setFontPointSize(points);
    f.setFontWeight(cs.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(cs.italic);
    f.setFontUnderline(cs.underline);
    f.setFontStrikeOut(cs.strike);
    // \cf0, an index past the table and an "auto" entry all set no foreground, so the view's text
    // colour stays.
    if (cs.fg > 0 && cs.fg < int(m_colors.size()) && m_colors[size_t(cs.fg)].isValid())
        f.setForeground(m_colors[size_t(cs.fg)]);
    if (cs.offsetHalfPoints != 0)
        rtfSetCharOffset(f, cs.offsetHalfPoints * 10, points);
    if (cs.script == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (cs.script == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    m_fmt = f;
    m_fmtState = cs;
    m_fmtValid = true;
    return f;
}

void Parser::appendText(QStringView s)
{
    if (s.isEmpty())
        return;
    const State& state = st();
    // Outside body text, only list labels keep text.
    if (state.dest != Dest::Text) {
        if (state.dest == Dest::ListText)
            m_listText.append(s);
        return;
    }
    // Hidden text (\v) is dropped.
    if (state.ch.hidden)
        return;
    // Characters a document cannot hold as text: controls (but the tab), the object
    // and frame marks Qt uses itself; a paragraph separator is a line break here.
    QString clean;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        // clean is made only once a character has to go: the text up to it is copied, and the rest
        // is filtered; when nothing is dropped, s is used as it is.
        const bool drop = (c < 0x20 && c != u'\t') || c == 0xFFFC || c == 0xFDD0 || c == 0xFDD1 || c == 0x2029;
        if (!drop)
            continue;
        if (clean.isNull())
            clean = s.left(i).toString();
        if (c == 0x2029)
            clean.append(QChar::LineSeparator);
        for (++i; i < s.size(); ++i) {
            const char16_t d = s[i].unicode();
            if ((d < 0x20 && d != u'\t') || d == 0xFFFC || d == 0xFDD0 || d == 0xFDD1)
                continue;
            clean.append(d == 0x2029 ? QChar(QChar::LineSeparator) : QChar(d));
        }
        break;
    }
    if (!clean.isNull()) {
        // Text made only of dropped characters adds nothing, not even the pending break.
        if (clean.isEmpty())
            return;
        s = clean;
    }
    // The pending block is made before the text, so the text lands in the new paragraph.
    if (m_pendingBreak)
        materializeBreak();
    // The recursive call adds the tab to the run in the current state.
    if (m_pendingCell) {
        m_pendingCell = false;
        appendText(u"\t");
    }
    // A new character state starts a new run.
    if (!m_run.isEmpty() && !(state.ch == m_runState))
        flushRun();
    m_runState = state.ch;
    m_run.append(s);
    m_textSinceParagraph = true;
    // Keeps the paragraph state this text had, for formatting a last paragraph that has no \par.
    m_lastTextPara = state.para;
}

void Parser::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, charFormat(m_runState));
    m_run.clear();
}

void Parser::materializeBreak()
{
    if (!m_pendingBreak)
        return;
    m_pendingBreak = false;
    // The waiting run belongs to the block before the break.
    flushRun();
    // In read mode the new block gets a plain format, which paragraphEnd replaces when its \par
    // comes, or run replaces at the end.
    if (m_insert)
        m_cursor.insertBlock(m_tailBlockFormat, m_tailCharFormat);
    else
        m_cursor.insertBlock(QTextBlockFormat(), charFormat(st().ch));
    // The block count that classic list continuity is judged by.
    ++m_blockIndex;
}

void Parser::paragraphEnd()
{
    // Bytes read before the \par belong to this paragraph.
    flushBytes();
    // A break pending from an earlier \par is made first, so each \par closes its own block, and
    // \par\par leaves an empty one.
    if (m_pendingBreak)
        materializeBreak();
    m_pendingCell = false;
    flushRun();
    // The paragraph's block gets the state in force at its \par.
    applyBlockFormat(st().para);
    m_pendingBreak = true;
    m_textSinceParagraph = false;
    m_listText.clear();
    ++m_result.paragraphs;
}

// The list of the list table a paragraph's \ls names, with at least one level; null for none.
const ListDef* Parser::listDefOf(const ParaState& p) const
{
    // A \ls finds its \listid through the override table, and then the list's levels.
    const auto over = m_overrides.constFind(p.ls);
    if (over == m_overrides.constEnd())
        return nullptr;
    const auto list = m_listsById.constFind(*over);
    // A list with no levels counts as none.
    return list != m_listsById.constEnd() && !list->levelNfc.empty() ? &*list : nullptr;
}

// The text before and after a level's number, where its \leveltext shows that level's
// number alone (the first character is the length, a character below 10 a level's number).
// False for a label that shows other levels' numbers too, or none.
bool levelAffixes(const QString& levelText, int level, QString* prefix, QString* suffix)
{
    if (levelText.isEmpty())
        return false;
    // The first character is the label's length: a length of 3 followed by '(', number place 0 and
    // ')' gives the label "(", place 0, ")", so prefix "(" and suffix ")".
    const QString label = levelText.mid(1, levelText.at(0).unicode());
    int at = -1;
    for (int i = 0; i < label.size(); ++i) {
        if (label.at(i).unicode() >= 10)
            continue;
        // A second number place, or one for another level, gives false; for example, a level 1
        // label that holds place 0, '.', place 1 also shows level 0's number.
        if (at >= 0 || label.at(i).unicode() != level)
            return false;
        at = i;
    }
    // A label with no number place gives false.
    if (at < 0)
        return false;
    *prefix = label.left(at);
    *suffix = label.mid(at + 1);
    return true;
}

ListKind Parser::listKind(const ParaState& p) const
{
    // Classic \pn numbering wins over \ls.
    if (p.pnKind != ListKind::None)
        return p.pnKind;
    if (p.ls <= 0)
        return ListKind::None;
    {
        if (const ListDef* list = listDefOf(p)) {
            // A level past the defined ones uses the last defined level.
            const int nfc = list->levelNfc[std::min(size_t(p.ilvl), list->levelNfc.size() - 1)];
            switch (nfc) {
            case 0: return ListKind::Decimal;
            case 1: return ListKind::UpperRoman;
            case 2: return ListKind::LowerRoman;
            case 3: return ListKind::UpperAlpha;
            case 4: return ListKind::LowerAlpha;
            case 23: case 255: return ListKind::Bullet;
            default: return ListKind::Decimal;
            }
        }
    }
    // No list table: the label text says what it is.
    const QString label = m_listText.trimmed();
    if (!label.isEmpty()) {
        const QChar c = label.at(0);
        if (c.isDigit())
            return ListKind::Decimal;
        if (c >= u'a' && c <= u'z' && label.size() > 1)
            return ListKind::LowerAlpha;
        if (c >= u'A' && c <= u'Z' && label.size() > 1)
            return ListKind::UpperAlpha;
    }
    return ListKind::Bullet;
}

void Parser::applyBlockFormat(const ParaState& p)
{
    // The block gets a fresh format, so anything set on it earlier is replaced.
    QTextBlockFormat bf;
    switch (p.align) {
    case 1: bf.setAlignment(Qt::AlignRight); break;
    case 2: bf.setAlignment(Qt::AlignHCenter); break;
    case 3: bf.setAlignment(Qt::AlignJustify); break;
    default: bf.setAlignment(Qt::AlignLeft); break;
    }
    // A paragraph written right to left has its lines begin at the right: its alignment
    // names the side it keeps to, and its leading indent (\li) is the right one.
    if (p.rightToLeft) {
        bf.setLayoutDirection(Qt::RightToLeft);
        if (p.align < 2)
            bf.setAlignment(bf.alignment() | Qt::AlignAbsolute);
    }
    // With \rtlpar\li720, the 720 twips become a right margin of 48 units.
    bf.setLeftMargin((p.rightToLeft ? p.ri : p.li) / kTwipsPerDocumentUnit);
    bf.setRightMargin((p.rightToLeft ? p.li : p.ri) / kTwipsPerDocumentUnit);
    bf.setTopMargin(p.sb / kTwipsPerDocumentUnit);
    bf.setBottomMargin(p.sa / kTwipsPerDocumentUnit);
    // Line spacing sets both the stored \sl values and Qt's line height.
    RtfLineSpacing{p.sl, p.slmult}.applyTo(bf);
    const ListKind kind = listKind(p);
    if (kind == ListKind::None) {
        // A first-line indent applies only to paragraphs outside lists.
        bf.setTextIndent(p.fi / kTwipsPerDocumentUnit);
        m_cursor.setBlockFormat(bf);
        return;
    }
    // A list paragraph keeps \fi in the property, and Qt's own text indent stays 0.
    bf.setTextIndent(0);
    bf.setProperty(RtfProperty::ListFirstIndent, p.fi);
    const bool classic = p.pnKind != ListKind::None;
    const int level = classic ? p.pnLevel : p.ilvl;
    QTextListFormat lf;
    switch (kind) {
    case ListKind::Decimal: lf.setStyle(QTextListFormat::ListDecimal); break;
    case ListKind::LowerAlpha: lf.setStyle(QTextListFormat::ListLowerAlpha); break;
    case ListKind::UpperAlpha: lf.setStyle(QTextListFormat::ListUpperAlpha); break;
    case ListKind::LowerRoman: lf.setStyle(QTextListFormat::ListLowerRoman); break;
    case ListKind::UpperRoman: lf.setStyle(QTextListFormat::ListUpperRoman); break;
    default:
        // Bullets change with the level: a disc, then a circle, then a square from level 2 on.
        lf.setStyle(level == 0 ? QTextListFormat::ListDisc
                               : level == 1 ? QTextListFormat::ListCircle : QTextListFormat::ListSquare);
        break;
    }
    // The list adds no indent of its own; the margins set above place the text.
    lf.setIndent(0);
    // Affixes come only from numbered lists in the list table; classic and bullet lists use Qt's
    // plain labels, and a level past the labels uses the last label.
    if (const ListDef* def = classic || kind == ListKind::Bullet ? nullptr : listDefOf(p)) {
        // The text around the number, "A)" or "(I)" say, where the label shows its own
        // level's number alone; a label of several levels' numbers keeps the plain one.
        const size_t i = std::min(size_t(level), def->levelText.size() - 1);
        QString prefix, suffix;
        if (levelAffixes(def->levelText[i], int(i), &prefix, &suffix)) {
            lf.setNumberPrefix(prefix);
            lf.setNumberSuffix(suffix);
        }
    }
    m_cursor.setBlockFormat(bf);
    if (!classic && p.ls > 0) {
        // A list of the list table counts per level of its \ls: a level goes on counting
        // across its sub-lists and across paragraphs of other lists or none, and an item
        // of a level starts the levels below it again.
        for (int deeper = level + 1; deeper <= kMaxListLevel; ++deeper)
            m_levelLists.remove(levelKey(p.ls, deeper));
        QTextList*& list = m_levelLists[levelKey(p.ls, level)];
        // The level's list goes on only when its style and affixes match; otherwise a new list
        // starts and replaces it in the map.
        if (list && list->format().style() == lf.style() && list->format().numberPrefix() == lf.numberPrefix()
            && list->format().numberSuffix() == lf.numberSuffix())
            list = ListItemAdd(m_cursor, list);
        else
            list = m_cursor.createList(lf);
        // A classic paragraph that follows this one starts a new list.
        m_list = nullptr;
        return;
    }
    // Classic numbering (\pn) says nothing of the list a paragraph belongs to: one list
    // runs while its paragraphs follow each other with the same kind, level and indent.
    const int key[4] = {int(kind), level, p.ls, p.li};
    // The same list goes on only from the block right before, with an equal key, so any paragraph
    // in between ends it.
    const bool sameList = m_list && m_listBlockIndex == m_blockIndex - 1 && std::equal(key, key + 4, m_listKey);
    if (sameList) {
        m_list = ListItemAdd(m_cursor, m_list);
    } else {
        m_list = m_cursor.createList(lf);
        // Records the key that the next classic paragraph is compared with.
        std::copy(key, key + 4, m_listKey);
    }
    m_listBlockIndex = m_blockIndex;
}

// ---------------------------------------------------------------------------------
// Pictures.

inline int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void Parser::pictureHex(QByteArrayView bytes)
{
    if (m_pic.tooLarge)
        return;
    // Reserves room for the hex in this token, at least doubling but never past maxPictureBytes,
    // so many short text tokens do not each reallocate.
    const qsizetype wanted = std::min(m_pic.data.size() + bytes.size() / 2 + 1, m_limits.maxPictureBytes);
    if (m_pic.data.capacity() < wanted)
        m_pic.data.reserve(std::max(std::min(m_pic.data.size() * 2, m_limits.maxPictureBytes), wanted));
    for (char c : bytes) {
        const int v = hexDigit(c);
        if (v < 0)
            continue;  // spaces, tabs and anything else
        // A byte's two digits may come in separate tokens, so the high one waits in nibble.
        if (m_pic.nibble < 0) {
            m_pic.nibble = v;
        } else {
            // Past either limit the picture is marked too large and all further data is ignored.
            if (m_pic.data.size() >= m_limits.maxPictureBytes
                || m_pictureBytesTotal + m_pic.data.size() >= m_limits.maxTotalPictureBytes) {
                m_pic.tooLarge = true;
                return;
            }
            m_pic.data.append(char(m_pic.nibble * 16 + v));
            m_pic.nibble = -1;
        }
    }
}

void Parser::pictureBytes(QByteArrayView bytes)
{
    if (m_pic.tooLarge)
        return;
    // The same limits apply to \bin data, checked before anything is appended.
    if (m_pic.data.size() + bytes.size() > m_limits.maxPictureBytes
        || m_pictureBytesTotal + m_pic.data.size() + bytes.size() > m_limits.maxTotalPictureBytes) {
        m_pic.tooLarge = true;
        return;
    }
    m_pic.data.append(bytes.data(), bytes.size());
}

void Parser::finishPicture()
{
    m_inPicture = false;
    // m_pic is reset before anything is inserted, so later words cannot change this picture.
    Picture pic = std::move(m_pic);
    m_pic = Picture();
    // A picture over the limit is dropped whole, and the result is marked cut.
    if (pic.tooLarge) {
        warn(QStringLiteral("picture larger than the limit dropped"));
        m_result.complete = false;
        m_result.cut = true;
        return;
    }
    // Only pictures that are kept count toward the total.
    m_pictureBytesTotal += pic.data.size();
    QVariant data;
    QSize pixels;
    bool placeholder = false;
    switch (pic.kind) {
    case Picture::Png:
    case Picture::Jpeg:
        // Empty PNG or JPEG data inserts nothing.
        if (pic.data.isEmpty())
            return;
        // Only the header is read here; the bytes are kept as they are, not decoded.
        pixels = rtf::encodedImageSize(pic.data);
        if (!pixels.isValid()) {
            warn(QStringLiteral("a picture could not be read; a placeholder stands for it"));
            placeholder = true;
            break;
        }
        data = pic.data;
        break;
    case Picture::Dib:
    case Picture::Ddb: {
        // Bitmaps are decoded here into a QImage, and refused past maxPicturePixels.
        const QImage image = pic.kind == Picture::Dib
                                 ? rtf::decodeDib(pic.data, m_limits.maxPicturePixels)
                                 : rtf::decodeDdb(pic.data, pic.picw, pic.pich, pic.bpp, pic.widthBytes, m_limits.maxPicturePixels);
        if (image.isNull()) {
            warn(QStringLiteral("a bitmap picture could not be read; a placeholder stands for it"));
            placeholder = true;
            break;
        }
        pixels = image.size();
        data = image;
        break;
    }
    default:
        // Metafiles, and pictures with no kind word, get a placeholder.
        placeholder = true;  // metafiles and unknown kinds
        break;
    }
    // There are 2540 hundredths of a millimetre per inch and 96 pixels per inch, so \picw2540 is
    // 96 pixels.
    if (placeholder) {
        // Metafile \picw and \pich are in hundredths of a millimetre.
        if (pic.kind == Picture::Metafile)
            pixels = QSize(int(pic.picw * 96.0 / 2540.0), int(pic.pich * 96.0 / 2540.0));
        else
            pixels = QSize(pic.picw, pic.pich);
    }
    // The size shown: the goal size (twips) scaled, else the picture's own pixels.
    double w = pic.goalw > 0 ? pic.goalw / kTwipsPerDocumentUnit : std::max(0, pixels.width());
    // Example: \picwgoal1440 is 96 units, and with \picscalex50 the picture is shown 48 units
    // wide.
    double h = pic.goalh > 0 ? pic.goalh / kTwipsPerDocumentUnit : std::max(0, pixels.height());
    w *= clampInt(pic.scalex > 0 ? pic.scalex : 100, 1, 1000) / 100.0;
    h *= clampInt(pic.scaley > 0 ? pic.scaley : 100, 1, 1000) / 100.0;
    // The shown size is kept between 1 and 20000 units, so a zero or huge size still inserts.
    w = std::clamp(w, 1.0, double(kMaxPictureUnits));
    h = std::clamp(h, 1.0, double(kMaxPictureUnits));

    QString name;
    // All placeholders share one name and one transparent 1x1 image; each one's shown size comes
    // from its image format.
    if (placeholder) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        data = blank;
        name = QStringLiteral("%1:placeholder").arg(QLatin1StringView(RtfImages::kScheme));
    } else {
        // Named by the SHA-1 of the data, so equal pictures share one resource.
        const QByteArray hash = QCryptographicHash::hash(pic.data, QCryptographicHash::Sha1);
        name = QStringLiteral("%1:%2").arg(QLatin1StringView(RtfImages::kScheme), QLatin1StringView(hash.toHex()));
    }
    // As with text, a pending paragraph or cell comes first.
    if (m_pendingBreak)
        materializeBreak();
    if (m_pendingCell) {
        m_pendingCell = false;
        appendChar(u'\t');
    }
    // Text before the picture goes in first, so the order holds.
    flushRun();
    // The resource is added once per document; an existing resource under this name is kept.
    if (!m_doc->resource(QTextDocument::ImageResource, QUrl(name)).isValid())
        m_doc->addResource(QTextDocument::ImageResource, QUrl(name), data);
    // Also stored in RtfImages, where find and the writer look.
    RtfImages::put(name, data);
    QTextImageFormat f;
    // The image takes the character format in force, then its own name and size.
    f.merge(charFormat(st().ch));
    f.setName(name);
    f.setWidth(w);
    f.setHeight(h);
    if (placeholder)
        f.setProperty(RtfProperty::PicturePlaceholder, true);
    m_cursor.insertImage(f);
    // A picture counts as text when the last paragraph's format is chosen.
    m_textSinceParagraph = true;
    m_lastTextPara = st().para;
    ++m_result.pictures;
}

}  // namespace

// ---------------------------------------------------------------------------------

bool RtfReader::looksLikeRtf(QByteArrayView data)
{
    qsizetype i = 0;
    // A UTF-8 byte order mark and any leading whitespace are skipped before looking for "{\rtf".
    if (data.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    // The match is case-sensitive, and "{\rtf" without a version number still counts.
    return data.sliced(i).startsWith("{\\rtf");
}

RtfReadResult RtfReader::read(QByteArrayView rtf, QTextDocument* document, const RtfReadLimits& limits)
{
    // Without a document nothing is read, and an empty result is returned.
    if (!document)
        return {};
    // Reading is not an undo step: undo is turned off while the document is cleared and filled,
    // then set back as it was.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextCursor cursor(document);
    // One edit for the whole text: a document shown in a view is laid out and announces
    // its change once at the end, not after every run of text.
    cursor.beginEditBlock();
    Parser parser(cursor, false, limits);
    RtfReadResult result = parser.run(rtf);
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    // A freshly read document counts as unmodified.
    document->setModified(false);
    return result;
}

RtfReadResult RtfReader::insert(QByteArrayView rtf, QTextCursor& cursor, const RtfReadLimits& limits)
{
    // A null cursor reads nothing and gives an empty result.
    if (cursor.isNull())
        return {};
    // One edit block makes the removal of the selection and the inserted text undo as one step.
    cursor.beginEditBlock();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    Parser parser(cursor, true, limits);
    RtfReadResult result = parser.run(rtf);
    cursor.endEditBlock();
    return result;
}

QString RtfReader::plainText(QByteArrayView rtf, const RtfReadLimits& limits)
{
    // A throwaway document: the RTF is read in full, pictures included (which also go into the
    // RtfImages store), and only its plain text is returned.
    QTextDocument document;
    read(rtf, &document, limits);
    return document.toPlainText();
}

}  // namespace tess
