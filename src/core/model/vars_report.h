#pragma once
// Report pages: scratch values of the print run (offsets, scales, counters).
#include <string>

#include "model/single.h"

namespace didu {

struct ReportVariables {
    // 印刷オフセット: whole twips added to fixed y positions of the earth-pressure page; a
    // page that stops half-way leaves them at 0.
    int PrintOffsetY1 = 0;
    int PrintOffsetY2 = 0;
    // 図の縮尺: metres of wall per 1000 twips of the scaled figure being drawn.
    Single Zu_Scale = 0.0;
    // 図の荷重の縮尺: twips per kN/m2 of the slab loads and ground reactions in the load figure
    // of the section chapter's first page.
    Single Zu_PressScale = 0.0;
    // 空行カウンタ: the blank lines at the top of a page.
    int BlankLineCounter = 0;
    // 最初のページ番号: the number of the first printed page (print-range dialog, OK).
    Single FirstPageNumber = 0.0;
    // 略配筋図のページオフセット: pages printed before the drawing in the last section print
    // with page numbers; kept between print runs (never set: 0).
    int Haikinzu_PageOffset = 0;
};

}  // namespace didu
