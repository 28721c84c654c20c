#include "GallerySetUp.h"
#include "support/GalleryWindowsTest.h"
#include "support/TestEnvironment.h"

#include "controls/msg_INF.h"
#include "controls/uctl_PAG.h"
#include "core/ListFunctions.h"
#include "core/MessageTable.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/mdb_IDX.h"
#include "forms/EventLoop.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/Graphics.h"
#include "forms/Inputs.h"
#include "forms/TextContrast.h"
#include "forms/TextPlaces.h"
#include "forms/WallClock.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"
#include "core/SettingsStore.h"
#include "core/ThemePresetsSupply.h"
#include "core/mlib_FIL.h"
#include "platform/ProgramFolder.h"
#include "theme/ThemePresetList.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetForm.h"
#include "theme/WidgetTheme.h"
#include "widgets/calculator/fclc_IDX.h"
#include "widgets/drawing/fcln_IDX.h"
#include "widgets/time/falc_IDX.h"
#include "widgets/time/fstw_IDX.h"
#include "widgets/time/ftim_IDX.h"
#include "widgets/weather/WeatherFeedFixtures.h"
#include "widgets/weather/fwth_SET.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

using namespace tess;

namespace {

// Where a label's caption is inked, in its window.
QRect labelInk(const Form* window, Label* label)
{
    const std::vector<TextPlace> places = TextPlacesOf(label);
    return places.empty() ? QRect() : places.front().inked.translated(label->mapTo(window, QPoint()));
}

// The texts a control shows, where they are drawn and the room it gives them: the tabs of a
// tab strip besides what every control shows.
std::vector<TextPlace> textsOf(QWidget* widget)
{
    auto* strip = qobject_cast<uctl_PAG*>(widget);
    if (!strip)
        return TextPlacesOf(widget);
    std::vector<TextPlace> texts;
    const QStringList captions = TabCaptionsParse(strip->ActiveTabs());
    const auto& tabs = strip->tabGeometry().tabs;
    const int active = strip->ActiveTab();
    for (size_t i = 0; i < tabs.size() && qsizetype(i) < captions.size(); ++i) {
        // Where the strip prints the caption: from its place in the tab as shown.
        const TabState state = int(i) + 1 == active ? TabState::Selected : TabState::Unselected;
        const QRectF middle = TabPieceRect(tabs[i], TabPiece::Middle, state);
        const QPointF at = middle.topLeft() + TabCaptionOrigin(state, tabs[i].label.height());
        const QRectF r(at, tabs[i].label.size());
        const QRect inked(int(std::floor(r.left() / Twips::perPixelX())), int(std::floor(r.top() / Twips::perPixelY())),
                          int(std::ceil(r.width() / Twips::perPixelX())), int(std::ceil(r.height() / Twips::perPixelY())));
        texts.push_back({captions[qsizetype(i)], inked, strip->rect(), 0, {}});
    }
    std::erase_if(texts, [](const TextPlace& t) { return t.text.trimmed().isEmpty(); });
    return texts;
}

// How well a text stands out in the window's picture: the contrast of the pixel of its ink
// that stands out most against the middle lightness of the pixels just around it (clear of
// the pixel of smoothing the ink may reach further); none for a text with nothing shown
// around it.
struct Readability {
    QColor text;
    QColor back;
    double contrast = 21;
};
std::optional<Readability> readabilityOf(const QImage& window, const QRect& inked, const QRegion& shown)
{
    std::vector<QColor> ring;
    const QRect outer = inked.adjusted(-4, -3, 4, 3);
    const QRect inner = inked.adjusted(-3, -2, 3, 2);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!inner.contains(x, y) && window.rect().contains(x, y) && shown.contains(QPoint(x, y)))
                ring.push_back(window.pixelColor(x, y));
    if (ring.empty())
        return std::nullopt;
    std::sort(ring.begin(), ring.end(), [](const QColor& a, const QColor& b) { return a.lightnessF() < b.lightnessF(); });
    Readability r{QColor(), ring[ring.size() / 2], 1};
    for (int y = inked.top(); y <= inked.bottom(); ++y)
        for (int x = inked.left(); x <= inked.right(); ++x)
            if (window.rect().contains(x, y))
                if (const double c = ColorContrast(window.pixelColor(x, y), r.back); c >= r.contrast) {
                    r.contrast = c;
                    r.text = window.pixelColor(x, y);
                }
    return r;
}

// The colour a label's caption shows in the window's picture: a caption ringed so that its
// shape shows is seen by its fill (the colour it was drawn in, where a pixel of its ink shows
// that colour), else by the pixel of its ink that stands out most from what lies around it
// (which for a ringed caption may be the ring or the fill, whichever the back sets off).
QColor captionColourSeen(const QImage& picture, const Form* window, Label* label)
{
    const QRect ink = labelInk(window, label);
    if (const QColor fill = label->CaptionColourDrawn(); label->CaptionRingDrawn().isValid() && fill.isValid())
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                if (const QColor seen = picture.rect().contains(x, y) ? picture.pixelColor(x, y) : QColor();
                    seen.isValid() && std::abs(seen.red() - fill.red()) <= 3 && std::abs(seen.green() - fill.green()) <= 3
                    && std::abs(seen.blue() - fill.blue()) <= 3)
                    return fill;
    const std::optional<Readability> r = readabilityOf(picture, ink, QRegion(picture.rect()));
    return r ? r->text : QColor();
}

// Every text of the window's shown controls that does not show whole or runs into
// another control's text, and, given the window's picture, every text that does not stand
// out from what lies behind it; `when` names the state and the theme it was seen in.
void cutTextsFind(Form* window, const QString& when, std::set<QString>& cuts, const QImage& picture = {})
{
    const std::vector<WindowText> texts = WindowTextsOf(window, textsOf);
    for (const QString& cut : TextsCut(texts))
        cuts.insert(cut + QStringLiteral(" (") + when + QLatin1Char(')'));
    if (picture.isNull())
        return;
    for (const WindowText& t : texts) {
        const QRect inked = t.place.inked.translated(t.origin);
        if (!inked.isEmpty() && (QRegion(inked) - t.shown).isEmpty())
            if (const std::optional<Readability> r = readabilityOf(picture, inked, t.shown);
                r && r->contrast < kTextContrastLeast)
                cuts.insert(QStringLiteral("%1 \"%2\" (%3): %4 on %5, contrast %6")
                                .arg(t.where, t.place.text, when, r->text.name(), r->back.name())
                                .arg(r->contrast, 0, 'f', 2));
    }
}

// The weather as the service sends it: a clear sky (or the condition named) at
// `fahrenheit` degrees, shown in Celsius or in Fahrenheit as the weather settings say.
void weatherShow(int fahrenheit, bool inFahrenheit, const QString& condition = QStringLiteral("Sunny"))
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("fwth_SET\\Details"),
                     QStringLiteral("Temp-Selected"), inFahrenheit ? QStringLiteral("1") : QStringLiteral("0"));
    form<fwth_SET>()->FeedTake(test::WeatherFeedFixture(QStringLiteral("Anchorage, Alaska"), QStringLiteral("32.gif"),
                                                        QStringLiteral("%1, and %2 F.").arg(condition).arg(fahrenheit)));
}

// A state the program shows later in a window, put there the way the user or the program
// does; the states of one window follow one another in this order.
struct LaterState {
    const char* window;
    const char* state;
    std::function<void(Form*)> show;
};

std::vector<LaterState> laterStates()
{
    std::vector<LaterState> states = {
        // A first weather download that failed, on the widget (its "Please wait..." gone)
        // and on the Home pane.
        {"fwth_IDX", "no weather", [](Form* widget) {
             widget->control<Label>("lblNUMBERDESC")->setCaption(fwth_SET::NotAvailableText());
             widget->control<Label>("lblDESC")->setCaption(QString());
         }},
        {"mdb_IDX", "no weather", [](Form* dashboard) {
             static_cast<mdb_IDX*>(dashboard)->picAPP_Click(8);  // the Home row
             dashboard->control<Label>("lblNUMBERDESC")->setCaption(fwth_SET::NotAvailableText());
         }},
        // A note that could not be saved, with the reason.
        {"msg_INF", "file not written", [](Form* box) {
             static_cast<msg_INF*>(box)->ContentSet(MessageInformation(
                 kInformationFileWriteFailed,
                 FileProblemDetail(QStringLiteral("/home/someone/Documents/Notes/Shopping list for the weekend.rtf"),
                                   QStringLiteral("No space left on device"))));
         }},
        // The words added to the dictionary not saved: neither the dictionary nor the
        // backup could be written.
        {"msg_INF", "added words not saved", [](Form* box) {
             const QString notes = QStringLiteral("/home/someone-with-a-long-name/.local/share/Tessarine/notes/");
             static_cast<msg_INF*>(box)->ContentSet(MessageInformation(
                 7, FileProblemDetail(notes + QStringLiteral("wordsus.dct"), QStringLiteral("No space left on device"))
                        + QStringLiteral("\r\n")
                        + FileProblemDetail(notes + QStringLiteral("Words backup.dic"),
                                            QStringLiteral("No space left on device"))));
         }},
        // A spell check without a dictionary.
        {"msg_INF", "no dictionary", [](Form* box) {
             static_cast<msg_INF*>(box)->ContentSet(MessageInformation(
                 kInformationDictionaryMissing,
                 FileProblemDetail(QStringLiteral("/home/someone-with-a-long-name/.local/share/Tessarine/notes/wordsus.dct"),
                                   QStringLiteral("No such file or directory"))));
         }},
        // What went wrong at the start, with the longest paths the program writes: both
        // settings files damaged and kept aside, and a program folder it could not use.
        {"msg_INF", "start problems", [](Form* box) {
             const QString settings = QStringLiteral("/home/someone-with-a-long-name/.config/tessarine/HKEY_%1.txt");
             const QString damaged = QStringLiteral("The settings file %1 was damaged; it was kept as "
                                                    "%1.corrupt-20261215-081500-123-2 and a new one written with what "
                                                    "could be read from it.\r\n");
             static_cast<msg_INF*>(box)->ContentSet(MessageInformation(
                 kInformationStartProblems,
                 damaged.arg(settings.arg("CURRENT_USER")) + damaged.arg(settings.arg("LOCAL_MACHINE"))
                     + QStringLiteral("The program folder /media/someone-with-a-long-name/USB-STICK/Tessarine cannot be "
                                      "used (it cannot be read and written); using "
                                      "/home/someone-with-a-long-name/.local/share/Tessarine instead.")));
         }},
        // The settings that could not be saved at the end, with the system's reason.
        {"msg_INF", "settings not saved", [](Form* box) {
             static_cast<msg_INF*>(box)->ContentSet(MessageInformation(
                 kInformationSaveProblems,
                 QStringLiteral("The settings could not be saved in /home/someone-with-a-long-name/.config/tessarine: No "
                                "space left on device.")));
         }},
        // A print job waiting in a stopped printer's queue, and one the printer refused, with
        // a long printer name and the print system's reason.
        {"msg_INF", "print job waiting", [](Form* box) {
             static_cast<msg_INF*>(box)->ContentSet(MessageInformation(
                 kInformationPrintWaiting,
                 QStringLiteral("The printer \"Office_Colour_Laser_Second_Floor_East\" is stopped (Paper jam in "
                                "tray 2; open the front cover and remove the jammed paper).")));
         }},
        {"msg_INF", "print job refused", [](Form* box) {
             static_cast<msg_INF*>(box)->ContentSet(MessageInformation(
                 kInformationPrintNotTaken,
                 QStringLiteral("The printer \"Office_Colour_Laser_Second_Floor_East\" is not accepting jobs (Out "
                                "of toner; a new cartridge is on order).")));
         }},
        // The stopwatch running, then paused.
        {"fstw_IDX", "running", [](Form* w) { static_cast<fstw_IDX*>(w)->lblSTART_Click(); }},
        {"fstw_IDX", "paused", [](Form* w) { static_cast<fstw_IDX*>(w)->lblSTART_Click(); }},
        // The countdown running, then paused.
        {"ftim_IDX", "running", [](Form* w) { static_cast<ftim_IDX*>(w)->lblBTNSTART_Click(); }},
        {"ftim_IDX", "paused", [](Form* w) { static_cast<ftim_IDX*>(w)->lblBTNSTART_Click(); }},
    };
    // The clock through a day of the longest weekday and month names, each hour at a minute
    // and a second of wide digits, morning and afternoon.
    for (int hour = 0; hour < 24; ++hour)
        states.push_back({"falc_IDX", "at a time of day", [hour](Form* w) {
                              WallClockSet([hour] {
                                  return QDateTime(QDate(2026, 9, 30), QTime(hour, 48, 58)).toMSecsSinceEpoch();
                              });
                              static_cast<falc_IDX*>(w)->ClockRefresh();
                          }});
    // The calendar a month on, through every month's name: the year's place on the bar's
    // gradient follows the name's width.
    for (int month = 1; month < 12; ++month)
        states.push_back({"fcln_IDX", "a month on", [](Form* w) { static_cast<fcln_IDX*>(w)->lablDATE_Click(3); }});
    // Temperatures of one to four characters and more, in both units, on the widget and
    // on the Home pane.
    for (const int fahrenheit : {-40, -5, 0, 5, 45, 99, 100, 120})
        for (const bool inFahrenheit : {false, true})
            for (const char* window : {"fwth_IDX", "mdb_IDX"})
                states.push_back({window, inFahrenheit ? "weather in F" : "weather in C",
                                  [=](Form*) { weatherShow(fahrenheit, inFahrenheit); }});
    // A long condition beside the widest temperature and beside one of the full font.
    for (const auto& [fahrenheit, inFahrenheit] : {std::pair{-40, true}, std::pair{5, false}})
        states.push_back({"fwth_IDX", "a long condition", [=](Form*) {
                              weatherShow(fahrenheit, inFahrenheit, QStringLiteral("Light Rain with Thunder"));
                          }});
    // Each widget's row of the dashboard's side list chosen, its information pane showing
    // the widget's headline, notes and buttons.
    for (int row = 0; row < kWidgetCount; ++row)
        states.push_back({"mdb_IDX", "a widget's row", [row](Form* w) { static_cast<mdb_IDX*>(w)->picAPP_Click(row); }});
    return states;
}

// What the window shows, when its texts' contrast is looked at too.
QImage pictureOf(Form* window, bool readable) { return readable ? window->grab().toImage() : QImage(); }

// The window in each of its later states, one after another: the texts cut in any.
void laterStatesCutsFind(Form* window, const QString& when, std::set<QString>& cuts, bool readable)
{
    const QString name = window->Name();
    for (const LaterState& later : laterStates())
        if (name == QLatin1String(later.window)) {
            later.show(window);
            PendingEventsRun();
            const QString caption = name == u"fwth_IDX" || name == u"mdb_IDX"
                                        ? window->findControl<Label>(QStringLiteral("lblNUMBER"))->Caption()
                                        : QString();
            cutTextsFind(window, when + QStringLiteral(", ") + QLatin1String(later.state)
                                     + (caption.trimmed().isEmpty() ? QString() : QStringLiteral(" ") + caption.trimmed()),
                         cuts, pictureOf(window, readable));
        }
}

// The window unloaded, and the weather forms the weather shown loaded, so that the next
// window starts afresh.
void windowUnload(Form* window)
{
    window->Unload();
    PendingEventsRun();
    for (const char* weather : {"fwth_SET", "fwth_IDX"})
        if (Form* f = FormRegistry::existing(QString::fromLatin1(weather)); f && f->isLoaded())
            f->Unload();
    PendingEventsRun();
}

// Each window shown, then in each of its later states, looked at by `look` (the window, and
// the state's name) in each; unloaded after.
void throughTheirStates(const QStringList& windows, const std::function<void(Form*, const QString&)>& look)
{
    for (const QString& name : windows) {
        Form* window = Form::byName(name);
        window->Show();
        PendingEventsRun();
        look(window, QStringLiteral("shown"));
        for (const LaterState& later : laterStates())
            if (name == QLatin1String(later.window)) {
                later.show(window);
                PendingEventsRun();
                look(window, QLatin1String(later.state));
            }
        windowUnload(window);
    }
}

// Each page of the window's tab strips chosen in turn, as by a click on its tab, and looked
// at by `look` (the tab's caption).
void tabPagesThrough(Form* window, const std::function<void(const QString&)>& look)
{
    for (auto* strip : window->client()->findChildren<uctl_PAG*>()) {
        const QStringList captions = TabCaptionsParse(strip->ActiveTabs());
        for (int n = 1; n <= strip->TabCount() && strip->isVisibleTo(window); ++n) {
            strip->setActiveTab(n);
            emit strip->Click(captions.value(n - 1));
            PendingEventsRun();
            look(captions.value(n - 1));
        }
    }
}

// The window in each of its states, and each page of its tab strips: the texts cut in any
// and, when `readable` asks, those that do not stand out.
void windowCutsFind(const QString& name, const QString& theme, std::set<QString>& cuts, bool readable)
{
    Form* window = Form::byName(name);
    ASSERT_NE(window, nullptr) << name.toStdString();
    window->Show();
    PendingEventsRun();
    cutTextsFind(window, theme, cuts, pictureOf(window, readable));
    laterStatesCutsFind(window, theme, cuts, readable);
    tabPagesThrough(window, [&](const QString&) { cutTextsFind(window, theme, cuts, pictureOf(window, readable)); });
    windowUnload(window);
}

void expectNoCuts(const std::set<QString>& cuts)
{
    std::string all;
    for (const QString& cut : cuts)
        all += cut.toStdString() + "\n";
    EXPECT_TRUE(cuts.empty()) << cuts.size() << " texts cut:\n" << all;
}

// The windows that draw texts in the theme's bar and panel fonts: the widgets and the
// dashboard.
bool takesThemeFonts(const QString& name)
{
    return name == u"mdb_IDX" || qobject_cast<WidgetForm*>(Form::byName(name)) != nullptr;
}

class WindowTexts : public test::GalleryWindowsTest {
protected:
    void TearDown() override
    {
        GalleryWindowsTest::TearDown();
        ThemeSettingsLoad();
        WallClockSet({});
    }
};

// The windows the user sizes himself down to a least size: the widgets by their size grip,
// the print window and the dashboard on the window manager's frame.
const char* const kLeastSized[] = {"falc_IDX", "fclc_IDX", "fcln_IDX", "fnte_IDX", "fstw_IDX",
                                   "ftim_IDX", "fwbd_IDX", "fwth_IDX", "fnte_PRN", "mdb_IDX"};

// Every text of the window that does not show whole, runs into another text or a picture
// or, where its face has letters to read, is drawn too small to read, as the window's
// least size is judged; `when` names the state.
void leastSizeCutsFind(Form* window, const QString& when, std::set<QString>& cuts, bool readable)
{
    const std::vector<WindowText> texts = WindowTextsOf(window, BoxedTextPlacesOf);
    const std::vector<WindowText> pictures = WindowTextsOf(window, PicturePlacesOf);
    for (const QStringList& found : {TextsCut(texts), readable ? TextsTooSmall(texts) : QStringList(), TextsCut(pictures),
                                     PicturesTooSmall(pictures), TextsOverPictures(texts, pictures)})
        for (const QString& cut : found)
            cuts.insert(cut + QStringLiteral(" (") + when + QLatin1Char(')'));
    // Every one-line text box that shows and takes typing counts by its box, with nothing
    // typed in it too (a box left out stood under the size grip); a read-only box holds no
    // text while nothing is in it.
    for (auto* box : window->client()->findChildren<TextBox*>()) {
        const QString where = window->Name() + QLatin1Char('.') + box->Name()
                              + (box->Index() >= 0 ? QStringLiteral("(%1)").arg(box->Index()) : QString());
        if (!box->MultiLine() && box->keysAct() && box->isVisibleTo(window) && !ShownArea(box, window).isEmpty()
            && std::ranges::none_of(texts, [&](const WindowText& t) { return t.where == where && !t.place.box.isEmpty(); }))
            cuts.insert(QStringLiteral("%1 \"%2\": its box not counted (%3)").arg(where, box->Text(), when));
    }
}

// The window made as small as the user can make it (1 x 1 pixel asked, as by dragging its
// grip or frame), then in each of its later states (the timers running and paused, each
// month, the clock through a day, every temperature) and with each page of its tab strips,
// then opened afresh from a size that small stored from before: each text whole and large
// enough to read, and the same least size both ways (large enough to read only in faces
// with letters: `readable`). `fonts` names the theme's fonts.
void leastSizeCheck(const QString& name, const QString& fonts, bool readable, std::set<QString>& cuts)
{
    const auto clockSet = [] {
        WallClockSet([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 8, 36)).toMSecsSinceEpoch(); });
    };
    clockSet();
    Form* window = Form::byName(name);
    window->Show();
    PendingEventsRun();
    window->Move(window->Left(), window->Top(), Twips::perPixelX(), Twips::perPixelY());
    PendingEventsRun();
    const QSize least = window->size();
    const QString dragged = fonts + QStringLiteral(", resized to 1 x 1");
    leastSizeCutsFind(window, dragged, cuts, readable);
    for (const LaterState& later : laterStates())
        if (name == QLatin1String(later.window)) {
            later.show(window);
            PendingEventsRun();
            leastSizeCutsFind(window, dragged + QStringLiteral(", ") + QLatin1String(later.state), cuts, readable);
        }
    tabPagesThrough(window, [&](const QString& tab) {
        leastSizeCutsFind(window, dragged + QStringLiteral(", tab ") + tab, cuts, readable);
    });
    if (window->size() != least)
        cuts.insert(QStringLiteral("%1 changed its size in a later state (%2)").arg(name, fonts));
    windowUnload(window);
    // The notes editor keeps its size with its notes, not in the window's own settings; the
    // dashboard keeps its place only and opens at its own size.
    if (name == u"fnte_IDX" || name == u"mdb_IDX")
        return;
    clockSet();
    // A program started afresh, its windows made anew.
    FormRegistry::destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = Form::byName(name);
    for (const char* edge : {"Width", "Height"})
        RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + name + QStringLiteral("\\Window"), QLatin1String(edge),
                         QStringLiteral("15"));
    window->Show();
    PendingEventsRun();
    if (window->size() != least)
        cuts.insert(QStringLiteral("%1 opened from a stored 1 x 1 at %2 x %3, dragged to %4 x %5 (%6)")
                        .arg(name)
                        .arg(window->width()).arg(window->height()).arg(least.width()).arg(least.height())
                        .arg(fonts));
    leastSizeCutsFind(window, fonts + QStringLiteral(", stored at 1 x 1"), cuts, readable);
    windowUnload(window);
}

}  // namespace

// Every window as the gallery draws it, in each state it shows later (a stopwatch and a
// countdown running and paused, temperatures of every length), and each page of its tab
// strips: each label, check box, option button, button, frame caption and tab shows its
// text whole, in the program's UI font (and the widgets' theme fonts) at 96 dots per inch.
TEST_F(WindowTexts, ShowWhole)
{
    ASSERT_DOUBLE_EQ(Twips::perPixelX(), 15.0);
    std::set<QString> cuts;
    for (const QString& name : FormRegistry::names())
        windowCutsFind(name, QStringLiteral("default theme"), cuts, true);
    expectNoCuts(cuts);
}

// A tab strip draws its page's edges round its whole rectangle: every button of a window
// stands on its page, inside those edges, or clear of it, never across an edge (the line
// through the buttons of a dialog whose page ran down past its buttons).
TEST_F(WindowTexts, ButtonsStandClearOfTabPageEdges)
{
    std::set<QString> crossed;
    for (const QString& name : FormRegistry::names()) {
        Form* window = Form::byName(name);
        window->Show();
        PendingEventsRun();
        for (auto* strip : window->client()->findChildren<uctl_PAG*>()) {
            if (!strip->isVisibleTo(window))
                continue;
            const QRect page(strip->mapTo(window, QPoint()), strip->size());
            for (auto* button : window->client()->findChildren<CommandButton*>()) {
                const QRect r(button->mapTo(window, QPoint()), button->size());
                if (button->isVisibleTo(window) && r.intersects(page) && !page.adjusted(1, 1, -1, -1).contains(r))
                    crossed.insert(QStringLiteral("%1.%2 at %3,%4 %5x%6 across the page of %7, %8,%9 %10x%11")
                                       .arg(name, button->Name())
                                       .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                       .arg(strip->objectName())
                                       .arg(page.x()).arg(page.y()).arg(page.width()).arg(page.height()));
            }
        }
        windowUnload(window);
    }
    EXPECT_TRUE(crossed.empty()) << QStringList(crossed.begin(), crossed.end()).join(u'\n').toStdString();
}

namespace {

// Whether a window draws in the theme's colours (the dialogs' side, title and framed
// panes, the webcam page): it shows differently under two presets of other colours.
bool takesThemeColours(const QString& name, const std::vector<std::pair<QString, ThemeValues>>& themes)
{
    std::vector<QImage> pictures;
    for (const char* preset : {"Black and Yellow", "White Paper"}) {
        const auto theme = std::ranges::find(themes, QLatin1String(preset), &std::pair<QString, ThemeValues>::first);
        if (theme == themes.end())
            return true;
        ThemeSettings = theme->second;
        Form* window = Form::byName(name);
        window->Show();
        PendingEventsRun();
        pictures.push_back(window->grab().toImage());
        windowUnload(window);
    }
    return pictures.front() != pictures.back();
}

}  // namespace

// The same for the windows in the theme's fonts or colours under every theme that comes
// with the program (the widgets, the dashboard, and the dialogs and the webcam page, which
// take the theme's colours: a pane filled with the theme's colour under its labels): every
// text whole, clear of the others, and standing out from what lies behind it.
TEST_F(WindowTexts, ShowWholeInEveryThemePreset)
{
    const std::vector<std::pair<QString, ThemeValues>> themes = GalleryThemePresets();
    ASSERT_FALSE(themes.empty());
    QStringList windows = FormRegistry::names();
    windows.removeIf([&themes](const QString& name) { return !takesThemeFonts(name) && !takesThemeColours(name, themes); });
    ASSERT_TRUE(windows.contains(QStringLiteral("ftim_IDX")));
    ASSERT_TRUE(windows.contains(QStringLiteral("mdb_WCM")));
    ASSERT_TRUE(windows.contains(QStringLiteral("fwbd_SET")));
    std::set<QString> cuts;
    for (const auto& [theme, values] : themes) {
        ThemeSettings = values;
        for (const QString& name : windows)
            windowCutsFind(name, theme, cuts, true);
    }
    expectNoCuts(cuts);
}

// The pens of the whiteboard and the calendar show the colour they draw in under every
// preset, whatever the panel's colours behind them, and each stands out from the strip (a
// black pen on a dark strip too).
TEST_F(WindowTexts, PensShowTheirColoursInEveryThemePreset)
{
    std::set<QString> faded;
    for (const auto& [theme, values] : GalleryThemePresets()) {
        ThemeSettings = values;
        for (const char* name : {"fwbd_IDX", "fcln_IDX"}) {
            Form* window = Form::byName(QString::fromLatin1(name));
            ASSERT_NE(window, nullptr) << name;
            window->Show();
            PendingEventsRun();
            const QImage picture = pictureOf(window, true);
            for (auto* pen : window->client()->findChildren<Label*>(QStringLiteral("lablTOOLS"))) {
                if (!pen->ColourShown() || !pen->isVisibleTo(window))
                    continue;
                const QColor colour = SystemColors::toQColor(pen->ForeColor());
                const QRect area(pen->mapTo(window, QPoint()), pen->size());
                bool shown = false;
                for (int y = area.top(); y <= area.bottom() && !shown; ++y)
                    for (int x = area.left(); x <= area.right() && !shown; ++x)
                        shown = picture.rect().contains(x, y) && picture.pixelColor(x, y).rgb() == colour.rgb();
                if (!shown)
                    faded.insert(QStringLiteral("%1 pen %2 (%3)").arg(QLatin1String(name)).arg(pen->Index()).arg(theme));
                if (const std::optional<Readability> r = readabilityOf(picture, area, QRegion(picture.rect()));
                    r && r->contrast < kTextContrastLeast)
                    faded.insert(QStringLiteral("%1 pen %2 (%3): nothing stands out from %4, contrast %5")
                                     .arg(QLatin1String(name))
                                     .arg(pen->Index())
                                     .arg(theme, r->back.name())
                                     .arg(r->contrast, 0, 'f', 2));
            }
            window->Unload();
            PendingEventsRun();
        }
    }
    EXPECT_TRUE(faded.empty()) << QStringList(faded.begin(), faded.end()).join(u'\n').toStdString();
}

namespace {

// How a text of the window's picture reads where it reads least: the colour it is drawn in
// (the ink pixel standing out most from the pixels around the whole text) against the mean
// of the pixels just above and below each letter-wide stretch of it. On a gradient the
// stretches stand on different colours.
struct LeastReading {
    QColor text;
    QColor back;
    double contrast = 21;
};
// The mean colour just above and below each letter-wide stretch of a text, left to right.
std::vector<QColor> backsAlong(const QImage& picture, const QRect& inked, int letterWidth)
{
    std::vector<QColor> backs;
    for (int left = inked.left(); left <= inked.right(); left += letterWidth) {
        std::vector<QColor> around;
        for (int x = left; x < left + letterWidth && x <= inked.right(); ++x)
            for (const int y : {inked.top() - 3, inked.top() - 2, inked.bottom() + 2, inked.bottom() + 3})
                if (picture.rect().contains(x, y))
                    around.push_back(picture.pixelColor(x, y));
        if (around.empty())
            continue;
        double red = 0, green = 0, blue = 0;
        for (const QColor& c : around)
            red += c.red(), green += c.green(), blue += c.blue();
        const auto n = double(around.size());
        backs.emplace_back(int(red / n), int(green / n), int(blue / n));
    }
    return backs;
}

// A caption ringed so that its shape shows (`ring`, where a pixel of its ink shows it) reads
// on each stretch by its letters or by their ring, whichever stands out there.
LeastReading leastReadingOf(const QImage& picture, const QRect& inked, int letterWidth, const QColor& ring = {})
{
    LeastReading least;
    const std::optional<Readability> whole = readabilityOf(picture, inked, QRegion(picture.rect()));
    if (!whole)
        return least;
    least.text = whole->text;
    bool ringShows = false;
    for (int y = inked.top(); y <= inked.bottom() && ring.isValid() && !ringShows; ++y)
        for (int x = inked.left(); x <= inked.right() && !ringShows; ++x)
            ringShows = picture.rect().contains(x, y) && picture.pixelColor(x, y).rgb() == ring.rgb();
    for (const QColor& back : backsAlong(picture, inked, letterWidth))
        if (const double c = std::max(ColorContrast(least.text, back), ringShows ? ColorContrast(ring, back) : 1.0);
            c < least.contrast)
            least = {least.text, back, c};
    return least;
}

// A text that read badly on a bar's gradient or a plain back, in a state the window shows.
struct TextOnBack {
    const char* window;
    const char* label;
    const char* state;
    std::function<void(Form*)> show;
};

std::vector<TextOnBack> textsOnBacks()
{
    const auto nothing = [](Form*) {};
    std::vector<TextOnBack> texts = {
        {"ftim_IDX", "lblBTNSTOP", "at load", nothing},
        {"fstw_IDX", "lblSTOP", "at load", nothing},
        {"mdb_WCM", "lblNOTICE", "with no camera chosen", nothing},
        // A result as long as the band takes, its right end on the band's light end.
        {"fclc_IDX", "lblDISPLAYNO", "a long result", [](Form* w) {
             auto* calculator = static_cast<fclc_IDX*>(w);
             for (const CalculatorKey key : {CalculatorKey::Digit9, CalculatorKey::Digit8, CalculatorKey::Digit7,
                                             CalculatorKey::Digit6, CalculatorKey::Digit5, CalculatorKey::Digit4,
                                             CalculatorKey::Digit3, CalculatorKey::Digit2, CalculatorKey::Digit1})
                 emit calculator->keyLabel(key)->Click();
         }},
    };
    // The month's name and the year through the months: the year's place on the bar
    // follows the name's width.
    for (int month = 0; month < 12; ++month)
        for (const char* label : {"lttllMONTH", "lttlYEAR"})
            texts.push_back({"fcln_IDX", label, "a month on", [month](Form* w) {
                                 for (int i = 0; i < month; ++i)
                                     static_cast<fcln_IDX*>(w)->lablDATE_Click(3);
                             }});
    return texts;
}

}  // namespace

// The texts that sit on a bar's gradient or on a window's colour under every preset: each
// stands out from what lies under every part of it, not only from the mean of the bar.
TEST_F(WindowTexts, ReadWhereTheyStandInEveryThemePreset)
{
    std::set<QString> faint;
    // The webcam page's notice shows while a picture is on its way or no camera is chosen;
    // a download ends here before the page could be read.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "mdb_WCM\\Details", "Cam Location webcam", "(none)");
    for (const auto& [theme, values] : GalleryThemePresets()) {
        ThemeSettings = values;
        for (const TextOnBack& t : textsOnBacks()) {
            Form* window = Form::byName(QString::fromLatin1(t.window));
            ASSERT_NE(window, nullptr) << t.window;
            window->Show();
            PendingEventsRun();
            t.show(window);
            PendingEventsRun();
            auto* label = window->control<Label>(t.label);
            const LeastReading r = leastReadingOf(window->grab().toImage(), labelInk(window, label),
                                                  std::max(2, QFontMetrics(label->captionFont()).averageCharWidth()),
                                                  label->CaptionRingDrawn());
            if (r.contrast < kTextContrastKept)
                faint.insert(QStringLiteral("%1.%2 \"%3\" (%4, %5): %6 on %7, contrast %8")
                                 .arg(QLatin1String(t.window), QLatin1String(t.label), label->Caption().trimmed(), theme,
                                      QLatin1String(t.state), r.text.name(), r.back.name())
                                 .arg(r.contrast, 0, 'f', 2));
            window->Unload();
            PendingEventsRun();
        }
    }
    EXPECT_TRUE(faint.empty()) << faint.size() << " texts read badly:\n"
                               << QStringList(faint.begin(), faint.end()).join(u'\n').toStdString();
}

namespace {

// A control whose caption the program changes, and the steps that take it through its states.
struct CaptionStates {
    const char* window;
    const char* label;
    int steps;
    std::function<void(Form*, int)> step;
};

std::vector<CaptionStates> captionStatesTable()
{
    // Start, pause (Start reads Resume, Stop reads Reset), reset, then again.
    const auto countdownStep = [](Form* w, int step) {
        auto* countdown = static_cast<ftim_IDX*>(w);
        if (step % 2 == 0)
            countdown->lblBTNSTART_Click();
        else
            countdown->lblBTNSTOP_Click();
    };
    return {
        // Start, Pause, Resume and Stop, Reset: the timers' buttons.
        {"ftim_IDX", "lblBTNSTOP", 4, countdownStep},
        {"ftim_IDX", "lblBTNSTART", 4, countdownStep},
        {"fstw_IDX", "lblSTART", 3, [](Form* w, int) { static_cast<fstw_IDX*>(w)->lblSTART_Click(); }},
        {"fstw_IDX", "lblSTOP", 3, [](Form* w, int) { static_cast<fstw_IDX*>(w)->lblSTART_Click(); }},
        // Each month's name and the year after it.
        {"fcln_IDX", "lttllMONTH", 11, [](Form* w, int) { static_cast<fcln_IDX*>(w)->lablDATE_Click(3); }},
        {"fcln_IDX", "lttlYEAR", 11, [](Form* w, int) { static_cast<fcln_IDX*>(w)->lablDATE_Click(3); }},
    };
}

}  // namespace

// A caption the program changes takes one colour in every state under every preset (the
// timers' buttons through a run, the calendar's month and year through the months); on the
// bars of the widgets one caption colour on one bar colour takes one drawn colour, in every
// widget and every state (the stopwatch's Start and the countdown's, the clock's date and
// the calendar's glyphs); and the dashboard's links keep the link colour.
TEST_F(WindowTexts, CaptionColoursHoldInEveryThemePreset)
{
    std::set<QString> changed;
    const auto drawnColour = [](Form* window, Label* label) {
        return captionColourSeen(window->grab().toImage(), window, label);
    };
    // Within the rounding of the smoothed letters.
    const auto apart = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) > 3 || std::abs(a.green() - b.green()) > 3 || std::abs(a.blue() - b.blue()) > 3;
    };
    QStringList widgets = FormRegistry::names();
    widgets.removeIf([](const QString& name) { return !qobject_cast<WidgetForm*>(Form::byName(name)); });
    for (const auto& [theme, values] : GalleryThemePresets()) {
        ThemeSettings = values;
        // Where each colour of a caption on a widget's bar was first drawn, and in which
        // colour: the bars of one preset are one bar colour.
        std::map<QRgb, std::pair<QString, QColor>> onBars;
        const auto barCaptionsSeen = [&](Form* window, const QString& when) {
            window->grab();
            for (auto* label : window->client()->findChildren<Label*>()) {
                auto* bar = qobject_cast<PictureBox*>(label->parentWidget());
                if (!bar || bar->objectName() != u"pfrBAR" || label->BackStyle() != 0 || label->ColourShown()
                    || !label->isVisibleTo(window) || !label->isEnabled() || label->Caption().trimmed().isEmpty()
                    || !label->CaptionColourDrawn().isValid())
                    continue;
                const QColor drawn = label->CaptionColourDrawn();
                const QString where = QStringLiteral("%1.%2(%3) \"%4\" (%5)")
                                          .arg(window->Name(), label->objectName())
                                          .arg(label->Index())
                                          .arg(label->Caption().trimmed(), when);
                // The caption's own colour wherever it reads across the bar's gradient, by
                // itself or ringed in black or white.
                const QColor own = SystemColors::toQColor(label->ForeColor());
                const std::vector<QColor> across = StretchColours(
                    bar->image(), QRect(0, label->y(), bar->width(), label->height()),
                    std::max(2, QFontMetrics(label->captionFont()).averageCharWidth()));
                const auto reads = [&](const QColor& ring) {
                    return std::ranges::all_of(across, [&](const QColor& back) {
                        return std::max(ColorContrast(own, back), ColorContrast(ring, back)) >= kTextContrastLeast;
                    });
                };
                if ((reads(Qt::black) || reads(Qt::white)) && apart(drawn, own))
                    changed.insert(QStringLiteral("%1: %2 drawn %3, not its own %4, which reads across the bar")
                                       .arg(theme, where, drawn.name(), own.name()));
                const auto [first, isNew] =
                    onBars.try_emplace(SystemColors::toQColor(label->ForeColor()).rgb(), where, drawn);
                if (!isNew && apart(first->second.second, drawn))
                    changed.insert(QStringLiteral("%1: %2 %3, %4 %5")
                                       .arg(theme, first->second.first, first->second.second.name(), where, drawn.name()));
            }
        };
        throughTheirStates(widgets, barCaptionsSeen);
        for (const CaptionStates& control : captionStatesTable()) {
            Form* window = Form::byName(QString::fromLatin1(control.window));
            window->Show();
            PendingEventsRun();
            auto* label = window->control<Label>(control.label);
            const QColor first = drawnColour(window, label);
            const QString firstCaption = label->Caption().trimmed();
            for (int step = 0; step < control.steps; ++step) {
                control.step(window, step);
                PendingEventsRun();
                if (!label->isVisibleTo(window))
                    continue;
                const QColor now = drawnColour(window, label);
                if (apart(now, first))
                    changed.insert(QStringLiteral("%1.%2 (%3): %4 \"%5\", %6 \"%7\"")
                                       .arg(QLatin1String(control.window), QLatin1String(control.label), theme,
                                            first.name(), firstCaption, now.name(), label->Caption().trimmed()));
            }
            windowUnload(window);
        }
        auto* dashboard = static_cast<mdb_IDX*>(Form::byName(QStringLiteral("mdb_IDX")));
        dashboard->Show();
        for (const int row : {8, 1}) {  // the Home pane's links and the information pane's
            dashboard->picAPP_Click(row);
            PendingEventsRun();
            for (const char* name : {"lbhUPDATES", "lblUPDATE", "lbhTHEMEEDIT", "lblTHEME", "lbhEDITPROG", "lblEDITP"}) {
                auto* link = dashboard->control<Label>(name);
                if (!link->isVisibleTo(dashboard))
                    continue;
                if (const QColor seen = drawnColour(dashboard, link);
                    apart(seen, SystemColors::toQColor(link->ForeColor())))
                    changed.insert(QStringLiteral("mdb_IDX.%1 (%2): drawn %3").arg(QLatin1String(name), theme, seen.name()));
            }
        }
        dashboard->Unload();
        PendingEventsRun();
    }
    EXPECT_TRUE(changed.empty()) << QStringList(changed.begin(), changed.end()).join(u'\n').toStdString();
}

// Every box the user types into straight on a widget's strip (the notes editor's length
// box, the countdown's fields), under every preset and in every state, shows where it is:
// its edge stands out at least 3:1 from the strip just beside it all round, or its fill
// does. (A box with the focus shows the style's focus edge and is left out.)
TEST_F(WindowTexts, BoxesOnStripsShowTheirEdgesInEveryThemePreset)
{
    std::set<QString> unseen;
    QStringList widgets = FormRegistry::names();
    widgets.removeIf([](const QString& name) { return !qobject_cast<WidgetForm*>(Form::byName(name)); });
    int judged = 0;
    for (const auto& [theme, values] : GalleryThemePresets()) {
        ThemeSettings = values;
        throughTheirStates(widgets, [&](Form* window, const QString& when) {
            const QImage picture = window->grab().toImage();
            for (auto* box : window->client()->findChildren<TextBox*>()) {
                auto* strip = qobject_cast<PictureBox*>(box->parentWidget());
                if (!strip || strip->KeepDrawing() || box->MultiLine() || !box->isVisibleTo(window) || box->hasFocus())
                    continue;
                ++judged;
                const QRect r(box->mapTo(window, QPoint()), box->size());
                // Each pixel of the edge against the strip two pixels out, the corners left
                // out; the fill three pixels in from the left edge against the strip there.
                double edgeLeast = 21;
                const auto pair = [&](QPoint edge, QPoint out) {
                    if (picture.rect().contains(edge) && picture.rect().contains(out))
                        edgeLeast = std::min(edgeLeast, ColorContrast(picture.pixelColor(edge), picture.pixelColor(out)));
                };
                for (int x = r.left() + 3; x <= r.right() - 3; ++x) {
                    pair({x, r.top()}, {x, r.top() - 2});
                    pair({x, r.bottom()}, {x, r.bottom() + 2});
                }
                for (int y = r.top() + 3; y <= r.bottom() - 3; ++y) {
                    pair({r.left(), y}, {r.left() - 2, y});
                    pair({r.right(), y}, {r.right() + 2, y});
                }
                const QPoint fill(r.left() + 3, r.center().y()), beside(r.left() - 2, r.center().y());
                const double fillContrast = ColorContrast(picture.pixelColor(fill), picture.pixelColor(beside));
                if (edgeLeast < kTextContrastLeast && fillContrast < kTextContrastLeast)
                    unseen.insert(QStringLiteral("%1.%2(%3) (%4, %5): edge %6, fill %7 against the strip")
                                      .arg(window->Name(), box->Name())
                                      .arg(box->Index())
                                      .arg(theme, when)
                                      .arg(edgeLeast, 0, 'f', 2)
                                      .arg(fillContrast, 0, 'f', 2));
            }
        });
    }
    EXPECT_GT(judged, 0);
    EXPECT_TRUE(unseen.empty()) << unseen.size() << " boxes:\n"
                                << QStringList(unseen.begin(), unseen.end()).join(u'\n').toStdString();
}

namespace {

// The families the theme editor's bar and panel font lists offer on this machine, less
// the program's own symbol fonts, whose captions are pictures.
QStringList listedTextFamilies()
{
    QStringList families = FontNamesListed(QFontDatabase::families());
    families.removeIf([](const QString& family) {
        return family == QLatin1String(Fonts::kIconFamily) || family == QLatin1String(Fonts::kMarksFamily)
               || family == QLatin1String(Fonts::kDingsFamily);
    });
    return families;
}

}  // namespace

// The listed families dealt into groups, one test each, so that the groups run side by side
// and none runs long on a slow build.
constexpr int kFamilyGroups = 4;
class WindowTextsInListedFonts : public WindowTexts, public ::testing::WithParamInterface<int> {};

// The same for the windows in the theme's fonts with each family the font lists offer as
// the bar and the panel font: every kFamilyGroups-th family from the group's number on.
TEST_P(WindowTextsInListedFonts, ShowWholeInEveryListedFont)
{
    const QStringList families = listedTextFamilies();
    ASSERT_FALSE(families.isEmpty());
    QStringList windows = FormRegistry::names();
    windows.removeIf([](const QString& name) { return !takesThemeFonts(name); });
    std::set<QString> cuts;
    for (qsizetype index = GetParam(); index < families.size(); index += kFamilyGroups) {
        const QString& family = families[index];
        ThemeSettings = ThemeSettingsDefaults();
        ThemeSettings.BarFont = family;
        ThemeSettings.PanelFont = family;
        for (const QString& name : windows)
            windowCutsFind(name, family, cuts, false);
    }
    expectNoCuts(cuts);
}

INSTANTIATE_TEST_SUITE_P(Families, WindowTextsInListedFonts, ::testing::Range(0, kFamilyGroups),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Group" + std::to_string(info.param + 1) + "of" + std::to_string(kFamilyGroups);
                         });

// One widget each, so that the widgets' sweeps run side by side.
class WindowTextsAtLeastSize : public WindowTexts, public ::testing::WithParamInterface<const char*> {};

// Every window the user sizes at its least size; a widget in the theme's fonts of each
// preset and with each family the font lists offer as the bar and panel font (a face of
// wider or taller letters raises the least size), a window that takes no theme in the
// program's own. A listed face without Latin letters (a face of dingbats or other symbols)
// prints symbols where the digits and letters go: it shows nothing to read, so no size
// makes its letters readable, but its texts still show whole and clear of one another and
// of the pictures.
TEST_P(WindowTextsAtLeastSize, ShowWholeAtTheLeastSize)
{
    struct Fonts {
        QString name;
        QString bar;
        QString panel;
    };
    std::vector<Fonts> table;
    const auto add = [&table](const QString& name, const QString& bar, const QString& panel) {
        if (std::ranges::none_of(table, [&](const Fonts& f) { return f.bar == bar && f.panel == panel; }))
            table.push_back({name, bar, panel});
    };
    const ThemeValues defaults = ThemeSettingsDefaults();
    add(QStringLiteral("default theme"), defaults.BarFont, defaults.PanelFont);
    if (takesThemeFonts(QString::fromLatin1(GetParam()))) {
        for (const auto& [theme, values] : GalleryThemePresets())
            add(theme, values.BarFont, values.PanelFont);
        for (const QString& family : listedTextFamilies())
            add(family, family, family);
    }
    std::set<QString> cuts;
    for (const Fonts& fonts : table) {
        ThemeSettings = defaults;
        ThemeSettings.BarFont = fonts.bar;
        ThemeSettings.PanelFont = fonts.panel;
        // A face of symbols on the Latin codes lists the Symbol writing system beside Latin.
        const bool readable = std::ranges::all_of(QStringList{fonts.bar, fonts.panel}, [](const QString& family) {
            const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
            return systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol);
        });
        leastSizeCheck(QString::fromLatin1(GetParam()), fonts.name, readable, cuts);
    }
    expectNoCuts(cuts);
}

INSTANTIATE_TEST_SUITE_P(Widgets, WindowTextsAtLeastSize, ::testing::ValuesIn(kLeastSized),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The same when the theme's fonts change while the windows show (the theme editor applying
// a font): no window keeps a place measured in the font before.
TEST_F(WindowTexts, ShowWholeAfterALiveFontChange)
{
    QStringList windows = FormRegistry::names();
    windows.removeIf([](const QString& name) { return !takesThemeFonts(name); });
    std::set<QString> cuts;
    for (const QString& name : windows) {
        Form* window = Form::byName(name);
        ThemeSettings = ThemeSettingsDefaults();
        window->Show();
        PendingEventsRun();
        for (const QString& family : listedTextFamilies()) {
            ThemeSettings.BarFont = family;
            ThemeSettings.PanelFont = family;
            if (auto* dashboard = qobject_cast<mdb_IDX*>(window))
                dashboard->ThemeRefresh();
            else
                WidgetThemeApply(window);
            PendingEventsRun();
            cutTextsFind(window, family + QStringLiteral(", changed while shown"), cuts);
        }
        window->Unload();
        PendingEventsRun();
    }
    expectNoCuts(cuts);
}

namespace {

// Where a label's caption is inked, in its window.
QRect captionInk(Form* window, const Label* label)
{
    const QFontMetrics fm(label->font());
    const QRect ink = fm.tightBoundingRect(label->Caption());
    // Drawn from the label's top-left: the baseline lies one ascent down.
    const int left = label->Alignment() == 2 ? (label->QWidget::width() - fm.horizontalAdvance(label->Caption())) / 2 : 0;
    return ink.translated(label->mapTo(window, QPoint(left, fm.ascent())));
}

}  // namespace

// Temperatures from -40 to 120 degrees, in both units, in the theme's fonts of every
// preset: on the weather widget and on the dashboard's Home pane the temperature stands
// clear of the condition glyph, and on the Home pane inside the pane.
TEST_F(WindowTexts, TemperaturesStandClearOfTheGlyph)
{
    std::vector<std::pair<QString, ThemeValues>> themes = GalleryThemePresets();
    themes.emplace_back(QStringLiteral("default theme"), ThemeSettingsDefaults());
    for (const auto& [theme, values] : themes) {
        ThemeSettings = values;
        auto* dashboard = static_cast<mdb_IDX*>(Form::byName(QStringLiteral("mdb_IDX")));
        dashboard->Show();
        dashboard->picAPP_Click(8);  // the Home row
        Form* widget = Form::byName(QStringLiteral("fwth_IDX"));
        widget->Show();
        Control* pane = dashboard->control("pfrHOME");
        const QRect home(pane->mapTo(dashboard, QPoint()), pane->size());
        for (int fahrenheit = -40; fahrenheit <= 120; fahrenheit += 5)
            for (const bool inFahrenheit : {false, true}) {
                weatherShow(fahrenheit, inFahrenheit);
                PendingEventsRun();
                for (Form* window : {static_cast<Form*>(widget), static_cast<Form*>(dashboard)}) {
                    const auto* number = window->control<Label>("lblNUMBER");
                    const QRect temperature = captionInk(window, number);
                    const QRect glyph = captionInk(window, window->control<Label>("lblWEATHER"));
                    const std::string seen = window->Name().toStdString() + " \"" + number->Caption().toStdString()
                                             + "\" (" + theme.toStdString() + ")";
                    ASSERT_FALSE(temperature.isEmpty()) << seen;
                    ASSERT_FALSE(glyph.isEmpty()) << seen;
                    EXPECT_FALSE(temperature.intersects(glyph)) << seen << " " << temperature.x() << "-"
                                                                << temperature.right() << " glyph " << glyph.x() << "-"
                                                                << glyph.right();
                    if (window == dashboard) {
                        EXPECT_TRUE(home.contains(temperature)) << seen;
                    }
                }
            }
        windowUnload(widget);
        windowUnload(dashboard);
    }
}

// The weather widget dragged to sizes of other shapes than its design's (wide and low,
// narrow, large), in the theme's fonts of every preset and in each state it shows: every
// text whole, large enough to read and clear of the condition glyph and the bar's buttons.
TEST_F(WindowTexts, WeatherShowsWholeAtEverySize)
{
    std::vector<std::pair<QString, ThemeValues>> themes = GalleryThemePresets();
    themes.emplace_back(QStringLiteral("default theme"), ThemeSettingsDefaults());
    const QSize sizes[] = {{4500, 2500}, {9000, 1500}, {12000, 2000}, {9000, 2500}, {3300, 2500}, {9000, 5000}};
    std::set<QString> cuts;
    for (const auto& [theme, values] : themes) {
        ThemeSettings = values;
        for (const QSize& size : sizes) {
            Form* widget = Form::byName(QStringLiteral("fwth_IDX"));
            widget->Show();
            PendingEventsRun();
            widget->Move(widget->Left(), widget->Top(), size.width(), size.height());
            PendingEventsRun();
            const QString when = QStringLiteral("%1, %2 x %3").arg(theme).arg(size.width()).arg(size.height());
            leastSizeCutsFind(widget, when, cuts, true);
            for (const LaterState& later : laterStates())
                if (QLatin1String(later.window) == u"fwth_IDX") {
                    later.show(widget);
                    PendingEventsRun();
                    leastSizeCutsFind(widget, when + QStringLiteral(", ") + QLatin1String(later.state) + QLatin1Char(' ')
                                                  + widget->control<Label>("lblNUMBER")->Caption().trimmed(),
                                      cuts, true);
                }
            windowUnload(widget);
        }
    }
    expectNoCuts(cuts);
}

// "Weather not available" (no temperature, no description) stands where the temperature
// line stands under a reading, with each family the font lists offer as the panel font: a
// face of tall lines does not drop it to the widget's foot.
TEST_F(WindowTexts, WeatherNoticeStandsWhereTheLineStands)
{
    std::set<QString> dropped;
    for (const QString& family : listedTextFamilies()) {
        ThemeSettings = ThemeSettingsDefaults();
        ThemeSettings.PanelFont = family;
        Form* widget = Form::byName(QStringLiteral("fwth_IDX"));
        widget->Show();
        PendingEventsRun();
        auto* line = widget->control<Label>("lblNUMBERDESC");
        line->setCaption(fwth_SET::NotAvailableText());
        widget->control<Label>("lblDESC")->setCaption(QString());
        PendingEventsRun();
        const double notice = line->Top();
        weatherShow(45, false);
        PendingEventsRun();
        if (notice > line->Top() + Twips::perPixelY())
            dropped.insert(QStringLiteral("%1: at %2 twips, the line under a reading at %3").arg(family).arg(notice).arg(line->Top()));
        windowUnload(widget);
    }
    EXPECT_TRUE(dropped.empty()) << QStringList(dropped.begin(), dropped.end()).join(u'\n').toStdString();
}

// The glyphs and captions of one kind on one strip of a widget (the labels of one colour
// and font on a bar or a body) are drawn in one colour under every preset wherever one of
// the colours they show reads on all of them: never some in their own colour and some in
// black or white, nor some black and some white.
TEST_F(WindowTexts, OneKindOnAStripTakesOneColourInEveryThemePreset)
{
    QStringList widgets = FormRegistry::names();
    widgets.removeIf([](const QString& name) { return !qobject_cast<WidgetForm*>(Form::byName(name)); });
    ASSERT_TRUE(widgets.contains(QStringLiteral("fnte_IDX")));
    struct Shown {
        QString label;
        QColor text;
        std::vector<QColor> backs;
    };
    std::set<QString> mixed;
    for (const auto& [theme, values] : GalleryThemePresets()) {
        ThemeSettings = values;
        for (const QString& name : widgets) {
            Form* window = Form::byName(name);
            window->Show();
            // The keys on the window itself: a bar button's focus mark, round its caption, is
            // no text and no backdrop.
            window->client()->setFocus(Qt::OtherFocusReason);
            PendingEventsRun();
            const QImage picture = window->grab().toImage();
            std::map<std::tuple<QWidget*, qint32, QString>, std::vector<Shown>> kinds;
            for (auto* label : window->client()->findChildren<Label*>()) {
                auto* strip = qobject_cast<PictureBox*>(label->parentWidget());
                if (!strip || strip->KeepDrawing() || label->BackStyle() != 0 || label->ColourShown()
                    || !label->isVisibleTo(window) || !label->isEnabled() || label->Caption().trimmed().isEmpty())
                    continue;
                const QRect ink = labelInk(window, label);
                if (const QColor seen = captionColourSeen(picture, window, label); seen.isValid())
                    kinds[{strip, label->ForeColor(), label->font().family()}].push_back(
                        {QStringLiteral("%1(%2)").arg(label->objectName()).arg(label->Index()), seen,
                         backsAlong(picture, ink, std::max(2, QFontMetrics(label->captionFont()).averageCharWidth()))});
            }
            // Two colours apart beyond the rounding of the smoothed letters.
            const auto apart = [](const QColor& a, const QColor& b) {
                return std::abs(a.red() - b.red()) > 64 || std::abs(a.green() - b.green()) > 64
                       || std::abs(a.blue() - b.blue()) > 64;
            };
            for (const auto& [kind, shown] : kinds) {
                const bool oneColour = std::ranges::all_of(shown, [&](const Shown& s) {
                    return !apart(s.text, shown.front().text);
                });
                const bool oneReads = std::ranges::any_of(shown, [&](const Shown& candidate) {
                    return std::ranges::all_of(shown, [&](const Shown& s) {
                        return LeastContrast(candidate.text, s.backs) >= kTextContrastLeast;
                    });
                });
                if (oneColour || !oneReads)
                    continue;
                QStringList seen;
                for (const Shown& s : shown)
                    seen << s.label + QLatin1Char(' ') + s.text.name();
                mixed.insert(QStringLiteral("%1.%2 (%3): %4")
                                 .arg(name, std::get<0>(kind)->objectName(), theme, seen.join(QStringLiteral(", "))));
            }
            windowUnload(window);
        }
    }
    EXPECT_TRUE(mixed.empty()) << QStringList(mixed.begin(), mixed.end()).join(u'\n').toStdString();
}

namespace {

// How high a fitted text inks its digits in the theme's fonts as they are now, at load and
// in each later state of its window: the countdown's minutes field (running, paused), the
// clock's time (through a day), the calendar's year (through the months).
std::vector<int> digitHeights(const char* windowName, const char* control)
{
    Form* window = Form::byName(QString::fromLatin1(windowName));
    window->Show();
    PendingEventsRun();
    const auto height = [window, control] {
        const std::vector<TextPlace> places = TextPlacesOf(window->control<Control>(control));
        return places.empty() ? 0 : places.front().inked.height();
    };
    std::vector<int> heights{height()};
    for (const LaterState& later : laterStates())
        if (QLatin1String(later.window) == QLatin1String(windowName)) {
            later.show(window);
            PendingEventsRun();
            heights.push_back(height());
        }
    windowUnload(window);
    return heights;
}

}  // namespace

// The fitted digits (the countdown's fields, the clock's time, the calendar's year) stand as
// high (within a fifth) as under the program's own preset under every preset and with each
// family the font lists offer as the bar and the panel font, in every state: a face missing
// on the machine, or one of wide digits or of digits standing low in their em, prints them
// no smaller.
TEST_F(WindowTexts, FittedDigitsStandAsHighInEveryFont)
{
    std::vector<std::pair<QString, ThemeValues>> table = GalleryThemePresets();
    const auto blue = std::ranges::find(table, QStringLiteral("Tessarine Blue"), &std::pair<QString, ThemeValues>::first);
    ASSERT_NE(blue, table.end());
    const ThemeValues reference = blue->second;
    for (const QString& family : listedTextFamilies()) {
        // A face of symbols on the Latin codes (its writing systems name Symbol beside
        // Latin) prints pictures for the digits: shown whole and clear, but no digits to
        // stand high.
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            continue;
        ThemeValues values = reference;
        values.BarFont = family;
        values.PanelFont = family;
        table.emplace_back(family, values);
    }
    std::set<QString> apart;
    for (const auto& [window, control] : {std::pair{"ftim_IDX", "txtMIN"}, std::pair{"falc_IDX", "lblPANECLOCK"},
                                          std::pair{"fcln_IDX", "lttlYEAR"}}) {
        ThemeSettings = reference;
        const int wanted = digitHeights(window, control).front();
        ASSERT_GT(wanted, 10) << window;
        for (const auto& [name, values] : table) {
            ThemeSettings = values;
            for (const int height : digitHeights(window, control))
                if (std::abs(height - wanted) * 5 > wanted)
                    apart.insert(QStringLiteral("%1.%2, %3: %4 pixels high, not %5")
                                     .arg(QLatin1String(window), QLatin1String(control), name)
                                     .arg(height)
                                     .arg(wanted));
        }
    }
    EXPECT_TRUE(apart.empty()) << QStringList(apart.begin(), apart.end()).join(u'\n').toStdString();
}

// The dashboard toolbar's glyphs keep their shape on the toolbar under every preset: every
// pixel of a glyph's outline lies within two pixels of a pixel drawn there that stands out
// from the bar under it by the least contrast a text keeps, so no line of a glyph fades
// into a bar of its own colour (white lines on a white bar, dark circles on a dark one).
TEST_F(WindowTexts, ToolbarGlyphsShowTheirShapeInEveryThemePreset)
{
    std::set<QString> faded;
    for (const auto& [theme, values] : GalleryThemePresets()) {
        ThemeSettings = values;
        auto* dashboard = static_cast<mdb_IDX*>(Form::byName(QStringLiteral("mdb_IDX")));
        dashboard->Show();
        PendingEventsRun();
        const QImage picture = dashboard->grab().toImage();
        auto* bar = dashboard->control<PictureBox>("pfrTOP");
        const QImage under = bar->image();
        for (auto* glyph : dashboard->controls<Image>(QStringLiteral("imgBTN"))) {
            if (!glyph->isVisibleTo(dashboard) || glyph->Picture().isNull())
                continue;
            const QImage shape = glyph->Picture().toImage().convertToFormat(QImage::Format_ARGB32).scaled(
                glyph->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QPoint inBar = glyph->pos();
            const QPoint inWindow = glyph->mapTo(dashboard, QPoint());
            const auto standsOut = [&](int x, int y) {
                const QPoint at(x, y);
                if (!under.rect().contains(at + inBar) || !picture.rect().contains(at + inWindow))
                    return false;
                return ColorContrast(picture.pixelColor(at + inWindow), under.pixelColor(at + inBar)) >= kTextContrastLeast;
            };
            const auto covers = [&shape](int x, int y) {
                return shape.rect().contains(x, y) && qAlpha(shape.pixel(x, y)) >= 128;
            };
            int covered = 0, lost = 0;
            for (int y = 0; y < shape.height(); ++y)
                for (int x = 0; x < shape.width(); ++x) {
                    // The glyph's outline: the pixels it covers beside one it leaves clear.
                    if (!covers(x, y) || (covers(x - 1, y) && covers(x + 1, y) && covers(x, y - 1) && covers(x, y + 1)))
                        continue;
                    ++covered;
                    bool shows = false;
                    for (int dy = -2; dy <= 2 && !shows; ++dy)
                        for (int dx = -2; dx <= 2 && !shows; ++dx)
                            shows = standsOut(x + dx, y + dy);
                    lost += shows ? 0 : 1;
                }
            if (lost > 0)
                faded.insert(QStringLiteral("imgBTN(%1) (%2): %3 of %4 pixels of its outline fade into the bar")
                                 .arg(glyph->Index()).arg(theme).arg(lost).arg(covered));
        }
        dashboard->Unload();
        PendingEventsRun();
    }
    EXPECT_TRUE(faded.empty()) << QStringList(faded.begin(), faded.end()).join(u'\n').toStdString();
}

// The stopwatch's time keeps clear of its body's sides with each family the font lists
// offer as the panel font: a face of wide digits prints the time smaller, never to within a
// few pixels of the edges.
TEST_F(WindowTexts, StopwatchTimeKeepsClearOfTheSides)
{
    std::set<QString> close;
    for (const QString& family : listedTextFamilies()) {
        ThemeSettings = ThemeSettingsDefaults();
        ThemeSettings.BarFont = family;
        ThemeSettings.PanelFont = family;
        Form* window = Form::byName(QStringLiteral("fstw_IDX"));
        window->Show();
        PendingEventsRun();
        for (const DrawnText& time : DrawnTextsOf(window->control<PictureBox>("pfrPANEL"))) {
            const int clear = time.room.width() / 25;
            if (time.inked.left() - time.room.left() < clear || time.room.right() - time.inked.right() < clear)
                close.insert(QStringLiteral("%1: \"%2\" inked from %3 to %4 in %5 to %6")
                                 .arg(family, time.text)
                                 .arg(time.inked.left()).arg(time.inked.right())
                                 .arg(time.room.left()).arg(time.room.right()));
        }
        windowUnload(window);
    }
    EXPECT_TRUE(close.empty()) << QStringList(close.begin(), close.end()).join(u'\n').toStdString();
}

// The theme editor's preset pictures of every preset folder that comes with the program,
// drawn in each installed family as the UI font: the preset's name and the folder's name
// each inked inside its picture with a margin clear on every side, and apart from each
// other; the names of one folder's pictures stand on one line (a name with a descender
// stands as high as one without).
TEST_F(WindowTexts, PresetPicturesHoldTheirNamesInEveryFont)
{
    ThemePresetsSupply();
    const QString themes = PathSlashAdd(ProgramFolder::path()) + QStringLiteral("themes");
    const QStringList folders = ThemeFoldersList(themes);
    ASSERT_GE(folders.size(), 8);
    const QStringList families = listedTextFamilies();
    ASSERT_FALSE(families.isEmpty());
    const QSize margin(Twips::toPixelsX(kThemePreviewMarginTwips), Twips::toPixelsY(kThemePreviewMarginTwips));
    ASSERT_GE(margin.width(), 3);
    std::set<QString> out;
    for (const QString& family : families)
        for (const QString& folder : folders) {
            std::set<int> lineTops;
            for (const ThemePresetPreview& preview : ThemePresetPreviewsBuild(themes + u'/' + folder, folder, family)) {
                const QRect inside = preview.picture.rect().adjusted(margin.width(), margin.height(), -margin.width(),
                                                                     -margin.height());
                for (const DrawnText& text : preview.texts)
                    if (!inside.contains(text.inked))
                        out.insert(QStringLiteral("%1, %2: \"%3\" inked at %4,%5 %6 x %7 in a picture of %8 x %9")
                                       .arg(family, preview.fileName, text.text)
                                       .arg(text.inked.x()).arg(text.inked.y())
                                       .arg(text.inked.width()).arg(text.inked.height())
                                       .arg(preview.picture.width()).arg(preview.picture.height()));
                if (preview.texts.size() == 2 && preview.texts[0].inked.bottom() >= preview.texts[1].inked.top())
                    out.insert(QStringLiteral("%1, %2: the names run into each other").arg(family, preview.fileName));
                if (!preview.texts.empty())
                    lineTops.insert(preview.texts[0].room.top());
            }
            if (lineTops.size() > 1)
                out.insert(QStringLiteral("%1, %2: the presets' names stand at %3 different heights")
                               .arg(family, folder)
                               .arg(lineTops.size()));
        }
    EXPECT_TRUE(out.empty()) << out.size() << " names not inside:\n"
                             << QStringList(out.begin(), out.end()).join(u'\n').toStdString();
}
