#pragma once
#include <QRectF>
#include <QString>

class GF_WachlarzDraw;

// Photos of book persons (schema boxes, person-list entries).

// The file of a medium of the read-only model: an internet address is
// downloaded first (the model asks the user); "" for no medium or a file
// that does not exist. With `avatarSex` 0, 1 or 2 a missing photo gives the
// avatar picture of that sex instead; -1 asks for no avatar.
QString BookPhotoFile(int mediaId, int avatarSex);

// Draws the photo into the box (whole points) through a scaled copy made by
// the thumbnail cache in the Temp folder (three times the box's size; cut
// to the box's proportions when photos are scaled to one size), centred and
// standing on the box's bottom, in the frame shape with a mat. The height
// drawn, 0 when nothing was. Copies are made once per book and box size.
double DrawBookPhoto(GF_WachlarzDraw& engine, const QString& file, const QRectF& box, int shape, int outlineColour,
                     int matColour);
