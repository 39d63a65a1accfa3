/*
 * Gives DrawContext's whole-pixel text width from its virtual stringWidth.
 */
#include "render/draw_context.h"

#include "core/numeric.h"

// A measured width of 12.9 pixels gives 12.
Int64 DrawContext::textWidth(const std::string& text) { return truncToInt64(stringWidth(text)); }
