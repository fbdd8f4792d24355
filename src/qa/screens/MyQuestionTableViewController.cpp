/*
 * Lists the questions asked by the user in accountID. Loading the view makes the manager, sets the
 * title and starts loading; requestPage wraps each page of models as row objects and gives them to
 * the base. A selected row opens its question, and the counts that screen returns are written into
 * the row's model before the row is reloaded, which makes the cell read them.
 */
#include "qa/screens/MyQuestionTableViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "qa/data/PersonalQuestionManager.h"
#include "qa/data/QACurrentUser.h"
#include "qa/screens/MyQuestionCell.h"
#include "qa/screens/MyQuestionCellObject.h"

#include <algorithm>

MyQuestionTableViewController::MyQuestionTableViewController(QObject *parent)
    : QAPagedListController(parent)
{
}

MyQuestionTableViewController::~MyQuestionTableViewController() = default;

MyQuestionTableViewController *MyQuestionTableViewController::loadFromSB()
{
    return new MyQuestionTableViewController;
}

void MyQuestionTableViewController::setupCorvelModel()
{
    QAPagedListController::setupCorvelModel();
    registerRows<MyQuestionCellObject, MyQuestionCell>();
}

void MyQuestionTableViewController::viewDidLoad()
{
    // Takes accountID as it is now, and must come before loadData, because requestPage uses the
    // manager without checking it.
    m_questionManager = std::make_unique<PersonalQuestionManager>(accountID);
    QAPagedListController::viewDidLoad();
    // A number written with a leading zero is still the user's own.
    const bool own = QACurrentUser::idNumber() == accountID.toLongLong();
    setTitle(own ? QStringLiteral("我的提问") : QStringLiteral("TA的提问"));
    tableView()->setAccessibilityLabel(title());
    loadData();
}

void MyQuestionTableViewController::requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError)
{
    const auto rows = [onRows](RequestOperation *, const QList<PersonalQuestionModel::Ptr> &page) {
        QList<KWCellObjectPtr> objects;
        for (const PersonalQuestionModel::Ptr &question : page) {
            // Null entries make no row, so two questions and one null in a page give two rows.
            if (question)
                objects.append(MyQuestionCellObject::objectWithPersonalQuestion(question));
        }
        onRows(objects);
    };
    const auto failed = [onError](RequestOperation *, const ErrorInfoPtr &error) { onError(error); };
    if (firstPage)
        m_questionManager->getQuestionListOnSuccessBlock(rows, failed);
    else
        m_questionManager->getMoreQuestionListOnSuccessBlock(rows, failed);
}

bool MyQuestionTableViewController::hasNextPage() const
{
    // Without a manager, as before viewDidLoad, there is nothing more to load.
    return m_questionManager && m_questionManager->hasNextPage();
}

void MyQuestionTableViewController::didSelectRow(TableView *table, const IndexPath &indexPath)
{
    const auto row = objectAt<MyQuestionCellObject>(indexPath);
    if (!row || !row->personalQuestion)
        return;
    const QPointer<MyQuestionTableViewController> self(this);
    // The block holds the row object itself but the screen weakly: the counts are stored even if
    // the list is gone, and the reload is then skipped.
    openQuestionDetail(row->personalQuestion->question_id, true, [self, row](bool, const QVariant &data) {
        const QVariantMap result = data.toMap();
        PersonalQuestionModel &question = *row->personalQuestion;
        // The two counts are independent, and a missing one keeps its old value. A negative count
        // is stored as 0, so -3 becomes 0.
        if (result.contains(QStringLiteral("view_cnt")))
            question.view_cnt = std::max<qint64>(0, result.value(QStringLiteral("view_cnt")).toLongLong());
        if (result.contains(QStringLiteral("answer_cnt")))
            question.answer_cnt = std::max<qint64>(0, result.value(QStringLiteral("answer_cnt")).toLongLong());
        // Runs even when the result brought no counts; the row is then redrawn with the values it
        // had.
        if (self)
            self->reloadRowOf(row.get());
    });
    table->deselectRow(indexPath, true);
}
