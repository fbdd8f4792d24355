#pragma once

#include "core/net/BaseRequestInfo.h"
#include "platform/ui/table/KWCellObject.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/QuestionDetailControllerDelegate.h"
#include "toolkit/controller/ViewControllerCallback.h"
#include "toolkit/list/EasyTableViewController.h"
#include "toolkit/list/TableViewCellIdentifier.h"

#include <QPointer>

// The base of the Q&A lists that page after their last row (a user's questions, answers and
// follows, the message centre): one section of rows, a pull-down header for the first page
// (the header and footer stop as soon as their request has started), a footer for the next
// page shown only while more may follow, topics that open their question lists and rows
// that open a question. Each delivery of a first page replaces the rows, a next page appends;
// a failed page keeps the rows and the footer as they were.
class QAPagedListController : public EasyTableViewController, public QuestionDetailControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QAPagedListController)

public:
    using RowsBlock = std::function<void(const QList<KWCellObjectPtr> &rows)>;
    using ErrorBlock = std::function<void(const ErrorInfoPtr &error)>;

    explicit QAPagedListController(QObject *parent = nullptr);
    ~QAPagedListController() override;

    virtual void loadData();
    void loadMoreData();
    // Shows the footer while more rows may follow; a list may also retitle itself here.
    virtual void setupFooterView();
    void showTopicListWithTopicTitle(const QString &topic, qint64 index);

    // Set when a question opened from the list was deleted: the list asks for its first page
    // the next time it comes into view.
    bool needToRefresh() const { return m_needToRefresh; }
    void questionDetailController(QuestionDetailController *controller, const QuestionModel::Ptr &question) override;

protected:
    // One page of rows, through the screen's manager; each callback may run more than once
    // for a first page (a stored answer, then the network's).
    virtual void requestPage(bool firstPage, RowsBlock onRows, ErrorBlock onError) = 0;
    virtual bool hasNextPage() const = 0;
    // A first page that arrived; the base shows its rows.
    virtual void firstPageArrived(const QList<KWCellObjectPtr> &rows);
    // The hint over an empty list, removed when it has rows.
    virtual void showEmptyHint();
    // An error of a page: the immediate message box unless a list says otherwise.
    virtual void showError(const QString &message);
    // Whether the list has its pull-down header.
    virtual bool pullsToRefresh() const { return true; }

    void setupParams() override;
    // One untitled section and the row actions; a list then registers its rows.
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Rows of `Object` are shown by `Cell`, whose topics (if it shows any) open their question lists; `wire`
    // connects the rest of a cell each time one is handed out for a row.
    template<class Object, class Cell>
    void registerRows(std::function<void(Cell *cell)> wire = nullptr)
    {
        registerRowKind(&Object::staticMetaObject, TableViewCellIdentifier::identifier<Cell>(), TableView::nibOfClass<Cell>(),
                        [wire](TableViewCell *cell, QAPagedListController *list) {
                            auto *row = qobject_cast<Cell *>(cell);
                            if (!row)
                                return;
                            if constexpr (requires { row->showTopicList; }) {
                                const QPointer<QAPagedListController> self(list);
                                row->showTopicList = [self](const QString &topic, qint64 index) {
                                    if (self)
                                        self->showTopicListWithTopicTitle(topic, index);
                                };
                            }
                            if (wire)
                                wire(row);
                        });
    }

    // A manager's callbacks for one page: each record becomes a row through `make`.
    template<class Record, class Make>
    static auto rowsOfPage(RowsBlock onRows, Make make)
    {
        return [onRows, make](RequestOperation *, const QList<std::shared_ptr<Record>> &page) {
            QList<KWCellObjectPtr> objects;
            for (const std::shared_ptr<Record> &record : page) {
                if (record)
                    objects.append(make(record));
            }
            onRows(objects);
        };
    }
    static auto failureOfPage(ErrorBlock onError)
    {
        return [onError](RequestOperation *, const ErrorInfoPtr &error) { onError(error); };
    }

    bool isLastRow(const IndexPath &indexPath);
    // The question's page on this list's stack, with the list as its delegate when asked
    // and the result block when one is given.
    void openQuestionDetail(const QString &questionID, bool asDelegate,
                            ViewControllerCallback::ResultBlock onResult = nullptr);
    // The row of a cell on screen, as the list's cell object of class T.
    template<class T>
    std::shared_ptr<T> objectAtCell(TableViewCell *cell)
    {
        const std::optional<IndexPath> path = cell ? tableView()->indexPathForCell(cell) : std::nullopt;
        return path ? objectAt<T>(*path) : nullptr;
    }
    template<class T>
    std::shared_ptr<T> objectAt(const IndexPath &indexPath)
    {
        return std::dynamic_pointer_cast<T>(objectPtrAt(indexPath));
    }
    KWCellObjectPtr objectPtrAt(const IndexPath &indexPath) const;
    // Reloads the row of `object`, if it is still listed.
    void reloadRowOf(const KWCellObject *object);

private:
    void registerRowKind(const QMetaObject *objectClass, const QString &identifier, TableView::NibFactory nib,
                         std::function<void(TableViewCell *cell, QAPagedListController *list)> setup);
    void appendPage(const QList<KWCellObjectPtr> &rows);

    bool m_needToRefresh = false;
};
