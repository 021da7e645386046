#pragma once

// Where a text block sits in its rectangle, row by row: upper, middle, lower.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
