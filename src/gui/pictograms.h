#pragma once
// The five toolbar images of the main window, drawn in code (16 x 15 logical pixels):
// 1 a blank page, 2 an opening folder, 3 a floppy disk, 4 a page under a magnifying glass,
// 5 a printer.
#include <QPixmap>

namespace didu::gui {

// The image at the 1-based position of the image list; a null pixmap outside 1..5.
QPixmap toolbarImage(int index);

}  // namespace didu::gui
