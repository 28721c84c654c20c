#pragma once

#include "printing/HeadFoot.h"
#include "printing/PageGeometry.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tess {

// The print settings, kept in the settings store under "fnte_PRN\Details".

// Reads one value: name, default; the settings store's reader by default.
using PrintSettingReader = std::function<QString(const QString& valueName, const QString& defaultText)>;
QString PrintSettingRead(const QString& valueName, const QString& defaultText);
bool PrintSettingWrite(const QString& valueName, const QString& data);

// A margin, switch or zoom as stored text in the user's number format ("1.5", in some
// languages "1,5"); a text with "." as the decimal sign reads too. Nothing when the text
// is no number ("inf" and "nan" are numbers, though no usable margin).
std::optional<double> PrintNumberRead(const QString& text);

// Reads the four margins ("Print Page Margin 0" to "3": left, right, top, bottom, default
// "1"); a stored text that is no number leaves that side as it was.
void PrintMarginsLoad(PrintMargins& margins, const PrintSettingReader& read);

// The eight switches (on exactly when the stored text is "1") and the three texts of the
// header and footer; the texts default to "Journal Report.", the owner's name and the
// previewed note's file name.
HeadFootSettings HeadFootLoad(const PrintSettingReader& read, const QString& ownerName, const QString& documentName);

// The zoom steps of the preview, smallest first.
const QStringList& PreviewZoomSteps();
// The zoom in per cent of a step's text ("70 %" is 70); 0 for a text that is no step.
int PreviewZoomPercent(const QString& step);

}  // namespace tess
