// The code under fuzzing never asks the desktop anything; reaching the platform is a fault.
#include "platform/Platform.h"

#include <cstdlib>

namespace bv {

Platform& platform() {
    std::abort();
}

} // namespace bv
