#pragma once

#include "controls/TabStripLayout.h"
#include "controls/TabStripModel.h"
#include "forms/Control.h"

#include <QImage>

#include <array>

namespace tess {

// The program's tab strip, pagSETTINGS on every caption-less dialog: a row of tabs along
// its top edge over a page area, behind the dialog's other controls. Choosing a tab (left
// button, or the arrow keys and Ctrl+Tab / Ctrl+Shift+Tab while it has the focus, which
// wrap at both ends) raises Click with the tab's caption, so the dialog shows the page;
// its mouse events let the dialog drag itself by the strip. A strip with fewer than two
// tabs has no choice to offer and takes no focus (no Tab stop, no focus on a click).
//
// The tabs, the selection and the events are TabStripModel's, the geometry
// TabStripPlace's; the strip draws itself: the surround in ColorForm, the page frame in
// ColorTabPage, each tab in one of three shades (unselected, hovered, selected) made of
// vertical gradients of those colours, the caption in the window-text colour.
//
// Events (Shift, X and Y are always 0): Click(caption) when the user chose another tab;
// Show right after a choice by mouse; MouseDown(1, 0, 0, 0, caption of the selected tab)
// on a left press on a tab and on any press on the background; MouseMove(button, ...)
// and MouseUp(button, ...) (the signals of Control); DoubleClick on a tab.
//
// In a design table: {.kind = Kind::Custom, .name = "pagSETTINGS", ..., .caption = the
// comma-separated captions, .backColor = ColorForm (3D light when unset), .value = the
// tab to select (0: none until ActiveTab is set), .create = uctl_PAG::create}.
class uctl_PAG : public Control {
    Q_OBJECT
    Q_PROPERTY(int ActiveTab READ ActiveTab WRITE setActiveTab)
    Q_PROPERTY(QString ActiveTabs READ ActiveTabs WRITE setActiveTabs)
    Q_PROPERTY(qint32 ColorForm READ ColorForm WRITE setColorForm)
    Q_PROPERTY(qint32 ColorTabPage READ ColorTabPage WRITE setColorTabPage)
    Q_PROPERTY(QString TabFontName READ TabFontName WRITE setTabFontName)
    Q_PROPERTY(int TabFontSize READ TabFontSize WRITE setTabFontSize)

public:
    explicit uctl_PAG(QWidget* parent);
    static Control* create(QWidget* parent) { return new uctl_PAG(parent); }

    // The selected tab, counted from 1. Reading it makes it the tab that a new caption
    // list selects again. Setting it selects without events; a number that is no tab
    // leaves every tab unselected.
    int ActiveTab();
    void setActiveTab(int n);

    // The caption list, comma-separated: setting it rebuilds the tabs (see
    // TabCaptionsParse) and selects the remembered tab.
    QString ActiveTabs() const { return m_model.tabString(); }
    void setActiveTabs(const QString& tabs);
    Q_INVOKABLE void AddTab(const QString& caption);
    int TabCount() const { return m_model.tabCount(); }

    // Colour of the surround and base of the unselected and hovered shades; 0 becomes
    // the button-face colour at the next Refresh.
    qint32 ColorForm() const { return m_colorForm; }
    void setColorForm(qint32 colour);
    // Colour of the page area and base of the selected shade.
    qint32 ColorTabPage() const { return m_colorTabPage; }
    void setColorTabPage(qint32 colour);

    // Caption font: an empty name is ignored (the strip's own font family stays); a size
    // never given reads as 8.
    QString TabFontName() const { return m_model.tabFontName(); }
    void setTabFontName(const QString& name);
    int TabFontSize() { return m_model.tabFontSize(); }
    void setTabFontSize(int size);

    // Whether the strip acts on the key while it has the focus (the arrows left and right,
    // Ctrl+Tab, Ctrl+Shift+Tab); a dialog may use every other key.
    static bool usesKey(int keyCode, int shift) { return TabStripModel::usesKey(keyCode, shift); }

    // Recolours the surround and the frame and redraws every tab with the current colours.
    Q_INVOKABLE void Refresh();

    // Where the tabs and the page frame lie, in twips.
    const TabStripGeometry& tabGeometry() const { return m_geometry; }

    void applyDesign(const ControlDesign& design) override;

signals:
    void Click(const QString& caption);
    void DoubleClick();
    void MouseDown(int button, int shift, double x, double y, const QString& caption);
    void Show();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The shades: per state, the left edge, middle and right edge pictures.
    using Shade = std::array<QImage, 3>;

    QFont captionFont();
    // Takes the focus only with two tabs or more to choose between.
    void focusFit();
    void PlaceTabs();
    void shadesBuild();
    // Repaints with the current selection (which reads it).
    void renderActive();
    TabHit hitAt(QPointF pixels);
    void raise(const TabStripEvents& events);
    void tabPaint(QPainter& painter, int n, TabState state);

    TabStripModel m_model;
    TabStripGeometry m_geometry;
    qint32 m_colorForm;
    qint32 m_colorTabPage;
    qint32 m_frameOutline = 0;
    std::array<Shade, 3> m_shades;  // by TabState
};

}  // namespace tess
