/*
 * Looks the id up in the currently selected language at each call, so the result follows a
 * language change without any refresh.
 */
#include "framework/support/localisation/LocalisedString.h"

#include "framework/support/localisation/Localisation.h"

namespace UniLocalisation {

std::string LocalisedString::Value() const {
    return Localisation::GetString(localisationID);
}

} // namespace UniLocalisation
