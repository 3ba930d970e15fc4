#pragma once
#include <QString>

// Width and height in pixels and the vertical resolution in dots per inch of
// a picture file. True when both sides are positive; false (outputs
// untouched) for a missing or unreadable file. A picture that records no
// resolution reads as 96 dots per inch, the screen's.
bool ReadImageSizeAndResolution(const QString& path, double& width, double& height, double& resolution);
