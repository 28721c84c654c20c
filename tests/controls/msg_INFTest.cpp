#include "controls/msg_INF.h"
#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "core/MessageTable.h"
#include "core/ProgramValues.h"
#include "core/mlib_FIL.h"
#include "core/mlib_FNT.h"
#include "core/mlib_MSG.h"
#include "forms/BusyPointer.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace tess;

namespace {

QList<msg_INF*> openBoxes()
{
    QList<msg_INF*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<msg_INF*>(w); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

msg_INF* boxTitled(const QString& title)
{
    for (msg_INF* box : openBoxes())
        if (box->control<Label>("lablTITLE")->Caption() == title)
            return box;
    return nullptr;
}

// Runs `act` from the event loop as soon as `ready` holds (boxes open in modal loops).
void when(std::function<bool()> ready, std::function<void()> act)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, ready, act] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(5);
}

// Acts on the box once it is open.
void onBox(std::function<void(msg_INF*)> act)
{
    when([] { return openBoxes().size() == 1; }, [act] { act(openBoxes().first()); });
}

QPushButton* pushButton(msg_INF* box, const QString& name, int index = -1)
{
    return box->control(name, index)->findChild<QPushButton*>();
}

void closeButtonClick(msg_INF* box)
{
    QTest::mouseClick(box->control<uctl_BTN>("picCLOSE"), Qt::LeftButton, {}, {10, 8});
}

// Captions of the buttons shown, left to right.
QStringList shownButtons(msg_INF* box)
{
    QList<CommandButton*> shown;
    for (CommandButton* b : box->client()->findChildren<CommandButton*>())
        if (b->isVisibleTo(box))
            shown.append(b);
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->Left() < b->Left(); });
    QStringList captions;
    for (CommandButton* b : shown)
        captions.append(b->Caption());
    return captions;
}

QStringList captions(const MessageContent& content)
{
    QStringList list;
    for (const MessageButton& b : content.buttons)
        list.append(b.caption);
    return list;
}

// A window a question can be about: 6000 x 4000 twips, placed near the screen's top left.
const DesignTable kNoteWindow{
    .window = {.caption = "Note", .clientWidth = 6000, .clientHeight = 4000, .left = 1500, .top = 1500,
               .captionless = true},
};

class frm_NOTE : public Form {
public:
    frm_NOTE() : Form(QStringLiteral("frm_NOTE"), kNoteWindow) {}
};

class MessageBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramVersion = 1.22;
        // A box left open by a failing test would hold the test program in its modal loop.
        // The limit is for a box that never closes, not a speed check: a test opens dozens
        // of boxes, on a loaded machine or under the sanitizers.
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a message box stayed open";
            for (msg_INF* box : openBoxes())
                box->Unload();
        });
        m_watchdog.start(120'000);
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    QTimer m_watchdog;
};

}  // namespace

TEST_F(MessageBox, EachNumberShowsItsTextsAndButtons)
{
    // focused: the button that has the focus, the one that changes nothing.
    struct Case { bool question; int n; QString detail; QString focused; };
    const Case cases[] = {
        {false, 2, "\"cat\"", " &Close "}, {false, 4, "", " &Close "}, {false, 13, "", " &Close "},
        {true, 1, "", "&Ignore"}, {true, 2, "", "Cancel"}, {true, 4, "", "&Cancel"},
        {true, 8, "", ""},  // no such question: nothing but the close button at the top
    };
    for (const Case& c : cases) {
        const MessageContent want = c.question ? MessageQuestion(c.n, 1.22) : MessageInformation(c.n, c.detail);
        BusyPointer::setBusy();
        onBox([&](msg_INF* box) {
            EXPECT_EQ(box->control<Label>("lablTITLE")->Caption(), want.title) << c.n;
            EXPECT_EQ(box->control<Label>("lblDESCRIPTION")->Caption(), want.body) << c.n;
            EXPECT_EQ(shownButtons(box), captions(want)) << c.n;
            EXPECT_FALSE(BusyPointer::isBusy());
            auto* focused = qobject_cast<QPushButton*>(box->focusWidget());
            EXPECT_EQ(focused ? focused->text() : QString(), c.focused) << c.n;
            closeButtonClick(box);
        });
        if (c.question)
            EXPECT_EQ(MessageAsk(c.n), kAnswerCancel) << c.n;
        else
            MessageShow(c.n, c.detail);
        EXPECT_TRUE(openBoxes().isEmpty());
    }
}

TEST_F(MessageBox, ButtonsAnswerAndEveryOtherWayOfClosingAnswersCancel)
{
    struct Case { int n; std::function<void(msg_INF*)> close; int answer; const char* what; };
    const Case cases[] = {
        {1, [](msg_INF* b) { QTest::mouseClick(pushButton(b, "btnYES", 1), Qt::LeftButton); }, kAnswerYes, "Download"},
        {1, [](msg_INF* b) { QTest::mouseClick(pushButton(b, "btnNO", 1), Qt::LeftButton); }, kAnswerNo, "Ignore"},
        {2, [](msg_INF* b) { QTest::mouseClick(pushButton(b, "btnYES", 0), Qt::LeftButton); }, kAnswerYes, "Save"},
        {2, [](msg_INF* b) { QTest::mouseClick(pushButton(b, "btnNO", 0), Qt::LeftButton); }, kAnswerNo, "Do not save"},
        {2, [](msg_INF* b) { QTest::mouseClick(pushButton(b, "btnCANCEL"), Qt::LeftButton); }, kAnswerCancel, "Cancel"},
        {4, closeButtonClick, kAnswerCancel, "close button"},
        {4, [](msg_INF* b) { b->close(); }, kAnswerCancel, "closed by the window system"},
    };
    for (const Case& c : cases) {
        onBox(c.close);
        EXPECT_EQ(MessageAsk(c.n), c.answer) << c.what;
    }
    // The Close button of a notice closes it.
    onBox([](msg_INF* b) { QTest::mouseClick(pushButton(b, "btnCLOSE"), Qt::LeftButton); });
    MessageShow(3);
    EXPECT_TRUE(openBoxes().isEmpty());
}

// Every notice and question is named by its own title for the desktop (the window lists),
// never by another window's; the box's own tab keeps the program's caption.
TEST_F(MessageBox, EachBoxIsTitledByItsOwnMessage)
{
    for (bool question : {false, true}) {
        for (int n = 1; n <= kInformationPrintWaiting + 1; ++n) {
            const MessageContent want = question ? MessageQuestion(n, 1.22) : MessageInformation(n, "\"cat\"");
            const QString what = QStringLiteral("%1 %2").arg(question ? "question" : "information").arg(n);
            onBox([&](msg_INF* box) {
                EXPECT_EQ(box->windowTitle(), want.title) << what.toStdString();
                EXPECT_EQ(box->control<uctl_PAG>("pagSETTINGS")->ActiveTabs(), "About Tessarine") << what.toStdString();
                closeButtonClick(box);
            });
            if (question)
                MessageAsk(n);
            else
                MessageShow(n, "\"cat\"");
        }
    }
}

TEST_F(MessageBox, KeysAnswerByTheBarShownWhateverTheCaptions)
{
    // answer: what the key gives; nullopt: the key does nothing and the box stays open.
    struct Case { bool question; int n; Qt::Key key; std::optional<int> answer; };
    const Case cases[] = {
        {true, 2, Qt::Key_C, kAnswerCancel}, {true, 2, Qt::Key_Y, kAnswerYes},  {true, 2, Qt::Key_N, kAnswerNo},
        {true, 2, Qt::Key_Escape, kAnswerCancel},
        {true, 1, Qt::Key_Y, kAnswerYes},    {true, 1, Qt::Key_N, kAnswerNo},   {true, 1, Qt::Key_C, std::nullopt},
        {true, 4, Qt::Key_Escape, kAnswerCancel},  // no Cancel button shows, yet Esc cancels
        {true, 4, Qt::Key_O, std::nullopt},
        {true, 8, Qt::Key_Escape, std::nullopt},   // no bar: no key works
        {false, 3, Qt::Key_O, 0},            {false, 3, Qt::Key_Escape, 0},    {false, 3, Qt::Key_Y, std::nullopt},
        {false, 3, Qt::Key_C, std::nullopt},
    };
    for (const Case& c : cases) {
        // Once at the button that has the focus (the box sees the key first), once at the box.
        for (bool atButton : {true, false}) {
            const QString what = QStringLiteral("%1 %2 key %3 at %4")
                                     .arg(c.question ? "question" : "information").arg(c.n).arg(c.key)
                                     .arg(atButton ? "button" : "box");
            onBox([&](msg_INF* box) {
                QWidget* target = box->client();
                if (atButton) {
                    if (auto* focused = qobject_cast<QPushButton*>(box->focusWidget()))
                        target = focused;
                }
                QTest::keyClick(target, c.key);
                QCoreApplication::processEvents();
                if (!c.answer) {
                    EXPECT_EQ(openBoxes().size(), 1) << what.toStdString();
                    closeButtonClick(box);
                }
            });
            if (c.question)
                EXPECT_EQ(MessageAsk(c.n), c.answer.value_or(kAnswerCancel)) << what.toStdString();
            else
                MessageShow(c.n);
            EXPECT_TRUE(openBoxes().isEmpty()) << what.toStdString();
        }
    }
}

TEST_F(MessageBox, EnterPressesTheButtonThatChangesNothing)
{
    struct Case { bool question; int n; int answer; };
    const Case cases[] = {{false, 3, 0}, {true, 1, kAnswerNo}, {true, 2, kAnswerCancel}, {true, 4, kAnswerNo}};
    for (const Case& c : cases) {
        onBox([](msg_INF* box) {
            ASSERT_NE(box->focusWidget(), nullptr);
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        });
        if (c.question)
            EXPECT_EQ(MessageAsk(c.n), c.answer) << c.n;
        else
            MessageShow(c.n);
        EXPECT_TRUE(openBoxes().isEmpty()) << c.n;
    }
}

TEST_F(MessageBox, TwoOpenQuestionsKeepTheirOwnAnswers)
{
    const QString first = MessageQuestion(1, 1.22).title;
    const QString second = MessageQuestion(4, 1.22).title;
    std::optional<int> inner;
    // While the first question is open a second one opens over it. The first is answered
    // first, then the second; each gets its own answer.
    when([&] { return boxTitled(first) != nullptr; }, [&] {
        when([&] { return boxTitled(second) != nullptr; }, [&] {
            pushButton(boxTitled(first), "btnYES", 1)->click();
            when([&] { return boxTitled(first) == nullptr; }, [&] { pushButton(boxTitled(second), "btnNO", 1)->click(); });
        });
        inner = MessageAsk(4);
    });
    EXPECT_EQ(MessageAsk(1), kAnswerYes);
    EXPECT_EQ(inner, kAnswerNo);
}

TEST_F(MessageBox, ANoticeWhileAQuestionIsOpenLeavesTheQuestionAlone)
{
    const MessageContent question = MessageQuestion(2, 1.22);
    const QString notice = MessageInformation(4, "").title;
    when([&] { return boxTitled(question.title) != nullptr; }, [&] {
        when([&] { return boxTitled(notice) != nullptr; }, [&] {
            msg_INF* asked = boxTitled(question.title);
            EXPECT_EQ(asked->control<Label>("lblDESCRIPTION")->Caption(), question.body);
            EXPECT_EQ(shownButtons(asked), captions(question));
            closeButtonClick(boxTitled(notice));
            when([&] { return boxTitled(notice) == nullptr; },
                 [&] { pushButton(boxTitled(question.title), "btnYES", 0)->click(); });
        });
        MessageShow(4);
    });
    EXPECT_EQ(MessageAsk(2), kAnswerYes);
}

TEST_F(MessageBox, TheBoxTakesTheUiFontAndItsOwnSizes)
{
    UiFontName = "DejaVu Sans";
    UiFontSize = 9;
    onBox([](msg_INF* box) {
        EXPECT_EQ(box->control("lablTITLE")->FontName(), "DejaVu Sans");
        EXPECT_EQ(box->control("lablTITLE")->FontSize(), 12);
        EXPECT_TRUE(box->control("lablTITLE")->FontBold());
        EXPECT_EQ(box->control("lblDESCRIPTION")->FontSize(), 10);
        auto* strip = box->control<uctl_PAG>("pagSETTINGS");
        EXPECT_EQ(strip->TabFontName(), "DejaVu Sans");
        EXPECT_EQ(strip->TabFontSize(), 9);
        EXPECT_EQ(strip->ActiveTab(), 1);
        EXPECT_EQ(box->control("btnCLOSE")->Height(), UiReferenceHeight() + 4 * 15);
        // The close button sits in the top-right corner.
        EXPECT_EQ(box->control("picCLOSE")->Top(), 0);
        EXPECT_EQ(box->control("picCLOSE")->Left() + box->control("picCLOSE")->Width(), box->Width() - 150);
        closeButtonClick(box);
    });
    MessageShow(3);
    UiFontName.clear();
    UiFontSize = 8;
}

TEST_F(MessageBox, AWordTooLongForTheBoxWrapsAtTheBoxsOwnSizesWithinTheScreen)
{
    // A printer's name of 117 letters, one wider than any screen, and a path without a
    // slash to break at, each in a notice: the box widens as far as the screen lets it,
    // its texts keep their sizes and show whole, every letter of them.
    const QString printer = QString("Office_Colour_Laser_Second_Floor_East_").repeated(4).left(117);
    const QString cases[] = {
        QString("The printer \"%1\" is not accepting jobs (Out of toner).").arg(printer),
        QString("The printer \"%1\" is stopped.").arg(QString("W").repeated(400)),
        QString("C:%1.txt could not be saved.").arg(QString("x").repeated(150)),
    };
    ASSERT_EQ(printer.size(), 117);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& detail : cases) {
        SCOPED_TRACE(detail.left(40).toStdString());
        onBox([&](msg_INF* box) {
            for (const char* name : {"lablTITLE", "lblDESCRIPTION"}) {
                auto* label = box->control<Label>(name);
                // At its own size: the caption fits its label whole.
                EXPECT_EQ(label->captionFont().pointSizeF(), label->FontSize()) << name;
            }
            // Every letter is there, only breaks of no width added.
            EXPECT_EQ(box->control<Label>("lblDESCRIPTION")->Caption().remove(QChar(0x200B)),
                      MessageInformation(kInformationPrintNotTaken, detail).body.remove(QChar(0x200B)));
            EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().x() << "," << box->frameGeometry().y() << " " << box->frameGeometry().width() << "x" << box->frameGeometry().height() << " in " << screen.width() << "x" << screen.height();
            EXPECT_GE(box->Width(), 7410);
            // The bar and the close button stay at the right edge of the wider box.
            const Control* bar = box->control("pfrBTNBARO");
            EXPECT_NEAR(bar->Left() + bar->Width(), box->ScaleWidth() - 75, 15);
            EXPECT_EQ(box->control("picCLOSE")->Left() + box->control("picCLOSE")->Width(), box->Width() - 150);
            closeButtonClick(box);
        });
        MessageShow(kInformationPrintNotTaken, detail);
        EXPECT_TRUE(openBoxes().isEmpty());
    }
}

TEST_F(MessageBox, FileDeleteAskAsksQuestionFour)
{
    const QString path = test::folders().scratch + "/board.bmp";
    for (bool yes : {false, true}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        onBox([yes](msg_INF* box) {
            EXPECT_EQ(box->control<Label>("lablTITLE")->Caption(), MessageQuestion(4, 1.22).title);
            QTest::keyClick(box->client(), yes ? Qt::Key_Y : Qt::Key_Escape);
        });
        EXPECT_EQ(FileDeleteAsk(path, nullptr), yes);
        EXPECT_EQ(QFile::exists(path), !yes);
    }
}

// Tab goes round the buttons of the box shown and stops nowhere else; Space presses each.
TEST_F(MessageBox, EveryStopTabReachesIsAButtonThatSpacePresses)
{
    struct Case { bool question; int n; int stops; };
    const Case cases[] = {{false, 3, 1}, {true, 1, 2}, {true, 2, 3}};
    for (const Case& c : cases) {
        for (int pressed = 0; pressed < c.stops; ++pressed) {
            const QString what = QStringLiteral("%1 %2, button %3").arg(c.question ? "question" : "information").arg(c.n).arg(pressed);
            QString pressedCaption;
            onBox([&](msg_INF* box) {
                // Tab goes on from the focused control of the active window.
                EXPECT_TRUE(QTest::qWaitForWindowActive(box)) << what.toStdString();
                QSet<QWidget*> stops;
                for (int step = 0; step < 2 * c.stops + 2; ++step) {
                    QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
                    auto* button = qobject_cast<QPushButton*>(box->focusWidget());
                    EXPECT_TRUE(button && button->isVisible()) << what.toStdString() << ": Tab reached "
                        << (box->focusWidget() ? box->focusWidget()->metaObject()->className() : "nothing");
                    stops.insert(box->focusWidget());
                }
                EXPECT_EQ(stops.size(), c.stops) << what.toStdString();
                for (int step = 0; step < pressed; ++step)
                    QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
                auto* button = qobject_cast<QPushButton*>(box->focusWidget());
                pressedCaption = button ? button->text() : QString();
                QTest::keyClick(box->focusWidget(), Qt::Key_Space);
                QCoreApplication::processEvents();
                if (!openBoxes().isEmpty()) {
                    ADD_FAILURE() << what.toStdString() << ": Space left the box open";
                    closeButtonClick(box);
                }
            });
            const int answer = c.question ? MessageAsk(c.n) : (MessageShow(c.n), 0);
            const MessageContent content = c.question ? MessageQuestion(c.n, 1.22) : MessageInformation(c.n, {});
            const auto button = std::find_if(content.buttons.begin(), content.buttons.end(),
                                             [&](const MessageButton& b) { return b.caption == pressedCaption; });
            ASSERT_NE(button, content.buttons.end()) << what.toStdString() << ": pressed " << pressedCaption.toStdString();
            EXPECT_EQ(answer, button->answer) << what.toStdString();
        }
    }
}

// A question about a window shows centred over that window.
TEST_F(MessageBox, AQuestionShowsCentredOverTheWindowItIsAbout)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(area.right() - 560, area.bottom() - 400, 520, 360);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QRect at;
    onBox([&](msg_INF* box) {
        at = box->frameGeometry();
        closeButtonClick(box);
    });
    MessageAsk(2, &window);
    EXPECT_LE((at.center() - window.frameGeometry().center()).manhattanLength(), 1)
        << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
}

// A question about a window's unsaved work (an exit asked from outside while the widgets
// are hidden): the window shows first, in front; the box's title, the one the user reads
// and the window's, names what it is about while the question's text stays; and it stands
// beside the window, leaving the window's text in sight.
TEST_F(MessageBox, AQuestionAboutAHiddenWindowShowsItAndStandsBesideIt)
{
    frm_NOTE note;
    note.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&note));
    note.hide();
    bool noteShown = false;
    QString title;
    QString shownTitle;
    QString question;
    QRect at;
    onBox([&](msg_INF* box) {
        noteShown = note.isVisible();
        title = box->windowTitle();
        shownTitle = box->control<Label>("lablTITLE")->Caption();
        question = box->control<Label>("lblDESCRIPTION")->Caption();
        at = box->frameGeometry();
        closeButtonClick(box);
    });
    EXPECT_EQ(MessageAsk(2, &note, "Shopping list.txt"), kAnswerCancel);
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(title, QString::fromUtf8("There Are Unsaved Changes \u2014 Shopping list.txt"));
    EXPECT_EQ(shownTitle, title);
    EXPECT_EQ(question, MessageQuestion(2, ProgramVersion).body);
    EXPECT_FALSE(at.intersects(note.frameGeometry()))
        << at.x() << "," << at.y() << " beside " << note.frameGeometry().x() << "," << note.frameGeometry().y();
    note.Unload();
}

// A notice about a window (a save that failed, a countdown that ended) stands beside it, so
// that the user sees what it is about: asked for or shown unasked, with the window in each
// corner of the screen, the box covers none of it and stays whole on the screen.
TEST_F(MessageBox, ANoticeStandsBesideItsWindowWholeOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frm_NOTE note;
    note.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&note));
    const QSize size = note.frameGeometry().size();
    const QPoint places[] = {area.topLeft(), QPoint(area.right() + 1 - size.width(), area.top()),
                             QPoint(area.left(), area.bottom() + 1 - size.height()),
                             area.bottomRight() - QPoint(size.width() - 1, size.height() - 1)};
    for (const bool unasked : {false, true}) {
        for (const QPoint& place : places) {
            SCOPED_TRACE(QStringLiteral("%1 at %2,%3").arg(unasked ? "unasked" : "asked for").arg(place.x()).arg(place.y()).toStdString());
            note.move(place);
            QTRY_COMPARE(note.frameGeometry().topLeft(), place);
            QRect at;
            onBox([&](msg_INF* box) {
                at = box->frameGeometry();
                closeButtonClick(box);
            });
            (unasked ? MessageShowUnasked : MessageShow)(kInformationFileWriteFailed,
                                                         FileProblemDetail("/home/user/Shopping list.txt", "No space left on device"),
                                                         &note);
            EXPECT_FALSE(at.intersects(note.frameGeometry()))
                << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
            EXPECT_TRUE(area.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        }
    }
    note.Unload();
}
