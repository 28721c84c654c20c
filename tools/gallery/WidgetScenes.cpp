#include "WidgetScenes.h"

#include "forms/EventLoop.h"
#include "forms/WallClock.h"
#include "widgets/calculator/fclc_IDX.h"
#include "widgets/drawing/fcln_IDX.h"
#include "widgets/drawing/fwbd_IDX.h"
#include "widgets/time/falc_IDX.h"
#include "widgets/time/fstw_IDX.h"
#include "widgets/time/ftim_IDX.h"
#include "widgets/weather/WeatherFeedFixtures.h"
#include "widgets/weather/fwth_IDX.h"
#include "widgets/weather/fwth_SET.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QThread>

#include <cmath>
#include <functional>

namespace tess {
namespace {

// Lets the window's timers and paints run for a while.
void runFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        PendingEventsRun();
        QThread::msleep(10);
    }
}

// A stroke with the left button through the points, in the board's pixels.
void stroke(DrawingBoard& board, const QList<QPointF>& points)
{
    if (points.isEmpty())
        return;
    board.Move(0, points.first().x(), points.first().y());
    board.Press(1, points.first().x(), points.first().y());
    for (const QPointF& p : points)
        board.Move(1, p.x(), p.y());
    board.Release(1, points.last().x(), points.last().y());
}

// A sun over a hill with two birds, in three pens, from `origin` in the board's pixels.
void sketch(DrawingBoard& board, QPointF origin, double scale)
{
    const auto at = [&](double x, double y) { return origin + QPointF(x, y) * scale; };
    board.ToolClick(3);
    QList<QPointF> sun;
    for (int i = 0; i <= 48; ++i)
        sun << at(45 + std::cos(i * M_PI / 24) * 20, 40 + std::sin(i * M_PI / 24) * 20);
    stroke(board, sun);
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * M_PI / 4;
        stroke(board, {at(45 + std::cos(a) * 27, 40 + std::sin(a) * 27), at(45 + std::cos(a) * 37, 40 + std::sin(a) * 37)});
    }
    board.ToolClick(4);
    QList<QPointF> hill;
    for (int i = 0; i <= 40; ++i)
        hill << at(i * 5, 150 - std::sin(i * M_PI / 40) * 50);
    stroke(board, hill);
    board.ToolClick(5);
    stroke(board, {at(120, 50), at(130, 43), at(140, 50)});
    stroke(board, {at(140, 50), at(150, 43), at(160, 50)});
    stroke(board, {at(150, 70), at(158, 64), at(166, 70)});
    stroke(board, {at(166, 70), at(174, 64), at(182, 70)});
}

}  // namespace

QStringList WidgetScenesRender(const QString& folder)
{
    QStringList failed;
    const auto shoot = [&](Form* window, const QString& name) {
        PendingEventsRun();
        if (!window->grab().save(QDir(folder).filePath(name), "PNG"))
            failed << name;
        window->Unload();
        PendingEventsRun();
    };

    // The clock at ten past ten.
    WallClockSet([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 8, 36)).toMSecsSinceEpoch(); });
    auto* clock = form<falc_IDX>();
    clock->Show();
    clock->ClockRefresh();
    shoot(clock, QStringLiteral("widget-clock.png"));
    WallClockSet({});

    // The calculator after 1234.5 x 8 =.
    auto* calculator = form<fclc_IDX>();
    calculator->Show();
    for (CalculatorKey key : {CalculatorKey::Digit1, CalculatorKey::Digit2, CalculatorKey::Digit3, CalculatorKey::Digit4,
                              CalculatorKey::Point, CalculatorKey::Digit5, CalculatorKey::Multiply,
                              CalculatorKey::Digit8, CalculatorKey::Equals})
        emit calculator->keyLabel(key)->Click();
    shoot(calculator, QStringLiteral("widget-calculator.png"));

    // The calendar with a drawing on its page; the page is left unsaved.
    auto* calendar = form<fcln_IDX>();
    calendar->Show();
    PendingEventsRun();
    sketch(calendar->board(), QPointF(200, 20), 0.9);
    calendar->setblnPAGEDIRTY(false);
    shoot(calendar, QStringLiteral("widget-calendar.png"));

    // The stopwatch running, a little over a second after Start.
    auto* stopwatch = form<fstw_IDX>();
    stopwatch->Show();
    stopwatch->lblSTART_Click();
    runFor(1300);
    shoot(stopwatch, QStringLiteral("widget-stopwatch.png"));

    // The countdown timer set to 25 minutes, running.
    auto* timer = form<ftim_IDX>();
    timer->Show();
    for (const auto& [name, text] : {std::pair{"txtHRS", "0"}, {"txtMIN", "25"}, {"txtSECS", "0"}})
        timer->control<TextBox>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    timer->txtSUBHRS_LostFocus();
    timer->lblBTNSTART_Click();
    runFor(1200);
    shoot(timer, QStringLiteral("widget-timer.png"));

    // The whiteboard with a board drawn, left unsaved.
    auto* board = form<fwbd_IDX>();
    board->Show();
    PendingEventsRun();
    sketch(board->board(), QPointF(20, 10), 1.0);
    board->setblnUNSAVED(false);
    shoot(board, QStringLiteral("widget-whiteboard.png"));

    // The weather from a feed as the service sends it.
    auto* weather = form<fwth_IDX>();
    weather->Show();
    form<fwth_SET>()->FeedTake(test::LondonFeed());
    shoot(weather, QStringLiteral("widget-weather.png"));
    form<fwth_SET>()->Unload();
    return failed;
}

}  // namespace tess
