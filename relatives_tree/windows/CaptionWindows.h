#pragma once

// Registers the caption windows of the relatives-tree edition (core/
// CaptionWindows.h): its own and those of the layers below it that it
// shows, the main window and the translator's own windows included.
void RegisterRelativesTreeCaptionWindows();
