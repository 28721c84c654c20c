#include "printing/cls_PRN.h"

#include "controls/CommonDialog.h"
#include "core/DateTimeFormat.h"
#include "core/MessageTable.h"
#include "core/Numbers.h"
#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/mlib_FNT.h"
#include "core/mlib_MSG.h"
#include "dashboard/mdb_STR.h"
#include "forms/BusyPointer.h"
#include "forms/EscapeWatch.h"
#include "forms/FormRegistry.h"
#include "platform/MemoryReturn.h"
#include "printing/PagePrinting.h"
#include "printing/PrintJobReportText.h"
#include "printing/PaperSizes.h"
#include "printing/QtPrinterDevice.h"
#include "printing/fnte_PRN.h"

#include <QApplication>
#include <QPainter>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using namespace tess;

namespace tess {

namespace {

// The text, and its selection, of what the editor hands over: a rich-text box (or any
// control holding a text editor), a text editor, or a document.
QTextCursor sourceCursor(QObject* source)
{
    if (!source)
        return {};
    if (auto* doc = qobject_cast<QTextDocument*>(source))
        return QTextCursor(doc);
    auto* edit = qobject_cast<QTextEdit*>(source);
    if (!edit)
        edit = source->findChild<QTextEdit*>();
    return edit ? edit->textCursor() : QTextCursor();
}

QWidget* ownerOf(QObject* source)
{
    auto* widget = qobject_cast<QWidget*>(source);
    return widget ? widget->window() : nullptr;
}

int wholeTwips(double inches) { return static_cast<int>(RoundHalfEven(inches * 1440)); }

// How often a job the printer took is looked at, how long the printer may hold it before
// what it says is told, and how long it is followed at most (milliseconds).
constexpr int kJobFollowStep = 1000;
constexpr qint64 kJobFollowPatience = 15'000;
constexpr qint64 kJobFollowLongest = 600'000;

// A copy of this many characters or more is large: its memory is given back to the system
// when the window closes.
constexpr int kLargeCopyCharacters = 1 << 20;

}  // namespace

cls_PRN::cls_PRN(QObject* parent)
    : QObject(parent), m_read(&PrintSettingRead),
      m_now([] { return QDateTime::currentDateTime(); })
{
    m_counting.setInterval(0);
    connect(&m_counting, &QTimer::timeout, this, [this] { PagesCountOn(); });
    m_jobFollowing.setInterval(kJobFollowStep);
    connect(&m_jobFollowing, &QTimer::timeout, this, [this] { jobFollowOn(); });
}

cls_PRN::~cls_PRN() = default;

PrinterDevice& cls_PRN::printer() const
{
    if (!m_printer)
        m_printer = std::make_unique<QtPrinterDevice>();
    return *m_printer;
}

void cls_PRN::setPrinter(std::unique_ptr<PrinterDevice> printer)
{
    m_jobFollowing.stop();
    m_printer = std::move(printer);
    m_laidOutFor = {};
}

fnte_PRN* cls_PRN::window() const { return form<fnte_PRN>(); }

QString cls_PRN::setting(const QString& name, const QString& defaultText) const { return m_read(name, defaultText); }

QString cls_PRN::fontFamily() const { return UiFontName.isEmpty() ? QStringLiteral("Tahoma") : UiFontName; }

QList<HeadFootItem> cls_PRN::headFoot(HeadFootTarget target, const QString& pageText) const
{
    return headFoot(target, pageText, m_margins);
}

QList<HeadFootItem> cls_PRN::headFoot(HeadFootTarget target, const QString& pageText, const PrintMargins& margins) const
{
    const HeadFootSettings settings = HeadFootLoad(m_read, WindowsOwnerGet(), PrintDocumentName);
    const QSizeF paper = printer().paperTwips();
    return HeadFootLayout(settings, target, paper, wholeTwips(margins.left), wholeTwips(margins.top),
                          wholeTwips(margins.bottom), wholeTwips(margins.right), pageText, m_now(), DateTimeFormat());
}

HeadFootLeftOut cls_PRN::headFootLeftOut(const PrintMargins& margins) const
{
    const PageGeometry geometry{printer().paperTwips(), printer().offsetsTwips(), margins};
    if (!geometry.marginsUsable())
        return {};
    // As the pages are printed: the surface is the printable area, the last page's number
    // the widest.
    const QPointF origin(geometry.offsets.left(), geometry.offsets.top());
    const QList<HeadFootItem> items = headFoot(HeadFootTarget::Paper, QString::number(m_pages.pageCount()), margins);
    const int dpi = printer().resolution();
    return HeadFootLeftOutOf(items, QRectF(-origin, geometry.paper), geometry.textOnPaper().translated(-origin),
                             HeadFootTextSize(HeadFootFont(fontFamily(), dpi), dpi));
}

double cls_PRN::MathDecimalPointSet(const QString& text, int places)
{
    const std::optional<double> value = PrintNumberRead(text);
    return value ? NumberRead(NumberFormatFixed(*value, places == 0 ? 2 : places)).value_or(0) : 0;
}

QString cls_PRN::PrinterAvailableCheck()
{
    QString list;
    for (const PrinterQueueInfo& p : printer().printers())
        list += p.name + QStringLiteral(" On ") + p.port + QStringLiteral("\r\n");
    return list;
}

void cls_PRN::PaperMarginsLoad() { PrintMarginsLoad(m_margins, m_read); }

bool cls_PRN::PagesPrepare(int orientation)
{
    m_pageCurrent = 1;
    if (orientation != 1 && orientation != 2)
        orientation = window()->PrintPageType() == u"LANDSCAPE" ? 2 : 1;
    printer().setOrientation(orientation);
    LayoutKey key{printer().deviceName(), printer().paperCode(), printer().orientation(), printer().paperTwips(),
                  {m_margins.left, m_margins.right, m_margins.top, m_margins.bottom}};
    if (m_copyChanged || !(key == m_laidOutFor)) {
        m_counting.stop();
        // A long note takes a while to copy: the screen is kept drawn meanwhile and no key
        // or click is taken until the copy is done. Before the window shows Escape stops
        // it; in the window shown, keys and clicks wait for the new layout ("Print..."
        // clicked right after an orientation prints it).
        std::optional<EscapeWatch> own;
        EscapeWatch* watch = m_watch ? m_watch : &own.emplace(EscapeWatch::Input::Held);
        m_pages.start(m_source, printer(), m_margins, [watch] { return watch->let(); });
        if (watch->escaped()) {
            m_laidOutFor = {};
            m_copyChanged = true;
            return false;
        }
        if (!m_pages.counted())
            m_counting.start();
        m_laidOutFor = key;
        m_copyChanged = false;
        m_pageShown = 0;
        ++m_layoutRuns;
    }
    return true;
}

int cls_PRN::PagesCount()
{
    if (!PagesPrepare())
        return 0;
    const int count = m_pages.pageCount();
    PrintRangeSet(count);
    if (CommonDialog* dialog = form<mdb_STR>()->findControl<CommonDialog>(QStringLiteral("dlgFILE"))) {
        dialog->setOrientation(window()->PrintPageType() == u"LANDSCAPE" ? 2 : 1);
        dialog->setCopies(1);
    }
    printer().setCopies(1, true);
    return count;
}

void cls_PRN::PrintRangeSet(int count)
{
    if (CommonDialog* dialog = form<mdb_STR>()->findControl<CommonDialog>(QStringLiteral("dlgFILE"))) {
        dialog->setFromPage(1);
        dialog->setToPage(count);
        dialog->setMin(1);
        dialog->setMax(count);
    }
}

void cls_PRN::PagesCountOn(bool toEnd)
{
    if (!m_pages.laidOut() || m_pages.counted()) {
        m_counting.stop();
        return;
    }
    const bool done = m_pages.countFor(toEnd ? -1 : 30);
    fnte_PRN* w = window();
    if (w->isLoaded()) {
        auto* pageList = w->control<ComboBox>(QStringLiteral("cboPAGENO"));
        // Pages are added once the list has been filled after a count.
        if (pageList->ListCount() > 0) {
            for (int i = pageList->ListCount() + 1; i <= m_pages.pageCount(); ++i)
                pageList->AddItem(QString::number(i));
            m_pageCount = pageList->ListCount();
            w->PageListWidthFit();
            PageEnabled();
        }
    }
    if (done) {
        m_counting.stop();
        PrintRangeSet(m_pages.pageCount());
        PointerSettle();
    }
}

void cls_PRN::PointerSettle()
{
    // The window's own load lays out and selects a page too: the pointer stays busy until
    // Ctrl+P has prepared the window.
    if (m_watch || (m_pages.laidOut() && !m_pages.counted()))
        BusyPointer::setBusy();
    else
        BusyPointer::setDefault();
}

void cls_PRN::PrintPreview(QObject* source)
{
    // The busy pointer shows before anything is asked of the printers or the note, and
    // until the window shows no key or click is taken but Escape, which gives the
    // program back.
    BusyPointer::setBusy();
    auto watch = std::make_unique<EscapeWatch>();
    m_watch = watch.get();
    if (PrinterAvailableCheck().isEmpty()) {
        m_watch = nullptr;
        BusyPointer::setDefault();
        MessageShow(5, QString(), ownerOf(source));
        return;
    }
    // The window loads first: its load sets the orientation and the paper.
    fnte_PRN* w = window();
    w->Load();
    m_source = sourceCursor(source);
    m_selection = m_source.hasSelection();
    m_copyChanged = true;
    if (auto* dialog = form<mdb_STR>()->findControl<CommonDialog>(QStringLiteral("dlgFILE")))
        dialog->setFlags(m_selection ? 0x100111 : 0x100114);
    PaperMarginsLoad();
    const int count = watch->escaped() ? 0 : PagesCount();
    const int page = m_pageCurrent;
    m_watch = nullptr;
    if (watch->escaped() || !m_pages.laidOut()) {
        w->Unload();
        previewForget();
        return;
    }
    watch.reset();

    auto* zoom = w->control<ComboBox>(QStringLiteral("cboPAGEZOOM"));
    auto* pageList = w->control<ComboBox>(QStringLiteral("cboPAGENO"));
    zoom->hide();
    zoom->Clear();
    for (const QString& step : PreviewZoomSteps())
        zoom->AddItem(step);
    PageZoomApply(100);
    pageList->hide();
    pageList->Clear();
    zoom->show();
    for (int i = 1; i <= std::max(1, count); ++i)
        pageList->AddItem(QString::number(i));
    zoom->setText(setting(QStringLiteral("Print Zoom"), QStringLiteral("70 %")));
    if (zoom->ListIndex() < 0)
        zoom->setText(QStringLiteral("50 %"));
    pageList->setText(QString::number(page));
    m_pageCount = pageList->ListCount();
    w->PageListWidthFit();
    pageList->show();
    PageEnabled();
    PrintPreviewPaint();
    PointerSettle();
    QWidget* owner = Form::byName(QStringLiteral("fnte_IDX"));
    w->Show(Form::Modal, qobject_cast<Form*>(owner));
    previewForget();
}

// Nothing of the note stays once the window has closed, neither in the engine nor kept by
// the allocator (the copy of a large note is as large as the note). The allocator is asked
// only after a large copy: the ask goes through all of the program's free memory, which
// takes a while beside a long note, and a window closed early holds little of it.
void cls_PRN::previewForget()
{
    const bool large = m_pages.textLength() >= kLargeCopyCharacters;
    m_counting.stop();
    m_pages.clear();
    m_source = QTextCursor();
    m_copyChanged = true;
    if (large)
        MemoryReturnToSystem();
    BusyPointer::setDefault();
}

void cls_PRN::PagesPrint(int mode)
{
    fnte_PRN* w = window();
    if (PrinterAvailableCheck().isEmpty()) {
        MessageShow(5, QString(), w);
        return;
    }
    PaperMarginsLoad();
    if (!PagesPrepare())
        return;
    // The dialog offers every page: the count is finished first.
    BusyPointer::setBusy();
    PagesCountOn(true);
    BusyPointer::setDefault();
    if (!m_pages.laidOut())
        return;
    if (!m_pages.geometry().marginsUsable() || !m_pages.linesFit()) {
        MessageShow(kInformationMarginsRefused, QString(), w);
        return;
    }
    int from = 1;
    int to = m_pages.pageCount();
    if (mode == 0) {
        CommonDialog* dialog = form<mdb_STR>()->findControl<CommonDialog>(QStringLiteral("dlgFILE"));
        if (!dialog)
            return;
        if (auto* qt = dynamic_cast<QtPrinterDevice*>(&printer()))
            dialog->setPrinter(qt->printer());
        // The dialog opens with the window's printer, paper and orientation.
        dialog->setPaperSize(PaperPageSize(printer().paperCode()));
        dialog->setOrientation(printer().orientation());
        const bool shown = dialog->ShowPrinter();
        dialog->setPrinter(nullptr);
        if (!shown)
            return;
        from = dialog->FromPage();
        // A range to the last page counted goes to the last page of the job's layout.
        to = dialog->ToPage() >= dialog->Max() ? std::numeric_limits<int>::max() : dialog->ToPage();
        printer().setCopies(dialog->Copies(), dialog->Flags() & CommonDialog::kPrintCollate);
        // The job is laid out for the paper and orientation the dialog ended with: the
        // window's, unless the user changed them there.
        const QPageSize paper = dialog->PaperSize();
        if (paper.isValid() && !PaperSameSize(paper, PaperPageSize(printer().paperCode())))
            if (const int code = PaperCodeOfSize(paper))
                printer().setPaperCode(code);
        if (!PagesPrepare(dialog->Orientation()))
            return;
        PagesCountOn(true);
    } else if (mode == -1) {
        printer().setCopies(1, true);
    }
    if (!m_pages.laidOutCopy() || m_pages.laidOutCopy()->nothingToPrint()) {
        MessageShow(6, QString(), w);
        return;
    }
    m_jobFollowing.stop();
    BusyPointer::setBusy();
    PrintRun run;
    run.from = from;
    run.to = to;
    run.title = PrintDocumentName.isEmpty() ? QStringLiteral("Note") : PrintDocumentName;
    run.fontFamily = fontFamily();
    run.headFoot = [this](const QString& page) { return headFoot(HeadFootTarget::Paper, page); };
    const PrintOutcome outcome = PagesPrintRun(printer(), m_pages, run);
    BusyPointer::setDefault();
    if (outcome == PrintOutcome::NothingToDo)
        return;
    // A job not taken, or taken by a stopped printer, is told with the printer and the
    // print system's reason.
    const PrintJobReport report = printer().jobReport();
    if (const int message = PrintJobReportMessage(report))
        MessageShow(message, PrintJobReportText(report), w);
    else
        jobFollow(report.printer);
}

void cls_PRN::jobFollow(const QString& printer)
{
    m_jobPrinter = printer;
    m_jobFollowed.start();
    m_jobFollowing.start();
}

void cls_PRN::jobFollowOn()
{
    const PrintJobProgress progress = printer().jobProgress();
    const qint64 followed = m_jobFollowed.elapsed();
    if (progress.finished || followed > kJobFollowLongest) {
        m_jobFollowing.stop();
        return;
    }
    // A printer busy with a long job may say how far it is; one that still holds the job
    // after a while and says something is told, once.
    if (followed < kJobFollowPatience || progress.reason.isEmpty())
        return;
    m_jobFollowing.stop();
    // Over the notes editor where it is still open.
    Form* editor = FormRegistry::existing(QStringLiteral("fnte_IDX"));
    MessageShow(kInformationPrintWaiting,
                PrintJobReportText({PrintJobReport::Fate::Stalled, m_jobPrinter, progress.reason}),
                editor && editor->isLoaded() && editor->isVisible() ? editor : nullptr);
}

void cls_PRN::PageSelect(int page)
{
    BusyPointer::setBusy();
    PaperMarginsLoad();
    PagesPrepare();
    m_pageCurrent = std::clamp(page, 1, m_pages.pageCount());
    m_pageShown = 0;
    if (m_pageCount < 1)
        m_pageCount = 1;
    PrintPreviewPaint();
    PointerSettle();
}

void cls_PRN::PrintPreviewPaint()
{
    fnte_PRN* w = window();
    auto* picture = w->control<PictureBox>(QStringLiteral("picPAGEMAIN"));
    QImage& image = picture->image();
    if (image.isNull() || !m_pages.laidOut())
        return;
    image.fill(Qt::white);
    const QSizeF paper = m_pages.paperPixels();
    if (paper.width() > 0 && paper.height() > 0) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(image.width() / paper.width(), image.height() / paper.height());
        m_pages.drawText(painter, m_pageCurrent);
        m_pages.drawHeadFoot(painter, headFoot(HeadFootTarget::Preview, QString::number(m_pageCurrent)), {},
                             fontFamily());
    }
    m_pageShown = m_pageCurrent;
    picture->update();
    w->ShadowPageRedo();
    picture->show();
}

void cls_PRN::PageZoomApply(double zoom)
{
    auto* picture = window()->control<PictureBox>(QStringLiteral("picPAGEMAIN"));
    const QSizeF paper = printer().paperTwips();
    const double width = paper.width() * zoom / 100;
    const double height = paper.height() * zoom / 100;
    // The page keeps the keyboard focus it has: it is resized in place, not hidden.
    if (std::abs(width - picture->Width()) >= 1 || std::abs(height - picture->Height()) >= 1) {
        picture->Move(picture->Left(), picture->Top(), width, height);
        m_pageShown = 0;
    }
}

void cls_PRN::centre()
{
    fnte_PRN* w = window();
    auto* frame = w->control<PictureBox>(QStringLiteral("pfrPREVIEW"));
    auto* picture = w->control<PictureBox>(QStringLiteral("picPAGEMAIN"));
    auto* vbar = w->control<ScrollBar>(QStringLiteral("vsbPREVIEW"));
    auto* hbar = w->control<ScrollBar>(QStringLiteral("hsbPREVIEW"));
    const double left = picture->Width() < frame->Width() - vbar->Width()
                            ? (frame->Width() - vbar->Width() - picture->Width() - 45) / 2 : 0;
    const double top = picture->Height() < frame->Height() - hbar->Height()
                           ? (frame->Height() - hbar->Height() - picture->Height() - 45) / 2 : 0;
    picture->Move(left, top);
}

void cls_PRN::PageZoomView()
{
    fnte_PRN* w = window();
    auto* zoom = w->control<ComboBox>(QStringLiteral("cboPAGEZOOM"));
    const QString step = zoom->Text();
    w->control<CommandButton>(QStringLiteral("btnZOOMIN"))->setEnabled(step != u"200 %");
    w->control<CommandButton>(QStringLiteral("btnZOOMOUT"))->setEnabled(step != u"15 %");
    auto* frame = w->control<PictureBox>(QStringLiteral("pfrPREVIEW"));
    auto* picture = w->control<PictureBox>(QStringLiteral("picPAGEMAIN"));
    auto* vbar = w->control<ScrollBar>(QStringLiteral("vsbPREVIEW"));
    auto* hbar = w->control<ScrollBar>(QStringLiteral("hsbPREVIEW"));
    vbar->setVisible(picture->Height() + vbar->Width() > frame->Height());
    hbar->setVisible(picture->Width() + hbar->Height() > frame->Width());
    // A bar at its end shows the page's far edge and its shadow's line inside the view:
    // above the horizontal bar and left of the vertical one where they show, the bars
    // standing 60 twips in from the preview's edges (the window's layout). At a value v the
    // page stands at -v - 15, its shadow 15 beyond it; 30 twips are left after the shadow.
    const double viewHeight = frame->Height() - 60 - (hbar->isHidden() ? 0 : hbar->Height());
    const double viewWidth = frame->Width() - 60 - (vbar->isHidden() ? 0 : vbar->Width());
    const int vmax = static_cast<int>(std::ceil(picture->Height() + 30 - viewHeight));
    const int hmax = static_cast<int>(std::ceil(picture->Width() + 30 - viewWidth));
    vbar->setRange(0, std::max(0, vmax));
    hbar->setRange(0, std::max(0, hmax));
}

void cls_PRN::PageReposition()
{
    fnte_PRN* w = window();
    PageZoomApply(PreviewZoomPercent(w->control<ComboBox>(QStringLiteral("cboPAGEZOOM"))->Text()));
    centre();
    PageZoomView();
    if (m_pageShown != m_pageCurrent)
        PrintPreviewPaint();
    w->ShadowPageRedo();
}

void cls_PRN::PageZoomSelected()
{
    fnte_PRN* w = window();
    auto* zoom = w->control<ComboBox>(QStringLiteral("cboPAGEZOOM"));
    if (zoom->ListIndex() < 0)
        return;
    PageZoomApply(PreviewZoomPercent(zoom->Text()));
    centre();
    PageZoomView();
    PrintPreviewPaint();
}

void cls_PRN::PageZoomIn()
{
    auto* zoom = window()->control<ComboBox>(QStringLiteral("cboPAGEZOOM"));
    const int i = zoom->ListIndex();
    if (i >= 0 && i + 1 < zoom->ListCount())
        zoom->setListIndex(i + 1);
    PageZoomView();
}

void cls_PRN::PageZoomOut()
{
    auto* zoom = window()->control<ComboBox>(QStringLiteral("cboPAGEZOOM"));
    const int i = zoom->ListIndex();
    if (i > 0)
        zoom->setListIndex(i - 1);
    PageZoomView();
}

void cls_PRN::PageEnabled()
{
    fnte_PRN* w = window();
    auto* pageList = w->control<ComboBox>(QStringLiteral("cboPAGENO"));
    const int count = pageList->ListCount();
    if (count == 0)
        return;
    const int i = pageList->ListIndex();
    const bool several = count > 1;
    pageList->setEnabled(several);
    pageList->setBackColor(several ? qint32(0x80000005) : qint32(0x8000000F));
    const bool back = several && i > 0;
    const bool next = several && i < count - 1;
    w->control<CommandButton>(QStringLiteral("btnFIRST"))->setEnabled(back);
    w->control<CommandButton>(QStringLiteral("btnBACK"))->setEnabled(back);
    w->control<CommandButton>(QStringLiteral("btnNEXT"))->setEnabled(next);
    w->control<CommandButton>(QStringLiteral("btnLAST"))->setEnabled(next);
}

void cls_PRN::PagesGotoStart()
{
    auto* pageList = window()->control<ComboBox>(QStringLiteral("cboPAGENO"));
    if (m_pageCount > 1)
        pageList->setText(QStringLiteral("1"));
    PageEnabled();
}

void cls_PRN::PagesGotoEnd()
{
    auto* pageList = window()->control<ComboBox>(QStringLiteral("cboPAGENO"));
    if (m_pageCount > 1)
        pageList->setText(QString::number(m_pageCount));
    PageEnabled();
}

void cls_PRN::PagesGotoNext()
{
    auto* pageList = window()->control<ComboBox>(QStringLiteral("cboPAGENO"));
    const int value = pageList->Text().toInt();
    if (m_pageCount > 1 && value < m_pageCount)
        pageList->setText(QString::number(value + 1));
    PageEnabled();
}

void cls_PRN::PagesGotoPrevious()
{
    auto* pageList = window()->control<ComboBox>(QStringLiteral("cboPAGENO"));
    const int value = pageList->Text().toInt();
    if (m_pageCount > 1 && value > 1)
        pageList->setText(QString::number(value - 1));
    PageEnabled();
}

void cls_PRN::ReviewRefresh()
{
    fnte_PRN* w = window();
    PaperMarginsLoad();
    const int count = PagesCount();
    const int page = m_pageCurrent;
    auto* pageList = w->control<ComboBox>(QStringLiteral("cboPAGENO"));
    pageList->hide();
    pageList->Clear();
    for (int i = 1; i <= std::max(1, count); ++i)
        pageList->AddItem(QString::number(i));
    pageList->setText(QString::number(page));
    m_pageCount = pageList->ListCount();
    w->PageListWidthFit();
    pageList->show();
    PageEnabled();
    PageReposition();
}

}  // namespace tess

namespace tess {

void PrintEngineCreate()
{
    if (!PrintEngine)
        PrintEngine = new cls_PRN(qApp);
}

}  // namespace tess
