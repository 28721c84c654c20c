/*
 * Sets a picture as wallpaper by running desktop commands one at a time: set picks the desktop and
 * writes a copy of the file on a shared worker thread, queueFor fills m_commands, and next starts
 * the front command in a QProcess. commandEnded pops a finished command, runs its after hook
 * (which may queue more) and calls next again. Failures, time-outs and an empty queue all lead to
 * end, which emits Finished once per setting. m_generation ties late callbacks to the setting that
 * made them, so results of a setting replaced by a newer set are dropped.
 */
#include "platform/WallpaperSetter.h"

#include "platform/InputFileRead.h"
#include "platform/SaveFile.h"
#include "platform/SerialWorker.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace tess {

namespace {

// A GVariant string, as gsettings reads its value: in single quotes, with backslashes and
// single quotes escaped.
QString gvariantString(const QString& text)
{
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again: it's becomes 'it\'s'.
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// A JavaScript string literal in double quotes: quotes, backslashes and control
// characters escaped, everything else as it is.
QString scriptString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20 || c == QChar(0x2028) || c == QChar(0x2029))
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString fileUri(const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

}  // namespace

WallpaperSetter::WallpaperSetter(QObject* parent) : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &WallpaperSetter::timedOut);
}

WallpaperSetter::~WallpaperSetter() { stopProcess(); }

QString WallpaperSetter::desktop()
{
    // The variable may list several names separated by colons; the first one recognised wins, so
    // "ubuntu:GNOME" gives GNOME through UBUNTU.
    const QString current = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    const QStringList names = current.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name == u"GNOME" || name == u"UBUNTU" || name == u"UNITY")
            return QStringLiteral("GNOME");
        if (name == u"KDE")
            return QStringLiteral("KDE");
        if (name == u"XFCE")
            return QStringLiteral("XFCE");
    }
    // With no recognised desktop, feh is tried only when an X display is named; an empty result
    // makes set fail.
    return qEnvironmentVariableIsEmpty("DISPLAY") ? QString() : QStringLiteral("feh");
}

QString WallpaperSetter::copyForDesktop(const QString& file)
{
    const QFileInfo info(file);
    // completeBaseName keeps all but the last suffix, so /p/sky.tar.png gives /p/sky.tar-1.png and
    // /p/sky.tar-2.png; a file with no suffix gets no dot.
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString first = stem + QStringLiteral("-1") + suffix;
    const QString second = stem + QStringLiteral("-2") + suffix;
    // The name written longer ago, or not yet written, is the one the desktop is not showing.
    const QFileInfo a(first), b(second);
    QString target = first;
    // Only -1 existing gives -2; both existing with -1 newer gives -2; -2 newer, or both as old,
    // gives -1.
    if (a.exists() && (!b.exists() || b.lastModified() < a.lastModified()))
        target = second;
    // Read as every input of the program's is: a regular file, of at most the input limit.
    const InputFileRead source = InputFileReadWhole(file);
    // A non-empty result from SaveFileWrite counts as a failure, as does a source that could not
    // be read.
    if (!source.ok() || !SaveFileWrite(target, source.bytes).isEmpty())
        return {};
    // With a coarse clock both copies may carry the same time: the other one is made the
    // older, so the next setting takes it.
    const QString other = target == first ? second : first;
    const QDateTime written = QFileInfo(target).lastModified();
    QFile older(other);
    // The file is opened for appending only so that its time can be set; nothing is written to it.
    if (older.exists() && QFileInfo(other).lastModified() >= written && older.open(QIODevice::Append))
        older.setFileTime(written.addSecs(-1), QFileDevice::FileModificationTime);
    return target;
}

void WallpaperSetter::set(const QString& file, int style)
{
    // Any earlier setting is stopped and the generation bumped first, so its pending worker
    // result, deferred failure or process ends are recognised as stale and ignored.
    stopProcess();
    m_commands.clear();
    ++m_generation;
    m_running = true;
    m_desktop = desktop();
    // The failure is deferred to the event loop, so Finished never comes from inside set; a newer
    // set in the meantime changes the generation and the deferred end is skipped.
    const auto failSoon = [this](const QString& error) {
        const int generation = m_generation;
        QTimer::singleShot(0, this, [this, generation, error] {
            if (generation == m_generation)
                end(false, error);
        });
    };
    // queueFor indexes its option tables by style, so only 0 to 2 may pass.
    if (style < Centred || style > Stretched)
        return failSoon(tr("Unknown wallpaper style %1.").arg(style));
    if (!QFileInfo(file).isFile())
        return failSoon(tr("No such file: %1").arg(file));
    if (m_desktop.isEmpty())
        return failSoon(tr("No desktop to take the wallpaper was found."));
    // The copy is written on a worker thread: a full-screen bitmap is megabytes, and the
    // window asking for the wallpaper goes on meanwhile. One worker for every setter, so
    // copies are written one after another and each picks its name after the last.
    static SerialWorker copier;
    copier.run<QString>([file] { return copyForDesktop(file); }, this,
                        [this, file, style, generation = m_generation](const QString& copy) {
                            // A copy finished after a newer set call is ignored; the newer setting
                            // writes its own.
                            if (generation != m_generation)
                                return;
                            if (copy.isEmpty())
                                return end(false, tr("The picture could not be copied beside %1.").arg(file));
                            queueFor(m_desktop, copy, style);
                            next();
                        });
}

void WallpaperSetter::queueFor(const QString& desktop, const QString& copy, int style)
{
    // Both the light and the dark picture keys are set, so the picture shows in either mode; every
    // value is quoted as a GVariant string.
    if (desktop == u"GNOME") {
        static const char* const options[] = {"centered", "wallpaper", "stretched"};
        const QString schema = QStringLiteral("org.gnome.desktop.background");
        const QString uri = gvariantString(fileUri(copy));
        for (const char* key : {"picture-uri", "picture-uri-dark"})
            m_commands.push_back({QStringLiteral("gsettings"), {QStringLiteral("set"), schema, QString::fromLatin1(key), uri}});
        m_commands.push_back({QStringLiteral("gsettings"),
                              {QStringLiteral("set"), schema, QStringLiteral("picture-options"),
                               gvariantString(QString::fromLatin1(options[style]))}});
    } else if (desktop == u"KDE") {
        // FillMode: 6 centred (pad), 3 tiled, 0 stretched.
        static const int fillModes[] = {6, 3, 0};
        // The address goes through scriptString, so quotes or backslashes in the path cannot end
        // the string literal inside the script.
        const QString script =
            QStringLiteral("var all = desktops();\n"
                           "for (var i = 0; i < all.length; i++) {\n"
                           "    var d = all[i];\n"
                           "    d.wallpaperPlugin = \"org.kde.image\";\n"
                           "    d.currentConfigGroup = Array(\"Wallpaper\", \"org.kde.image\", \"General\");\n"
                           "    d.writeConfig(\"Image\", %1);\n"
                           "    d.writeConfig(\"FillMode\", %2);\n"
                           "}\n")
                .arg(scriptString(fileUri(copy)))
                .arg(fillModes[style]);
        // The string: prefix makes dbus-send pass the whole script as one string argument of
        // evaluateScript.
        m_commands.push_back({QStringLiteral("dbus-send"),
                              {QStringLiteral("--session"), QStringLiteral("--dest=org.kde.plasmashell"),
                               QStringLiteral("--type=method_call"), QStringLiteral("/PlasmaShell"),
                               QStringLiteral("org.kde.PlasmaShell.evaluateScript"), QStringLiteral("string:") + script}});
    } else if (desktop == u"XFCE") {
        // image-style: 1 centred, 2 tiled, 3 stretched. Each monitor and workspace has its
        // own properties: the list tells which there are.
        const QString imageStyle = QString::number(style + 1);
        // The list runs first; its after hook reads the property names it prints and queues one
        // set command for each, which then run in turn.
        m_commands.push_back({QStringLiteral("xfconf-query"),
                              {QStringLiteral("--channel"), QStringLiteral("xfce4-desktop"), QStringLiteral("--list")},
                              [this, copy, imageStyle](const QByteArray& output) {
                                  int images = 0;
                                  for (const QByteArray& line : output.split('\n')) {
                                      const QString property = QString::fromUtf8(line.trimmed());
                                      const bool image = property.endsWith(u"/last-image");
                                      if (!image && !property.endsWith(u"/image-style"))
                                          continue;
                                      // Only last-image properties count: a desktop that lists
                                      // image-style properties but no image ones still fails.
                                      images += image;
                                      m_commands.push_back({QStringLiteral("xfconf-query"),
                                                            {QStringLiteral("--channel"), QStringLiteral("xfce4-desktop"),
                                                             QStringLiteral("--property"), property, QStringLiteral("--set"),
                                                             image ? copy : imageStyle}});
                                  }
                                  // The empty command makes next end with the no-wallpaper
                                  // failure.
                                  if (images == 0)
                                      m_commands.push_back({});  // nothing to set: a failure
                              }});
    } else {
        static const char* const options[] = {"--bg-center", "--bg-tile", "--bg-scale"};
        m_commands.push_back({QStringLiteral("feh"), {QString::fromLatin1(options[style]), copy}});
    }
}

void WallpaperSetter::next()
{
    // An empty queue means every command ended well.
    if (m_commands.empty())
        return end(true, QString());
    const Command& command = m_commands.front();
    if (command.program.isEmpty())
        return end(false, tr("The desktop has no wallpaper to set."));
    // Each command gets its own process, parented to the setter; m_process is a QPointer.
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(m_process, &QProcess::finished, this, &WallpaperSetter::commandEnded);
    // Only a failed start ends the setting here; a crash or non-zero exit arrives through
    // finished, and a hang through the deadline.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(false, tr("%1 could not be started.").arg(m_commands.empty() ? QString() : m_commands.front().program));
    });
    // The deadline covers this one command; commandEnded and stopProcess stop it.
    m_deadline.start(m_timeoutMs);
    m_process->start(command.program, command.arguments);
}

void WallpaperSetter::commandEnded(int exitCode, QProcess::ExitStatus status)
{
    m_deadline.stop();
    // A finished signal with no process or no command left belongs to a setting already ended, and
    // is ignored.
    if (!m_process || m_commands.empty())
        return;
    // The output is read before the process is scheduled for deletion.
    const QByteArray output = m_process->readAllStandardOutput();
    const QString program = m_commands.front().program;
    m_process->deleteLater();
    m_process = nullptr;
    if (status != QProcess::NormalExit || exitCode != 0)
        return end(false, tr("%1 failed (exit status %2).").arg(program).arg(exitCode));
    // The command is moved out and popped before its hook runs, so commands the hook queues follow
    // the remaining ones and next starts the right one.
    Command done = std::move(m_commands.front());
    m_commands.pop_front();
    if (done.after)
        done.after(output);
    next();
}

void WallpaperSetter::timedOut()
{
    // The front command is the one still running when time runs out.
    const QString program = m_commands.empty() ? QString() : m_commands.front().program;
    end(false, tr("%1 did not end within %2 ms.").arg(program).arg(m_timeoutMs));
}

void WallpaperSetter::stopProcess()
{
    m_deadline.stop();
    if (QProcess* process = m_process.data()) {
        m_process = nullptr;
        // Disconnected before the kill, so the killed process's finished or error signals cannot
        // reach commandEnded or end; it gets up to a second to exit before deletion.
        disconnect(process, nullptr, this, nullptr);
        process->kill();
        process->waitForFinished(1000);
        process->deleteLater();
    }
}

void WallpaperSetter::end(bool ok, const QString& error)
{
    // m_running makes end emit Finished once per setting; later calls, such as a time-out after a
    // failure, are ignored.
    if (!m_running)
        return;
    stopProcess();
    m_commands.clear();
    m_running = false;
    emit Finished(ok, m_desktop, error);
}

}  // namespace tess
