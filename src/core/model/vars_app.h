#pragma once
// Application-wide flags shared by every window.
#include <string>

#include "model/single.h"

namespace didu {

struct AppFlagVariables {
    // 入力画面: the input window last active: 0 none, 1 design conditions,
    // 2 dimensions and stability, 3 section calculation. Chooses the first print-image page.
    int ActiveInputWindow = 0;
    // 結果有効: 1 after Open and after a stress calculation that passes its checks, else 0.
    int ResultsValid = 0;
    // 滑動安全率: the sliding safety factor; doubles as the "stability computed" marker
    // (0 = not computed).
    Single F_Katsudou = 0.0;
    // The current project file name ("" = none); the file dialog's FileName.
    std::string FileName;
};

}  // namespace didu
