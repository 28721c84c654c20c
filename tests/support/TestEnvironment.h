#pragma once

#include <QByteArray>
#include <QString>

namespace tess::test {

// The folders the current test runs in: fresh and empty at the start of every test.
struct Folders {
    QString config;   // TESSARINE_CONFIG and XDG_CONFIG_HOME: settings files, autostart entries
    QString home;     // TESSARINE_HOME: the program folder with its data folders
    QString data;     // XDG_DATA_HOME: the trash lives under it
    QString scratch;  // free for the test's own files
};

const Folders& folders();

// Path of a file under tests/fixtures.
QString fixture(const QString& relativePath);

// Writes the bytes to the file, creating its folder; a failure fails the current test.
void writeFile(const QString& path, const QByteArray& bytes);
// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

}  // namespace tess::test
