/*
 * Opens the developer page address from the current hub configuration.
 */
#include "hub/MoreGame.h"

#include "hub/DataGame.h"
#include "hub/HubServices.h"

namespace hub {

void MoreGame::OpenDeveloperPage() {
    OpenLink(HubConfig::Current().developerPage);
}

} // namespace hub
