#pragma once

#include "qa/screens/QAPagedListController.h"

#include <QPointer>

#include <memory>

class Button;
class CommentUserManager;
class CommentUsersTableViewCell;
class Label;

// The people who commented on one answer, twenty at a time, each with the comment, under a
// header quoting the answer (which opens the question). A first page titles the screen
// "共N人" and lays the header out again; a further page changes neither. Once a page comes
// back empty the header is gone for the life of the screen. An avatar opens its author's Q&A
// space; errors show in the throttled message box.
class CommentUsersTableViewController : public QAPagedListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentUsersTableViewController)

public:
    static constexpr double kAnswerTextMinHeight = 41;

    explicit CommentUsersTableViewController(QObject *parent = nullptr);
    ~CommentUsersTableViewController() override;
    static CommentUsersTableViewController *loadFromSB();

    // Set by the opener before the screen loads.
    QString answerID;
    QString questionID;

    CommentUserManager *userManager() const { return m_userManager.get(); }
    View *vAnswer() const;
    View *vAnswerBg() const;
    Label *lblAnswerContent() const;
    Button *btnAnswer() const;
    View *vAnswerLine() const;

    void setupHeaderView();
    void actionShowAnswerDetail();
    void showUserInfoAtCell(CommentUsersTableViewCell *cell);

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError) override;
    bool hasNextPage() const override;
    void firstPageArrived(const QList<KWCellObjectPtr> &rows) override;
    void showEmptyHint() override {}
    void showError(const QString &message) override;

private:
    View *buildHeader();
    void removeHeader();

    std::unique_ptr<CommentUserManager> m_userManager;
    QPointer<View> m_vAnswer;
    QPointer<View> m_vAnswerBg;
    QPointer<Label> m_lblAnswerContent;
    QPointer<Button> m_btnAnswer;
    QPointer<View> m_vAnswerLine;
};
