#pragma once
// The five 16 x 15 pictures of the main window's image list (ImageList1), in order:
// a blank page, an opening folder, a floppy disk, a page under a magnifying glass, a printer.
#include <array>

#include "ui/control.h"

namespace didu {

const std::array<Pictogram, 5>& toolbarImages();

}  // namespace didu
