#pragma once

#include "controls/TabStripLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tess {

// The captions of a comma-separated caption list: as many tabs as the list has items
// (empty items included; none for an empty or blank list), each caption trimmed of
// spaces, an empty one named "Tab " and its number: "A, ,B," gives A, Tab 2, B, Tab 4.
QStringList TabCaptionsParse(const QString& tabString);

// What the tab strip tells its host, in the order it happens. MouseDown always reports
// button 1; MouseMove and MouseUp the real button. (Shift, X and Y of the mouse events
// are always 0, so they are not kept.)
struct TabStripEvent {
    enum class Kind { Click, DoubleClick, MouseDown, MouseMove, MouseUp, Show };
    Kind kind = Kind::Click;
    QString caption;  // Click and MouseDown
    int button = 0;   // MouseDown, MouseMove, MouseUp
    bool operator==(const TabStripEvent&) const = default;
};
using TabStripEvents = QList<TabStripEvent>;

// The state and behaviour of the program's tab strip apart from its window: the tabs,
// the selected tab, the remembered tab, the hover tab and the caption font; mouse and
// keyboard input turned into the events to raise. The control hit-tests with the layout
// (TabStripHitTest), hands the hit to these operations, raises the returned events in
// order and repaints.
class TabStripModel {
public:
    static constexpr int kNoHover = -99;

    // The caption list as last given.
    QString tabString() const { return m_tabString; }
    // Replaces the caption list and rebuilds the tabs, then selects the remembered tab.
    void setTabString(const QString& tabString);
    // Appends one tab (trimmed; an empty caption becomes "Tab " and its number).
    void addTab(const QString& caption);

    const QStringList& captions() const { return m_captions; }
    int tabCount() const { return int(m_captions.size()); }
    // The caption of tab n; empty when there is no such tab.
    QString caption(int n) const;

    // The selected tab, counted from 1. Reading it also makes it the remembered tab, as
    // every repaint with the current selection does.
    int activeTab();
    // Selects tab n without events; the tab selected so far becomes the remembered tab.
    // A number that is no tab leaves no tab selected.
    void setActiveTab(int n);
    // The tab that a new caption list selects: the saved selection of a loaded strip,
    // afterwards the selection as last read.
    int rememberedTab() const { return m_remembered; }
    void setRememberedTab(int n) { m_remembered = n; }

    // The unselected tab under the pointer, or kNoHover.
    int hoverTab() const { return m_hover; }

    // Caption font. An empty name is ignored. A size never given reads as 8 (and is 8
    // from then on).
    QString tabFontName() const { return m_fontName; }
    void setTabFontName(const QString& name);
    int tabFontSize();
    void setTabFontSize(int size);

    // Mouse input on what TabStripHitTest found (tab 0: the strip background).
    // A left press on another tab selects it (Click with its caption, Show), then every
    // left press on a tab reports MouseDown; a press on the background reports MouseDown
    // with any button; any press on a tab ends the hover.
    TabStripEvents press(const TabHit& hit, int button);
    TabStripEvents move(const TabHit& hit, int button);
    // Released over a left edge: nothing; over a middle or right piece or the background:
    // MouseUp. Over an unselected tab's middle piece it also ends the hover.
    TabStripEvents release(const TabHit& hit, int button);
    TabStripEvents doubleClick(const TabHit& hit);
    // The pointer left the strip.
    void leave();

    // Right arrow (39) and Ctrl+Tab select the next tab, left arrow (37) and Ctrl+Shift+Tab
    // the previous one, wrapping at both ends; each raises Click with the new caption (no
    // Show). shift: 1 Shift, 2 Ctrl, 4 Alt, added. Any other key gives no events.
    TabStripEvents key(int keyCode, int shift);
    // Whether key() acts on the key: every other key is left to the dialog.
    static bool usesKey(int keyCode, int shift);

private:
    // A repaint with the current selection, which reads it.
    void repaint() { activeTab(); }

    QString m_tabString;
    QStringList m_captions;
    int m_active = 1;
    int m_remembered = 0;
    int m_hover = kNoHover;
    QString m_fontName;
    int m_fontSize = 0;
};

}  // namespace tess
