#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tess {

// Measures of labels' captions (the size a caption takes in a font, the size its font is
// fitted down to in its room), worked out once and kept: they follow from the font, the
// text, the layout and the room alone, while working one out loads and shapes the font, a
// fitted font one size after another. Each is kept for the run under a key of everything it
// follows from; fonts installed or added during the run clear them.
//
// Where a store is set, the measures the start takes are kept from one run to the next as
// well: read once at the first measure, written a moment after the start's last new one,
// and once more at the end of the start's first minute if it took more by then. Only what
// the start took is written, so the store holds what the next start needs; a run that
// quits before then writes it as it quits.
struct CaptionMeasuresStore {
    std::function<QByteArray()> read;  // what write wrote last; empty for none
    std::function<void(const QByteArray&)> write;
};
void CaptionMeasuresKeep(CaptionMeasuresStore store);
// How long until the start's measures are written next, in milliseconds; -1 when no
// write is waiting.
int CaptionMeasuresWriteDue();

// The measure kept under `key`; else `work`'s, which is then kept.
QString CaptionMeasureTake(const QString& key, const std::function<QString()>& work);

}  // namespace tess
