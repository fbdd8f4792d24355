#pragma once

#include "platform/ui/table/TableViewController.h"

#include <QPointer>

class Button;
class HomePageModel;
class HomtPageManager;
class ImageView;
class Label;
class NavigationController;
class RefreshHeaderView;

// "问答主页": one user's photo, name, level and signature, the answers written and the praises
// received, and three entries with their counts that open the user's questions, answers and
// followed questions ("TA的…" on another user's page). The photo opens the user's details;
// on the signed-in user's own page the signature opens its editor, and a saved signature or
// a new photo shows at once. The page draws its own bar: the navigation bar is hidden while
// it is on screen.
class PersonalHomePageViewController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonalHomePageViewController)
    Q_PROPERTY(QString accountId MEMBER accountId)

public:
    explicit PersonalHomePageViewController(QObject *parent = nullptr);
    ~PersonalHomePageViewController() override;
    static PersonalHomePageViewController *loadFromSB();
    // Pushes the home page of `accountId` (decimal text) on the stack.
    static void showHomePage(NavigationController *stack, const QString &accountId);

    // Whose page; set before the screen loads.
    QString accountId;
    // The signature last received or saved, handed to the editor.
    QString sign;

    HomtPageManager *homePageManager() const;
    // The signed-in user's page: the ids compared as 64-bit numbers.
    bool isOwnPage() const;

    void loadData();
    void actionBack();
    void actionUserDetail();
    void actionSign();

    ImageView *ivPhoto() const;
    Label *lblName() const;
    Label *lblLevel() const;
    Label *lblAnswerCount() const;
    Label *lblLikeCount() const;
    Label *lblSign() const;
    Button *btnSign() const;
    Label *lblMyQuestionCount() const;
    Label *lblMyAnswerCount() const;
    Label *lblMyFocusCount() const;
    Label *lblQuestionTab() const;
    Label *lblAnswerTab() const;
    Label *lblFocusTab() const;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupUI();
    View *buildHeader();
    void observeUserPhotoNotfi();
    void showHomePageInfo(const HomePageModel &info);
    // The signature, else what an empty one reads as on this page.
    void showSign();
    void placeNameAndLevel();

    QPointer<ImageView> m_ivPhoto;
    QPointer<Label> m_lblName;
    QPointer<Label> m_lblLevel;
    QPointer<Label> m_lblAnswerCount;
    QPointer<Label> m_lblLikeCount;
    QPointer<Label> m_lblSign;
    QPointer<Button> m_btnSign;
    QPointer<Label> m_lblMyQuestionCount;
    QPointer<Label> m_lblMyAnswerCount;
    QPointer<Label> m_lblMyFocusCount;
    QPointer<Label> m_lblQuestionTab;
    QPointer<Label> m_lblAnswerTab;
    QPointer<Label> m_lblFocusTab;
    QPointer<RefreshHeaderView> m_refreshHeader;
    // Whether a home page has been shown: until then a failure has nothing to keep.
    bool m_hasShownInfo = false;
    // The three entries, in order.
    QList<QPointer<TableViewCell>> m_entries;
};
