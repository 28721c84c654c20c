/*
 * Reads and writes the print settings, each a text value under one section key of the current
 * user's store. It turns them into margins, header and footer switches, and preview zoom steps.
 * The loaders take a reader function, so any name-to-text lookup can feed them.
 */
#include "printing/PrintSettings.h"

#include "core/Numbers.h"
#include "core/SettingsStore.h"

#include <QLocale>

namespace tess {

namespace {

QString sectionKey() { return RegistryBaseKey() + QStringLiteral("fnte_PRN\\Details"); }

// Only the exact text 1 turns a switch on. A missing value reads as 0, and any other text counts
// as off.
bool switchOn(const PrintSettingReader& read, const QString& name) { return read(name, QStringLiteral("0")) == u"1"; }

}  // namespace

QString PrintSettingRead(const QString& valueName, const QString& defaultText)
{
    return RegistryValueGet(Hive::CurrentUser, sectionKey(), valueName, defaultText);
}

bool PrintSettingWrite(const QString& valueName, const QString& data)
{
    return RegistryValueSet(Hive::CurrentUser, sectionKey(), valueName, data);
}

std::optional<double> PrintNumberRead(const QString& text)
{
    bool ok = false;
    // The user's locale is tried first, on the trimmed text. NumberRead is used only when the
    // locale cannot read the text.
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (ok)
        return value;
    return NumberRead(text);
}

void PrintMarginsLoad(PrintMargins& margins, const PrintSettingReader& read)
{
    const auto load = [&](double& side, const char* name) {
        // A missing margin reads as 1. A value that neither parser accepts leaves the side as it
        // was.
        if (const std::optional<double> value = PrintNumberRead(read(QString::fromLatin1(name), QStringLiteral("1"))))
            side = *value;
    };
    load(margins.left, "Print Page Margin 0");
    load(margins.right, "Print Page Margin 1");
    load(margins.top, "Print Page Margin 2");
    load(margins.bottom, "Print Page Margin 3");
}

HeadFootSettings HeadFootLoad(const PrintSettingReader& read, const QString& ownerName, const QString& documentName)
{
    HeadFootSettings s;
    s.headLine = switchOn(read, QStringLiteral("Print Page Check Head line"));
    s.date = switchOn(read, QStringLiteral("Print Page Check Date"));
    s.time = switchOn(read, QStringLiteral("Print Page Check Time"));
    s.title = switchOn(read, QStringLiteral("Print Page Check Title"));
    s.footLine = switchOn(read, QStringLiteral("Print Page Check Foot line"));
    s.footName = switchOn(read, QStringLiteral("Print Page Check Foot Name"));
    s.footFile = switchOn(read, QStringLiteral("Print Page Check Foot File Name"));
    s.pageNumber = switchOn(read, QStringLiteral("Print Page Check Page lngNUMBERVAL"));
    // A text is read only when its switch is on. A field that is switched off keeps whatever
    // HeadFootSettings starts it with.
    if (s.title)
        s.titleText = read(QStringLiteral("Print Page Text Title"), QStringLiteral("Journal Report."));
    if (s.footName)
        s.field1 = read(QStringLiteral("Print Page Text Field 1"), ownerName);
    if (s.footFile)
        s.field2 = read(QStringLiteral("Print Page Text Field 2"), documentName);
    return s;
}

const QStringList& PreviewZoomSteps()
{
    static const QStringList steps{"15 %", "20 %", "25 %", "30 %", "35 %", "40 %", "45 %",
                                   "50 %", "60 %", "70 %", "80 %", "100 %", "150 %", "200 %"};
    return steps;
}

int PreviewZoomPercent(const QString& step)
{
    if (!PreviewZoomSteps().contains(step))
        return 0;
    // Takes the number before the space, so 150 % gives 150. A step that is not in the list gives
    // 0 before any parsing.
    return step.section(QLatin1Char(' '), 0, 0).toInt();
}

}  // namespace tess
