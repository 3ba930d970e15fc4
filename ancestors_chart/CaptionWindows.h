#pragma once

// Registers the caption windows of the ancestors chart and the book wizard
// (core/CaptionWindows.h). A new window of this layer is added to the list
// in CaptionWindows.cpp, under the form name its captions are keyed by.
void RegisterAncestorsChartCaptionWindows();
