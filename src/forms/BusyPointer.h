#pragma once

namespace tess {

// The program-wide mouse pointer: the hourglass while work runs, else the default.
// It is one state, not a stack: setBusy() twice and setDefault() once gives the default
// pointer back, whatever the callers did in between.
class BusyPointer {
public:
    static void setBusy();
    static void setDefault();
    static bool isBusy();
};

}  // namespace tess
