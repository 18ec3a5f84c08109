// The list of names that the drawing code passes around and keeps.
#pragma once

#include <QString>

#include <deque>

// An ordered list of names, duplicates and empty names kept. A deque: it grows and shrinks at
// either end in small blocks, so a list that empties from the front gives its memory back bit by
// bit while another one fills, and indexing anywhere is O(1).
using TStringList = std::deque<QString>;
