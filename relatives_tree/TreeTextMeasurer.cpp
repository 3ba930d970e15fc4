/*
 * Binds the abstract measurer to its session implementation; the caller owns it.
 */
#include "relatives_tree/TreeTextMeasurer.h"

#include "relatives_tree/SessionTextMeasurer.h"

std::unique_ptr<TreeTextMeasurer> TreeTextMeasurer::Create() { return std::make_unique<SessionTextMeasurer>(); }
