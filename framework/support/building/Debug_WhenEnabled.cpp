/*
 * Writes one log line per enable, naming the object and the component's type.
 */
#include "framework/support/building/Debug_WhenEnabled.h"

#include "framework/support/building/TextForm.h"

#include "engine/core/Log.h"

namespace UniEditor {

void Debug_WhenEnabled::OnEnable() {
    engine::Log("On Enable : " + TextForm(*this));
}

} // namespace UniEditor
