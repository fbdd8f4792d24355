#pragma once

#include "blog/data/StaffModel.h"
#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Toolbar.h"
#include "player/screens/NewQAControllerDelegate.h"
#include "qa/screens/EditSelectUserControllerDelegate.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/dialog/AvatarChooseViewDelegate.h"

#include <QPointer>

class Button;
class CommonErrorResInfo;
class NavigationController;
class NewBlogPictureController;
class NewQASelectedUsersController;
class NewQATextController;
class View;
struct Notification;

// One screen for a new question, an answer and an append: it checks the text and the
// number of pictures and hands text, pictures and invitees to its delegate, which posts and
// closes it. It sends nothing itself.
class NewQAController : public ViewController,
                        public AutoBackScreen,
                        public AvatarChooseViewDelegate,
                        public EditSelectUserControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewQAController)

public:
    static constexpr qsizetype maxPictures = 9;
    static constexpr double toolBarHeight = 44;

    explicit NewQAController(QObject *parent = nullptr);
    ~NewQAController() override;
    static NewQAController *loadFromSB();

    NewQAControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(NewQAControllerDelegate *delegate) { m_delegate.reset(delegate); }

    // Set before the screen shows.
    qint64 maxContentLength = 0;
    qint64 minContnetLength = 0;
    QString textFieldPlaceHolderString;
    // 1 marks an append; kept for the delegate.
    qint64 inputContentType = 0;
    QString lengthLimitedTips() const { return m_lengthLimitedTips; }
    void setLengthLimitedTips(const QString &tips) { m_lengthLimitedTips = tips; }
    bool hideSelectStaffItem() const { return m_hideSelectStaffItem; }
    void hideSelectPeopleItem(bool hide) { m_hideSelectStaffItem = hide; }
    bool isToolBarHidden() const { return m_hideToolBar; }
    void hideToolBar(bool hide) { m_hideToolBar = hide; }

    const QList<StaffModel::Ptr> &staffs() const { return m_staffs; }
    NewQATextController *qaTextController() const { return m_qaTextController; }
    NewBlogPictureController *blogPictureController() const;
    NewQASelectedUsersController *selectUserController() const;
    Toolbar *toolBar() const { return m_toolBar; }
    View *toolBarView() const { return m_toolBarView; }

    void actionSend();
    void actionSelectPhoto();
    void actionSelectUser();
    // Each word, in the order given, becomes as many "*" wherever it stands, ignoring case.
    void clearContentWithKeywordArray(const QStringList &keywords);
    static QString maskedText(QString text, const QStringList &keywords);
    // The compose screen on top of the stack, if one is, masks the words a refused post
    // names (the error's data).
    static void maskRefusedWords(NavigationController *stack, const std::shared_ptr<CommonErrorResInfo> &error);

    void actionAutoBack(QObject *sender) override;
    void avatarTakePicture(AvatarChooseView *sheet) override;
    void avatarChooseAlbum(AvatarChooseView *sheet) override;
    void editSelectUserController(EditSelectUserController *controller, const QList<StaffModel::Ptr> &staffs) override;
    void editSelectUserControllerDidCancel(EditSelectUserController *controller) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void keyboardChanged(const Notification &notice);
    void leave();

    GuardedRef<NewQAControllerDelegate> m_delegate;
    QString m_lengthLimitedTips;
    bool m_hideSelectStaffItem = false;
    bool m_hideToolBar = false;
    QList<StaffModel::Ptr> m_staffs;
    NewQATextController *m_qaTextController = nullptr;
    QPointer<Toolbar> m_toolBar;
    QPointer<View> m_toolBarView;
};
