#pragma once

#include "forms/DesignTable.h"

#include <QObject>
#include <QSizeF>

#include <vector>

class fnte_IDX;

namespace tess {

// The controls of the insert-text panel pfrTEXT and the insert-picture panel pfrPICTURE:
// drive, folder and file lists, a preview and "&Insert".
void InsertPanelsDesign(std::vector<ControlDesign>& controls);

// The size in twips a picture of width x height pixels goes into a note with: 990 on its
// longer side (a square one 990 both ways), the other side in proportion.
QSizeF InsertedPictureTwips(int width, int height);

// Whether a file of that name is one the picture panel tries to insert: BMP, JPG, GIF,
// WMF or PNG, in any letter case.
bool InsertablePicture(const QString& path);

// The two insert panels' handlers. Each panel browses a drive, a folder and the folder's
// files of its kind, previews the chosen file and inserts it at the caret of the frame's
// current note; its folder is stored at every change and read back at the frame's load.
//
// Insert with nothing previewed does nothing (it would only delete the note's selection).
// A picture goes into the note directly, never through the clipboard, so whatever the
// user had there stays untouched.
class InsertPanels : public QObject {
public:
    explicit InsertPanels(fnte_IDX* frame);

    // Each folder list goes to its stored folder (the program folder when that is gone).
    void FoldersLoad();
    void flbLIST_Click();
    void btnTXTINS_Click();
    void flbLISTPICS_Click();
    void btnINSPICTURE_Click();
    // Inserts the picture file at the current note's caret when InsertablePicture takes
    // its name: 990 twips on its longer side, selected afterwards. A file that does not
    // load as a picture inserts nothing.
    void ImageFileCheck(const QString& path);

private:
    void LoadedImageInsert(const QString& path);

    fnte_IDX* m_frame;
};

}  // namespace tess
