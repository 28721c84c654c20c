// The dashboard's theming: LookApply applies the layout and colours DashboardLayout
// computes for the current client size and theme; ThemeRefresh does that and then
// re-themes the other windows.
#include "dashboard/mdb_IDX.h"

#include "dashboard/DashboardLayout.h"
#include "dashboard/WidgetTable.h"
#include "platform/Twips.h"
#include "theme/DialogTheme.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetTheme.h"

#include <QFontMetricsF>

using namespace tess;

namespace {

// A width or height below zero is refused: the control keeps its size.
void boxPlace(Control* c, const QRectF& r)
{
    if (!c)
        return;
    c->Move(r.left(), r.top(), r.width() >= 0 ? r.width() : c->Width(), r.height() >= 0 ? r.height() : c->Height());
}

// A box that already shows the gradient, untouched since, is left alone: the dashboard
// takes its look again on every resize, and more than once while it loads.
void gradientPaint(PictureBox* box, const DashboardGradient& g) { PictureGradientFill(box, g.angle, g.color1, g.color2); }

void foreSet(Form* f, const char* name, qint32 colour, int index = -1)
{
    if (Control* c = f->findControl(QString::fromLatin1(name), index))
        c->setForeColor(colour);
}

void lineColorSet(Form* f, const char* name, qint32 colour)
{
    if (auto* l = f->findControl<Line>(QString::fromLatin1(name)))
        l->setBorderColor(colour);
}

}  // namespace

void mdb_IDX::TBarCaptionPlace(int index)
{
    Control* icon = findControl(QStringLiteral("imgBTN"), index);
    Control* caption = findControl(QStringLiteral("lblTBAR"), index);
    if (icon && caption)
        caption->setLeft(-(icon->Width() + caption->Width()) / 2);
}

// The title's two halves read as one word: the second stands right after the first, on
// the first's baseline, in whatever font and size the two have. (The design's fixed tops
// and slots suit no font: the halves differ in size and the first outgrows its slot.)
void mdb_IDX::TitlePlace()
{
    Control* first = findControl(QStringLiteral("lttTITLE"));
    Control* second = findControl(QStringLiteral("lttTITLE2"));
    if (!first || !second)
        return;
    const int rise = qRound(QFontMetricsF(first->font()).ascent() - QFontMetricsF(second->font()).ascent());
    second->Move(first->Left() + first->Width(), first->Top() + Twips::fromPixelsY(rise));
}

void mdb_IDX::ThemeRefresh()
{
    LookApply();
    // The open widgets, whether shown or hidden, and the webcam page while it is open.
    for (int i = 0; i < kWidgetCount; ++i)
        if (widgetChecked(i))
            if (Form* widget = Form::byName(WidgetTable()[size_t(i)].window))
                WidgetThemeApply(widget);
    if (control<Menu>("mnuFILEWEBCAM")->Checked())
        if (Form* page = Form::byName(QStringLiteral("mdb_WCM"))) {
            WidgetThemeApply(page);
            DialogThemeDecorate(page);
        }
}

tess::DashboardLayout mdb_IDX::PanesPlace()
{
    DashboardMeasures measures;
    measures.scaleWidth = ScaleWidth();
    measures.scaleHeight = ScaleHeight();
    if (Control* caption = findControl(QStringLiteral("lblTBAR"), 0))
        measures.themeCaptionWidth = caption->Width();
    const DashboardLayout layout = DashboardLayoutCompute(measures, ThemeSettings);

    // Panes, the button column and the notes text.
    boxPlace(control("pfrSTATS"), layout.stats);
    boxPlace(control("pfrHEADER"), layout.header);
    Control* home = control("pfrHOME");
    if (layout.home.width() >= 0)
        home->Move(layout.home.left(), layout.home.top(), layout.home.width());
    else
        home->Move(layout.home.left(), layout.home.top());
    boxPlace(control("btnWIDGETSETUP"), layout.widgetSetupButton);
    boxPlace(control("btnBONUSSETUP"), layout.bonusSetupButton);
    boxPlace(control("btnOPENW"), layout.openButton);
    boxPlace(control("btnCLOSEW"), layout.closeButton);
    TBarCaptionPlace(0);
    if (layout.notesWidth >= 0)
        control("lblNOTES")->setWidth(layout.notesWidth);
    if (layout.home.height() >= 0)
        home->setHeight(layout.home.height());
    // The weather line and the temperature keep inside the Home pane's width.
    WeatherLinePlace();
    TemperaturePlace();
    return layout;
}

void mdb_IDX::LookApply()
{
    // 1. Panes.
    const DashboardLayout layout = PanesPlace();
    const DashboardColors& colors = layout.colors;

    // 2. Toolbar items: icons in their boxes, caption colours, the box colour shown while
    // a box is opaque under the pointer.
    for (const DashboardToolbarPlace& item : layout.toolbar) {
        if (Control* icon = findControl(QStringLiteral("imgBTN"), item.index))
            icon->Move(item.icon.left(), item.icon.top());
        foreSet(this, "lblTBAR", colors.toolbarCaption, item.index);
        if (auto* box = findControl<Label>(QStringLiteral("laabBOX"), item.index)) {
            box->setBackStyle(0);
            box->setBackColor(colors.toolbarBoxBack);
        }
    }

    // 3. Font sizes.
    const std::pair<const char*, double> sizes[] = {
        {"lttTITLE", 22}, {"lttTITLE2", 18}, {"lblPANECLOCK", DashboardDesign::ClockPoints}, {"lblBARDATE", 14}, {"lblDESC", 14},
        {"lblLOCATION", 12}, {"lblNUMBERDESC", DashboardDesign::WeatherLinePoints}, {"lblNUMBER", DashboardDesign::TemperaturePoints}, {"lblNOTES", 10}, {"lablABOUT", 12},
        {"lblSECS", 15}, {"lblSTYLE", 19}, {"lblWEATHER", 72},
    };
    for (const auto& [name, points] : sizes)
        if (Control* c = findControl(QString::fromLatin1(name)); c && c->FontSize() != points)
            c->setFontSize(points);
    TitlePlace();

    // 4. Text colours.
    for (const char* name : {"lblSECS", "lblSTYLE", "lttTITLE"})
        foreSet(this, name, colors.titleAndClockMarks);
    foreSet(this, "lttTITLE2", colors.titleRest);
    for (const char* name : {"lblPANECLOCK", "lblNUMBERDESC"})
        foreSet(this, name, colors.clock);
    foreSet(this, "lblBARDATE", colors.date);
    for (const char* name : {"lblDESC", "lblLOCATION"})
        foreSet(this, name, colors.weatherText);
    foreSet(this, "lblNUMBER", colors.temperature);
    foreSet(this, "lblWEATHER", colors.weatherGlyph);
    foreSet(this, "lablSETTINGS", colors.weatherSettingsGlyph, 1);
    control("lablABOUT")->setFontName(ThemeSettings.PanelFont);

    // 5. Lines and backgrounds.
    lineColorSet(this, "lneSHADOW", colors.shadowLine);
    for (const char* name : {"lneHDER", "lneHOMESEP01", "lneHOMESEP02", "lnePAGSEP", "lneSIDE"})
        lineColorSet(this, name, colors.separatorLine);
    setBackColor(colors.windowBack);
    control("pfrSIDE")->setBackColor(colors.sideBack);

    // 6. to 8. Gradients and ovals.
    gradientPaint(control<PictureBox>("pfrTOP"), colors.topGradient);
    gradientPaint(control<PictureBox>("pfrHEADER"), colors.headerGradient);
    control("shp1")->setBackColor(colors.oval1);
    control("shp2")->setBackColor(colors.oval2);
    control("shp3")->setBackColor(colors.oval3);
    gradientPaint(control<PictureBox>("pfrHOME"), colors.homeGradient);

    // 9. to 11. Head strip, hover frame, selected row, buttons and links.
    control("pfrSTATS")->setBackColor(colors.statsBack);
    if (auto* frame = control<Shape>("shpBORDER")) {
        frame->setBorderColor(colors.hoverFrameBorder);
        frame->setBackColor(colors.hoverFrameBack);
    }
    if (Control* row = findControl(QStringLiteral("picAPP"), m_indxSel)) {
        row->setBackColor(colors.rowSelectedBack);
        foreSet(this, "lblWIDGET", colors.rowSelectedText, m_indxSel);
    }
    for (const char* name : {"btnOPENW", "btnCLOSEW"})
        control(name)->setBackColor(colors.openCloseButtons);
    for (const char* name : {"btnWIDGETSETUP", "btnBONUSSETUP"})
        control(name)->setBackColor(colors.setupButtons);
    for (const char* name : {"lbhUPDATES", "lbhTHEMEEDIT", "lbhEDITPROG", "lblUPDATE", "lblTHEME", "lblEDITP"})
        foreSet(this, name, colors.links);

    // 12. Font names.
    for (const char* name : {"lblBARDATE", "lblDESC", "lblLOCATION", "lblNUMBERDESC", "lblNOTES"})
        control(name)->setFontName(ThemeSettings.PanelFont);
    for (const char* name : {"lblPANECLOCK", "lblSTYLE", "lblNUMBER"})
        control(name)->setFontName(ThemeSettings.BarFont);
}
