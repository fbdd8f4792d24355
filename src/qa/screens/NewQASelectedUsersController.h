#pragma once

#include "blog/data/StaffModel.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionViewDataSource.h"

#include <QPointer>

#include <functional>

class CollectionView;

// The compose screen's read-only grid of the colleagues invited so far, by name.
class NewQASelectedUsersController : public ViewController, public CollectionViewDataSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewQASelectedUsersController)

public:
    explicit NewQASelectedUsersController(QObject *parent = nullptr);
    ~NewQASelectedUsersController() override;

    const QList<StaffModel::Ptr> &usersArray() const { return m_usersArray; }
    CollectionView *collectionView();
    // The height the grid needs for its names; 0 without any.
    double contentHeight();

    // Shows the list, lays the grid out at once so that its height is current, then calls
    // the completion with true.
    void updateViewWithSelectStaffs(const QList<StaffModel::Ptr> &staffs, const std::function<void(bool)> &finsih);

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;

protected:
    void loadView() override;

private:
    QPointer<CollectionView> m_collectionView;
    QList<StaffModel::Ptr> m_usersArray;
};
