#pragma once

#include "core/session/UserStateObserverDelegate.h"
#include "home/screens/StaticTableController.h"

#include <QHash>
#include <QPointer>

#include <memory>

class ImageView;
class Label;
class LeftMenuCell;
class UserDetailResInfo;

// The drawer menu: the user's header (photo, nick name, department), which opens the
// profile, then two groups of rows that each open a screen by its menu type in a new
// navigation stack presented over the menu, and, while someone is logged in, the logout row.
// The header's detail is fetched once after start and once after each login or logout; a new
// photo shows at once from "QZNotiUserPhotoChanged".
class LeftMenuController : public StaticTableController, public UserStateObserverDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeftMenuController)

public:
    // The menu types of the rows: section 1's row r is type r, section 2's row r type r + 6.
    enum MenuType : qint64 {
        Profile = 0,
        Downloads = 1,
        OpenCourseHistory = 2,
        OpenCourseFavourites = 3,
        LearningPlans = 4,
        GradeHistory = 5,
        Credits = 6,
        Settings = 7,
        Feedback = 8,
    };

    explicit LeftMenuController(QObject *parent = nullptr);
    ~LeftMenuController() override;
    static LeftMenuController *loadFromSB() { return new LeftMenuController; }

    // Menu type → the class name of the screen it opens.
    const QHash<qint64, QString> &menuMapping() const { return m_menuMapping; }
    bool needUpdateUserInfo() const { return m_needUpdateUserInfo; }
    std::shared_ptr<UserDetailResInfo> userDetail() const { return m_userDetail; }
    ImageView *ivUserPhoto() const;
    Label *lblUserName() const;
    Label *lblDept() const;

    void registControllerName(const QString &className, qint64 menuType);
    // Nothing for a type without a screen.
    void loadControllerWithMenuType(qint64 menuType);
    // The screen of that class in a new navigation stack, presented over the menu.
    void loadController(const QString &className);
    void getUserDetail();
    void setUserSectionInfo();
    void actionLogout();
    void observeUserPhotoNotfi();

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

    int numberOfSections(TableView *tableView) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    std::optional<double> heightForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void buildRows();
    void presentScreen(ViewController *screen);

    QHash<qint64, QString> m_menuMapping;
    bool m_needUpdateUserInfo = true;
    // Someone is logged in: the logout row's section is there.
    bool m_showsLogout = false;
    std::shared_ptr<UserDetailResInfo> m_userDetail;
    QPointer<ImageView> m_ivUserPhoto;
    QPointer<Label> m_lblUserName;
    QPointer<Label> m_lblDept;
    // The rows whose backgrounds round the ends of the two menu groups.
    QPointer<LeftMenuCell> m_vSectionFirstRowFirst;
    QPointer<LeftMenuCell> m_vSectionFirstRowLast;
    QPointer<LeftMenuCell> m_vSectionSecondRowFirst;
    QPointer<LeftMenuCell> m_vSectionSecondRowLast;
};
