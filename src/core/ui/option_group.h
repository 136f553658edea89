#pragma once
// Reads a group of option buttons as the value of an enum: the value of the first chosen
// option, in the order given, or `none` when no option of the group is chosen.
//
//   Route route() const {
//       return chosenOption(Route::None, {{opt_T, Route::Building}, {opt_D, Route::Road}});
//   }
#include <initializer_list>
#include <type_traits>

#include "ui/control.h"

namespace didu {

template <class E>
struct OptionValue {
    const OptionButton& option;
    E value;
};

template <class E>
E chosenOption(E none, std::initializer_list<OptionValue<std::type_identity_t<E>>> group) {
    for (const auto& entry : group)
        if (entry.option.Value()) return entry.value;
    return none;
}

}  // namespace didu
