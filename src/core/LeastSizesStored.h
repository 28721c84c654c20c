#pragma once

namespace tess {

// Keeps the least sizes the windows find (forms/LeastSizesKept) in the settings store,
// each in "<base><window name>\Least Size": the size ("Size", "width,height" in pixels)
// and what it was found for ("Found For", a digest of the window's key, this build of the
// program and the font families installed). A start then takes a window's least size
// without laying it out at trial sizes while nothing it depends on changed. The measures a
// window finds its least size from are kept in the same section, each under its own name
// and, digested the same way, what it was made for under that name and " For". The
// measures of labels' captions (forms/CaptionMeasures) are kept in the file
// "caption-measures" beside the settings, after a digest of this build, the font families
// installed and the screen's resolution.
void LeastSizesStore();

}  // namespace tess
