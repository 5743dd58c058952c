#include "game/ScoreText.h"

#include "core/Fields.h"

REGISTER_COMPONENT(ScoreText)

void ScoreText::Describe(Fields& f) { f("scoreToShow", scoreToShow); }
