#include "DashboardLayout.h"

#include "platform/SystemColors.h"
#include "theme/ColorBlend.h"
#include "theme/ThemeColors.h"

namespace tess {

double DashboardRowCaptionTop(double captionHeight)
{
    return (DashboardDesign::RowHeight - captionHeight) / 2 + 15;
}

DashboardColors DashboardColorsGet(const ThemeValues& theme)
{
    const qint32 C = theme.MainColor;
    const qint32 P = theme.PanelColor;
    const qint32 D = kThemeDarkGrey;
    const qint32 W = kThemeWindowBack;
    // A tint of C toward the dark grey by `dark`, then toward the window colour by `light`.
    const auto tone = [&](qint32 dark, qint32 light) { return ColorBlend(ColorBlend(C, D, dark), W, light); };

    DashboardColors c;
    c.windowBack = tone(190, 50);
    c.sideBack = ColorBlend(C, W, 2);
    c.statsBack = tone(140, 220);
    c.topGradient = {130, tone(235, 215), ColorBlend(C, W, 65)};
    c.headerGradient = {115, tone(255, 55), W};
    c.homeGradient = {115, tone(250, 15), W};

    c.shadowLine = tone(170, 94);
    c.separatorLine = c.windowBack;

    c.toolbarBoxBack = tone(250, 80);
    c.toolbarCaption = P;
    c.hoverFrameBorder = tone(220, 20);
    c.hoverFrameBack = tone(220, 100);

    c.rowSelectedBack = ColorBlend(C, D, 220);
    c.rowSelectedText = P;
    c.rowHoverBack = tone(110, 55);
    c.rowPlainText = SystemColors::constant(SystemColors::WindowText);

    c.openCloseButtons = ColorBlend(C, W, 30);
    c.setupButtons = ColorBlend(C, W, 44);
    c.links = kDashboardLinkColor;

    c.titleAndClockMarks = ColorBlend(C, D, 240);
    c.titleRest = ColorBlend(C, D, 10);
    c.clock = ColorBlend(C, D, 140);
    c.date = ColorBlend(C, D, 40);
    c.weatherText = ColorBlend(C, D, 200);
    c.temperature = ColorBlend(C, D, 20);
    c.weatherGlyph = ColorBlend(C, D, 120);
    c.weatherSettingsGlyph = P;

    c.oval1 = tone(240, 26);
    c.oval2 = tone(240, 15);
    c.oval3 = tone(240, 28);
    return c;
}

DashboardLayout DashboardLayoutCompute(const DashboardMeasures& measures, const ThemeValues& theme)
{
    namespace D = DashboardDesign;
    const double width = measures.scaleWidth;
    const double height = measures.scaleHeight;

    DashboardLayout l;
    l.top = D::Top;
    l.side = D::Side;

    // The information pane's head and the Home pane start under the toolbar, right of the
    // side list with a 15-twip gap, and reach the right edge; the body of the information
    // pane overlaps the head by 15 and reaches the bottom, as does the Home pane.
    const double left = D::Side.width() + 15;
    l.stats = QRectF(left, D::Top.height(), width - left, D::Stats.height());
    l.home = QRectF(left, D::Top.height(), width - left, height - D::Top.height());
    const double headerTop = l.stats.top() + l.stats.height() - 15;
    l.header = QRectF(left, headerTop, l.stats.width(), height - headerTop);

    // The button column keeps its right edge 380 inside the pane; the notes text stops 640
    // short of it.
    const double buttonLeft = l.stats.width() - D::ButtonRightMargin - D::ButtonWidth;
    const auto button = [&](double top) { return QRectF(buttonLeft, top, D::ButtonWidth, D::ButtonHeight); };
    l.openButton = button(D::OpenButtonTop);
    l.closeButton = button(D::CloseButtonTop);
    l.widgetSetupButton = button(D::WidgetSetupButtonTop);
    l.bonusSetupButton = button(D::BonusSetupButtonTop);
    l.notesWidth = buttonLeft - D::NotesLeft - D::NotesToButtons;

    // Toolbar icons: centred in their boxes, or at the left of the half-height boxes;
    // always centred vertically. The theme editor's caption is kept out of view, left of
    // the strip by half the width of its icon and text.
    for (size_t i = 0; i < D::Toolbar.size(); ++i) {
        const D::ToolbarItem& item = D::Toolbar[i];
        const QRectF& box = item.box;
        const double iconLeft = item.smallIcon ? box.left() + D::SmallIconInset
                                               : box.left() + (box.width() - item.icon.width()) / 2;
        const double iconTop = box.top() + (box.height() - item.icon.height()) / 2;
        DashboardToolbarPlace& place = l.toolbar[i];
        place.index = item.index;
        place.box = box;
        place.icon = QRectF(QPointF(iconLeft, iconTop), item.icon);
        place.caption = item.caption;
        if (item.index == 0 && place.caption)
            place.caption->setX(-(item.icon.width() + measures.themeCaptionWidth) / 2);
    }

    for (size_t row = 0; row < l.rows.size(); ++row) {
        DashboardRowPlace& place = l.rows[row];
        place.box = QRectF(0, D::RowTop[row], D::RowWidth, D::RowHeight);
        if (row < 8) {
            place.icon = D::RowIcon;
            place.openMark = D::RowOpenMark;
        }
    }

    l.colors = DashboardColorsGet(theme);
    return l;
}

}  // namespace tess
