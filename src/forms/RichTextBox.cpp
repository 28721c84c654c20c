#include "forms/RichTextBox.h"

#include "forms/DesignTable.h"
#include "forms/TextShaping.h"
#include "platform/SystemColors.h"
#include "platform/rtf/RtfFormat.h"
#include "platform/rtf/RtfImages.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextImageFormat>

#include <limits>
#include <vector>

namespace tess {
namespace {

const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRtfMimeAlt = QStringLiteral("application/rtf");

// The box's plain-text view of a piece of document text: every line or paragraph break
// one "\n", a no-break space a blank (as QTextDocument::toPlainText writes them).
QString plainOf(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == 0x2029 || u == 0x2028)
            c = QLatin1Char('\n');
        else if (u == 0x00A0)
            c = QLatin1Char(' ');
    }
    return text;
}

// Puts a picture in place of the cursor's selection, kept as PNG under the name the RTF
// picture store gives it, at its own size in pixels.
void pictureInsert(QTextCursor& c, const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString name = QString::fromLatin1(RtfImages::kScheme) + QLatin1Char(':')
                         + QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Sha1).toHex());
    RtfImages::put(name, png);
    c.document()->addResource(QTextDocument::ImageResource, QUrl(name), png);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    c.insertImage(format);
}

// What the box offers as the window system's selection (the text a middle click pastes
// elsewhere): the selected text as it is when another program asks for it, plain, HTML or
// RTF, made only then. Offered as a copy made at once, selecting a long note (Ctrl+A,
// a drag) would write the whole note out three times over and keep it.
class SelectedText : public QMimeData {
public:
    explicit SelectedText(const QTextCursor& selection) : m_selection(selection) {}

    QStringList formats() const override
    {
        if (!m_selection.hasSelection())
            return {};
        return {QStringLiteral("text/plain"), QStringLiteral("text/html"), kRtfMime};
    }
    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        Q_UNUSED(type)
        if (!m_selection.hasSelection())
            return {};
        if (mimeType == QLatin1String("text/plain"))
            return plainOf(m_selection.selectedText());
        if (mimeType == QLatin1String("text/html"))
            return QTextDocumentFragment(m_selection).toHtml();
        if (mimeType == kRtfMime)
            return RtfWriter::writeSelection(m_selection);
        return {};
    }

private:
    // Follows the document's edits; null once the document is gone.
    QTextCursor m_selection;
};

// The text editor inside the box: RTF on the clipboard, RTF and pictures from it, and
// pictures of the document found through the RTF picture store.
class RichTextEdit : public QTextEdit {
public:
    RichTextEdit(Control* box, const int& maxLength)
        : QTextEdit(box), m_box(*box), m_maxLength(maxLength), m_shaping(new TextShaping(document()))
    {
        setAcceptRichText(true);
    }

    // The document takes the box's font under the name it was set in, and shaped as its
    // text needs. The box draws a name the machine lacks in the installed face it maps to;
    // the document's text is shown (SelFontName) and saved (RTF) in the name chosen, and
    // Qt draws that name in the same face.
    void documentFontTake()
    {
        QFont named = font();
        named.setFamily(m_box.FontName());
        document()->setDefaultFont(named);
        m_shaping->apply();
    }

    // Characters that may replace the selection without passing the length limit: what
    // the limit leaves, but never less than the selection (a text beyond the limit may be
    // typed over, not lengthened).
    qsizetype room() const
    {
        if (m_maxLength <= 0)
            return std::numeric_limits<qsizetype>::max();
        const QTextCursor c = textCursor();
        const qsizetype selected = c.selectionEnd() - c.selectionStart();
        const qsizetype length = document()->characterCount() - 1;
        return std::max(selected, m_maxLength - (length - selected));
    }

protected:
    // The document's own font follows the box's: Qt gives it the font the box draws in.
    void changeEvent(QEvent* event) override
    {
        QTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
            documentFontTake();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text();
        const bool typing = !typed.isEmpty() && (typed.front().isPrint() || typed.front() == QLatin1Char('\r')
                                                 || typed.front() == QLatin1Char('\t'));
        if (typing && !event->matches(QKeySequence::Paste) && typed.size() > room()) {
            event->accept();
            return;
        }
        // A key that selects offers the selection to the window system; a copy or a cut
        // puts what is selected now on the clipboard.
        const bool copying = event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut);
        const SelectionOffer offer(this, !copying);
        QTextEdit::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const SelectionOffer offer(this, true);
        QTextEdit::mouseReleaseEvent(event);
    }

    QMimeData* createMimeDataFromSelection() const override
    {
        if (m_offeringSelection)
            return new SelectedText(textCursor());
        // Qt's own copy lists a fixed set of formats; this one lists RTF as well.
        auto* data = new QMimeData;
        const QTextCursor c = textCursor();
        const QTextDocumentFragment fragment(c);
        data->setText(fragment.toPlainText());
        data->setHtml(fragment.toHtml());
        data->setData(kRtfMime, RtfWriter::writeSelection(c));
        return data;
    }

    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return source->hasFormat(kRtfMime) || source->hasFormat(kRtfMimeAlt) || source->hasImage()
               || QTextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        QTextCursor c = textCursor();
        // A paste longer than the limit allows brings in as much of its plain text as fits.
        const qsizetype fits = room();
        const qsizetype size = source->hasText() ? source->text().size() : 1;
        if (size > fits) {
            if (source->hasText() && fits > 0) {
                c.insertText(source->text().left(fits));
                setTextCursor(c);
            }
            return;
        }
        const QString rtfFormat = source->hasFormat(kRtfMime) ? kRtfMime : kRtfMimeAlt;
        if (source->hasFormat(rtfFormat)) {
            const QByteArray rtf = source->data(rtfFormat);
            if (RtfReader::looksLikeRtf(rtf)) {
                RtfReader::insert(rtf, c);
                setTextCursor(c);
                return;
            }
        }
        if (source->hasImage()) {
            const QImage image = qvariant_cast<QImage>(source->imageData());
            if (!image.isNull()) {
                pictureInsert(c, image);
                setTextCursor(c);
                return;
            }
        }
        QTextEdit::insertFromMimeData(source);
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource) {
            // The document's own resources are looked at before this is asked.
            const QVariant found = RtfImages::get(name.toString());
            if (found.isValid())
                return found;
        }
        return QTextEdit::loadResource(type, name);
    }

private:
    // While one lives, the data made from the selection is the window system's selection.
    class SelectionOffer {
    public:
        SelectionOffer(RichTextEdit* edit, bool on) : m_edit(edit), m_was(edit->m_offeringSelection)
        {
            m_edit->m_offeringSelection = on;
        }
        ~SelectionOffer() { m_edit->m_offeringSelection = m_was; }
        SelectionOffer(const SelectionOffer&) = delete;
        SelectionOffer& operator=(const SelectionOffer&) = delete;

    private:
        RichTextEdit* m_edit;
        bool m_was;
    };

    const Control& m_box;
    const int& m_maxLength;
    TextShaping* m_shaping;
    bool m_offeringSelection = false;
};

// The value a format getter gives for every fragment of the selection, nullopt when they
// differ; with no selection, the value at the caret.
template <class T, class Get> std::optional<T> selectionValue(const QTextCursor& c, Get get)
{
    if (!c.hasSelection())
        return get(c.charFormat());
    const int start = c.selectionStart(), end = c.selectionEnd();
    std::optional<T> value;
    const QTextDocument* doc = c.document();
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() < end; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= start || f.position() >= end)
                continue;
            const T v = get(f.charFormat());
            if (!value)
                value = v;
            else if (*value != v)
                return std::nullopt;
        }
    return value ? value : get(c.charFormat());
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : Control(parent), m_edit(new RichTextEdit(this, m_maxLength))
{
    setBackColor(qint32(0x80000005));
    setForeColor(qint32(0x80000008));
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_edit, &QTextEdit::textChanged, this, [this] {
        emit Change();
        selectionMaybeChanged();
    });
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &RichTextBox::selectionMaybeChanged);
    connect(m_edit, &QTextEdit::selectionChanged, this, &RichTextBox::selectionMaybeChanged);
    host(m_edit);
    hostMouseArea(m_edit->viewport());
}

QTextDocument* RichTextBox::document() const { return m_edit->document(); }

QTextCursor RichTextBox::cursor() const { return m_edit->textCursor(); }

// One SelChange per change of caret, selection or text, however many of Qt's signals
// report it.
void RichTextBox::selectionMaybeChanged()
{
    if (m_replacing || m_formatting > 0)
        return;
    const QTextCursor c = m_edit->textCursor();
    const int revision = document()->revision();
    if (c.anchor() == m_lastAnchor && c.position() == m_lastPosition && revision == m_lastRevision)
        return;
    m_lastAnchor = c.anchor();
    m_lastPosition = c.position();
    m_lastRevision = revision;
    emit SelChange();
}

QString RichTextBox::Text() const { return document()->toPlainText(); }

// The whole content is replaced before anyone hears of it: one SelChange afterwards.
void RichTextBox::setText(const QString& text)
{
    m_replacing = true;
    m_edit->setPlainText(text);
    m_replacing = false;
    selectionMaybeChanged();
}

QByteArray RichTextBox::TextRTF() const { return RtfWriter::write(document()); }

void RichTextBox::setTextRTF(QByteArrayView rtf)
{
    m_replacing = true;
    RtfReader::read(rtf, document());
    m_edit->moveCursor(QTextCursor::Start);
    m_replacing = false;
    selectionMaybeChanged();
}

int RichTextBox::SelStart() const { return cursor().selectionStart(); }

void RichTextBox::setSelStart(int position) { select(position, 0); }

int RichTextBox::SelLength() const
{
    const QTextCursor c = cursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelLength(int length) { select(SelStart(), length); }

void RichTextBox::select(int start, int length)
{
    const int last = document()->characterCount() - 1;
    start = std::clamp(start, 0, last);
    QTextCursor c = cursor();
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(0, length), 0, last), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(c);
}

QString RichTextBox::SelText() const { return plainOf(cursor().selectedText()); }

void RichTextBox::setSelText(const QString& text)
{
    QTextCursor c = cursor();
    c.insertText(text);
    m_edit->setTextCursor(c);
}

QByteArray RichTextBox::SelRTF() const { return RtfWriter::writeSelection(cursor()); }

bool RichTextBox::insertPicture(const QImage& image)
{
    if (image.isNull() || static_cast<RichTextEdit*>(m_edit)->room() < 1)
        return false;
    QTextCursor c = cursor();
    pictureInsert(c, image);
    m_edit->setTextCursor(c);
    return true;
}

void RichTextBox::setSelRTF(QByteArrayView rtf)
{
    QTextCursor c = cursor();
    RtfReader::insert(rtf, c);
    m_edit->setTextCursor(c);
}

std::optional<bool> RichTextBox::SelBold() const
{
    return selectionValue<bool>(cursor(), [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; });
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return selectionValue<bool>(cursor(), [](const QTextCharFormat& f) { return f.fontItalic(); });
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    return selectionValue<bool>(cursor(), [](const QTextCharFormat& f) { return f.fontUnderline(); });
}

std::optional<QString> RichTextBox::SelFontName() const
{
    const QString base = document()->defaultFont().family();
    return selectionValue<QString>(cursor(), [&base](const QTextCharFormat& f) {
        const QStringList families = f.fontFamilies().toStringList();
        return families.isEmpty() ? base : families.first();
    });
}

std::optional<double> RichTextBox::SelFontSize() const
{
    const double base = document()->defaultFont().pointSizeF();
    return selectionValue<double>(cursor(), [base](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : base;
    });
}

std::optional<qint32> RichTextBox::SelColor() const
{
    const qint32 base = SystemColors::translate(ForeColor());
    return selectionValue<qint32>(cursor(), [base](const QTextCharFormat& f) {
        return f.foreground().style() == Qt::NoBrush ? base : SystemColors::fromQColor(f.foreground().color());
    });
}

RichTextBox::FormatOnly::FormatOnly(RichTextBox* box) : m_box(box) { ++m_box->m_formatting; }

RichTextBox::FormatOnly::~FormatOnly()
{
    if (--m_box->m_formatting > 0)
        return;
    // The new formats are no news; a moved caret still is.
    m_box->m_lastRevision = m_box->document()->revision();
    m_box->selectionMaybeChanged();
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat& format)
{
    const FormatOnly formatting(this);
    QTextCursor c = cursor();
    if (c.hasSelection())
        c.mergeCharFormat(format);
    m_edit->mergeCurrentCharFormat(format);
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(f);
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeSelectionFormat(f);
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeSelectionFormat(f);
}

void RichTextBox::setSelFontName(const QString& family)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    mergeSelectionFormat(f);
}

void RichTextBox::setSelFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeSelectionFormat(f);
}

void RichTextBox::setSelColor(qint32 colour)
{
    QTextCharFormat f;
    f.setForeground(SystemColors::toQColor(colour));
    mergeSelectionFormat(f);
}

void RichTextBox::setSelStrikethru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeSelectionFormat(f);
}

std::optional<int> RichTextBox::SelCharOffset() const
{
    const double base = document()->defaultFont().pointSizeF();
    return selectionValue<int>(cursor(), [base](const QTextCharFormat& f) {
        return rtfCharOffsetTwips(f, f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : base);
    });
}

// The offset is kept in twips and shown as a baseline shift relative to each piece's own
// font size, so every piece of the selection gets its own format.
void RichTextBox::setSelCharOffset(int twips)
{
    const double base = document()->defaultFont().pointSizeF();
    const auto offsetFormat = [twips, base](const QTextCharFormat& f) {
        QTextCharFormat m;
        rtfSetCharOffset(m, twips, f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : base);
        if (twips == 0) {
            m.setProperty(RtfProperty::CharOffset, 0);
            m.setBaselineOffset(0);
        }
        m.setVerticalAlignment(QTextCharFormat::AlignNormal);
        return m;
    };
    const FormatOnly formatting(this);
    const QTextCursor c = cursor();
    if (!c.hasSelection()) {
        m_edit->mergeCurrentCharFormat(offsetFormat(m_edit->currentCharFormat()));
        return;
    }
    const int start = c.selectionStart(), end = c.selectionEnd();
    struct Piece {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Piece> pieces;
    for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() < end; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int from = std::max(start, f.position()), to = std::min(end, f.position() + f.length());
            if (from < to)
                pieces.push_back({from, to, offsetFormat(f.charFormat())});
        }
    QTextCursor edit(document());
    edit.beginEditBlock();
    for (const Piece& p : pieces) {
        edit.setPosition(p.from);
        edit.setPosition(p.to, QTextCursor::KeepAnchor);
        edit.mergeCharFormat(p.format);
    }
    edit.endEditBlock();
}

void RichTextBox::Refresh() { m_edit->viewport()->update(); }

void RichTextBox::applyDesign(const ControlDesign& design)
{
    Control::applyDesign(design);
    m_edit->setTabChangesFocus(!design.tabTyped);
    m_edit->setFont(font());
    static_cast<RichTextEdit*>(m_edit)->documentFontTake();
    if (!design.caption.isEmpty())
        setText(design.caption);
}

}  // namespace tess
