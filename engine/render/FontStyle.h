/*
 * A text's style, passed to the measurer and kept in draw commands.
 */
#pragma once
namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

} // namespace engine
