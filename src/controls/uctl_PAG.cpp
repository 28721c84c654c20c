/*
 * The tab strip control draws and drives a row of tabs over a page frame. Its properties write
 * into TabStripModel, which holds the captions, the selection and the hover. PlaceTabs then
 * measures each caption in the caption font and has TabStripPlace lay out the tabs in twips.
 * Refresh derives the frame outline and rebuilds the nine gradient pictures that paintEvent copies
 * from. Mouse and key input go to the model, which returns a list of events; the strip schedules a
 * repaint and only then emits those events as signals.
 */
#include "controls/uctl_PAG.h"

#include "forms/DesignTable.h"
#include "forms/FocusMark.h"
#include "forms/TextContrast.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"
#include "theme/ColorBlend.h"
#include "theme/GradientPainter.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tess {
namespace {

constexpr qint32 kWindowBack = SystemColors::constant(SystemColors::Window);
constexpr qint32 kWindowText = SystemColors::constant(SystemColors::WindowText);
constexpr qint32 kButtonFace = SystemColors::constant(SystemColors::ButtonFace);
constexpr qint32 kLight3D = SystemColors::constant(SystemColors::Light3D);
// Used only in Refresh, mixed into the page frame's outline.
constexpr qint32 kDarkGrey = 2565927;

// The shade pictures: 465 twips high, the middle 4575 twips wide, the edges 2 pixels; a
// tab shows their top part only (TabPieceHeight), without stretching.
constexpr double kShadeHeight = 465;
// At 15 twips per pixel this is 305 pixels; tabPaint fills any wider middle piece with the window
// colour beyond that.
constexpr double kShadeMiddleWidth = 4575;
constexpr int kEdgePixels = 2;
// PlaceTabs converts this to twips for TabStripPlace: 4 pixels are 60 twips at 15 twips per pixel.
constexpr int kTabGapPixels = 4;
// Gradients run upward: colour 1 at the foot, colour 2 at the top.
constexpr float kShadeAngle = 90;

// Gradient weights (toward ColorForm, against the window colour) of the unselected and
// hovered shades, per piece: foot, top.
struct PieceWeights {
    int foot, top;
};
// The rows are indexed by pieceIndex; each gives the foot weight, then the top weight.
constexpr PieceWeights kUnselected[] = {{242, 162}, {202, 162}, {232, 162}};  // left, middle, right
constexpr PieceWeights kHovered[] = {{132, 62}, {102, 62}, {122, 62}};
// The selected shade's foot is ColorTabPage itself; only its top is blended with the window
// colour.
constexpr int kSelectedTopWeight = 199;

// Maps Left to 0, Middle to 1 and any other piece to 2, the index into the weight tables and into
// each Shade.
int pieceIndex(TabPiece piece) { return piece == TabPiece::Left ? 0 : piece == TabPiece::Middle ? 1 : 2; }

// Left, top, width and height are each rounded on their own. At 15 twips per pixel, left 100 and
// width 100 both become 7 pixels, so the right edge is 14.
QRect pixelRect(const QRectF& twips)
{
    const double sx = Twips::perPixelX(), sy = Twips::perPixelY();
    const int left = int(std::lround(twips.left() / sx));
    const int top = int(std::lround(twips.top() / sy));
    return QRect(left, top, int(std::lround(twips.width() / sx)), int(std::lround(twips.height() / sy)));
}

QImage gradientPicture(int width, int height, qint32 foot, qint32 top)
{
    QImage picture(width, height, QImage::Format_RGB32);
    GradientFill(picture, kShadeAngle, foot, top);
    return picture;
}

}  // namespace

// Both colours start as 3D light. With no tabs yet, focusFit sets no focus, and Refresh builds the
// shades so the first paint has pictures.
uctl_PAG::uctl_PAG(QWidget* parent) : Control(parent), m_colorForm(kLight3D), m_colorTabPage(kLight3D)
{
    focusFit();
    Refresh();
}

// The remembered tab is set before the caption list so that parsing the list selects it. focusFit
// has to follow the captions because it counts tabs. leave clears any hover left from before.
void uctl_PAG::applyDesign(const ControlDesign& design)
{
    Control::applyDesign(design);
    m_colorForm = design.backColor.value_or(kLight3D);
    m_model.setRememberedTab(design.value);
    m_model.setTabString(design.caption);
    focusFit();
    PlaceTabs();
    m_model.leave();
    renderActive();
}

// ---------------------------------------------------------------- properties

int uctl_PAG::ActiveTab() { return m_model.activeTab(); }

void uctl_PAG::setActiveTab(int n)
{
    m_model.setActiveTab(n);
    update();
}

void uctl_PAG::setActiveTabs(const QString& tabs)
{
    // The selection does not change the geometry, but a new caption list does, so this reruns the
    // layout.
    m_model.setTabString(tabs);
    focusFit();
    PlaceTabs();
    renderActive();
}

void uctl_PAG::AddTab(const QString& caption)
{
    m_model.addTab(caption);
    focusFit();
    PlaceTabs();
    update();
}

void uctl_PAG::setColorForm(qint32 colour)
{
    m_colorForm = colour;
    // PlaceTabs ends in Refresh, which rebuilds the shades from the new colour.
    PlaceTabs();
    renderActive();
}

void uctl_PAG::setColorTabPage(qint32 colour)
{
    m_colorTabPage = colour;
    PlaceTabs();
    renderActive();
}

void uctl_PAG::setTabFontName(const QString& name)
{
    // An empty name changes nothing, so the family already set stays.
    if (name.isEmpty())
        return;
    m_model.setTabFontName(name);
    PlaceTabs();
    renderActive();
}

void uctl_PAG::setTabFontSize(int size)
{
    m_model.setTabFontSize(size);
    PlaceTabs();
    renderActive();
}

void uctl_PAG::focusFit()
{
    // A strip with one tab (or none) is the dialog's background: Space, the arrows and
    // typing change nothing there, so neither Tab nor a click (a drag of the window by
    // it) takes the focus from where the user was typing.
    setFocusPolicy(TabCount() >= 2 ? Qt::StrongFocus : Qt::NoFocus);
}

// ---------------------------------------------------------------- layout and shades

QFont uctl_PAG::captionFont()
{
    // The strip's own font is the base. The family is resolved through Fonts::installedFamily, and
    // only a positive size replaces the point size.
    QFont f = font();
    if (!m_model.tabFontName().isEmpty())
        f.setFamily(Fonts::installedFamily(m_model.tabFontName()));
    if (const int size = m_model.tabFontSize(); size > 0)
        f.setPointSizeF(size);
    return f;
}

// Captions are measured in pixels and turned into twips. A 40-pixel advance at 15 twips per pixel
// gives 600 twips. Every tab uses the same line height.
void uctl_PAG::PlaceTabs()
{
    const double sx = Twips::perPixelX(), sy = Twips::perPixelY();
    const QFontMetricsF metrics(captionFont());
    QList<QSizeF> sizes;
    for (const QString& caption : m_model.captions())
        sizes.append(QSizeF(metrics.horizontalAdvance(caption) * sx, metrics.height() * sy));
    m_geometry = TabStripPlace(m_model.captions(), sizes,
                               {.width = Width(), .height = Height(), .twipsPerPixelX = sx,
                                .twipsPerPixelY = sy, .tabGap = kTabGapPixels * sx});
    // Every layout change ends here, so the outline and the shades always follow the current
    // colours.
    Refresh();
}

void uctl_PAG::Refresh()
{
    // The outline mixes the surround colour as it is, before a 0 turns into button face.
    m_frameOutline = ColorBlend(ColorBlend(kDarkGrey, m_colorTabPage, 130), m_colorForm, 62);
    // This replacement is stored, so ColorForm reads as button face afterwards.
    if (m_colorForm == 0)
        m_colorForm = kButtonFace;
    shadesBuild();
    update();
}

void uctl_PAG::shadesBuild()
{
    // 465 twips is 31 pixels at 15 twips per pixel. The same height is used for all three states
    // and pieces.
    const int height = Twips::toPixelsY(kShadeHeight);
    const int widths[] = {kEdgePixels, Twips::toPixelsX(kShadeMiddleWidth), kEdgePixels};
    const qint32 selectedTop = ColorBlend(m_colorTabPage, kWindowBack, kSelectedTopWeight);
    for (int piece = 0; piece < 3; ++piece) {
        const auto blend = [this](int weight) { return ColorBlend(m_colorForm, kWindowBack, weight); };
        m_shades[int(TabState::Unselected)][piece] = gradientPicture(
            widths[piece], height, blend(kUnselected[piece].foot), blend(kUnselected[piece].top));
        m_shades[int(TabState::Hover)][piece] = gradientPicture(
            widths[piece], height, blend(kHovered[piece].foot), blend(kHovered[piece].top));
        m_shades[int(TabState::Selected)][piece] = gradientPicture(widths[piece], height, m_colorTabPage, selectedTop);
    }
}

void uctl_PAG::renderActive()
{
    // The read is kept for its effect: reading the selection makes it the tab that a new caption
    // list selects again.
    m_model.activeTab();
    update();
}

// ---------------------------------------------------------------- drawing

void uctl_PAG::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SystemColors::toQColor(m_colorForm));

    const QRect frame = pixelRect(m_geometry.pageFrame);
    p.fillRect(frame, SystemColors::toQColor(m_colorTabPage));
    p.setPen(SystemColors::toQColor(m_frameOutline));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the one-pixel outline inside the filled frame.
    p.drawRect(frame.adjusted(0, 0, -1, -1));

    // The selected tab lies in front of the others, a later tab in front of an earlier one.
    const int active = m_model.activeTab();
    const int hover = m_model.hoverTab();
    // Tabs are counted from 1, and their geometry is at n - 1.
    for (int n = 1; n <= int(m_geometry.tabs.size()); ++n) {
        if (n != active)
            tabPaint(p, n, n == hover ? TabState::Hover : TabState::Unselected);
    }
    // A selection of 0, or one beyond the tabs, draws no selected tab and no focus mark.
    if (active >= 1 && active <= int(m_geometry.tabs.size())) {
        tabPaint(p, active, TabState::Selected);
        // With the focus, the selected tab's caption is framed by the focus mark.
        if (hasFocus()) {
            const TabPlacement& tab = m_geometry.tabs[size_t(active - 1)];
            const QRectF middle = TabPieceRect(tab, TabPiece::Middle, TabState::Selected);
            const QRectF caption(middle.topLeft() + TabCaptionOrigin(TabState::Selected, tab.label.height()),
                                 tab.label.size());
            // The caption box grows by 2 pixels sideways and 1 up and down, clipped to the middle
            // piece so the mark stays on the tab.
            FocusMarkDraw(p, pixelRect(caption).adjusted(-2, -1, 2, 1) & pixelRect(middle), this);
        }
    }
}

void uctl_PAG::tabPaint(QPainter& p, int n, TabState state)
{
    const TabPlacement& tab = m_geometry.tabs[size_t(n - 1)];
    const Shade& shade = m_shades[int(state)];
    const QColor background = SystemColors::toQColor(kWindowBack);
    for (TabPiece piece : {TabPiece::Left, TabPiece::Middle, TabPiece::Right}) {
        const QRect r = pixelRect(TabPieceRect(tab, piece, state));
        const QImage& picture = shade[size_t(pieceIndex(piece))];
        // A piece wider than its picture shows the window colour beyond it.
        p.fillRect(r, background);
        // The picture is copied unscaled. For a 400-pixel middle piece and a 305-pixel picture,
        // the last 95 pixels keep the window colour.
        p.drawImage(r.topLeft(), picture, QRect(0, 0, std::min(r.width(), picture.width()), r.height()));
        if (piece != TabPiece::Middle)
            continue;
        const QPointF origin = TabCaptionOrigin(state, tab.label.height());
        p.save();
        p.setClipRect(r);
        p.setFont(captionFont());
        // The caption stays readable on the tab's shade, whatever colour a theme gives it.
        const QRect shown(0, 0, std::min(r.width(), picture.width()), r.height());
        p.setPen(ReadableTextColor(SystemColors::toQColor(kWindowText),
                                   StretchColours(picture, shown, QFontMetrics(captionFont()).averageCharWidth())));
        // The caption origin is in twips and is measured from the piece's top-left corner.
        const QPointF at(r.left() + origin.x() / Twips::perPixelX(), r.top() + origin.y() / Twips::perPixelY());
        p.drawText(QRectF(at, QSizeF(r.width(), r.height())), Qt::AlignLeft | Qt::AlignTop, m_model.caption(n));
        p.restore();
    }
}

void uctl_PAG::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    // The layout depends on Width and Height, so every resize places the tabs again.
    PlaceTabs();
    renderActive();
}

// ---------------------------------------------------------------- mouse and keyboard

TabHit uctl_PAG::hitAt(QPointF pixels)
{
    // Hit testing works in twips, like the geometry.
    const QPointF twips(pixels.x() * Twips::perPixelX(), pixels.y() * Twips::perPixelY());
    return TabStripHitTest(m_geometry, m_model.activeTab(), twips);
}

void uctl_PAG::raise(const TabStripEvents& events)
{
    using K = TabStripEvent::Kind;
    // Events go out in the model's order, each after the caller's update.
    for (const TabStripEvent& e : events) {
        switch (e.kind) {
        case K::Click: emit Click(e.caption); break;
        case K::DoubleClick: emit DoubleClick(); break;
        case K::MouseDown: emit MouseDown(e.button, 0, 0, 0, e.caption); break;
        case K::MouseMove: emit MouseMove(e.button, 0, 0, 0); break;
        case K::MouseUp: emit MouseUp(e.button, 0, 0, 0); break;
        case K::Show: emit Show(); break;
        }
    }
}

void uctl_PAG::mousePressEvent(QMouseEvent* event)
{
    const TabStripEvents events = m_model.press(hitAt(event->position()), mouseButtonCode(event->button()));
    update();
    raise(events);
}

void uctl_PAG::mouseMoveEvent(QMouseEvent* event)
{
    const int hover = m_model.hoverTab();
    // Repaints only when the hovered tab changes, not on every move.
    const TabStripEvents events = m_model.move(hitAt(event->position()), mouseButtonsCode(event->buttons()));
    if (m_model.hoverTab() != hover)
        update();
    raise(events);
}

void uctl_PAG::mouseReleaseEvent(QMouseEvent* event)
{
    const TabStripEvents events = m_model.release(hitAt(event->position()), mouseButtonCode(event->button()));
    update();
    raise(events);
}

void uctl_PAG::mouseDoubleClickEvent(QMouseEvent* event)
{
    const TabStripEvents events = m_model.doubleClick(hitAt(event->position()));
    update();
    raise(events);
}

void uctl_PAG::leaveEvent(QEvent* event)
{
    m_model.leave();
    update();
    Control::leaveEvent(event);
}

void uctl_PAG::keyPressEvent(QKeyEvent* event)
{
    // The window's key preview and the KeyDown signal first. A key they swallowed comes
    // back still accepted; any other comes back ignored.
    Control::keyPressEvent(event);
    if (event->isAccepted())
        return;
    const TabStripEvents events = m_model.key(keyCode(event), shiftCode(event->modifiers()));
    // A key the model does not use stays ignored, so Qt passes it on to the parent.
    if (events.isEmpty())
        return;
    event->accept();
    update();
    raise(events);
}

}  // namespace tess
