#pragma once

#include "platform/ui/table/TableViewController.h"

#include <QPointer>

class Button;
class ImageView;
class Label;
class NavigationController;
class PersonalModel;
class StoryboardSegue;
class UserModel;

// One user's Q&A space: avatar, name, department, coins, the praises the user's answers
// received and the answers the user wrote, then the user's footprints, questions and answers.
// The signed-in user's own space (its id written exactly as the account id) reads "我的…",
// shows the coins, which open the coin store, and keeps the messages button; another's reads
// "TA的…" without coins or messages.
class IndividualCenterController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndividualCenterController)
    Q_PROPERTY(QString accountID MEMBER accountID)

public:
    // The segues of the three entries; each hands the space's account to its list.
    static inline const QString segueAllTimeLine = QStringLiteral("AllTimeLine");
    static inline const QString segueMyQuestion = QStringLiteral("MyQuestion");
    static inline const QString segueMyAnswer = QStringLiteral("MyAnswer");

    explicit IndividualCenterController(QObject *parent = nullptr);
    ~IndividualCenterController() override;
    static IndividualCenterController *loadFromSB();
    // Pushes the space of `accountID` on the stack, with the tab bar hidden.
    static void showSpace(NavigationController *stack, const QString &accountID);

    // Whose space; set before the screen loads.
    QString accountID;
    // The signed-in user's id, as text, equals `accountID` exactly.
    bool isOwnSpace() const;

    void actionMessage();
    void actionStore();
    void updateUserInfoViewWithPersonalModel(const PersonalModel &summary);
    void updateUserWithUserInfo(const UserModel &user);

    ImageView *igvHead() const;
    Label *lblName() const;
    Label *lblDepName() const;
    Label *lblCoin() const;
    ImageView *ivCoin() const;
    Button *btnStore() const;
    Label *lblLikeCount() const;
    Label *lblAnswerCount() const;
    Label *lblTimeLine() const;
    Label *lblQuestion() const;
    Label *lblAnswer() const;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    // The entries' segues hand the space's account to their lists.
    void prepareForSegue(StoryboardSegue &segue, QObject *sender);

protected:
    void viewDidLoad() override;

private:
    View *buildHeader();
    void setupView();
    void loadData();

    QPointer<ImageView> m_igvHead;
    QPointer<Label> m_lblName;
    QPointer<Label> m_lblDepName;
    QPointer<Label> m_lblCoin;
    QPointer<ImageView> m_ivCoin;
    QPointer<Button> m_btnStore;
    QPointer<Label> m_lblLikeCount;
    QPointer<Label> m_lblAnswerCount;
    // The three entries, in order; made once and shown again on every reload.
    QList<QPointer<TableViewCell>> m_entries;
};
