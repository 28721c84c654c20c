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

}  // namespace tess
