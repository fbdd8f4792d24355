#pragma once

#include "home/screens/StaticTableController.h"
#include "platform/controllers/ImagePicker.h"

#include <QPointer>
#include <QRectF>

#include <memory>

class Button;
class HomtPageManager;
class Image;
class ImageView;
class Label;
class UserDetailResInfo;

// "详细信息": one user's profile (photo, level, signature, coins, name, sex, birthday, account,
// department, post and position, the last two under the tenant's captions). On the user's
// own page the photo can be replaced (picked, redrawn at 160 × 160 and uploaded; every
// screen showing it hears "QZNotiUserPhotoChanged"), the signature edited, and the level and
// coin pages opened; someone else's page only shows. The coins row is there only when the
// page was opened with the current user's own id.
class UserViewController : public StaticTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserViewController)

public:
    explicit UserViewController(QObject *parent = nullptr);
    ~UserViewController() override;
    static UserViewController *loadFromSB() { return new UserViewController; }

    // The user id in decimal, set before the page loads; may be empty.
    QString accountId() const { return m_accountId; }
    void setAccountId(const QString &accountId) { m_accountId = accountId; }
    // The signature shown, handed to the signature editor.
    QString sign() const { return m_sign; }

    ImageView *ivUserPhoto() const;
    Label *lblLevel() const;
    Label *lblSign() const;
    Label *lblGold() const;
    Label *lblUserName() const;
    Label *lblBirthday() const;
    Label *lblSex() const;
    Label *lblAccount() const;
    Label *lblDept() const;
    Label *lblPost() const;
    Label *lblPosition() const;
    Label *lblPostTab() const;
    Label *lblPositionTab() const;
    Button *btnUpload() const;
    Button *btnLevel() const;
    Button *btnSign() const;

    HomtPageManager *homePageManager() const;
    void loadUserInfoData();

    void actionPhotoUpdate();
    void actionLevel();
    void actionGold();
    void actionSign();
    void showImagePickerViewControllerWithSoucrType(ImagePicker::SourceType type);
    // Redrawn at 160 × 160 points; the proportions are not kept.
    static Image compressImage(const Image &image);
    void updateUserAvatarWithImage(const Image &image);

    int numberOfRows(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    std::optional<double> heightForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    void buildRows();
    // The post and position rows' captions, as the session knows the tenant's.
    void showCaptions();
    void showDetail(const UserDetailResInfo &detail);
    // The sign label: the signature, else what an empty one reads as on this page.
    void showSign(bool ownPage);
    void showPhoto(const QUrl &address);
    bool isOwnAccount() const;

    QString m_accountId;
    QString m_sign;
    bool m_uploading = false;

    QPointer<ImageView> m_ivUserPhoto;
    QPointer<Label> m_lblLevel;
    QPointer<Label> m_lblSign;
    QPointer<Label> m_lblGold;
    QPointer<Label> m_lblUserName;
    QPointer<Label> m_lblBirthday;
    QPointer<Label> m_lblSex;
    QPointer<Label> m_lblAccount;
    QPointer<Label> m_lblDept;
    QPointer<Label> m_lblPost;
    QPointer<Label> m_lblPosition;
    QPointer<Label> m_lblPostTab;
    QPointer<Label> m_lblPositionTab;
    QPointer<Button> m_btnUpload;
    QPointer<Button> m_btnLevel;
    QPointer<Button> m_btnSign;
    QList<QPointer<ImageView>> m_arrows;
    // As laid out: someone else's page moves these from here, never from where they are.
    QRectF m_photoFrame;
    QRectF m_levelFrame;
    QRectF m_signFrame;
};
