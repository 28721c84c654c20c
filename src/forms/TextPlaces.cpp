#include "forms/TextPlaces.h"

#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Inputs.h"
#include "forms/ListView.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

// The property of a control that holds its drawn texts, by key.
constexpr const char* kDrawnTexts = "tessDrawnTexts";

// Controls whose area another control covers (they are painted over); what lies under
// them is not shown.
bool covers(const QWidget* widget)
{
    if (auto* label = qobject_cast<const Label*>(widget))
        return label->BackStyle() == 1;
    if (auto* image = qobject_cast<const Image*>(widget))
        return !image->Picture().isNull();
    if (qobject_cast<const Line*>(widget) || qobject_cast<const Shape*>(widget))
        return false;
    return qobject_cast<const Control*>(widget) != nullptr;
}

// How high the font's capital letters stand (pixels), as its "H" is inked: a font's
// declared cap height may stand for nothing it draws (a symbol font's).
int letterHeightOf(const QFontMetrics& fm) { return fm.tightBoundingRect(QStringLiteral("H")).height(); }

// Whether the control's captions are in one of the program's symbol fonts: pictures, not
// texts.
bool inSymbolFont(const QWidget* widget)
{
    const QString family = QFontInfo(widget->font()).family();
    return family == QLatin1String(Fonts::kIconFamily) || family == QLatin1String(Fonts::kMarksFamily)
           || family == QLatin1String(Fonts::kDingsFamily);
}

// Where a label's caption is inked, and its room.
TextPlace labelPlace(const Label* label)
{
    const QFont font = label->captionFont();
    const int flags = (label->Alignment() == 1 ? Qt::AlignRight : label->Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft)
                      | Qt::AlignTop | (label->WordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetrics fm(font);
    // An opaque label in a colour of its own stands out as a box (a calculator's key).
    const auto* container = qobject_cast<const Control*>(label->parentWidget());
    const bool boxed = label->BackStyle() == 1 && container && container->BackColor() != label->BackColor();
    return {label->Caption(), TextInked(fm, label->captionBox(font), flags, label->Caption()), label->captionRoom(),
            letterHeightOf(fm), boxed ? label->rect() : QRect()};
}

// Which of `count` measures is the largest (the first of equals).
int mostOf(int count, const std::function<int(int)>& measure)
{
    int most = 0;
    for (int i = 1, largest = measure(0); i < count; ++i)
        if (const int m = measure(i); m > largest) {
            most = i;
            largest = m;
        }
    return most;
}

// Whether the control, or a container of it within `area`, starts inside a container that
// shows and reaches past the container's right or bottom edge: laid out at a size too small
// for it, where a control kept out of sight on purpose lies wholly before the origin, or
// in a container that shows nothing (a bar given no height).
bool cutOffBySize(const QWidget* control, const QWidget* area)
{
    for (const QWidget* w = control; w != area && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const QRect g = w->geometry();
        if (g.left() >= 0 && g.top() >= 0 && (g.right() >= parent->width() || g.bottom() >= parent->height()))
            return parent == area || !ShownArea(parent, area).isEmpty();
    }
    return false;
}

// Whether the control lies inside a container whose contents scroll.
bool inScrollingContainer(const QWidget* control, const QWidget* window)
{
    for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
        if (auto* box = qobject_cast<const PictureBox*>(w); box && box->Scrolls())
            return true;
    return false;
}

// Where the box drawn round a text shows, in the window.
QRect shownBox(const WindowText& t) { return t.place.box.translated(t.origin) & t.shown.boundingRect(); }

}  // namespace

void TextDrawn(QWidget* control, const QString& key, const DrawnText& text)
{
    QVariantMap texts = control->property(kDrawnTexts).toMap();
    texts.insert(key, QVariantList{text.text, text.inked, text.room});
    control->setProperty(kDrawnTexts, texts);
}

std::vector<DrawnText> DrawnTextsOf(const QWidget* control)
{
    std::vector<DrawnText> texts;
    const QVariantMap recorded = control->property(kDrawnTexts).toMap();
    for (const QVariant& value : recorded) {
        const QVariantList t = value.toList();
        texts.push_back({t.value(0).toString(), t.value(1).toRect(), t.value(2).toRect()});
    }
    return texts;
}

int WidestText(const QFont& font, int count, const std::function<QString(int)>& text)
{
    const QFontMetrics fm(font);
    // As wide as a label sizing itself to the text takes it: the advance and the ink that
    // reaches before the start or past the advance (in a serif face, a year
    // whose last digit's ink hangs past its advance may take more room than a year that
    // advances as far).
    return mostOf(count, [&](int i) {
        const QString t = text(i);
        const int advance = fm.horizontalAdvance(t);
        const QRect ink = fm.tightBoundingRect(t);
        return advance + std::max(0, -ink.left()) + std::max(0, ink.right() + 1 - advance);
    });
}

int TallestText(const QFont& font, int count, const std::function<QString(int)>& text)
{
    const QFontMetrics fm(font);
    return mostOf(count, [&](int i) { return fm.tightBoundingRect(text(i)).height(); });
}

QRect TextBoxTextRoom(const TextBox* box)
{
    const auto* line = box->findChild<const QLineEdit*>();
    if (box->MultiLine() || !line)
        return box->rect();
    QStyleOptionFrame option;
    option.initFrom(line);
    option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
    const QRect contents = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
    // The line keeps two pixels beside its text and one above and below.
    return contents.marginsRemoved(line->textMargins()).adjusted(2, 1, -2, -1).translated(line->pos());
}

QRect TextInked(const QFontMetrics& fm, const QRect& box, int flags, const QString& text)
{
    QRect r = fm.boundingRect(box, flags | Qt::TextShowMnemonic, text);
    QString plain = text;
    plain.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const QRect tight = fm.tightBoundingRect(plain);
    const int below = std::max(0, tight.bottom() + 1);
    r.setBottom(r.bottom() - std::max(0, fm.descent() - below));
    // One line's letters reach as high as their tallest ink, and from their first letter's
    // ink to their last's, which may stand beyond the advances (each less a pixel of
    // smoothing); in more lines the lines' letters are not known apart.
    if (!plain.contains(QLatin1Char('\n')) && !(flags & Qt::TextWordWrap)) {
        const int above = -tight.top() + 1;
        r.setTop(r.top() + std::max(0, fm.ascent() - above));
        if (tight.width() > 2) {
            const int left = r.left();
            r.setLeft(left + tight.left() + 1);
            r.setRight(left + tight.right() - 1);
        }
    }
    return r;
}

namespace {

std::vector<TextPlace> placesOf(QWidget* widget, bool emptyBoxes)
{
    std::vector<TextPlace> texts;
    if (auto* label = qobject_cast<Label*>(widget)) {
        texts.push_back(labelPlace(label));
    } else if (auto* frame = qobject_cast<Frame*>(widget)) {
        const QFontMetrics fm(frame->font());
        const QRect room(8, 0, frame->width() - 10, frame->height());
        texts.push_back({frame->Caption(), TextInked(fm, room, Qt::AlignLeft | Qt::AlignTop, frame->Caption()), room,
                         letterHeightOf(fm), {}});
    } else if (qobject_cast<CheckBox*>(widget) || qobject_cast<OptionButton*>(widget) || qobject_cast<CommandButton*>(widget)) {
        auto* button = widget->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<CommandButton*>(widget) ? QStyle::SE_PushButtonContents
                                            : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                 : QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const int flags = (contents == QStyle::SE_PushButtonContents ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        const QFontMetrics fm(button->font());
        texts.push_back({button->text(), TextInked(fm, room, flags, button->text()), room, letterHeightOf(fm),
                         qobject_cast<CommandButton*>(widget) ? widget->rect() : QRect()});
    } else if (auto* box = qobject_cast<TextBox*>(widget); box && !box->MultiLine() && box->keysAct()) {
        auto* line = box->findChild<QLineEdit*>();
        const QRect room = TextBoxTextRoom(box);
        const int flags = (line->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        const QFontMetrics fm(line->font());
        texts.push_back({line->text(), TextInked(fm, room, flags, line->text()), room, letterHeightOf(fm),
                         box->rect()});
    }
    for (const DrawnText& drawn : DrawnTextsOf(widget))
        texts.push_back({drawn.text, drawn.inked, drawn.room, drawn.inked.height(), {}});
    if (auto* list = qobject_cast<ListView*>(widget))
        for (const DrawnText& drawn : list->PictureTextsShown())
            texts.push_back({drawn.text, drawn.inked, drawn.room, drawn.inked.height(), {}});
    if (inSymbolFont(widget))
        texts.clear();
    std::erase_if(texts, [emptyBoxes](const TextPlace& t) {
        return t.text.trimmed().isEmpty() && (!emptyBoxes || t.box.isEmpty());
    });
    for (TextPlace& t : texts)
        if (t.text.trimmed().isEmpty())
            t.inked = QRect();
    return texts;
}

}  // namespace

std::vector<TextPlace> TextPlacesOf(QWidget* widget) { return placesOf(widget, false); }

std::vector<TextPlace> BoxedTextPlacesOf(QWidget* widget) { return placesOf(widget, true); }

std::vector<TextPlace> PicturePlacesOf(QWidget* widget)
{
    auto* label = qobject_cast<Label*>(widget);
    if (!label || !inSymbolFont(label) || label->Caption().trimmed().isEmpty())
        return {};
    TextPlace place = labelPlace(label);
    // A glyph has no capital letters: its height is its own ink's.
    place.letterHeight = QFontMetrics(label->captionFont()).tightBoundingRect(label->Caption()).height();
    return {place};
}

QRegion ShownArea(const QWidget* widget, const QWidget* window)
{
    QRegion area(QRect(widget->mapTo(window, QPoint()), widget->size()));
    for (const QWidget* w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        area &= QRect(parent->mapTo(window, QPoint()), parent->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isHidden() && covers(above))
                area -= QRect(above->mapTo(window, QPoint()), above->size());
        }
    }
    return area;
}

std::vector<WindowText> WindowTextsOf(Form* window, const TextPlacesFinder& placesOf, const QWidget* area,
                                      bool scrolledToo)
{
    if (!area)
        area = window;
    std::vector<WindowText> texts;
    for (auto* control : window->client()->findChildren<Control*>()) {
        if (!control->isVisibleTo(window) || (!scrolledToo && inScrollingContainer(control, window)))
            continue;
        // A glyph's shadow lies just behind the glyph on purpose and is not read.
        if (auto* label = qobject_cast<Label*>(control); label && label->Shadow())
            continue;
        const QRegion shown = ShownArea(control, area);
        if (shown.isEmpty() && !(window->keepsTextsWhole() && cutOffBySize(control, area)))
            continue;
        const QString where = window->Name() + QLatin1Char('.') + control->Name()
                              + (control->Index() >= 0 ? QStringLiteral("(%1)").arg(control->Index()) : QString());
        for (const TextPlace& place : placesOf(control))
            texts.push_back({where, place, control->mapTo(area, QPoint()), shown});
    }
    return texts;
}

QStringList TextsTooSmall(const std::vector<WindowText>& texts)
{
    const int least = int(std::ceil(kTextLeastLetterHeight / Twips::perPixelY() - 0.01));
    QStringList small;
    for (const WindowText& t : texts)
        if (t.place.letterHeight < least)
            small.append(QStringLiteral("%1 \"%2\": letters %3 pixels high, %4 the least")
                             .arg(t.where, t.place.text).arg(t.place.letterHeight).arg(least));
    return small;
}

QStringList PicturesTooSmall(const std::vector<WindowText>& pictures)
{
    const int least = int(std::ceil(kPictureLeastSize / Twips::perPixelY() - 0.01));
    QStringList small;
    for (const WindowText& p : pictures)
        if (std::max(p.place.inked.width(), p.place.letterHeight) < least)
            small.append(QStringLiteral("%1 \"%2\": picture %3 x %4 pixels, %5 the least")
                             .arg(p.where, p.place.text)
                             .arg(p.place.inked.width()).arg(p.place.letterHeight).arg(least));
    return small;
}

QStringList TextsOverPictures(const std::vector<WindowText>& texts, const std::vector<WindowText>& pictures)
{
    const auto shownInk = [](const WindowText& t) { return t.place.inked.translated(t.origin) & t.shown.boundingRect(); };
    QStringList over;
    for (const WindowText& text : texts)
        for (const WindowText& picture : pictures) {
            if (text.where == picture.where)
                continue;
            const QRect b = shownInk(picture);
            if (const QRect a = shownInk(text); !a.isEmpty() && a.adjusted(-1, 0, 1, 0).intersects(b))
                over.append(QStringLiteral("%1 \"%2\" runs into the picture %3: %4-%5 and %6-%7, rows %8-%9 and %10-%11")
                                .arg(text.where, text.place.text, picture.where)
                                .arg(a.left()).arg(a.right()).arg(b.left()).arg(b.right())
                                .arg(a.top()).arg(a.bottom()).arg(b.top()).arg(b.bottom()));
            // A picture keeps a pixel clear of a box drawn round a text (a size grip over a
            // text box's corner).
            if (const QRect box = shownBox(text); !box.isEmpty() && box.adjusted(-1, -1, 1, 1).intersects(b))
                over.append(QStringLiteral("the picture %1 runs into the box of %2 \"%3\": %4-%5 and %6-%7, rows %8-%9 and %10-%11")
                                .arg(picture.where, text.where, text.place.text)
                                .arg(b.left()).arg(b.right()).arg(box.left()).arg(box.right())
                                .arg(b.top()).arg(b.bottom()).arg(box.top()).arg(box.bottom()));
        }
    return over;
}

QStringList TextsCut(const std::vector<WindowText>& texts)
{
    QStringList cuts;
    struct Seen {
        const WindowText* text;
        QRect inked;  // in the window, where it shows
    };
    std::vector<Seen> seen;
    // The boxes drawn around texts, where they show (in the window).
    std::vector<Seen> boxes;
    for (const WindowText& t : texts) {
        if (const QRect box = shownBox(t); !box.isEmpty())
            boxes.push_back({&t, box});
        const QRect inked = t.place.inked.translated(t.origin);
        if (const QRect visible = inked & t.shown.boundingRect(); !visible.isEmpty())
            seen.push_back({&t, visible});
        if ((t.place.inked.isEmpty() || t.place.room.contains(t.place.inked)) && (QRegion(inked) - t.shown).isEmpty()
            && (QRegion(t.place.box.translated(t.origin)) - t.shown).isEmpty())
            continue;
        const QRect room = t.shown.boundingRect() & t.place.room.translated(t.origin);
        cuts.append(QStringLiteral("%1 \"%2\": text %3,%4 %5x%6, shown %7,%8 %9x%10")
                        .arg(t.where, t.place.text)
                        .arg(inked.x()).arg(inked.y()).arg(inked.width()).arg(inked.height())
                        .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height()));
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Seen& a = seen[i];
            const Seen& b = seen[j];
            if (a.text->where != b.text->where && a.inked.adjusted(-1, 0, 1, 0).intersects(b.inked))
                cuts.append(QStringLiteral("%1 \"%2\" runs into %3 \"%4\": %5-%6 and %7-%8, rows %9-%10 and %11-%12")
                                .arg(a.text->where, a.text->place.text, b.text->where, b.text->place.text)
                                .arg(a.inked.left()).arg(a.inked.right()).arg(b.inked.left()).arg(b.inked.right())
                                .arg(a.inked.top()).arg(a.inked.bottom()).arg(b.inked.top()).arg(b.inked.bottom()));
        }
    // A text keeps a pixel clear of the box drawn round another control's text (a status
    // line running into a text box), or stands inside it (a day inside the mark round
    // today).
    for (const Seen& text : seen)
        for (const Seen& box : boxes)
            if (text.text->where != box.text->where && text.inked.adjusted(-1, -1, 1, 1).intersects(box.inked)
                && !box.inked.contains(text.inked))
                cuts.append(QStringLiteral("%1 \"%2\" runs into the box of %3: %4-%5 and %6-%7, rows %8-%9 and %10-%11")
                                .arg(text.text->where, text.text->place.text, box.text->where)
                                .arg(text.inked.left()).arg(text.inked.right()).arg(box.inked.left()).arg(box.inked.right())
                                .arg(text.inked.top()).arg(text.inked.bottom()).arg(box.inked.top()).arg(box.inked.bottom()));
    // Two boxes keep a pixel apart on every side, or they read as one (keys merged).
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Seen& a = boxes[i];
            const Seen& b = boxes[j];
            if (a.text->where != b.text->where && a.inked.adjusted(-1, -1, 1, 1).intersects(b.inked))
                cuts.append(QStringLiteral("%1 \"%2\" and %3 \"%4\": their boxes meet, %5,%6 %7x%8 and %9,%10 %11x%12")
                                .arg(a.text->where, a.text->place.text, b.text->where, b.text->place.text)
                                .arg(a.inked.x()).arg(a.inked.y()).arg(a.inked.width()).arg(a.inked.height())
                                .arg(b.inked.x()).arg(b.inked.y()).arg(b.inked.width()).arg(b.inked.height()));
        }
    return cuts;
}

}  // namespace tess
