#pragma once

#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "toolkit/dialog/ChooseViewControllerDelegate.h"
#include "toolkit/dialog/MaskController.h"

#include <QStringList>

class Label;
class TableView;

// A single choice from a short list of texts under a title. Picking a row fades the dialog
// out, closes it, and then tells the delegate.
class ChooseViewController : public MaskController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChooseViewController)

public:
    static constexpr double rowHeight = 44;

    explicit ChooseViewController(QObject *parent = nullptr);
    ~ChooseViewController() override;

    QString chooseTitle() const { return m_chooseTitle; }
    void setChooseTitle(const QString &title) { m_chooseTitle = title; }
    QStringList items() const { return m_items; }
    void setItems(const QStringList &items) { m_items = items; }
    // The caller's own tag, such as the row that opened the dialog; never read here.
    qint64 index() const { return m_index; }
    void setIndex(qint64 index) { m_index = index; }
    // Not owned: forgotten when a QObject delegate goes.
    ChooseViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ChooseViewControllerDelegate *delegate) { m_delegate.reset(delegate); }

    Label *lblTitle() const;
    TableView *tvContent() const;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    // Rows inside the panel stay selectable: the background tap leaves them alone.
    bool backgroundTapShouldReceiveTouch(const Touch &touch) override;

private:
    QString m_chooseTitle;
    QStringList m_items;
    qint64 m_index = 0;
    GuardedRef<ChooseViewControllerDelegate> m_delegate;
    QPointer<Label> m_lblTitle;
    QPointer<TableView> m_tvContent;
};
