#pragma once

#include "home/screens/StaticTableController.h"
#include "platform/controllers/ImagePicker.h"
#include "toolkit/dialog/AvatarChooseViewDelegate.h"

#include <QPointer>

class ImageView;
class Label;

// An older user detail page: an avatar that a picked picture replaces on this screen only
// (nothing is uploaded or kept), the user's name and post, and a logout without asking.
class UserDetailController : public StaticTableController, public AvatarChooseViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserDetailController)

public:
    explicit UserDetailController(QObject *parent = nullptr);
    ~UserDetailController() override;
    static UserDetailController *loadFromSB() { return new UserDetailController; }

    ImageView *vUserAvatar() const;
    Label *lblUserName() const;
    Label *lblpost() const;

    void actionEditAvatar();
    void actionLogout();
    void avatarTakePicture(AvatarChooseView *sheet) override;
    void avatarChooseAlbum(AvatarChooseView *sheet) override;
    // The picture redrawn at the avatar view's own size.
    Image compressImage(const Image &image) const;
    void configForm() {}

    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    // Only a source the machine has opens; otherwise nothing happens.
    void pickFrom(ImagePicker::SourceType source);

    QPointer<ImageView> m_vUserAvatar;
    QPointer<Label> m_lblUserName;
    QPointer<Label> m_lblpost;
};
