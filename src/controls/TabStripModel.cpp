/*
 * Holds the tab strip's captions and selection and turns hits and keys into event lists for the
 * host. Reading activeTab() copies the selection into the remembered tab. Every repaint() does
 * that read, so most operations update the remembered tab as a side effect. setTabString relies on
 * this order: it parses the list, then reselects the remembered tab.
 */
#include "controls/TabStripModel.h"

#include "core/mlib_FIL.h"
#include "core/TextBlanks.h"

namespace tess {
namespace {

constexpr int kLeftButton = 1;
constexpr int kKeyTab = 9;
constexpr int kKeyLeft = 37;
constexpr int kKeyRight = 39;
constexpr int kShiftCtrl = 2;
constexpr int kShiftCtrlShift = 3;


QString captionFor(const QString& item, qsizetype number)
{
    const QString caption = TrimBlanks(item);
    // number is the item's position from 1: in "A, ,B," the blank second item becomes "Tab 2".
    return caption.isEmpty() ? QStringLiteral("Tab %1").arg(number) : caption;
}

TabStripEvent event(TabStripEvent::Kind kind, const QString& caption = QString(), int button = 0)
{
    return TabStripEvent{kind, caption, button};
}

}  // namespace

QStringList TabCaptionsParse(const QString& tabString)
{
    QStringList captions;
    const int count = ListItemCount(tabString);
    for (int i = 1; i <= count; ++i)
        captions.append(captionFor(TextFieldGet(tabString, QStringLiteral(","), i), i));
    return captions;
}

void TabStripModel::setTabString(const QString& tabString)
{
    m_tabString = tabString;
    m_captions = TabCaptionsParse(tabString);
    // The argument is read before setActiveTab's own activeTab() overwrites m_remembered, so the
    // previously remembered tab is the one selected.
    setActiveTab(m_remembered);
    repaint();
}

void TabStripModel::addTab(const QString& caption)
{
    // Neither the stored caption list nor the remembered tab changes here, and no repaint follows.
    m_captions.append(captionFor(caption, m_captions.size() + 1));
}

QString TabStripModel::caption(int n) const
{
    return n >= 1 && n <= tabCount() ? m_captions.at(n - 1) : QString();
}

int TabStripModel::activeTab()
{
    m_remembered = m_active;
    return m_active;
}

void TabStripModel::setActiveTab(int n)
{
    // The tab selected so far becomes the remembered one before n replaces it. n is not
    // range-checked.
    activeTab();
    m_active = n;
}

void TabStripModel::setTabFontName(const QString& name)
{
    if (!name.isEmpty())
        m_fontName = name;
}

int TabStripModel::tabFontSize()
{
    // Zero means never set, so an explicit setTabFontSize(0) also reads back as 8.
    if (m_fontSize == 0)
        m_fontSize = 8;
    return m_fontSize;
}

void TabStripModel::setTabFontSize(int size)
{
    m_fontSize = size;
}

TabStripEvents TabStripModel::press(const TabHit& hit, int button)
{
    using K = TabStripEvent::Kind;
    TabStripEvents events;
    // A press on the background reports the selected tab's caption with button 1 whatever was
    // pressed. It returns before the hover is cleared.
    if (hit.tab == 0) {
        events.append(event(K::MouseDown, caption(m_active), kLeftButton));
        return events;
    }
    // Other buttons on a tab raise nothing but still clear the hover below.
    if (button == kLeftButton) {
        if (hit.tab != m_active) {
            // Assigned directly, so the remembered tab catches up only when repaint() reads it.
            m_active = hit.tab;
            events.append(event(K::Click, caption(hit.tab)));
            events.append(event(K::Show));
        }
        events.append(event(K::MouseDown, caption(m_active), kLeftButton));
    }
    m_hover = kNoHover;
    repaint();
    return events;
}

TabStripEvents TabStripModel::move(const TabHit& hit, int button)
{
    // Only an unselected tab can hover; the background and the selected tab clear it.
    const int hover = hit.tab != 0 && hit.tab != m_active ? hit.tab : kNoHover;
    if (hover != m_hover) {
        m_hover = hover;
        repaint();
    }
    return {event(TabStripEvent::Kind::MouseMove, QString(), button)};
}

TabStripEvents TabStripModel::release(const TabHit& hit, int button)
{
    // A release over a left edge is swallowed completely.
    if (hit.tab != 0 && hit.piece == TabPiece::Left)
        return {};
    if (hit.tab != 0 && hit.piece == TabPiece::Middle && hit.tab != m_active)
        leave();
    return {event(TabStripEvent::Kind::MouseUp, QString(), button)};
}

TabStripEvents TabStripModel::doubleClick(const TabHit& hit)
{
    // A double click on the background raises nothing and only ends the hover.
    if (hit.tab == 0) {
        leave();
        return {};
    }
    return {event(TabStripEvent::Kind::DoubleClick)};
}

void TabStripModel::leave()
{
    m_hover = kNoHover;
    repaint();
}

bool TabStripModel::usesKey(int keyCode, int shift)
{
    return keyCode == kKeyRight || keyCode == kKeyLeft
           || (keyCode == kKeyTab && (shift == kShiftCtrl || shift == kShiftCtrlShift));
}

TabStripEvents TabStripModel::key(int keyCode, int shift)
{
    if (!usesKey(keyCode, shift))
        return {};
    const bool next = keyCode == kKeyRight || (keyCode == kKeyTab && shift == kShiftCtrl);
    if (next) {
        // Wrapping forward: with 3 tabs, 3 becomes 0 and then 1.
        if (activeTab() == tabCount())
            setActiveTab(0);
        setActiveTab(activeTab() + 1);
    } else {
        // Wrapping back: with 3 tabs, 1 becomes 4 and then 3.
        if (activeTab() == 1)
            setActiveTab(tabCount() + 1);
        setActiveTab(activeTab() - 1);
    }
    // The caption is taken before leave() repaints.
    const TabStripEvents events = {event(TabStripEvent::Kind::Click, caption(m_active))};
    leave();
    return events;
}

}  // namespace tess
