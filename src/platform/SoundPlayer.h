#pragma once

#include <QString>

namespace tess {

// Sounds: the compiled-in sound resources (":/sounds/<NAME>.wav", the bell "BELL") and
// WAV files, played with Qt Multimedia (QSoundEffect through PulseAudio or PipeWire).
//
// Where no audio output exists (a server without sound, the test machines) nothing is
// played and nothing is reported: the calls return at once, without dialogs or waits.
// Everything runs on the user-interface thread; a call from another thread plays nothing.
class SoundPlayer {
public:
    // Plays the sound resource `name` (case-insensitive: "BELL" and "bell" are one
    // resource) and returns when it has ended: its callers act after the bell.
    // While it plays, a local event loop keeps every window event and timer running, so
    // the window system never freezes; the wait is bounded by the sound's length plus one
    // second, whatever the audio system reports. Plays nothing and returns at once when the
    // resource is missing or not a WAV sound, when there is no audio output, or when a
    // resource is already playing (the sound device is busy: a nested call from a handler
    // that ran during the wait). Returns whether the sound was played.
    //
    // Callers whose timers can fire during the wait and must not act twice (the alarm
    // check, the countdown tick) skip their pass while resourcePlaying() is true, so that
    // the bell holds them back until it has ended.
    static bool playResource(const QString& name);
    static bool resourcePlaying();

    // Starts playing a WAV file and returns at once; a sound file still playing is
    // replaced (the same file starts again from its beginning). A missing or unplayable
    // file sounds the system's default alert (QApplication::beep) in its place. Returns
    // whether the file was started.
    static bool playFile(const QString& path);
    // Stops a sound file that is still playing.
    static void stopFile();

    // Plays a WAV file like playResource, waiting until it has ended (the bounded local
    // event loop above). Public for the tests, which use short sounds.
    static bool playAndWait(const QString& wavPath);

    // Whether an audio output exists now.
    static bool outputAvailable();

    // Tests: Detect asks Qt Multimedia (the default); None behaves as on a machine with no
    // output; Assume plays through Qt Multimedia even where no output was detected (to
    // show that the wait stays bounded).
    enum class Output { Detect, None, Assume };
    static void setOutputForTesting(Output output);

    // The length in milliseconds of a PCM WAV sound, read from its header; -1 when the
    // data is not such a sound.
    static qint64 wavDurationMs(const QByteArray& wav);
};

}  // namespace tess
