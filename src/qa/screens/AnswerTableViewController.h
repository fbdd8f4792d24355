#pragma once

#include "qa/screens/QASearchListController.h"

// "答案": the answers whose text holds the keyword, each with its question.
class AnswerTableViewController : public QASearchListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnswerTableViewController)

public:
    explicit AnswerTableViewController(QObject *parent = nullptr);
    ~AnswerTableViewController() override;
    static AnswerTableViewController *loadFromSB();

protected:
    KWCellObjectPtr cellObjectFor(const ModelPtr &record, const QString &keyword) const override;
    std::shared_ptr<QuestionModel> questionOf(KWCellObject *row) const override;
    void registerRows() override;
};
