#pragma once

#include "core/session/UserStateObserverDelegate.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/ViewController.h"

#include <QPointer>

class Button;
class Image;
class ImageView;
class Label;
class UserDetailResInfo;

// "用户": an older user header (avatar, name and sex) that shows the profile of each login
// it hears of, and changes the avatar by an upload; a failed upload brings the previous one
// back.
class UserController : public ViewController, public UserStateObserverDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserController)

public:
    explicit UserController(QObject *parent = nullptr);
    ~UserController() override;

    Button *vUserIcon() const;
    Label *lblName() const;
    ImageView *ivGender() const;
    ImageView *ivCamera() const;

    void updateUserIcon();
    void updateUserInfoDetail(const std::shared_ptr<UserDetailResInfo> &detail);
    void showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType type);
    void updateUserAvatarWithImage(const Image &image);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

protected:
    void viewDidLoad() override;

private:
    // The avatar from the address, over the placeholder.
    void showAvatar(const QUrl &address);

    QPointer<Button> m_vUserIcon;
    QPointer<Label> m_lblName;
    QPointer<ImageView> m_ivGender;
    QPointer<ImageView> m_ivCamera;
    quint64 m_avatarLoad = 0;
};
