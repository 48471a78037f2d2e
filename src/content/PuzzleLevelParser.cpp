/*
 * Fills allWordGames from the XML content; a failed read leaves it unchanged.
 */
#include "content/PuzzleLevelParser.h"

#include "content/XmlParser.h"

void PuzzleLevelParser::Awake() {
    if (auto read = XmlParser::PuzzleList(false)) allWordGames = std::move(*read);
}
