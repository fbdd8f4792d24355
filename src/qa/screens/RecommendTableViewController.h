#pragma once

#include "qa/data/HotQAModel.h"
#include "toolkit/list/EasyTableViewController.h"

class RecommendCell;

// One hot list (0 the last 24 hours, 1 this week, 2 this month): the ranked questions with
// one answer each, loaded whole when the list shows and on every pull.
class RecommendTableViewController : public EasyTableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecommendTableViewController)

public:
    explicit RecommendTableViewController(QObject *parent = nullptr);
    ~RecommendTableViewController() override;
    static RecommendTableViewController *loadFromSB();

    quint64 type = 0;

    void loadData();
    void showRows(const QList<HotQAModel::Ptr> &records);

    void actionShowQuestionDetail(RecommendCell *cell);
    void actionShowAnswerDetail(RecommendCell *cell);
    // The answerer's Q&A space.
    void actionShowUserInfo(RecommendCell *cell);
    void showTopicList(const QString &topic, qint64 index);

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;

private:
    HotQAModel::Ptr hotAtCell(RecommendCell *cell) const;
};
