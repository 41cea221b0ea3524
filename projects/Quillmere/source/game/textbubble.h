// Speech bubbles: nine-piece panels of one of three styles, sized to a body
// and framed by a border of 0.1 on every side. Drawn through the current
// camera; the sprite sheet must be bound.
#pragma once

#include <cstdint>

// Border around a bubble's body, in scene units.
constexpr float bubbleborder = 0.1f;

// A bubble of style c whose body spans x to x + w and heights y - h to y:
// the four corners, four edges and the body, top row first.
void textbubble(int32_t c, float x, float y, float w, float h);

// A bubble sized to text (one glyph advance of 0.06 per character plus one,
// 0.05 high) with the text in it, just in front of the bubble.
void textbubblewithtext(int32_t c, float x, float y, const char* text);
