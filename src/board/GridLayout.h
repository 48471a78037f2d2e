#pragma once
// The answer grid's sizes in design pixels. The game scene builds its templates from these and
// the content checker fits every authored level into them, so no shipped word is ever dropped.
namespace GridLayout {
inline constexpr float cellWidth = 56.0f;          // one letter cell
inline constexpr float cellSpacing = 4.0f;         // between the cells of a word
inline constexpr float gridSpacing = 24.0f;        // between the words of a row
inline constexpr float maxWidth = 1040.0f;         // the longest row
inline constexpr int deleteIndexAfterThisRow = 2;  // rows 0, 1 and 2: at most three rows
}  // namespace GridLayout
