#pragma once

#include "core/net/BaseRequestInfo.h"
#include "coursescreens/data/QuestionModel.h"
#include "coursescreens/screens/CellLabelClickDelegate.h"
#include "qa/screens/QuestionDetailControllerDelegate.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

class Label;
class NavigationController;

// The questions of one topic (the text between two "#" marks), found by the Q&A search
// twenty at a time, further pages at the list's end. Loads itself on first showing and again
// when pulled.
class TopicListController : public EasyTableViewController,
                            public CellLabelClickDelegate,
                            public QuestionDetailControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TopicListController)

public:
    using QuestionsBlock = std::function<void(const QList<QuestionModel::Ptr> &questions)>;
    using ErrorBlock = std::function<void(const ErrorInfoPtr &error)>;

    static constexpr qint64 pageCount = 20;

    explicit TopicListController(QObject *parent = nullptr);
    ~TopicListController() override;
    static TopicListController *loadFromSB();
    // Pushes the list of `topic` on the stack, with the tab bar hidden.
    static void showTopic(NavigationController *stack, const QString &topic);

    QString topicString;
    qint64 currentPageIndex() const { return m_currentPageIndex; }
    bool autoRefreshed() const { return m_autoRefreshed; }
    TableView *topicTableView() { return tableView(); }
    Label *lblTitle() const;

    // One page of the topic's questions, never from the cache; nothing is called once the
    // screen is gone.
    void fetchTopicListOnSuc(QuestionsBlock onSucc, ErrorBlock onError, qint64 index, qint64 count);
    void loadTopic();
    void loadMoreTopic();

    // Topics inside the list open nothing.
    void didCellLabelClick(const QString &, qint64) override {}
    void questionDetailController(QuestionDetailController *controller, const QuestionModel::Ptr &question) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void showFirstPage(const QList<QuestionModel::Ptr> &questions);
    void appendPage(const QList<QuestionModel::Ptr> &questions);
    void setFooterShown(bool shown);

    qint64 m_currentPageIndex = 1;
    bool m_autoRefreshed = false;
    bool m_loadingMore = false;
    QPointer<Label> m_lblTitle;
};
