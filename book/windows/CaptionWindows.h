#pragma once

// Registers the caption windows of the book layer (core/CaptionWindows.h):
// the place dictionary windows.
void RegisterBookCaptionWindows();
