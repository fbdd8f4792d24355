#pragma once

#include "home/screens/CommonAppModel.h"
#include "home/screens/CommonModuleCell.h"
#include "platform/GuardedDelegate.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"

#include <QList>
#include <QPointer>

#include <functional>

class CommonAppController;

// A grid of function tiles. A long press puts every tile into the wiggling edit mode, where
// tiles can be deleted; a tap on a tile leaves it. A selected tile goes to the delegate; the
// grid itself opens nothing. Tiles live as long as the page.
class CommonAppController : public ViewController,
                            public CollectionViewDataSource,
                            public CollectionViewDelegate,
                            public CommonModuleCellDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommonAppController)

public:
    // Optional operations; an empty one does not answer.
    struct Delegate
    {
        std::function<void(CommonAppController *, const CommonAppModel::Ptr &, const IndexPath &)> didSelectItem;
    };

    explicit CommonAppController(QObject *parent = nullptr);
    ~CommonAppController() override;

    static CommonAppController *loadFromSB();

    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }
    QList<CommonAppModel::Ptr> arrayModules() const { return m_arrayModules; }
    bool isEditMode() const { return m_isEditMode; }
    void setIsEditMode(bool editing);
    void addModuleCell(const IndexPath &indexPath);
    void deleteModuleCell(CommonModuleCell *cell);
    void editCells();
    void disableCells();
    void loadDemoData();
    void actionTap() {}

    CollectionView *collectionView() const { return m_collectionView; }

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void moduleCellChangeState(CommonModuleCell *cell, int state) override;
    void moduleCellDoDelete(CommonModuleCell *cell) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    GuardedDelegate<Delegate> m_delegate;
    QPointer<CollectionView> m_collectionView;
    QList<CommonAppModel::Ptr> m_arrayModules;
    bool m_isEditMode = false;
};
