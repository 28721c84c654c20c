#pragma once

#include "printing/cls_SPL.h"

#include <QPointer>

namespace tess {

// The one spell checker of the run, made at start-up (null until then, and in tools and
// tests that make none). The notes editor is its host while the editor is loaded.
inline QPointer<cls_SPL> SpellEngine;

// Set when the user starts a check from the spell panel, never cleared: the checker then
// announces the end of each check.
inline bool SpellRequested = false;

}  // namespace tess
