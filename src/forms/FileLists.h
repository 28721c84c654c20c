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

// The drives to browse: "/" and the root of every mounted volume that is ready, in order
// of their paths. Click when the user picks one.
class DriveListBox : public ComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent);
    static Control* create(QWidget* parent) { return new DriveListBox(parent); }

    QString Drive() const { return Text(); }
    // Fills the list again from the mounted volumes, "/" chosen.
    void Refresh();

    void applyDesign(const ControlDesign& design) override;
};

// The folders of a path: the path's own folders from the root down, then the folders in
// it, each element's full path (ending in "/") in its item data. A double click opens
// the folder. Change when the path changes.
class DirListBox : public ListBox {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent);
    static Control* create(QWidget* parent) { return new DirListBox(parent); }

    // The folder shown, ending in "/".
    QString Path() const { return m_path; }
    // False, the list unchanged, when the folder does not exist or cannot be read.
    bool setPath(const QString& folder);

signals:
    void Change();

private:
    QString m_path;
};

}  // namespace tess
