/*
 * Hands a line's number to its waiting spot, if set.
 */
#include "games/taxi/road/PickUpLineControl.h"

namespace taxi {

void PickUpLineControl::setIndex() {
    if (IC)
        IC->IndexNumber = IndexNumber;
}

} // namespace taxi
