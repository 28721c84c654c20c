/*
 * Holds the eight widgets' fixed descriptions in a single table built on first use, and gives
 * bounds-checked access to a row by its index. Each row binds together a widget's window name,
 * captions, menu and context-menu entries, start-load value, information-pane texts and the two
 * flags that decide which setup buttons the dashboard shows. The dashboard and the used-last
 * commands read every per-widget fact from this table, keyed by the same index as their control
 * arrays.
 */
#include "dashboard/WidgetTable.h"

namespace tess {

// A function-local static is initialized once, and thread-safely since C++11, so every caller gets
// references into the same array.
const std::array<WidgetInfo, kWidgetCount>& WidgetTable()
{
    // The outer braces belong to std::array and the inner ones aggregate-initialize its built-in
    // array member. Rows run in widget index order from 0 to 7, which WidgetIndexOfWindow's loop
    // turns back into indexes. The widget-setup flag is true for rows 0, 3, 6 and 7; the
    // alarm-setup flag is true only for row 0.
    static const std::array<WidgetInfo, kWidgetCount> table{{
        {"falc_IDX", "Alarm Clock", "&Alarm Clock", "Ctrl+A", "mnuKWALARM", "&Alarm Clock", "Start-Load-Clock",
         "Receive Pop-Up Messages at a Certain Time",
         "Create alarms to show your messages. The alarm message will also use the theme you have chosen in the "
         "main clock. Choose to see date, time or both on the screen - Set format styles of the date and time. Be "
         "able to view your own formatting styles ",
         true, true},
        {"fclc_IDX", "Calculator", "&Calculator", "Ctrl+C", "mnuKWCALC", "Calc&ulator", "Start-Load-Calc",
         "Make Calculations Right on Your Desktop",
         "This is a simple calculator with just the basic functions needed in everyday life. With this you are "
         "able to save numbers in memory for later use. Save the number even when the program closes. When you "
         "reopen next time, the values will still be there.",
         false, false},
        {"fcln_IDX", "Calendar", "Ca&lendar", "Ctrl+L", "mnuKWCALENDAR", "Calen&dar", "Start-Load-Calendar",
         "Write Notes Just Like on a Real Calendar",
         "It does not sync to your phone or send you messages when there is something due, but what it does is "
         "give you a real an authentic looking experience on your desktop. Write notes just like on a real desktop "
         "calendar. You can easily flip through the months and years.",
         false, false},
        {"fnte_IDX", "Notes", "&Notes", "Ctrl+N", "mnuKWNOTES", "&Notes", "Start-Load-Notes",
         "An Editor With Spelling, Word Count and Multiple Notes",
         "Everything is simple and unobtrusive in design. Format and proof files with ease. Use the common format "
         "tools such as line-spacing, paragraph spacing and alignment. Proof with the Spell Checker and Find and "
         "replace. Also there is a super easy print preview.",
         true, false},
        {"fstw_IDX", "Stopwatch", "&Stopwatch", "Ctrl+S", "mnuKWSWATCH", "&Stopwatch", "Start-Load-Stopwatch",
         "View Time Accurately in Milliseconds",
         "If you have a schedule and need to see how much time as passed, then this can show you. Keep track of "
         "time and with a visual stopwatch on your desktop. Show time accurately in milliseconds with a "
         "simple-to-use stopwatch. Use start, stop, resume and reset to control the time.",
         false, false},
        {"ftim_IDX", "Timer", "&Timer", "Ctrl+T", "mnuKWTIMER", "&Timer", "Start-Load-Timer",
         "Set Time in Hours, Minutes and Seconds and Hit Start",
         "You can set a time and after using it, you can reset back to the original time. With this Timer you can "
         "set the size to something that can fill the screen. Keep track of time and with a visual timer on your "
         "desktop. Set time in hours, minutes and seconds and hit start. Handy for presentations.",
         false, false},
        {"fwbd_IDX", "Whiteboard", "White&board", "Ctrl+B", "mnuKWWHITEBOARD", "Whiteb&oard", "Start-Load-Whiteboard",
         "A Virtual Whiteboard to Draw Freely and Add Text",
         "Create fun and interactive templates that you can erase and try again. Turn your screen into a live "
         "editing environment. Be able to draw and add text anywhere and then save it all to a file for later. "
         "Insert photos and diagrams for help with templates. Also, insert text if drawing is difficult. ",
         true, false},
        {"fwth_IDX", "Weather", "Weat&her", "Ctrl+W", "mnuKWWEATHER", "&Weather", "Start-Load-Weather",
         "Set the Weather for Your Home Or a Place to Visit",
         "Choose a first a country and then a place to view the specific weather. It is a source that you set once "
         "and ignore it. Get a report for today straight on your desktop from other countries. View the "
         "temperature in Fahrenheit and Celsius. See a short description of the weather in location.",
         true, false},
    }};
    return table;
}

// Rejects the Home row 8 as well as negative indexes, so the selected row index can be passed
// straight in; 8 returns nullptr just as 99 does.
const WidgetInfo* WidgetAt(int index)
{
    if (index < 0 || index >= kWidgetCount)
        return nullptr;
    // The cast comes only after the bounds test, so a negative index never becomes a huge size_t.
    return &WidgetTable()[size_t(index)];
}

}  // namespace tess
