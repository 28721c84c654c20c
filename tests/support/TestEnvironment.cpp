#include "TestEnvironment.h"

#include "platform/RegistryStore.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace tess::test {
namespace {

Folders g_folders;
std::unique_ptr<QTemporaryDir> g_root;

void makeFreshFolders()
{
    g_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tessarine-test-XXXXXX");
    const QString root = g_root->path();
    g_folders = {root + "/config", root + "/home", root + "/data", root + "/scratch"};
    for (const QString* dir : {&g_folders.config, &g_folders.home, &g_folders.data, &g_folders.scratch})
        QDir().mkpath(*dir);
    qputenv("TESSARINE_CONFIG", g_folders.config.toUtf8());
    qputenv("XDG_CONFIG_HOME", g_folders.config.toUtf8());
    qputenv("TESSARINE_HOME", g_folders.home.toUtf8());
    qputenv("XDG_DATA_HOME", g_folders.data.toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toUtf8());
    // The home trash is used only for files on the same disk as HOME.
    qputenv("HOME", root.toUtf8());
}

// A window a test before hid keeps the activation on the offscreen platform, where no
// window manager takes it away: shown again, that window was not made active again (the
// platform's activation of the window already active changes nothing), and took no typing.
// As on a desktop, a hidden window is not the active one: a window of the environment's
// own takes the activation and goes, leaving none active.
void hiddenWindowDeactivate()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    if (!focus || focus->isVisible() || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    QWindow taker;
    taker.show();
    if (!QTest::qWaitForWindowActive(&taker))
        ADD_FAILURE() << "the hidden window kept the activation";
}

// Gives every test its own empty settings and program folders, the fixed locale and time
// zone, and no active window; a test that needs another sets it itself.
class FreshEnvironment : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        makeFreshFolders();
        hiddenWindowDeactivate();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qputenv("TZ", "UTC");
        tzset();
        Twips::setPerPixel(15, 15);
        SystemColors::reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Saves what the test left unsaved into its own folder before that folder goes,
        // so the next test reads a fresh store from its own folder.
        RegistryStore::reload();
        g_root.reset();
    }
};

}  // namespace

const Folders& folders() { return g_folders; }

QString fixture(const QString& relativePath)
{
    return QStringLiteral(TESSARINE_FIXTURES) + "/" + relativePath;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return;
    }
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void installFreshEnvironment()
{
    makeFreshFolders();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEnvironment);
}

}  // namespace tess::test
