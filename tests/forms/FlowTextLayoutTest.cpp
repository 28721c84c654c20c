// The note layout must place, hit and paint every paragraph exactly as Qt's own document
// layout does, before and after edits; these tests compare the two on the same text.

#include "forms/FlowTextLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>

using tess::FlowTextLayout;

namespace {

// The text ends in a space, so repeated copies join as separate words.
const QString kWords = QStringLiteral(
    "The quick brown fox jumps over the lazy dog while the calm river runs past old stone walls and "
    "green fields, carrying leaves toward the sea. ");

// This builds a solid-coloured picture to serve as an image resource.
QImage picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A note using every paragraph and character feature notes have.
void fill(QTextDocument& doc)
{
    // The pictures are registered under rtfimage: names, so insertImage finds them by name. The
    // wide one is 900 pixels across, wider than every page width used here (180 to 640), so it
    // overflows its line.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("rtfimage:small")), picture(40, 30, Qt::red));
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("rtfimage:wide")), picture(900, 20, Qt::blue));
    QTextCursor c(&doc);
    c.insertText(kWords + kWords);

    // Each call starts a new paragraph with the format shaped by the callback, then types the text
    // into it.
    auto paragraph = [&c](const std::function<void(QTextBlockFormat&)>& shape, const QString& text) {
        QTextBlockFormat f;
        shape(f);
        c.insertBlock(f);
        c.insertText(text);
    };
    paragraph([](QTextBlockFormat& f) { f.setAlignment(Qt::AlignHCenter); }, kWords);
    paragraph([](QTextBlockFormat& f) { f.setAlignment(Qt::AlignRight); }, kWords);
    paragraph([](QTextBlockFormat& f) { f.setAlignment(Qt::AlignJustify); }, kWords + kWords);
    paragraph(
        [](QTextBlockFormat& f) {
            f.setTopMargin(10);
            f.setBottomMargin(6);
            f.setLeftMargin(20);
            f.setRightMargin(15);
        },
        kWords);
    // One indent step is combined with a first-line indent of 25.
    paragraph([](QTextBlockFormat& f) { f.setIndent(1); f.setTextIndent(25); }, kWords);
    // A negative text indent makes the first line hang 10 to the left of the 30 margin.
    paragraph([](QTextBlockFormat& f) { f.setLeftMargin(30); f.setTextIndent(-10); f.setTopMargin(3); }, kWords);
    // The three line-height modes are each tried once: proportional, fixed and minimum.
    paragraph([](QTextBlockFormat& f) { f.setLineHeight(150, QTextBlockFormat::ProportionalHeight); }, kWords);
    paragraph([](QTextBlockFormat& f) { f.setLineHeight(30, QTextBlockFormat::FixedHeight); }, kWords);
    paragraph([](QTextBlockFormat& f) { f.setLineHeight(25, QTextBlockFormat::MinimumHeight); }, kWords);
    // An empty paragraph still has a height and a place that must match.
    paragraph([](QTextBlockFormat&) {}, QString());
    paragraph([](QTextBlockFormat& f) { f.setBackground(QColor(255, 255, 200)); }, QStringLiteral("Shaded line."));
    paragraph([](QTextBlockFormat& f) { f.setTabPositions({QTextOption::Tab(80, QTextOption::LeftTab)}); },
              QStringLiteral("a\tb\tc\td"));
    paragraph([](QTextBlockFormat&) {},
              QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05D6\u05D4 \u05DE\u05E9\u05E4\u05D8 "
                             "\u05D0\u05E8\u05D5\u05DA \u05DE\u05E1\u05E4\u05D9\u05E7 \u05DB\u05D3\u05D9 \u05DC\u05E2\u05D8\u05D5\u05E3 "
                             "\u05E9\u05D5\u05E8\u05D5\u05EA"));

    // Characters of several sizes and styles, and pictures in the line.
    c.insertBlock(QTextBlockFormat());
    QTextCharFormat big;
    big.setFontPointSize(20);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat raised;
    raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("Mixed "), QTextCharFormat());
    c.insertText(QStringLiteral("large "), big);
    c.insertText(QStringLiteral("bold "), bold);
    c.insertText(QStringLiteral("raised "), raised);
    QTextImageFormat small;
    small.setName(QStringLiteral("rtfimage:small"));
    c.insertImage(small);
    c.insertText(QStringLiteral(" and a middle one "), QTextCharFormat());
    // This copies the small picture's format and changes only its vertical alignment to middle.
    QTextImageFormat middle = small;
    middle.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    c.insertImage(middle);
    c.insertText(kWords, QTextCharFormat());
    c.insertBlock(QTextBlockFormat());
    QTextImageFormat wide;
    wide.setName(QStringLiteral("rtfimage:wide"));
    c.insertImage(wide);

    // Lists.
    QTextListFormat discs;
    discs.setStyle(QTextListFormat::ListDisc);
    // insertList turns the current paragraph into the list's first item.
    c.insertList(discs);
    c.insertText(QStringLiteral("First point ") + kWords);
    // insertBlock with no argument keeps the current block format, so the new paragraph stays in
    // the list.
    c.insertBlock();
    c.insertText(QStringLiteral("Second point"));
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    c.insertList(numbers);
    c.insertText(QStringLiteral("One"));
    c.insertBlock();
    c.insertText(QStringLiteral("Two ") + kWords);
    // A fresh QTextBlockFormat carries no list, so "The end." sits outside the numbered list.
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("The end."));
}

// A cursor on the document from one place to another, or at one place.
QTextCursor at(QTextDocument& d, int from, int to = -1)
{
    // When to is negative, the default, the cursor has no selection and sits at from. Otherwise it
    // selects from from to to.
    QTextCursor c(&d);
    c.setPosition(from);
    if (to >= 0)
        c.setPosition(to, QTextCursor::KeepAnchor);
    return c;
}

struct Edit {
    const char* name;
    std::function<void(QTextDocument&)> apply;
};

struct Twin {
    // qt keeps Qt's own layout, while flow gets the note layout once it has been filled.
    QTextDocument qt, flow;
    explicit Twin(qreal width = 300)
    {
        for (QTextDocument* d : {&qt, &flow}) {
            d->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
            fill(*d);
            d->setPageSize(QSizeF(width, -1));
        }
        // The note layout is installed only after the text and page width are set, so it starts
        // from a document that is already full. It is parented to flow.
        flow.setDocumentLayout(new FlowTextLayout(&flow));
    }
};

// Two text boxes of 320 x 240 shown with the same text, one with Qt's layout and one
// with the note layout.
struct TwinBoxes {
    QTextEdit qt, flow;
    FlowTextLayout* layout = nullptr;
    explicit TwinBoxes(const QString& text)
    {
        for (QTextEdit* box : {&qt, &flow}) {
            box->resize(320, 240);
            box->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        }
        // The layout is fetched through qobject_cast, so it is null if install left a different
        // layout in place.
        FlowTextLayout::install(&flow);
        layout = qobject_cast<FlowTextLayout*>(flow.document()->documentLayout());
        for (QTextEdit* box : {&qt, &flow}) {
            box->setPlainText(text);
            box->show();
        }
    }
};

// Every paragraph's and line's place, the size, hit tests over the whole page and the
// painted picture with a selection and a caret.
void expectSame(QTextDocument& qt, QTextDocument& flow, const char* when)
{
    SCOPED_TRACE(when);
    ASSERT_EQ(qt.blockCount(), flow.blockCount());
    ASSERT_EQ(qt.toPlainText(), flow.toPlainText());
    // Qt's document size sets both the hit-test grid and the picture size for the two documents.
    const QSizeF size = qt.documentLayout()->documentSize();
    for (QTextBlock a = qt.begin(), b = flow.begin(); a.isValid(); a = a.next(), b = b.next()) {
        SCOPED_TRACE(a.blockNumber());
        // ASSERT stops at the first paragraph that differs, instead of reporting every paragraph
        // after it.
        ASSERT_EQ(qt.documentLayout()->blockBoundingRect(a), flow.documentLayout()->blockBoundingRect(b));
        ASSERT_EQ(a.layout()->lineCount(), b.layout()->lineCount());
        for (int i = 0; i < a.layout()->lineCount(); ++i) {
            const QTextLine la = a.layout()->lineAt(i), lb = b.layout()->lineAt(i);
            ASSERT_EQ(la.textStart(), lb.textStart());
            ASSERT_EQ(la.textLength(), lb.textLength());
            ASSERT_EQ(la.rect(), lb.rect());
        }
    }
    EXPECT_EQ(size, flow.documentLayout()->documentSize());

    // The grid steps 6 pixels down and 23 across. It starts outside the page (at -5 and -3) and
    // ends past it (10 and 6 beyond), so hits off the page are compared too, each with both
    // accuracies.
    for (qreal y = -5; y < size.height() + 10; y += 6)
        for (qreal x = -3; x < size.width() + 6; x += 23)
            for (Qt::HitTestAccuracy accuracy : {Qt::FuzzyHit, Qt::ExactHit})
                ASSERT_EQ(qt.documentLayout()->hitTest({x, y}, accuracy),
                          flow.documentLayout()->hitTest({x, y}, accuracy))
                    << x << "," << y;

    auto paint = [&](QTextDocument& doc) {
        // Two spare pixels keep ink at fractional right and bottom edges inside the picture.
        QImage image(size.toSize() + QSize(2, 2), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QAbstractTextDocumentLayout::PaintContext context;
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = QTextCursor(&doc);
        selection.cursor.setPosition(150);
        // The selection runs from 150 to 900, clamped to the last position. characterCount counts
        // the final paragraph separator, so subtracting 1 gives the last valid cursor position.
        selection.cursor.setPosition(std::min(900, doc.characterCount() - 1), QTextCursor::KeepAnchor);
        selection.format.setBackground(Qt::darkBlue);
        selection.format.setForeground(Qt::white);
        context.selections.append(selection);
        // The caret sits 40 characters before the end, but never before position 0.
        context.cursorPosition = std::max(0, doc.characterCount() - 40);
        context.clip = QRectF(QPointF(0, 0), size);
        doc.documentLayout()->draw(&painter, context);
        return image;
    };
    // The two pictures are compared pixel by pixel.
    EXPECT_TRUE(paint(qt) == paint(flow));
}

}  // namespace

TEST(FlowTextLayout, PlacesPaintsAndHitsAsQtDoesAtEveryWidth)
{
    for (qreal width : {180.0, 300.0, 640.0}) {
        Twin twin(width);
        expectSame(twin.qt, twin.flow, "laid out");
    }
}

TEST(FlowTextLayout, EditsKeepEverythingInPlace)
{
    // The default page width is 300.
    Twin twin;
    expectSame(twin.qt, twin.flow, "before");
    const Edit edits[] = {
        {"a letter in a paragraph", [&](QTextDocument& d) { at(d, 40).insertText(QStringLiteral("x")); }},
        {"enough letters for a new line",
         [&](QTextDocument& d) { at(d, 300).insertText(QStringLiteral("wide words enough to wrap again ")); }},
        {"a paragraph break", [&](QTextDocument& d) { at(d, 500).insertBlock(); }},
        {"a deletion across paragraphs", [&](QTextDocument& d) { at(d, 250, 800).removeSelectedText(); }},
        {"joining two paragraphs",
         [&](QTextDocument& d) {
             QTextCursor c(d.findBlockByNumber(4));
             c.deletePreviousChar();
         }},
        {"margins of one paragraph",
         [&](QTextDocument& d) {
             QTextCursor c(d.findBlockByNumber(2));
             QTextBlockFormat f = c.blockFormat();
             f.setTopMargin(14);
             f.setBottomMargin(22);
             c.setBlockFormat(f);
         }},
        {"larger letters", [&](QTextDocument& d) {
             QTextCharFormat f;
             f.setFontPointSize(16);
             at(d, 20, 120).mergeCharFormat(f);
         }},
        {"several paragraphs pasted",
         [&](QTextDocument& d) { at(d, 60).insertText(QStringLiteral("one\ntwo\nthree ") + kWords); }},
        {"text at the very end", [&](QTextDocument& d) {
             QTextCursor c(&d);
             c.movePosition(QTextCursor::End);
             c.insertText(QStringLiteral(" and more"));
         }},
        {"undo", [&](QTextDocument& d) { d.undo(); }},
        {"undo again", [&](QTextDocument& d) { d.undo(); }},
        {"a new width", [&](QTextDocument& d) { d.setPageSize(QSizeF(420, -1)); }},
        {"everything replaced", [&](QTextDocument& d) { d.setPlainText(kWords + QStringLiteral("\n\n") + kWords); }},
    };
    for (const Edit& e : edits) {
        e.apply(twin.qt);
        e.apply(twin.flow);
        expectSame(twin.qt, twin.flow, e.name);
    }
}

// Documents built other ways: each must look as with Qt's layout, the features only Qt's
// layout draws (a frame's background or border, task-list check boxes) by handing the
// document back to it.
TEST(FlowTextLayout, OtherDocumentsLookAsWithQtsLayout)
{
    struct Case {
        const char* name;
        std::function<void(QTextDocument&)> build;
        bool handedBack;
    };
    // This helper changes the root frame's format in place through the given callback.
    auto rootFrame = [](QTextDocument& d, const std::function<void(QTextFrameFormat&)>& shape) {
        QTextFrameFormat f = d.rootFrame()->frameFormat();
        shape(f);
        d.rootFrame()->setFrameFormat(f);
    };
    const Case cases[] = {
        {"empty", [](QTextDocument&) {}, false},
        {"emptied", [](QTextDocument& d) { d.setPlainText(kWords); d.setPlainText(QString()); }, false},
        {"a fractional page margin", [](QTextDocument& d) { d.setPlainText(kWords + u'\n' + kWords); d.setDocumentMargin(4.5); },
         false},
        {"margins above the first and below the last paragraph",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             QTextBlockFormat f;
             f.setTopMargin(12);
             f.setBottomMargin(9);
             c.setBlockFormat(f);
             c.insertText(kWords);
             c.insertBlock();
             c.insertText(kWords);
         },
         false},
        {"a rule", [](QTextDocument& d) { d.setHtml(QStringLiteral("<p>above</p><hr/><p>below</p>")); }, false},
        {"a bullet sized by its paragraph mark",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             QTextCharFormat big;
             big.setFontPointSize(30);
             c.setBlockCharFormat(big);
             QTextListFormat list;
             list.setStyle(QTextListFormat::ListDisc);
             c.insertList(list);
             QTextCharFormat small;
             small.setFontPointSize(8);
             c.insertText(QStringLiteral("small text"), small);
         },
         false},
        {"a page background", [&](QTextDocument& d) { d.setPlainText(kWords); rootFrame(d, [](QTextFrameFormat& f) { f.setBackground(Qt::yellow); }); },
         true},
        {"a page border", [&](QTextDocument& d) { d.setPlainText(kWords); rootFrame(d, [](QTextFrameFormat& f) { f.setBorder(2); }); },
         true},
        {"task lists", [](QTextDocument& d) { d.setMarkdown(QStringLiteral("- [x] done\n- [ ] todo\n")); }, true},
    };
    for (const Case& k : cases) {
        QTextDocument qt, flow;
        flow.setDocumentLayout(new FlowTextLayout(&flow));
        for (QTextDocument* d : {&qt, &flow}) {
            d->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
            k.build(*d);
            d->setPageSize(QSizeF(300, -1));
        }
        // Pending events run before the check, so a hand-back made from the event loop is seen.
        QApplication::processEvents();
        // handedBack means flow's layout is no longer a FlowTextLayout.
        EXPECT_EQ(qobject_cast<FlowTextLayout*>(flow.documentLayout()) == nullptr, k.handedBack) << k.name;
        expectSame(qt, flow, k.name);
    }
}

// On a device of twice the screen's resolution margins, indents and pictures grow with it.
TEST(FlowTextLayout, FollowsTheDevicesResolution)
{
    QImage device(10, 10, QImage::Format_ARGB32);
    // 7559 dots per metre is twice the common screen's 96 dots an inch.
    device.setDotsPerMeterX(7559);   // 192 dots an inch
    device.setDotsPerMeterY(7559);
    Twin twin;
    for (QTextDocument* d : {&twin.qt, &twin.flow}) {
        // The device is set before the page width, so the layout that follows is done at the new
        // resolution.
        d->documentLayout()->setPaintDevice(&device);
        d->setPageSize(QSizeF(400, -1));
    }
    expectSame(twin.qt, twin.flow, "192 dpi");
}

// Edits to a long note that is laid out only in part (the rest waits for the background),
// before and after undoing them.
TEST(FlowTextLayout, EditsToAPartlyLaidOutNote)
{
    QString text;
    // Paragraph lengths vary as 20 + (i × 37) mod 200 characters of kWords. For example, i = 1
    // takes 57 and i = 6 takes 42.
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("Paragraph %1. ").arg(i) + kWords.left(20 + (i * 37) % 200) + u'\n';
    // Dropping the last newline avoids an empty final paragraph.
    text.chop(1);
    const Edit edits[] = {
        {"a break at the start", [&](QTextDocument& d) { at(d, 0).insertBlock(); }},
        {"the first paragraph removed", [&](QTextDocument& d) { at(d, 0, d.findBlockByNumber(1).position()).removeSelectedText(); }},
        {"paragraphs added at the end", [&](QTextDocument& d) { at(d, d.characterCount() - 1).insertText(QStringLiteral("x\ny\nz")); }},
        {"a deletion across the laid-out part's end", [&](QTextDocument& d) { at(d, 3000, 9000).removeSelectedText(); }},
        {"a paste over it", [&](QTextDocument& d) { at(d, 3000, 9000).insertText(QStringLiteral("a\nb\nc")); }},
        {"paragraphs added beyond it", [&](QTextDocument& d) { at(d, 20000, 20500).insertText(QStringLiteral("a\nb\nc")); }},
        {"a margin beyond it",
         [&](QTextDocument& d) {
             QTextCursor c(d.findBlockByNumber(200));
             QTextBlockFormat f;
             f.setTopMargin(30);
             c.setBlockFormat(f);
         }},
        {"everything removed", [&](QTextDocument& d) { at(d, 0, d.characterCount() - 1).removeSelectedText(); }},
    };
    for (const Edit& e : edits) {
        QTextDocument qt, flow;
        for (QTextDocument* d : {&qt, &flow}) {
            d->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
            d->setPlainText(text);
            d->setPageSize(QSizeF(300, -1));
        }
        auto* layout = new FlowTextLayout(&flow);
        flow.setDocumentLayout(layout);
        // This confirms that only part of the note is laid out, so each edit meets the unfinished
        // state.
        ASSERT_FALSE(layout->laidOut());
        e.apply(qt);
        e.apply(flow);
        expectSame(qt, flow, e.name);
        // Every edit is then undone on both documents, and they must still agree.
        qt.undo();
        flow.undo();
        expectSame(qt, flow, e.name);
    }
}

// A long note is laid out as far as asked at once and the rest in the background, and
// the caret and the picture in a text box are those of Qt's layout.
TEST(FlowTextLayout, TextBoxesMatchAndLongNotesFinishInTheBackground)
{
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("Paragraph %1. ").arg(i) + kWords.left(20 + i % 90) + u'\n';
    TwinBoxes twin(text);
    QTextEdit &qt = twin.qt, &flow = twin.flow;
    FlowTextLayout* layout = twin.layout;
    ASSERT_NE(layout, nullptr);
    // The text box's viewport is the paint device, the same as for Qt's layout.
    EXPECT_EQ(layout->paintDevice(), flow.viewport());
    QApplication::processEvents();
    // One pass of the event loop is not enough to lay out 3000 paragraphs.
    EXPECT_FALSE(layout->laidOut());
    ASSERT_TRUE(QTest::qWaitFor([&] { return layout->laidOut(); }, 100000));
    // Asking for the document size makes Qt's layout complete the whole document now.
    qt.document()->documentLayout()->documentSize();   // Qt's layout finishes at once
    QApplication::processEvents();

    // Typing "ab", Return and then Backspace leaves "ab" inserted at each position, across a new
    // line made and then removed. The positions cover the start, the middle and the last valid
    // place.
    for (int position : {0, 5000, 60000, flow.document()->characterCount() - 1}) {
        for (QTextEdit* box : {&qt, &flow}) {
            QTextCursor c = box->textCursor();
            c.setPosition(position);
            box->setTextCursor(c);
            QTest::keyClicks(box, QStringLiteral("ab"));
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        QApplication::processEvents();
        SCOPED_TRACE(position);
        EXPECT_EQ(qt.cursorRect(), flow.cursorRect());
        EXPECT_EQ(qt.cursorForPosition({100, 100}).position(), flow.cursorForPosition({100, 100}).position());
        EXPECT_EQ(qt.verticalScrollBar()->maximum(), flow.verticalScrollBar()->maximum());
        EXPECT_TRUE(qt.viewport()->grab().toImage() == flow.viewport()->grab().toImage());
    }
}

TEST(FlowTextLayout, ATableHandsTheNoteBackToQtsLayout)
{
    QTextEdit box;
    FlowTextLayout::install(&box);
    box.setPlainText(kWords);
    box.resize(300, 200);
    box.show();
    QTextCursor c = box.textCursor();
    c.movePosition(QTextCursor::End);
    c.insertTable(2, 2);
    QApplication::processEvents();
    EXPECT_EQ(qobject_cast<FlowTextLayout*>(box.document()->documentLayout()), nullptr);
    EXPECT_EQ(box.document()->documentLayout()->paintDevice(), box.viewport());
    EXPECT_GT(box.document()->documentLayout()->documentSize().height(), 20);
}

// A long note seen far from its start and then made wider is laid out only where it shows:
// the rest follows in the background, and meanwhile the text in view keeps its place.
// Laid out in full, it looks as with Qt's layout.
TEST(FlowTextLayout, AWidthChangeLaysOutTheViewAndKeepsItsText)
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("Paragraph %1. ").arg(i) + kWords.left(20 + (i * 37) % 200) + u'\n';
    TwinBoxes twin(text);
    QTextEdit &qt = twin.qt, &flow = twin.flow;
    FlowTextLayout* layout = twin.layout;
    ASSERT_TRUE(QTest::qWaitFor([&] { return layout->laidOut(); }, 100000));
    QScrollBar* bar = flow.verticalScrollBar();
    // The view is scrolled to three fifths of the way down.
    bar->setValue(bar->maximum() * 3 / 5);
    QApplication::processEvents();
    // This gives the number of the paragraph at the viewport's top-left corner.
    const auto topParagraph = [&flow] { return flow.cursorForPosition(QPoint(4, 4)).block().blockNumber(); };
    const int shown = topParagraph();
    // The view must be deep in the note, past paragraph 10000 of 20000.
    ASSERT_GT(shown, 10000);

    for (QTextEdit* box : {&qt, &flow})
        box->resize(560, 240);
    QApplication::processEvents();
    // After the resize, only the visible part may be laid out at once.
    EXPECT_FALSE(layout->laidOut()) << "the whole note was laid out at once";
    // The paragraph at the top may shift by at most one.
    EXPECT_NEAR(topParagraph(), shown, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return layout->laidOut(); }, 100000));
    QApplication::processEvents();
    EXPECT_NEAR(topParagraph(), shown, 1) << "the text in view moved with the layout above it";
    // Qt's box is scrolled to the same value, so the two views show the same text.
    qt.verticalScrollBar()->setValue(bar->value());
    QApplication::processEvents();
    EXPECT_EQ(qt.verticalScrollBar()->maximum(), bar->maximum());
    EXPECT_TRUE(qt.viewport()->grab().toImage() == flow.viewport()->grab().toImage());
    // What the screen shows of the box, drawn bit by bit as the view moved, against a
    // fresh drawing of it.
    const QImage onScreen = flow.screen()->grabWindow(flow.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // The screen holds what was painted piece by piece as the layout progressed. It must equal a
    // full fresh drawing of the box.
    EXPECT_TRUE(onScreen == flow.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Places further down than 32 bits of 1/64 pixel reach (a 120 MB note is taller) are hit
// and drawn where they are.
TEST(FlowTextLayout, PlacesFarDownAreHitAndDrawn)
{
    constexpr int kParagraphs = 400;
    // 400 paragraphs at 100000 pixels each make 40,000,000 pixels. In 1/64 pixel units that is
    // 2,560,000,000, past the 2,147,483,647 a signed 32-bit value holds. The limit falls near
    // paragraph 335, so index 330 sits just below it and 399 lies beyond it.
    constexpr qreal kLine = 100000;
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTextCursor c(&doc);
    QTextBlockFormat tall;
    tall.setLineHeight(kLine, QTextBlockFormat::FixedHeight);
    for (int i = 0; i < kParagraphs; ++i) {
        if (i > 0)
            c.insertBlock();
        c.setBlockFormat(tall);
        c.insertText(QStringLiteral("Paragraph %1").arg(i));
    }
    auto* layout = new FlowTextLayout(&doc);
    doc.setDocumentLayout(layout);
    doc.setPageSize(QSizeF(300, -1));
    for (int index : {10, 200, 330, kParagraphs - 1}) {
        SCOPED_TRACE(index);
        const QTextBlock block = doc.findBlockByNumber(index);
        const QRectF place = layout->blockBoundingRect(block);
        // A place within one line of the expected top is accepted.
        EXPECT_NEAR(place.top(), index * kLine, kLine);
        // A hit at the paragraph's centre must fall within its own positions. Its length includes
        // the paragraph separator.
        const int hit = layout->hitTest(place.center(), Qt::FuzzyHit);
        EXPECT_GE(hit, block.position());
        EXPECT_LT(hit, block.position() + block.length());

        // The paragraph's one line, drawn into a picture of it.
        const QTextLine line = block.layout()->lineAt(0);
        // Line rectangles are relative to their layout, so the layout's position is added to get
        // page coordinates.
        const QRectF lineRect = line.rect().translated(block.layout()->position());
        QImage image(lineRect.size().toSize() + QSize(1, 1), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The painter is shifted so that the line's top-left corner lands at the picture's origin.
        painter.translate(-lineRect.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = lineRect;
        layout->draw(&painter, context);
        painter.end();
        // The picture is compared with an all-white copy of itself. Any ink at all passes.
        EXPECT_NE(image, [&] { QImage white = image; white.fill(Qt::white); return white; }()) << "nothing drawn";
    }
    // The whole height must be within one line of 400 × 100000.
    EXPECT_NEAR(layout->documentSize().height(), kParagraphs * kLine, kLine);
}
