/*
 * Holds a question list and an answer list as two tabs and gives both the same keyword: the
 * constructor stores it in each, and searchWithKeyword passes later ones on.
 */
#include "qa/screens/QASearchResultController.h"

#include "qa/screens/AnswerTableViewController.h"
#include "qa/screens/QuestionTableViewController.h"

QASearchResultController::QASearchResultController(const QString &keyword, QObject *parent)
    : KvTabBarController(parent)
    , m_keyword(keyword)
{
    setEdgesForExtendedLayout(EdgeNone);
    m_questionVC = QuestionTableViewController::loadFromSB();
    m_questionVC->setTitle(QStringLiteral("问题"));
    // Set before the views are asked for in viewDidLoad, because each list starts its first search
    // while its own view loads.
    m_questionVC->keyword = keyword;
    m_answerVC = AnswerTableViewController::loadFromSB();
    m_answerVC->setTitle(QStringLiteral("答案"));
    m_answerVC->keyword = keyword;
    setViewControllers({m_questionVC, m_answerVC});
}

QASearchResultController::~QASearchResultController() = default;

void QASearchResultController::viewDidLoad()
{
    KvTabBarController::viewDidLoad();
    // Both lists now, so that both tabs search at once.
    m_questionVC->view();
    m_answerVC->view();
}

void QASearchResultController::searchWithKeyword(const QString &keyword)
{
    m_questionVC->startSerchWithKeyword(keyword);
    m_answerVC->startSerchWithKeyword(keyword);
}
