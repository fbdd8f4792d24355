#pragma once

class AvatarChooseView;

// Told which source of a picture the user chose; taking or picking it is the delegate's.
class AvatarChooseViewDelegate
{
public:
    virtual ~AvatarChooseViewDelegate() = default;
    virtual void avatarTakePicture(AvatarChooseView *sheet) = 0;
    virtual void avatarChooseAlbum(AvatarChooseView *sheet) = 0;
};
