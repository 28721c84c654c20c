#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>

namespace tess {

// Makes a picture file the desktop wallpaper through the running desktop, chosen by
// XDG_CURRENT_DESKTOP: GNOME (gsettings), KDE Plasma (dbus-send to the shell's script
// interface, every desktop), XFCE (xfconf-query, every monitor's image), else feh when
// DISPLAY is set. Commands run with argument lists, never through a shell, one after the
// other without blocking, each within the time-out; Finished reports the end.
//
// The desktop is handed a complete copy of the file under one of two names beside it,
// "<name>-1.<ext>" and "<name>-2.<ext>", taken in turn (the one written longer ago), so it
// sees a new address each time and never a file half written.
class WallpaperSetter : public QObject {
    Q_OBJECT
public:
    // Styles: how the picture fills the screen.
    enum Style { Centred = 0, Tiled = 1, Stretched = 2 };
    static constexpr int kDefaultTimeoutMs = 10'000;

    explicit WallpaperSetter(QObject* parent = nullptr);
    ~WallpaperSetter() override;

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Starts setting the file as wallpaper; a setting still running is abandoned (its
    // command is killed and it reports nothing). An unreadable file, an unknown style or no
    // desktop ends at once with Finished(false, ...) from the event loop.
    void set(const QString& file, int style);
    bool busy() const { return m_running; }

    // The desktop the setter would use now: "GNOME", "KDE", "XFCE", "feh", or empty.
    static QString desktop();

signals:
    // ok: the desktop took the picture; desktop: the one used (empty when none);
    // error: what went wrong, empty when ok.
    void Finished(bool ok, const QString& desktop, const QString& error);

private:
    struct Command {
        QString program;
        QStringList arguments;
        // Runs when the command has ended well, with its output; may queue more commands.
        std::function<void(const QByteArray& output)> after{};
    };

    void next();
    void commandEnded(int exitCode, QProcess::ExitStatus status);
    void timedOut();
    void end(bool ok, const QString& error);
    void stopProcess();
    // The copy the desktop gets; empty when it could not be written.
    static QString copyForDesktop(const QString& file);
    void queueFor(const QString& desktop, const QString& copy, int style);

    QPointer<QProcess> m_process;
    QTimer m_deadline;
    std::deque<Command> m_commands;
    QString m_desktop;
    bool m_running = false;
    int m_timeoutMs = kDefaultTimeoutMs;
    int m_generation = 0;
};

}  // namespace tess
