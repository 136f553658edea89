#pragma once
// Form14: the check-method dialog of the normal case (安定性の検討方法・常時), modal. Its
// controls come with the dimensions window; New and Close discard it.
#include "app/window.h"
#include "app/window.h"
#include "ui/form.h"

namespace didu {

class Form14 : public Window {
public:
    explicit Form14(App& app);
};

}  // namespace didu
