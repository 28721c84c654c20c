#include "SoundPlayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

namespace tess {
namespace {

SoundPlayer::Output g_output = SoundPlayer::Output::Detect;
bool g_resourcePlaying = false;
QPointer<QSoundEffect> g_fileEffect;

// The largest sound file read to check its header (a WAV's header sits at its start;
// only the first bytes are read).
constexpr qint64 kHeaderBytes = 64 * 1024;
// How long past the sound's own length a synchronous play waits at most.
constexpr qint64 kWaitMarginMs = 1000;

bool onUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void beep()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

// A sound's length from its header bytes; the data chunk's size may be larger than the
// bytes read (only the header is needed).
qint64 durationFromHeader(const QByteArray& wav, qint64 fileSize)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return -1;
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    quint32 byteRate = 0;
    quint16 format = 0;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = u32(at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > wav.size())
                return -1;
            format = u16(body);
            byteRate = u32(body + 8);
        } else if (id == "data") {
            // PCM (1) or the extensible form (0xFFFE); QSoundEffect plays nothing else.
            if (byteRate == 0 || (format != 1 && format != 0xFFFE))
                return -1;
            const qint64 available = qMax<qint64>(0, fileSize - body);
            const qint64 bytes = qMin<qint64>(size, available);
            return bytes * 1000 / byteRate;
        }
        at = body + qsizetype(size) + (size & 1);
    }
    return -1;
}

qint64 wavFileDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return durationFromHeader(file.read(kHeaderBytes), file.size());
}

QUrl sourceUrl(const QString& path)
{
    if (path.startsWith(QLatin1String(":/")))
        return QUrl(QLatin1String("qrc") + path);
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

}  // namespace

qint64 SoundPlayer::wavDurationMs(const QByteArray& wav) { return durationFromHeader(wav, wav.size()); }

void SoundPlayer::setOutputForTesting(Output output) { g_output = output; }

bool SoundPlayer::outputAvailable()
{
    switch (g_output) {
    case Output::None: return false;
    case Output::Assume: return true;
    case Output::Detect: break;
    }
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool SoundPlayer::resourcePlaying() { return g_resourcePlaying; }

bool SoundPlayer::playResource(const QString& name)
{
    // Resource names are single names: no folders, no way out of ":/sounds/".
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    return playAndWait(QStringLiteral(":/sounds/") + name.toUpper() + QStringLiteral(".wav"));
}

bool SoundPlayer::playAndWait(const QString& wavPath)
{
    if (g_resourcePlaying || !onUiThread())
        return false;
    const qint64 duration = wavFileDurationMs(wavPath);
    if (duration < 0 || !outputAvailable())
        return false;

    g_resourcePlaying = true;
    QEventLoop loop;
    QSoundEffect effect;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying())
            loop.quit();
    });
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() == QSoundEffect::Error)
            loop.quit();
    });
    effect.setSource(sourceUrl(wavPath));
    effect.play();
    bool played = effect.status() != QSoundEffect::Error;
    if (played) {
        deadline.start(int(duration + kWaitMarginMs));
        loop.exec();
        played = effect.status() != QSoundEffect::Error;
    }
    effect.stop();
    g_resourcePlaying = false;
    return played;
}

bool SoundPlayer::playFile(const QString& path)
{
    if (!onUiThread())
        return false;
    stopFile();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || wavFileDurationMs(path) < 0) {
        beep();
        return false;
    }
    if (!outputAvailable())
        return false;
    // A fresh effect each time, so that a changed output device is used and the sound
    // starts from its beginning.
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    g_fileEffect = effect;
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error) {
            beep();
            effect->deleteLater();
        }
    });
    // Without an end signal from a missing device the effect would stay alive: bound it.
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    effect->setSource(sourceUrl(path));
    effect->play();
    QTimer::singleShot(int(wavFileDurationMs(path) + kWaitMarginMs), effect, [effect] {
        effect->stop();
        effect->deleteLater();
    });
    return true;
}

void SoundPlayer::stopFile()
{
    if (g_fileEffect) {
        g_fileEffect->stop();
        g_fileEffect->deleteLater();
        g_fileEffect = nullptr;
    }
}

}  // namespace tess
