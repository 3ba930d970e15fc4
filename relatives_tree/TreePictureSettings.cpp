/*
 * Turns a project's stored picture keys into the values by which person boxes reserve and fill
 * their picture room; an absent key leaves the struct's initial value.
 */
#include "relatives_tree/TreePictureSettings.h"

#include "relatives_tree/VKDrzewoSettings.h"

TreePictureSettings TreePictureSettings::Read(const VKDrzewoSettings& s) {
    TreePictureSettings p;
    p.Nie = s.GetBool(QStringLiteral("PokazPictureNie"), p.Nie);
    p.Tak = s.GetBool(QStringLiteral("PokazPictureTak"), p.Tak);
    p.TakAvatar = s.GetBool(QStringLiteral("PokazPictureTakAvatar"), p.TakAvatar);
    p.TylkoAvatar = s.GetBool(QStringLiteral("PokazPictureTylkoAvatar"), p.TylkoAvatar);
    p.ZLewej = s.GetBool(QStringLiteral("ZdjecieZLewej"), p.ZLewej);
    // Sizes are stored as centimetres times 100, so 150 for 1.5 cm has to come out as 15 mm here.
    p.SzerokoscMm = s.GetNumber(QStringLiteral("SzerokoscPicture"), p.SzerokoscMm, 10);
    p.WysokoscMm = s.GetNumber(QStringLiteral("WysokoscPicture"), p.WysokoscMm, 10);
    p.Wyrownanie = s.GetInt(QStringLiteral("PictureAligmentTopCenter"), p.Wyrownanie);
    p.Styl = s.GetInt(QStringLiteral("PictureStyle"), p.Styl);
    return p;
}

bool TreePictureSettings::HasRoom(bool hasMainPhoto) const {
    // hasMainPhoto matters to Tak alone; both avatar kinds take the room without a photo too.
    if (ZLewej)
        return (Tak && hasMainPhoto) || TakAvatar || TylkoAvatar;
    return Tak || TakAvatar || TylkoAvatar;
}
