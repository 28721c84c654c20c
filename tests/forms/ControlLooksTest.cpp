#include "support/PictureInk.h"
#include "support/TestEnvironment.h"

#include "forms/DesignTable.h"
#include "forms/Graphics.h"
#include "forms/Inputs.h"
#include "forms/Menu.h"
#include "forms/TextPlaces.h"
#include "platform/SystemColors.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tess;

namespace {

using test::darkest;
using test::near;

int pixelsDarkerThan(const QImage& picture, const QRect& area, int grey)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(picture.pixel(x, y)) < grey ? 1 : 0;
    return count;
}

struct CaptionedKind {
    const char* name;
    std::function<Control*(QWidget*)> make;  // a control showing a caption of wide letters
};

const CaptionedKind kCaptioned[] = {
    {"CommandButton", [](QWidget* p) { auto* c = new CommandButton(p); c->setCaption("MMMMMMMM"); return c; }},
    {"CheckBox", [](QWidget* p) { auto* c = new CheckBox(p); c->setCaption("MMMMMMMM"); return c; }},
    {"OptionButton", [](QWidget* p) { auto* c = new OptionButton(p); c->setCaption("MMMMMMMM"); return c; }},
};

}  // namespace

// The text drawn on a control, read back from its picture: the desktop's text colour
// while enabled, its disabled text colour once disabled, whatever colour the control has.
TEST(ControlLooks, DisabledControlsDrawTheirTextInTheDisabledColour)
{
    const QColor text = SystemColors::toQColor(SystemColors::constant(SystemColors::ButtonText));
    const QColor grey = SystemColors::toQColor(SystemColors::constant(SystemColors::GrayText));
    ASSERT_FALSE(near(text, grey));
    for (const CaptionedKind& kind : kCaptioned) {
        SCOPED_TRACE(kind.name);
        QWidget window;
        Control* control = kind.make(&window);
        QFont font = control->font();
        font.setPixelSize(20);
        font.setBold(true);
        control->setFont(font);
        control->setGeometry(0, 0, 240, 40);
        window.resize(240, 40);
        window.show();
        // The middle of the caption: no border, frame or tick mark there.
        const QRect middle(110, 14, 60, 12);

        EXPECT_TRUE(near(darkest(control->grab().toImage(), middle), text));
        control->setEnabled(false);
        EXPECT_TRUE(near(darkest(control->grab().toImage(), middle), grey));
        // A text colour of its own does not show through while disabled.
        control->setForeColor(0x0000FF);
        EXPECT_TRUE(near(darkest(control->grab().toImage(), middle), grey));
        control->setEnabled(true);
        EXPECT_TRUE(near(darkest(control->grab().toImage(), middle), QColor(255, 0, 0)));
    }
}

// A separator is drawn as its line alone, whether its design or the program made it one.
TEST(ControlLooks, MenuSeparatorsShowNoText)
{
    const std::function<void(Menu&)> separatorBy[] = {
        [](Menu&) {},
        [](Menu& menu) { menu.findChild<Menu*>("mnuSEP")->setCaption("-"); },
    };
    for (size_t way = 0; way < std::size(separatorBy); ++way) {
        SCOPED_TRACE(way);
        const MenuDesign design{.name = "mnuFILE", .caption = "&File",
                                .items = {{.name = "mnuOPEN", .caption = "&Open"},
                                          {.name = "mnuSEP", .caption = way == 0 ? "-" : "&Save"},
                                          {.name = "mnuEXIT", .caption = "E&xit"}}};
        Menu file(design, nullptr);
        separatorBy[way](file);
        Menu* separator = file.findChild<Menu*>("mnuSEP");
        EXPECT_TRUE(separator->action()->isSeparator());
        EXPECT_EQ(separator->Caption(), "-");

        QMenu* popup = file.menu();
        popup->popup(QPoint(0, 0));
        const QImage picture = popup->grab().toImage();
        const QRect open = popup->actionGeometry(file.findChild<Menu*>("mnuOPEN")->action());
        const QRect line = popup->actionGeometry(separator->action());
        ASSERT_FALSE(line.isEmpty());
        EXPECT_GT(pixelsDarkerThan(picture, open, 96), 10);  // the item's text, to tell text is seen
        EXPECT_EQ(pixelsDarkerThan(picture, line, 96), 0);
        EXPECT_LT(line.height(), open.height());
        popup->hide();
    }
}

namespace {

struct CaptionRoom {
    const char* name;
    QSize size;         // the label's own size
    const char* caption;
    bool autoSize;
    bool wordWrap;
    bool smaller;       // whether the caption is drawn at a smaller size
};

const CaptionRoom kCaptionRooms[] = {
    {"narrower than its caption", {60, 40}, "MMMMMMMM", false, false, true},
    {"lower than its letters", {300, 14}, "Mg", false, false, true},
    {"room enough", {300, 40}, "Mg", false, false, false},
    {"sized to its caption", {60, 14}, "MMMMMMMM", true, false, false},
    {"wrapping its lines", {60, 200}, "MM MM MM", false, true, false},
    {"wrapping a word wider than it", {60, 200}, "MMMMMMMM", false, true, true},
};

}  // namespace

// A label of its own size draws a caption that would not fit it at the largest smaller
// size that fits: the very picture a label sized to its caption in that font draws, and
// nothing beyond it. A label that fits, sizes itself or wraps into its room keeps its
// font; one that wraps more lines than its height holds draws them smaller, inside it.
TEST(ControlLooks, LabelsDrawTheirCaptionsWhole)
{
    for (const CaptionRoom& room : kCaptionRooms) {
        SCOPED_TRACE(room.name);
        QWidget window;
        auto* label = new Label(&window);
        label->setBackColor(0xFFFFFF);
        label->setForeColor(0);
        label->setFontSize(14);
        label->setWordWrap(room.wordWrap);
        label->setCaption(QString::fromLatin1(room.caption));
        label->setAutoSize(room.autoSize);
        if (!room.autoSize)
            label->resize(room.size);
        const QFont drawn = label->captionFont();
        EXPECT_EQ(drawn.pointSizeF() < 14, room.smaller) << drawn.pointSizeF();
        if (!room.smaller)
            continue;
        auto* whole = new Label(&window);
        whole->setBackColor(0xFFFFFF);
        whole->setForeColor(0);
        whole->setFont(drawn);
        whole->setCaption(label->Caption());
        whole->setAutoSize(true);
        ASSERT_LE(whole->width(), label->width());
        const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = whole->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_GT(pixelsDarkerThan(expected, expected.rect(), 128), 0);
        const QRect common = expected.rect() & shown.rect();
        EXPECT_EQ(shown.copy(common), expected.copy(common));
        EXPECT_EQ(pixelsDarkerThan(shown, shown.rect(), 128), pixelsDarkerThan(expected, common, 128));
    }
    QWidget window;
    auto* label = new Label(&window);
    label->setFontSize(14);
    label->setWordWrap(true);
    label->setCaption(QStringLiteral("MM MM MM"));
    label->resize(60, 30);
    const QFont drawn = label->captionFont();
    EXPECT_LT(drawn.pointSizeF(), 14);
    const std::vector<TextPlace> places = TextPlacesOf(label);
    ASSERT_EQ(places.size(), 1U);
    EXPECT_TRUE(places.front().room.contains(places.front().inked)) << drawn.pointSizeF();
}

namespace {

// The darkness of all the ink in a picture drawn black on white.
long inkOf(const QImage& picture)
{
    long ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += 255 - qGray(picture.pixel(x, y));
    return ink;
}

struct FirstLetterRoom {
    const char* name;
    bool autoSize;
    int widthMore;  // the label's own width, past its caption's advance
};

const FirstLetterRoom kFirstLetterRooms[] = {
    {"sized to its caption", true, 0},
    {"of its own size, with room", false, 40},
    {"of its own size, as wide as the caption's advance", false, 0},
};

}  // namespace

// A caption whose first letter inks before the line's start ("J" reaches left of its
// origin) shows that letter whole: a label sized to its caption takes the room for it, and
// a label of its own size draws the caption that far in (at a smaller size where it would
// then no longer fit).
TEST(ControlLooks, LabelsShowAFirstLetterThatInksBeforeItsStart)
{
    const QString caption = QStringLiteral("July");
    for (const FirstLetterRoom& room : kFirstLetterRooms) {
        SCOPED_TRACE(room.name);
        QWidget window;
        auto* label = new Label(&window);
        label->setBackColor(0xFFFFFF);
        label->setForeColor(0);
        label->setFontSize(20);
        label->setFontBold(true);
        ASSERT_LT(QFontMetrics(label->font()).tightBoundingRect(caption).left(), 0) << "a font whose J inks before its start";
        label->setCaption(caption);
        label->setAutoSize(room.autoSize);
        if (!room.autoSize)
            label->resize(QFontMetrics(label->font()).horizontalAdvance(caption) + room.widthMore, 60);
        // The same caption in the font the label draws it in, with room all round.
        QImage whole(400, 120, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter p(&whole);
            p.setFont(label->captionFont());
            p.setPen(Qt::black);
            p.drawText(QRect(100, 20, 300, 100), Qt::AlignLeft | Qt::AlignTop, caption);
        }
        const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_GT(inkOf(whole), 0);
        EXPECT_EQ(inkOf(shown), inkOf(whole));
    }
}

// A caption standing straight on a strip is judged by what the strip's drawing shows: drawn
// over again in other colours at the same size, the strip gives the caption the colour that
// reads on the new drawing, not the one judged on the old (a theme changed while shown).
TEST(ControlLooks, ACaptionOnAStripIsJudgedAgainWhenTheStripIsDrawnOver)
{
    QWidget window;
    auto* strip = new PictureBox(&window);
    strip->resize(200, 40);
    auto* label = new Label(strip);
    label->setBackStyle(0);
    label->setForeColor(0x202020);  // dark grey
    label->setFontSize(12);
    label->setCaption(QStringLiteral("Caption"));
    label->setAutoSize(true);
    label->move(10, 10);
    const struct {
        const char* name;
        QColor drawing;
        bool ownColourReads;
    } drawings[] = {{"light", QColor(240, 240, 240), true}, {"dark", QColor(16, 16, 16), false},
                    {"light again", QColor(240, 240, 240), true}};
    for (const auto& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        strip->image().fill(drawing.drawing);
        label->grab();
        const bool ownShown = label->CaptionColourDrawn() == QColor(0x20, 0x20, 0x20) && !label->CaptionRingDrawn().isValid();
        EXPECT_EQ(ownShown, drawing.ownColourReads)
            << label->CaptionColourDrawn().name().toStdString() << " ring " << label->CaptionRingDrawn().name().toStdString();
    }
}
