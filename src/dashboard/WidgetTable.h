#pragma once

#include <QString>

#include <array>

namespace tess {

// The eight widgets by widget index. The index keys everything that concerns a widget:
// the dashboard's side-list row, its Widgets-menu item mnuWIDGETS(i), the shared context
// menu's item, the start choice, the icon imgAPPS(i) on the store form and the start-load
// value. Row 8 is the dashboard's own Home row, which has none of these.
struct WidgetInfo {
    QString window;          // the widget's window, "falc_IDX"
    QString rowCaption;      // side-list caption lblWIDGET(i), also the information pane's name
    QString menuCaption;     // mnuWIDGETS(i)
    QString menuShortcut;    // mnuWIDGETS(i), as a QKeySequence text
    QString contextItem;     // the context menu's item on the store form, "mnuKWALARM"
    QString contextCaption;  // its caption
    QString startLoadValue;  // "Start-Load-Clock" in StartLoadSection()
    QString headline;        // information pane: lblTITLED
    QString notes;           // information pane: lblNOTES
    bool widgetSetup;        // "Widget &Setup..." shown on this row
    bool alarmSetup;         // "&Alarm Setup..." shown on this row
};

inline constexpr int kWidgetCount = 8;
inline constexpr int kHomeRow = 8;

const std::array<WidgetInfo, kWidgetCount>& WidgetTable();

// The widget of that index; nullptr for Home and for any index outside 0 to 7.
const WidgetInfo* WidgetAt(int index);

// The caption of the Home row.
inline QString HomeRowCaption() { return QStringLiteral("Home"); }

// Where the start-load values live, below RegistryBaseKey().
inline QString StartLoadSection() { return QStringLiteral("mdb_SET\\Details"); }

}  // namespace tess
