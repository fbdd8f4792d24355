#pragma once

#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "toolkit/dialog/ChooseToAtDelegate.h"
#include "toolkit/picker/NewBlogPictureController.h"

#include <QPointer>

class ImagePicker;
#include "blog/screens/NewBlogDelegate.h"
class NewBlogTextController;
class View;
class XPAssetsPickerController;
struct Notification;

// The post composer: up to 140 characters with a live counter, up to nine pictures from the
// album or a camera, colleagues mentioned through the @ picker. It checks the post and hands
// it to its host, which publishes it and closes the composer.
class NewBlogController : public ViewController, public ChooseToAtDelegate, public NewBlogPictureControllerDelegete
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewBlogController)

public:
    static constexpr qsizetype maxLength = 140;
    static constexpr qsizetype maxPictures = 9;
    static constexpr double toolBarHeight = 44;

    explicit NewBlogController(QObject *parent = nullptr);
    ~NewBlogController() override;
    static NewBlogController *loadFromSB() { return new NewBlogController; }

    NewBlogDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(NewBlogDelegate *delegate) { m_delegate.reset(delegate); }
    NewBlogTextController *blogTextController() const { return m_blogTextController; }
    NewBlogPictureController *blogPictureController() const;
    View *toolBar() const;

    void actionSend();
    void actionCancel();
    void actionTakephotos();
    void actionPhotoAlbum();
    void actionAtSomeone();
    void resetSendButton();
    void clearContentWithKeywordArray(const QStringList &keywords);
    // Escape with text or pictures in the composer asks before throwing them away; an empty
    // composer leaves by its "取消".
    bool escapePressed() override;

    void chooseToAtController(ViewController *chooser, const ModelPtr &person) override;
    void chooseToAtControllerDidCancel(ViewController *chooser) override;
    void newBlogPictureController(NewBlogPictureController *controller, qint64 index,
                                  const QList<Image> &pictures) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void keyboardChanged(const Notification &notice);

    GuardedRef<NewBlogDelegate> m_delegate;
    NewBlogTextController *m_blogTextController = nullptr;
    QPointer<View> m_toolBar;
};
