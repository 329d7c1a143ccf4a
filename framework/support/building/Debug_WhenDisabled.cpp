/*
 * Writes one log line per disable, naming the object and the component's type.
 */
#include "framework/support/building/Debug_WhenDisabled.h"

#include "framework/support/building/TextForm.h"

#include "engine/core/Log.h"

namespace UniEditor {

void Debug_WhenDisabled::OnDisable() {
    engine::Log("On Disable : " + TextForm(*this));
}

} // namespace UniEditor
