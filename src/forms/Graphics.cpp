#include "forms/Graphics.h"

#include "forms/CaptionMeasures.h"
#include "forms/DesignTable.h"
#include "forms/EdgeRing.h"
#include "forms/FocusMark.h"
#include "forms/FocusPart.h"
#include "forms/Form.h"
#include "forms/RingedText.h"
#include "forms/TextContrast.h"
#include "platform/PictureRead.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"

#include <QChildEvent>
#include <QHash>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QShortcutEvent>

#include <algorithm>
#include <cmath>
#include <vector>
#include <utility>

namespace tess {
namespace {

QColor colour(qint32 value) { return SystemColors::toQColor(value); }

// A picture box's one-pixel border, kept above the box's children: children placed at the
// box's edges (rows as wide as their list) would otherwise paint over it.
class BoxEdge : public EdgeRing {
public:
    explicit BoxEdge(QWidget* box) : EdgeRing(box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(colour(SystemColors::constant(SystemColors::ButtonShadow)));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// The opaque control beneath the middle of a transparent control (a label, a picture)
// that it is drawn on (a label's back colour, a shape's fill or back colour, a picture
// box's drawing), if any.
Control* opaqueBeneath(QWidget* control)
{
    const QPoint middle = control->geometry().center();
    const QObjectList& siblings = control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(control) - 1; i >= 0; --i) {
        auto* below = qobject_cast<Control*>(siblings[i]);
        if (!below || below->isHidden() || !below->geometry().contains(middle))
            continue;
        if (qobject_cast<PictureBox*>(below))
            return below;
        if (auto* other = qobject_cast<Label*>(below); other && other->BackStyle() == 1)
            return below;
        if (auto* shape = qobject_cast<Shape*>(below); shape && (shape->FillStyle() == 0 || shape->BackStyle() == 1))
            return below;
    }
    return nullptr;
}

// What a transparent control's text or picture, laid out in `text` (pixels of the
// control), is drawn on, where the runtime knows it: the opaque control beneath the
// control's middle, else its picture box's drawing under the text or its window's back
// colour. Empty where unknown.
std::vector<QColor> backdropOf(QWidget* control, const QRect& text, int letterWidth)
{
    QWidget* parent = control->parentWidget();
    if (!parent)
        return {};
    const QRect textInParent = text.translated(control->pos());
    if (Control* below = opaqueBeneath(control)) {
        if (auto* box = qobject_cast<PictureBox*>(below))
            return StretchColours(box->image(), textInParent.translated(-box->pos()), letterWidth);
        if (auto* shape = qobject_cast<Shape*>(below))
            return {colour(shape->FillStyle() == 0 ? shape->FillColor() : shape->BackColor())};
        return {colour(below->BackColor())};
    }
    if (auto* box = qobject_cast<PictureBox*>(parent))
        return StretchColours(box->image(), textInParent, letterWidth);
    if (auto* window = qobject_cast<Form*>(parent->window()); window && parent == window->client())
        return {colour(window->BackColor())};
    return {};
}

// Where a label's caption may stand, in pixels of the label: its room, and for a label sized
// to its caption as far as the widest caption its window gives it in any state reaches
// from its place (a timer's Resume, the calendar's longest month), so that the label takes
// one colour in every state.
QRect captionReach(Label* label)
{
    QRect reach = label->captionRoom();
    Form* window = label->form();
    if (!label->AutoSize() || label->WordWrap() || !window)
        return reach;
    const QFont font = label->font();
    int widest = reach.width();
    for (const Form::CaptionState& state : window->captionStatesThisTurn())
        for (const Form::CaptionTaken& taken : state)
            if (taken.label == label->objectName() && taken.index == label->Index())
                widest = std::max(widest, label->captionSize(font, taken.caption).width());
    const int more = widest - reach.width();
    switch (label->Alignment()) {
    case 1: return reach.adjusted(-more, 0, 0, 0);
    case 2: return reach.adjusted(-more / 2, 0, more - more / 2, 0);
    default: return reach.adjusted(0, 0, more, 0);
    }
}

// The width of the stretches a label's text is judged by: about a letter.
int letterWidthOf(Label* label) { return QFontMetrics(label->captionFont()).averageCharWidth(); }

// The labels whose texts take one colour with `label`'s: where it stands straight on the
// gradient of a strip (a bar or a body that keeps no drawing), every enabled transparent
// label of the strip in the same font family standing straight on it too (a bar's glyphs,
// a timer's buttons, a clock's captions), shown now or not (a button the window hides in
// some states), itself among them; else itself.
std::vector<Label*> labelsOfOneKind(Label* label)
{
    auto* strip = qobject_cast<PictureBox*>(label->parentWidget());
    if (!strip || strip->KeepDrawing() || opaqueBeneath(label))
        return {label};
    std::vector<Label*> kind;
    for (QObject* child : strip->children())
        if (auto* other = qobject_cast<Label*>(child);
            other
            && (other == label
                || (other->isEnabled() && other->BackStyle() == 0 && !other->ColourShown()
                    && !other->Caption().trimmed().isEmpty() && other->font().family() == label->font().family()
                    && !opaqueBeneath(other))))
            kind.push_back(other);
    return kind;
}

// What the whole width of a strip's drawing shows across `height` rows from `top`, stretch
// by stretch of `letterWidth`: worked out once for each drawing (a drawing changed or drawn
// again at another size is another) and each row range and stretch. Every caption of a
// strip's kind is judged by its whole band, so each would sample the same rows again.
struct StripRows {
    qint64 drawing;
    int top, height, letterWidth;
    bool operator==(const StripRows&) const = default;
};
size_t qHash(const StripRows& r, size_t seed = 0) { return qHashMulti(seed, r.drawing, r.top, r.height, r.letterWidth); }

const std::vector<QColor>& stripRowsOf(const QImage& image, int top, int height, int letterWidth)
{
    static QHash<StripRows, std::vector<QColor>> known;
    const StripRows rows{image.cacheKey(), top, height, letterWidth};
    if (const auto it = known.constFind(rows); it != known.cend())
        return *it;
    if (known.size() > 256)
        known.clear();
    return known[rows] = StretchColours(image, QRect(0, top, image.width(), height), letterWidth);
}

// What the whole width of the strip `label` stands straight on shows across the rows its
// kind's captions reach (every label of the kind judged by the same rows), stretch by
// stretch; empty for a label standing on anything else.
std::vector<QColor> stripBandOf(Label* label)
{
    auto* strip = qobject_cast<PictureBox*>(label->parentWidget());
    if (!strip || strip->KeepDrawing() || opaqueBeneath(label))
        return {};
    const QImage& image = strip->image();
    std::vector<QColor> band;
    for (Label* one : labelsOfOneKind(label)) {
        const QRect reach = captionReach(one).translated(one->pos());
        const std::vector<QColor> rows = stripRowsOf(image, reach.top(), reach.height(), letterWidthOf(one));
        band.insert(band.end(), rows.begin(), rows.end());
    }
    return band;
}

// Everything the colour of `label`'s kind is judged from, short of the captions its window
// gives it in any state (which change with the fonts, and so with the labels' places): a
// repaint that changes none of it (a clock's tick) keeps the colour judged before.
QByteArray kindKeyOf(Label* label, const QColor& own)
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << own.rgba();
    if (Form* window = label->form())
        out << window->BackColor();
    if (auto* box = qobject_cast<PictureBox*>(label->parentWidget()))
        out << box->image().cacheKey();
    for (Label* one : labelsOfOneKind(label)) {
        out << quintptr(one) << one->geometry() << one->font().key() << one->isEnabled();
        if (Control* below = opaqueBeneath(one)) {
            out << quintptr(below) << below->BackColor();
            if (auto* box = qobject_cast<PictureBox*>(below))
                out << box->image().cacheKey();
            else if (auto* shape = qobject_cast<Shape*>(below))
                out << shape->FillColor() << shape->FillStyle();
        }
    }
    return key;
}

// What a label's measure (its `kind`) of `caption` in `font` depends on besides the room.
QString measureKey(QLatin1StringView kind, const QFont& font, int flags, int borderStyle, const QString& caption)
{
    return kind + QLatin1Char('\x1f') + font.key() + QLatin1Char('\x1f') + QString::number(flags) + QLatin1Char('\x1f') + QString::number(borderStyle)
           + QLatin1Char('\x1f') + caption;
}

// Design pictures name a compiled-in resource or a file.
QImage designPicture(const QString& path) { return path.isEmpty() ? QImage() : PictureRead(path); }

// A picture's glyph colours, worked out once for each picture shown.
std::vector<QColor> glyphColoursOf(const QPixmap& picture)
{
    static QHash<qint64, std::vector<QColor>> known;
    const auto it = known.constFind(picture.cacheKey());
    if (it != known.cend())
        return *it;
    if (known.size() > 256)
        known.clear();
    return known[picture.cacheKey()] = GlyphColoursOf(picture.toImage());
}

}  // namespace

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : Control(parent)
{
    setForeColor(qint32(0x80000012));
    setBackColor(qint32(0x8000000F));
}

void Label::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    fitToCaption();
    accessKeyGrab();
    update();
}

void Label::accessKeyGrab()
{
    if (m_accessKey)
        releaseShortcut(std::exchange(m_accessKey, 0));
    if (const QKeySequence key = QKeySequence::mnemonic(m_caption); !key.isEmpty())
        m_accessKey = grabShortcut(key);
}

bool Label::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->shortcutId() == m_accessKey) {
        if (Form* f = form())
            f->focusAfter(this);
        return true;
    }
    return Control::event(event);
}

void Label::setAlignment(int alignment)
{
    if (!assignChanged(m_alignment, alignment))
        return;
    update();
}

void Label::setWordWrap(bool on)
{
    if (!assignChanged(m_wordWrap, on))
        return;
    fitToCaption();
    update();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToCaption();
}

void Label::setBackStyle(int style)
{
    if (!assignChanged(m_backStyle, style))
        return;
    update();
}

void Label::setBorderStyle(int style)
{
    if (!assignChanged(m_borderStyle, style))
        return;
    update();
}

int Label::textFlags() const
{
    const int horizontal = m_alignment == 1 ? Qt::AlignRight : m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | Qt::AlignTop | Qt::TextShowMnemonic | (m_wordWrap ? Qt::TextWordWrap : 0);
}

QSize Label::captionSize(const QFont& font, const QString& caption) const
{
    // Wrapped, the lines break at the label's width.
    const QString key = measureKey(QLatin1StringView("size"), font, textFlags(), m_borderStyle, caption)
                        + (m_wordWrap ? QLatin1Char('\x1f') + QString::number(QWidget::width()) : QString());
    const QStringList size = CaptionMeasureTake(key, [&] {
                                 const QSize measured = captionSizeMeasured(font, caption);
                                 return QStringLiteral("%1,%2").arg(measured.width()).arg(measured.height());
                             }).split(QLatin1Char(','));
    return {size.value(0).toInt(), size.value(1).toInt()};
}

QSize Label::captionSizeMeasured(const QFont& font, const QString& caption) const
{
    const QFontMetrics fm(font);
    const int border = m_borderStyle == 1 ? 2 : 0;
    if (m_wordWrap) {
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, QWidget::width() - border), 100000), textFlags(), caption);
        return {QWidget::width(), r.height() + border};
    }
    const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), textFlags(), caption);
    // One line whose first letter's ink reaches before its start ("J") or whose last
    // letter's ink reaches past its advance takes the room for it.
    int overhang = 0;
    if (!caption.contains(QLatin1Char('\n'))) {
        const QRect ink = fm.tightBoundingRect(QString(caption).remove(QLatin1Char('&')));
        overhang = inkBefore(fm, caption) + std::max(0, ink.right() + 1 - r.width());
    }
    return {r.width() + overhang + border, r.height() + border};
}

int Label::inkBefore(const QFontMetrics& fm, const QString& caption) const
{
    if (m_wordWrap || m_alignment != 0 || caption.contains(QLatin1Char('\n')))
        return 0;
    return std::max(0, -fm.tightBoundingRect(QString(caption).remove(QLatin1Char('&'))).left());
}

QRect Label::captionRoom() const
{
    const QRect room = m_borderStyle == 1 ? rect().adjusted(1, 1, -1, -1) : rect();
    // A glyph placed over its container's corner (a size grip) is laid out in the part of
    // the label inside the container, so that it stands whole in the corner.
    return m_overhangs && parentWidget() ? room & QRect(-pos(), parentWidget()->size()) : room;
}

QRect Label::captionBox(const QFont& font) const
{
    return captionRoom().adjusted(inkBefore(QFontMetrics(font)), 0, 0, 0);
}

bool Label::captionFits(const QFont& font) const
{
    const QFontMetrics fm(font);
    const QRect room = captionBox(font);
    const QRect box = fm.boundingRect(room, textFlags(), m_caption);
    if (box.left() < room.left() || box.right() > room.right())
        return false;
    // Below the baseline only the letters count, not the room the font keeps under them.
    const QRect ink = fm.tightBoundingRect(QString(m_caption).remove(QLatin1Char('&')));
    // Wrapped, the last line's baseline lies one descent above the lines' bottom.
    const int baseline = m_wordWrap ? box.bottom() + 1 - fm.descent() : room.top() + fm.ascent();
    return ink.isEmpty() || baseline + ink.bottom() <= room.bottom();
}

QFont Label::captionFont() const
{
    const QFont font = this->font();
    if (m_autoSize || (!m_wordWrap && m_caption.contains(QLatin1Char('\n'))) || m_caption.trimmed().isEmpty())
        return font;
    const QSize room = captionRoom().size();
    const QString key = measureKey(QLatin1StringView("fitted"), font, textFlags(), m_borderStyle, m_caption) + QLatin1Char('\x1f')
                        + QString::number(room.width()) + QLatin1Char('x') + QString::number(room.height());
    // Kept as the point size it was fitted to; empty where the label's own font fits.
    const QString fitted = CaptionMeasureTake(key, [&] {
        const QFont found = captionFontFitted();
        return found == font ? QString() : QString::number(found.pointSizeF(), 'g', 17);
    });
    if (fitted.isEmpty())
        return font;
    QFont smaller = font;
    smaller.setPointSizeF(fitted.toDouble());
    return smaller;
}

QFont Label::captionFontFitted() const
{
    QFont font = this->font();
    if (captionFits(font))
        return font;
    constexpr double kStep = 0.25;
    double size = std::floor(font.pointSizeF() / kStep) * kStep;
    while (size > 1) {
        size = std::max(1.0, size - kStep);
        font.setPointSizeF(size);
        if (captionFits(font))
            break;
    }
    return font;
}

void Label::fitToCaption()
{
    if (m_autoSize)
        resize(captionSize(font()));
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitToCaption();
    Control::changeEvent(event);
}

void Label::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    m_alignment = d.alignment;
    m_wordWrap = d.wordWrap;
    m_backStyle = d.backStyle.value_or(1);
    m_borderStyle = std::max(0, d.borderStyle);
    m_caption = d.caption;
    m_autoSize = d.autoSize;
    m_colourShown = d.colourShown;
    m_overhangs = d.overhangs;
    m_shadow = d.shadow;
    if (d.tabStop)
        setFocusPolicy(Qt::TabFocus);
    fitToCaption();
    accessKeyGrab();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_backStyle == 1)
        p.fillRect(rect(), colour(BackColor()));
    if (m_borderStyle == 1) {
        p.setPen(colour(SystemColors::constant(SystemColors::WindowText)));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QFont font = captionFont();
    p.setFont(font);
    QColor text = isEnabled() ? colour(ForeColor()) : colour(SystemColors::constant(SystemColors::GrayText));
    // A text on what lies behind it keeps readable whatever colours a theme gives both; a
    // label whose colour is what it shows (a pen) keeps it.
    const QRect box = captionBox(font);
    QColor ring;
    if (isEnabled() && !m_colourShown) {
        const QColor own = text;
        if (m_backStyle == 1) {
            text = ReadableTextColor(own, colour(BackColor()));
        } else if (QByteArray key = kindKeyOf(this, own); key == m_kindColourKey) {
            text = m_kindColour;
            ring = m_kindRing;
        } else {
            if (const std::vector<QColor> band = stripBandOf(this); !band.empty()) {
                // Straight on a strip's gradient: its own colour, judged against the whole
                // strip, so that a caption takes the same colour on the same bar in every
                // window and every state, wherever it stands; where that colour does not read
                // on every part of the strip (a bar from dark to light, a caption of the bar's
                // own lightness), the caption keeps it, ringed in black or white: the one with
                // which every part of the strip sets off the letters or their ring the more.
                // A colour between the strip's ends that neither ring makes readable there (red
                // on a bar from black to grey) gives way to the colour that reads best on the
                // strip, ringed in the one of black and white that stands out more from it.
                if (LeastContrast(own, band) < kTextContrastKept) {
                    const auto reading = [&band](const QColor& fill, const QColor& edge) {
                        double least = 21;
                        for (const QColor& back : band)
                            least = std::min(least, std::max(ColorContrast(fill, back), ColorContrast(edge, back)));
                        return least;
                    };
                    const QColor black(Qt::black), white(Qt::white);
                    ring = reading(own, black) >= reading(own, white) ? black : white;
                    if (reading(own, ring) < kTextContrastLeast) {
                        text = ReadableTextColor(own, band);
                        ring = BlackOrWhiteAgainst(text);
                    }
                }
            } else if (const std::vector<QColor> under = backdropOf(this, captionReach(this), letterWidthOf(this));
                       !under.empty()) {
                // Judged over the label's reach, not its text as laid out now: a caption the
                // label changes (Start, Pause, Resume) stands on the same colours in every
                // state.
                text = ReadableTextColor(own, under);
            }
            m_kindColourKey = std::move(key);
            m_kindColour = text;
            m_kindRing = ring;
        }
    } else if (isEnabled() && m_backStyle == 0) {
        // A pen that does not stand out from the strip is ringed in black or white, whichever
        // stands out more, so that it shows whatever its colour.
        const std::vector<QColor> back = backdropOf(this, captionRoom(), letterWidthOf(this));
        if (const QColor readable = ReadableTextColor(text, back); readable != text)
            ring = readable;
    }
    RingedTextDraw(p, box, textFlags(), m_caption, text, ring);
    m_drawnColour = text;
    m_drawnRing = ring;
    // The mark in the caption's colour, its gaps in the caption's ring where it has one: it
    // reads where the caption does (a yellow pen on a light strip too); inside the border,
    // which has that colour.
    if (hasFocus())
        FocusMarkDraw(p, m_borderStyle == 1 ? rect().adjusted(2, 2, -2, -2) : rect(), text, ring);
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent) : Control(parent)
{
    setForeColor(qint32(0x80000012));
    Control::setBackColor(qint32(0x8000000F));
    edgeUpdate();
}

QImage& PictureBox::image()
{
    fitImage();
    return m_image;
}

QSize PictureBox::imageSizeWanted() const
{
    const QSize box = QWidget::size().expandedTo(QSize(1, 1));
    if (!m_keepDrawing)
        return box;
    // A board keeps what it holds beyond its edges; cleared, it holds its picture.
    return box.expandedTo(m_image.isNull() ? m_picture.size() : m_image.size());
}

void PictureBox::fitImage()
{
    const QSize size = imageSizeWanted();
    if (m_image.size() != size) {
        QImage grown(size, QImage::Format_ARGB32_Premultiplied);
        grown.fill(colour(BackColor()));
        if (!m_image.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, m_image);
        } else if (!m_picture.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, m_picture);
        }
        m_image = grown;
    }
    if (m_cover)
        coverDraw();
}

void PictureBox::coverWith(const QList<qint64>& key, Cover draw)
{
    const bool shown = m_cover ? m_coverKept == m_coverSize : !m_image.isNull() && m_image.cacheKey() == m_coveredImage;
    if (key == m_coverKey && shown && QWidget::size() == m_coverSize)
        return;
    m_coverKey = key;
    m_coverSize = m_coverKept = QWidget::size();
    m_cover = std::move(draw);
    // What the image held lies under the cover: it is made afresh when wanted.
    if (!m_keepDrawing)
        m_image = QImage();
    else
        fitImage();
    update();
}

void PictureBox::coverDraw()
{
    const Cover draw = std::exchange(m_cover, {});
    if (m_keepDrawing || (m_image.size() == m_coverSize && m_coverKept == m_coverSize)) {
        draw(m_image, m_coverSize);
    } else {
        // Resized since it was covered: the cover shows where the box kept its size, the
        // back colour elsewhere, as if it had been drawn then.
        QImage whole(m_coverSize, QImage::Format_ARGB32_Premultiplied);
        whole.fill(colour(BackColor()));
        draw(whole, m_coverSize);
        m_image.fill(colour(BackColor()));
        QPainter p(&m_image);
        p.drawImage(QPoint(0, 0), whole, QRect(QPoint(0, 0), m_coverKept));
    }
    m_coveredImage = m_image.cacheKey();
}

void PictureBox::Cls()
{
    // The cleared image is made when it is next wanted, at the box's size then: a box
    // cleared and resized before it is drawn or shown (as every box is while its window
    // is built) costs no image until then. A cover not yet drawn goes with it.
    m_image = QImage();
    m_cover = {};
    m_coverKey.clear();
    update();
}

void PictureBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    Cls();
}

void PictureBox::setBackColor(qint32 colour)
{
    Control::setBackColor(colour);
    Cls();
}

void PictureBox::setBorderStyle(int style)
{
    if (!assignChanged(m_borderStyle, style))
        return;
    edgeUpdate();
}

void PictureBox::edgeUpdate()
{
    if (m_borderStyle != 1) {
        delete std::exchange(m_edge, nullptr);
        return;
    }
    if (!m_edge)
        m_edge = new BoxEdge(this);
    static_cast<BoxEdge*>(m_edge)->fit();
    m_edge->raise();
}

bool PictureBox::event(QEvent* event)
{
    // A child added later (a control of the design, one made at run time) goes under the border.
    if (event->type() == QEvent::ChildAdded && m_edge && static_cast<QChildEvent*>(event)->child() != m_edge)
        m_edge->raise();
    return Control::event(event);
}

double PictureBox::ScaleWidth() const
{
    return m_pixelScale ? QWidget::width() : QWidget::width() * Twips::perPixelX();
}

double PictureBox::ScaleHeight() const
{
    return m_pixelScale ? QWidget::height() : QWidget::height() * Twips::perPixelY();
}

void PictureBox::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    m_pixelScale = d.pixelScale;
    m_keepDrawing = d.keepDrawing;
    m_scrolls = d.scrolls;
    if (d.tabStop)
        setFocusPolicy(Qt::StrongFocus);
    m_borderStyle = d.borderStyle < 0 ? 1 : d.borderStyle;
    edgeUpdate();
    m_picture = designPicture(d.picture);
    m_image = QImage();
    Cls();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    if (m_cover)
        m_coverKept = m_coverKept.boundedTo(event->size());
    if (!m_image.isNull())
        fitImage();
    if (m_edge)
        static_cast<BoxEdge*>(m_edge)->fit();
    Control::resizeEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    fitImage();
    QPainter p(this);
    p.drawImage(event->rect(), m_image, event->rect());
    // A box that names a part of itself shows its mark there; the part shows its holder's
    // mark. The mark in a colour that reads on the box's own colour (a selected row's).
    const QWidget* holder = parentWidget();
    if ((hasFocus() && !FocusPartOf(this)) || (holder && holder->hasFocus() && FocusPartOf(holder) == this))
        FocusMarkDraw(p, ShownPart(this).adjusted(1, 1, -1, -1),
                      ReadableTextColor(colour(ForeColor()), colour(BackColor())));
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* parent) : Control(parent) {}

void Image::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    if (!m_stretch && !picture.isNull())
        resize(picture.size());
    update();
}

void Image::setStretch(bool on)
{
    if (!assignChanged(m_stretch, on))
        return;
    update();
}

void Image::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    m_stretch = d.stretch;
    if (d.tabStop)
        setFocusPolicy(Qt::TabFocus);
    if (!d.picture.isEmpty())
        setPicture(QPixmap::fromImage(designPicture(d.picture)));
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_picture.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect target = m_stretch ? rect() : QRect(QPoint(), m_picture.size());
        // A glyph a part of which does not stand out from what it stands on is ringed in
        // black or white, whichever stands out more, as a pen is: its shape shows on any strip.
        if (const std::vector<QColor> parts = glyphColoursOf(m_picture); !parts.empty())
            if (const QColor ring = GlyphRingColour(parts, backdropOf(this, target, std::max(2, target.width() / 3)));
                ring.isValid()) {
                QImage silhouette = m_picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).scaled(
                    target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                QPainter fill(&silhouette);
                fill.setCompositionMode(QPainter::CompositionMode_SourceIn);
                fill.fillRect(silhouette.rect(), ring);
                fill.end();
                for (const QPoint step : kRingSteps)
                    p.drawImage(target.topLeft() + step, silhouette);
            }
        p.drawPixmap(target, m_picture);
    }
    // The mark runs over the glyph's own edge: its gaps in black or white, whichever stands
    // out from the dots, so that it reads on a glyph of any colour.
    if (hasFocus()) {
        const QColor dots = palette().color(QPalette::WindowText);
        FocusMarkDraw(p, rect(), dots, BlackOrWhiteAgainst(dots));
    }
}

// ---------------------------------------------------------------- Line

Line::Line(QWidget* parent) : Control(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1, m_y1 = y1, m_x2 = x2, m_y2 = y2;
    place();
}

void Line::setBorderColor(qint32 c)
{
    if (!assignChanged(m_borderColor, c))
        return;
    update();
}

void Line::setBorderWidth(int pixels)
{
    m_borderWidth = std::max(1, pixels);
    place();
}

void Line::setBorderStyle(int style)
{
    if (!assignChanged(m_borderStyle, style))
        return;
    update();
}

// The widget covers the line's bounding box, widened by the pen on every side. A line
// placed again where it is drawn already (a layout run again at the same size, a theme
// applied again) is left alone: repainting it repaints what lies beneath it too.
void Line::place()
{
    const double sx = scaleX(), sy = scaleY();
    const QLine pixels(int(std::lround(m_x1 / sx)), int(std::lround(m_y1 / sy)), int(std::lround(m_x2 / sx)),
                       int(std::lround(m_y2 / sy)));
    const int pad = m_borderWidth;
    const QRect box(QPoint(std::min(pixels.x1(), pixels.x2()) - pad, std::min(pixels.y1(), pixels.y2()) - pad),
                    QPoint(std::max(pixels.x1(), pixels.x2()) + pad, std::max(pixels.y1(), pixels.y2()) + pad));
    if (pixels == m_placed && box == geometry())
        return;
    m_placed = pixels;
    setGeometry(box);
    update();
}

void Line::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    if (d.borderColor)
        m_borderColor = *d.borderColor;
    m_borderWidth = std::max(1, d.borderWidth);
    m_borderStyle = d.borderStyle < 0 ? 1 : d.borderStyle;
    setPoints(d.x1, d.y1, d.x2, d.y2);
}

void Line::paintEvent(QPaintEvent*)
{
    if (m_borderStyle == 0)
        return;
    const double sx = scaleX(), sy = scaleY();
    const QPoint origin = pos();
    const QPoint a(int(std::lround(m_x1 / sx)), int(std::lround(m_y1 / sy)));
    const QPoint b(int(std::lround(m_x2 / sx)), int(std::lround(m_y2 / sy)));
    QPainter p(this);
    QPen pen(colour(m_borderColor), m_borderWidth, penStyle(m_borderStyle), Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a - origin, b - origin);
}

// ---------------------------------------------------------------- Shape

Shape::Shape(QWidget* parent) : Control(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Control::setBackColor(qint32(0x80000005));
}

void Shape::setShapeKind(int shape)
{
    if (!assignChanged(m_shape, shape))
        return;
    update();
}

void Shape::setBackStyle(int style)
{
    if (!assignChanged(m_backStyle, style))
        return;
    update();
}

void Shape::setFillStyle(int style)
{
    if (!assignChanged(m_fillStyle, style))
        return;
    update();
}

void Shape::setFillColor(qint32 c)
{
    if (!assignChanged(m_fillColor, c))
        return;
    update();
}

void Shape::setBorderColor(qint32 c)
{
    if (!assignChanged(m_borderColor, c))
        return;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    if (!assignChanged(m_borderWidth, std::max(1, pixels)))
        return;
    update();
}

void Shape::setBorderStyle(int style)
{
    if (!assignChanged(m_borderStyle, style))
        return;
    update();
}

void Shape::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    m_shape = d.style;
    m_backStyle = d.backStyle.value_or(0);
    m_fillStyle = d.fillStyle;
    m_fillColor = d.fillColor;
    if (d.borderColor)
        m_borderColor = *d.borderColor;
    m_borderWidth = std::max(1, d.borderWidth);
    m_borderStyle = d.borderStyle < 0 ? 1 : d.borderStyle;
}

void Shape::paintEvent(QPaintEvent*)
{
    QRectF r = QRectF(rect()).adjusted(m_borderWidth / 2.0, m_borderWidth / 2.0, -m_borderWidth / 2.0, -m_borderWidth / 2.0);
    if (m_shape == 1 || m_shape == 3 || m_shape == 5) {  // square kinds: centred square
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    if (m_shape == 2 || m_shape == 3)
        path.addEllipse(r);
    else if (m_shape == 4 || m_shape == 5)
        path.addRoundedRect(r, std::min(r.width(), r.height()) / 6, std::min(r.width(), r.height()) / 6);
    else
        path.addRect(r);

    QPainter p(this);
    if (m_shape >= 2)
        p.setRenderHint(QPainter::Antialiasing);
    if (m_backStyle == 1)
        p.fillPath(path, colour(BackColor()));
    if (m_fillStyle == 0)
        p.fillPath(path, colour(m_fillColor));
    if (m_borderStyle != 0) {
        p.setPen(QPen(colour(m_borderColor), m_borderWidth, penStyle(m_borderStyle)));
        p.drawPath(path);
    }
}

}  // namespace tess
