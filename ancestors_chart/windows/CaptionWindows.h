#pragma once

// Registers the caption windows of the ancestors chart (its editor, settings
// window and person box editor) and of the book wizard (core/
// CaptionWindows.h). A new window of this layer is one more entry in the
// list in CaptionWindows.cpp, under the form name its captions are keyed by.
void RegisterAncestorsChartCaptionWindows();
