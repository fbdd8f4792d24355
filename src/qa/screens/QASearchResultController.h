#pragma once

#include "toolkit/container/KvTabBarController.h"

class AnswerTableViewController;
class QuestionTableViewController;

// The results of a search under two tabs, "问题" and "答案". Every later keyword of the
// search page comes here and reloads both from their first page.
class QASearchResultController : public KvTabBarController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QASearchResultController)

public:
    explicit QASearchResultController(const QString &keyword, QObject *parent = nullptr);
    ~QASearchResultController() override;

    QString keyword() const { return m_keyword; }
    void setKeyword(const QString &keyword) { m_keyword = keyword; }
    QuestionTableViewController *questionVC() const { return m_questionVC; }
    AnswerTableViewController *answerVC() const { return m_answerVC; }

    void searchWithKeyword(const QString &keyword);

protected:
    void viewDidLoad() override;

private:
    QString m_keyword;
    QuestionTableViewController *m_questionVC = nullptr;
    AnswerTableViewController *m_answerVC = nullptr;
};
