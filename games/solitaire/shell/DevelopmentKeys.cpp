/*
 * Reports the development keys as switched off in every build.
 */
#include "games/solitaire/shell/DevelopmentKeys.h"

namespace solitaire {

bool DevelopmentKeys::Enabled() {
    return false;
}

} // namespace solitaire
