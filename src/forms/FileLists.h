#pragma once

#include "forms/Inputs.h"

namespace tess {

// A list of the files of one folder whose names match a pattern: "*.txt", several
// patterns separated by ";" ("*.bmp;*.jpg"), "*.*" for every file. Patterns match in any
// letter case; folders and hidden files are not listed; names are sorted. Setting Path or
// Pattern refills the list, as does Refresh after the folder changed.
class FileListBox : public ListBox {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent);
    static Control* create(QWidget* parent) { return new FileListBox(parent); }

    QString Path() const { return m_path; }
    void setPath(const QString& folder);
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    void Refresh();
    // The selected file's name (no folder); empty with none selected.
    QString FileName() const { return Text(); }

    // The name filters of a pattern as QDir takes them ("*.*" becomes "*").
    static QStringList patternFilters(const QString& pattern);

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

// The mounted file systems as a drop-down list of their root folders ("/", "/home", ...),
// the one holding the program's folder selected at first. Change when the user chooses
// another one; setting Drive does not raise it.
class DriveListBox : public ComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent);
    static Control* create(QWidget* parent) { return new DriveListBox(parent); }

    // The selected file system's root folder.
    QString Drive() const { return Text(); }
    // Selects the file system that holds a folder.
    void setDrive(const QString& folder);
    // Lists the file systems mounted now.
    void Refresh();
};

// A folder and its neighbourhood: the folders from the root down to Path, each indented one
// step more, then Path's own subfolders (hidden ones left out). An item's data is its full
// path. A double click or Enter on an item opens it: it becomes Path and Change follows;
// setting Path does not raise Change.
class DirListBox : public ListBox {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent);
    static Control* create(QWidget* parent) { return new DirListBox(parent); }

    QString Path() const { return m_path; }
    // False, with nothing changed, for a path that is no readable folder.
    bool setPath(const QString& folder);

signals:
    void Change();

private:
    void open(int index);

    QString m_path;
};

}  // namespace tess
