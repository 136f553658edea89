#pragma once
// Form19: the shear-key dialog of the building-standard route (突起の計算), modal. Its
// controls come with the dimensions window; New and Close discard it.
#include "app/window.h"
#include "app/window.h"
#include "app/window.h"
#include "ui/form.h"

namespace didu {

class Form19 : public Window {
public:
    explicit Form19(App& app);
};

}  // namespace didu
