#pragma once

class VKDrzewoSettings;

// The picture keys of the person boxes, read with the defaults the settings
// window shows for a project without them. The graph writer reserves the
// picture room and the chart draws into it from this one reading, so a
// project missing these keys never gets an empty reserved space or a
// picture without room.
struct TreePictureSettings {
    bool Nie = false;          // "PokazPictureNie": no pictures
    bool Tak = true;           // "PokazPictureTak": the default photo only
    bool TakAvatar = false;    // "PokazPictureTakAvatar": photo, else the sex avatar
    bool TylkoAvatar = false;  // "PokazPictureTylkoAvatar": the sex avatar only
    bool ZLewej = true;        // "ZdjecieZLewej": picture left of the text (else above it)
    double SzerokoscMm = 15;   // "SzerokoscPicture": room of a picture at the left
    double WysokoscMm = 15;    // "WysokoscPicture": room of a picture above
    int Wyrownanie = 0;        // "PictureAligmentTopCenter": 0 top, 1 middle (picture at the left)
    int Styl = 2;              // "PictureStyle": 0 no frame, 1 square, 2 oval

    static TreePictureSettings Read(const VKDrzewoSettings& settings);

    // The picture room of the box, millimetres: the width at the left, the
    // height above.
    double RoomMm() const { return ZLewej ? SzerokoscMm : WysokoscMm; }
    // Whether a person box gets the room: above the text whenever a picture
    // kind is on; at the left for a photo only when the person has one.
    bool HasRoom(bool hasMainPhoto) const;
};
