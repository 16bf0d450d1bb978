// Moving by structure: Match Brace, Match Brace Extend, Level Down and Go To Line. The pairs
// are "{}", "[]" and "()"; braces in strings and comments count like all others.
#pragma once

#include "text_position.h"
#include "text_view.h"

// The position one character after (or before) `pos`, across line ends; false at the end (or
// the start) of the text.
bool StepPosition(const TextView& view, TextPosition pos, TextPosition& result, bool backwards);

// With the cursor on a brace, moves it to its partner; beeps when the partner is missing.
void OnMatchBrace(TextView& view);
// Selects the text between the brace under the cursor and its partner, both excluded.
void OnMatchBraceExtend(TextView& view);
// Moves to the end of the next level: the partner of the nearest opening brace at or after the
// cursor; beeps when there is none.
void OnLevelDown(TextView& view);

// Puts the cursor at the start of line `number` (counted from 1); nothing when there is no
// such line. With `mark` the line carries the error mark, and no other line does.
void GoToLine(TextView& view, int number, bool mark);
