#pragma once
// The reason the system gives for a failed file operation, told in Japanese: the program's
// messages never show the system's own (English) wording.
#include <string>

namespace didu::projectfile {

// One sentence for an errno value; a value without a sentence of its own is told with its
// number.
std::string systemReason(int err);

}  // namespace didu::projectfile
