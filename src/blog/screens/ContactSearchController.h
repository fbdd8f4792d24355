#pragma once

#include "blog/data/StaffModel.h"
#include "platform/GuardedRef.h"
#include "platform/ui/table/TableViewController.h"

#include <QPointer>

class ContactSearchController;
class RefreshFooterView;
class TapGestureRecognizer;
class TextField;

class ContactSearchDelegate
{
public:
    virtual ~ContactSearchDelegate() = default;
    virtual void contactSearchController(ContactSearchController *controller, const StaffModel::Ptr &staff) = 0;
};

// Staff search by name: the return key asks for the first page, the load-more footer for
// the page after the last row, with the field's current text.
class ContactSearchController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContactSearchController)

public:
    // Fewer staff than this in a page means there are no more.
    static constexpr qsizetype fullPage = 10;

    explicit ContactSearchController(QObject *parent = nullptr);
    ~ContactSearchController() override;

    ContactSearchDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ContactSearchDelegate *delegate) { m_delegate.reset(delegate); }
    TextField *tfSearch();
    const QList<StaffModel::Ptr> &staffs() const { return m_staffs; }
    RefreshFooterView *footer() const;

    void search();
    void loadMore();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    GuardedRef<ContactSearchDelegate> m_delegate;
    QPointer<TextField> m_tfSearch;
    QPointer<TapGestureRecognizer> m_tapGes;
    QPointer<RefreshFooterView> m_footer;
    QList<StaffModel::Ptr> m_staffs;
    // A new search drops the answers of the searches before it.
    quint64 m_generation = 0;
};
