#pragma once
// The frequency input screen: the current dataset as classes of mid-point
// and frequency in two columns, 15 classes a page.
#include "editor/Editor.h"

namespace zyl {

// Runs the screen on the current dataset, whose numbers the caller has
// stored. The dataset becomes a frequency dataset (its legend gains a
// leading "%"). Returns EditorEnd::None by the return path (F5, or a legend
// that lost its "%"), after which the dataset holds the classes sorted by
// mid-point as pairs, or EditorEnd::Abandoned after a confirmed Escape.
EditorEnd editFrequencies(Editor& editor);

}  // namespace zyl
