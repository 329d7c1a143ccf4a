/*
 * Swaps a placeholder in a text for the product name, once, on Awake.
 */
#include "games/bottle_flip/ui/GameNameReplacer.h"

#include "engine/core/Application.h"
#include "engine/ui/Text.h"

namespace bottle_flip {

std::string GameNameReplacer::Replace(std::string text, const std::string& parameter, const std::string& name) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (parameter.empty())
        return text;
    // The search resumes after the inserted name, so a name that contains the parameter is not
    // replaced again.
    for (std::size_t at = text.find(parameter); at != std::string::npos; at = text.find(parameter, at + name.size()))
        text.replace(at, parameter.size(), name);
    return text;
}

void GameNameReplacer::Awake() {
    if (target)
        target->SetText(Replace(target->text(), parameter, engine::Application::productName()));
}

} // namespace bottle_flip
