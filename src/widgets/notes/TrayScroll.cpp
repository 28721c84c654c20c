/*
 * Example: panel 8835, bar 5595 gives maximum 3240, large 3240, small 540; a bar as tall as the
 * panel or taller gives the empty rule.
 */
#include "widgets/notes/TrayScroll.h"

#include "core/Numbers.h"

namespace tess {

TrayScroll TrayScrollRule(double panelHeight, double barHeight)
{
    if (!(barHeight < panelHeight))
        return {};
    const int maximum = int(RoundHalfEven(panelHeight - barHeight));
    return {true, maximum, maximum, int(RoundHalfEven(maximum / 6.0))};
}

}  // namespace tess
