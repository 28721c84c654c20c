#include "platform/SoundPlayer.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>

using tess::SoundPlayer;

namespace {

// A PCM WAV sound: a sine tone, 16-bit mono.
QByteArray makeWav(int milliseconds, int rate = 22050, quint16 format = 1)
{
    const quint32 frames = quint32(qint64(rate) * milliseconds / 1000);
    QByteArray data(frames * 2, '\0');
    for (quint32 i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 880.0 * i / rate)), data.data() + 2 * i);
    QByteArray wav;
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav += "RIFF";
    u32(36 + data.size());
    wav += "WAVEfmt ";
    u32(16);
    u16(format);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(data.size());
    wav += data;
    return wav;
}

QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = tess::test::folders().scratch + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Tells whether events were let run since it was made: a call that returned at once,
// without waiting in an event loop, leaves it unfired.
class EventsRan {
public:
    EventsRan() { QTimer::singleShot(0, &m_context, [this] { m_ran = true; }); }
    bool operator()() const { return m_ran; }
private:
    QObject m_context;
    bool m_ran = false;
};

class SoundPlayerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SoundPlayer::stopFile();
        // Sound objects go now, inside the test, not at the application's teardown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SoundPlayer::setOutputForTesting(SoundPlayer::Output::Detect);
    }
};

}  // namespace

TEST_F(SoundPlayerTest, BellIsCompiledInAsAboutThreeSecondsOfClearBellTone)
{
    QFile bell(":/sounds/BELL.wav");
    ASSERT_TRUE(bell.open(QIODevice::ReadOnly));
    const QByteArray wav = bell.readAll();
    const qint64 ms = SoundPlayer::wavDurationMs(wav);
    EXPECT_GE(ms, 2500);
    EXPECT_LE(ms, 3500);
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 20), 1);      // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1);      // mono
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u); // 44.1 kHz
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16);     // 16-bit
    EXPECT_LT(wav.size(), 400 * 1024);

    // Loud at the strike, dying away, silent at the very end, never clipped.
    const qsizetype data = wav.indexOf("data") + 8;
    const qsizetype samples = (wav.size() - data) / 2;
    auto rms = [&](double from, double to) {
        double sum = 0;
        const qsizetype a = qsizetype(from * 44100), b = qMin(samples, qsizetype(to * 44100));
        for (qsizetype i = a; i < b; ++i) {
            const double s = qFromLittleEndian<qint16>(wav.constData() + data + 2 * i) / 32768.0;
            sum += s * s;
        }
        return std::sqrt(sum / double(b - a));
    };
    int peak = 0;
    for (qsizetype i = 0; i < samples; ++i)
        peak = qMax(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + data + 2 * i))));
    EXPECT_GT(peak, 16000);
    EXPECT_LT(peak, 32767);
    EXPECT_GT(rms(0.0, 0.5), 0.08);
    EXPECT_GT(rms(0.0, 0.5), 4 * rms(2.0, 2.5));
    EXPECT_GT(rms(2.0, 2.5), 0.005);  // still ringing after two seconds
    EXPECT_LT(rms(2.99, 3.0), 0.002);
}

TEST_F(SoundPlayerTest, ReadsTheLengthOfPcmWavOnly)
{
    EXPECT_EQ(SoundPlayer::wavDurationMs(makeWav(250, 44100)), 250);
    EXPECT_EQ(SoundPlayer::wavDurationMs(makeWav(1000, 44100)), 1000);
    EXPECT_EQ(SoundPlayer::wavDurationMs(makeWav(100, 22050, 85)), -1);  // MP3 in a WAV: not played
    EXPECT_EQ(SoundPlayer::wavDurationMs(QByteArray()), -1);
    EXPECT_EQ(SoundPlayer::wavDurationMs(QByteArray("RIFF\0\0\0\0WAVE", 12)), -1);       // no chunks
    EXPECT_EQ(SoundPlayer::wavDurationMs("not a sound at all, just text"), -1);
    // A cut-off file counts only the bytes that are there.
    EXPECT_EQ(SoundPlayer::wavDurationMs(makeWav(1000).left(44 + 22050)), 500);
}

TEST_F(SoundPlayerTest, WithoutAnOutputNothingPlaysAndNothingWaits)
{
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::None);
    const QString wav = writeFile("tone.wav", makeWav(2000));
    const EventsRan waited;
    EXPECT_FALSE(SoundPlayer::playResource("BELL"));
    EXPECT_FALSE(SoundPlayer::playAndWait(wav));
    EXPECT_FALSE(SoundPlayer::playFile(wav));
    EXPECT_FALSE(SoundPlayer::resourcePlaying());
    EXPECT_FALSE(waited());
}

TEST_F(SoundPlayerTest, TheBellOnThisMachineEnds)
{
    // Whatever the machine has: no output (returns at once, playing nothing) or a real one
    // (rings for three seconds, then returns).
    const bool output = SoundPlayer::outputAvailable();
    const EventsRan waited;
    const bool played = SoundPlayer::playResource("bell");
    if (!output) {
        EXPECT_FALSE(played);
        EXPECT_FALSE(waited());
    }
    EXPECT_FALSE(SoundPlayer::resourcePlaying());
}

TEST_F(SoundPlayerTest, WaitingKeepsEventsRunningIsBoundedAndRefusesANestedBell)
{
    // Played through Qt Multimedia even where no device exists: the effect then never
    // reports an end, and the wait must still end (after the sound's length and a second).
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::Assume);
    const QString wav = writeFile("short.wav", makeWav(200));
    bool timerRan = false;
    bool playingDuring = false;
    bool nestedPlayed = true;
    bool nestedWaited = true;
    QTimer::singleShot(50, [&] {
        timerRan = true;
        playingDuring = SoundPlayer::resourcePlaying();
        const EventsRan waited;
        nestedPlayed = SoundPlayer::playResource("BELL");
        nestedWaited = waited();
    });
    SoundPlayer::playAndWait(wav);
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(playingDuring);
    EXPECT_FALSE(nestedPlayed);
    EXPECT_FALSE(nestedWaited);
    EXPECT_FALSE(SoundPlayer::resourcePlaying());
}

TEST_F(SoundPlayerTest, RefusesMissingAndUnsafeResourceNames)
{
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::Assume);
    const EventsRan waited;
    for (const char* name : {"", "CHIME", "../sounds/BELL", "sounds/BELL", "..", "a\\b"})
        EXPECT_FALSE(SoundPlayer::playResource(name)) << name;
    EXPECT_FALSE(waited());
}

TEST_F(SoundPlayerTest, FilesStartAtOnceAndMissingOrBrokenFilesAreNotPlayed)
{
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::Assume);
    const QString wav = writeFile("alarm.wav", makeWav(3000));
    const QString text = writeFile("alarm.txt", "hello");
    const EventsRan waited;
    EXPECT_TRUE(SoundPlayer::playFile(wav));
    EXPECT_TRUE(SoundPlayer::playFile(wav));  // starts again, replacing the first
    EXPECT_FALSE(SoundPlayer::playFile(tess::test::folders().scratch + "/missing.wav"));
    EXPECT_FALSE(SoundPlayer::playFile(text));
    EXPECT_FALSE(SoundPlayer::playFile(QString()));
    EXPECT_FALSE(SoundPlayer::playFile(tess::test::folders().scratch));  // a folder
    EXPECT_FALSE(waited());
}
