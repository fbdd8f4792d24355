/*
 * Adapts the shared search list to questions by overriding three hooks: one makes a row from a
 * record, one reverses that, and one registers the row and cell types.
 */
#pragma once

#include "qa/screens/QASearchListController.h"

// "问题": the questions whose text holds the keyword.
class QuestionTableViewController : public QASearchListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionTableViewController)

public:
    explicit QuestionTableViewController(QObject *parent = nullptr);
    ~QuestionTableViewController() override;
    static QuestionTableViewController *loadFromSB();

protected:
    KWCellObjectPtr cellObjectFor(const ModelPtr &record, const QString &keyword) const override;
    std::shared_ptr<QuestionModel> questionOf(KWCellObject *row) const override;
    void registerRows() override;
};
