#pragma once

#include "RealInput.h"
#include "controls/uctl_PAG.h"
#include "platform/Twips.h"

namespace tess::test {

// Clicks tab n (counted from 1) of a tab strip on the screen, left of its caption, as the
// user chooses a page.
inline void clickTab(uctl_PAG* strip, int n)
{
    const auto& tabs = strip->tabGeometry().tabs;
    if (n < 1 || size_t(n) > tabs.size()) {
        ADD_FAILURE() << "the strip has no tab " << n;
        return;
    }
    const QRectF middle = tabs[size_t(n - 1)].middle;
    clickOn(strip, Qt::LeftButton,
            QPoint(int(middle.left() / Twips::perPixelX()) + 3, int(middle.center().y() / Twips::perPixelY())));
}

}  // namespace tess::test
