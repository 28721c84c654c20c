/*
 * Connects the windows' least-size store and the captions' measure store to persistent storage.
 * Sizes and window measures go into each window's settings section, and caption measures go into a
 * file. Every stored value is paired with a SHA-1 digest of what it was made for, built from the
 * run key and the value's own key. A read whose stored digest differs gives nothing, so the caller
 * measures anew.
 */
#include "core/LeastSizesStored.h"

#include "core/SettingsStore.h"
#include "forms/CaptionMeasures.h"
#include "forms/LeastSizesKept.h"
#include "platform/RegistryStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QFontDatabase>
#include <QStringList>

namespace tess {
namespace {

QString sectionOf(const QString& window) { return RegistryBaseKey() + window + QStringLiteral("\\Least Size"); }

// What every least size depends on besides its window's key: the build of the program
// (the layouts its code makes) and the font families installed (the faces the fonts
// asked for fall back to). Worked out once a run.
const QByteArray& runKey()
{
    // Built on the first call from the program file's path, size and modification time and every
    // installed family, one per line. Replacing the program file or installing a font changes it,
    // and with it every digest derived from it.
    static const QByteArray key = [] {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        QStringList parts{program.filePath(), QString::number(program.size()),
                          QString::number(program.lastModified().toMSecsSinceEpoch())};
        parts.append(QFontDatabase::families());
        return parts.join(QLatin1Char('\n')).toUtf8();
    }();
    return key;
}

// Where the captions' measures are kept: beside the settings.
QString captionMeasuresFile() { return RegistryStore::instance().folder() + QStringLiteral("/caption-measures"); }

// What the captions' measures depend on besides their keys: the fonts installed and the
// screen's resolution the points are turned into pixels by.
QByteArray captionMeasuresDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(runKey());
    // Without a primary screen the digest rests on the run key alone. The resolutions are written
    // by QByteArray::number, e.g. "96,96".
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        hash.addData(QByteArray::number(screen->logicalDotsPerInchX()) + ',' + QByteArray::number(screen->logicalDotsPerInchY()));
    // The hex digest plus a newline makes a 41-byte header, which the read compares against the
    // file's first bytes.
    return hash.result().toHex() + '\n';
}

QString digestOf(const QString& key)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(runKey());
    hash.addData(key.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

}  // namespace

void LeastSizesStore()
{
    FormLeastSizesKeep(
        {.read = [](const QString& window, const QString& key) -> std::optional<QSize> {
             const QString section = sectionOf(window);
             // A value never written reads as an empty string, which cannot equal a 40-character
             // hex digest, so a missing section gives nothing as well.
             if (RegistryValueGet(Hive::CurrentUser, section, QStringLiteral("Found For"), QString()) != digestOf(key))
                 return std::nullopt;
             const QStringList size =
                 RegistryValueGet(Hive::CurrentUser, section, QStringLiteral("Size"), QString()).split(QLatin1Char(','));
             bool wide = false, high = false;
             const int width = size.value(0).toInt(&wide), height = size.value(1).toInt(&high);
             // Only exactly two positive integers are taken. "640,480" passes. "640" fails because
             // the second part is missing and high stays false, and "640,480,1" and "0,480" fail
             // as well.
             if (size.size() != 2 || !wide || !high || width < 1 || height < 1)
                 return std::nullopt;
             return QSize(width, height);
         },
         .write = [](const QString& window, const QString& key, QSize least) {
             const QString section = sectionOf(window);
             // The size is written before the digest that vouches for it.
             RegistryValueSet(Hive::CurrentUser, section, QStringLiteral("Size"),
                              QStringLiteral("%1,%2").arg(least.width()).arg(least.height()));
             RegistryValueSet(Hive::CurrentUser, section, QStringLiteral("Found For"), digestOf(key));
         },
         .measureRead = [](const QString& window, const QString& name, const QString& key) -> std::optional<QString> {
             const QString section = sectionOf(window);
             if (RegistryValueGet(Hive::CurrentUser, section, name + QStringLiteral(" For"), QString()) != digestOf(key))
                 return std::nullopt;
             return RegistryValueGet(Hive::CurrentUser, section, name, QString());
         },
         .measureWrite = [](const QString& window, const QString& name, const QString& key, const QString& value) {
             const QString section = sectionOf(window);
             RegistryValueSet(Hive::CurrentUser, section, name, value);
             // Value and digest sit side by side, under the name and under the name plus " For",
             // so each measure is checked on its own.
             RegistryValueSet(Hive::CurrentUser, section, name + QStringLiteral(" For"), digestOf(key));
         }});
    // The captions' measures, after the digest of what they were made for.
    CaptionMeasuresKeep({.read = []() -> QByteArray {
                             QFile file(captionMeasuresFile());
                             if (!file.open(QIODevice::ReadOnly))
                                 return {};
                             const QByteArray digest = captionMeasuresDigest();
                             // A missing, shorter or different header reads as no measures at all,
                             // rather than measures made for other fonts or another resolution.
                             if (file.read(digest.size()) != digest)
                                 return {};
                             return file.readAll();
                         },
                         .write = [](const QByteArray& measures) {
                             // QSaveFile writes to a temporary file and replaces the old one only
                             // on commit, so a failed write leaves the previous measures in place.
                             QSaveFile file(captionMeasuresFile());
                             if (!file.open(QIODevice::WriteOnly))
                                 return;
                             file.write(captionMeasuresDigest());
                             file.write(measures);
                             file.commit();
                         }});
}

}  // namespace tess
