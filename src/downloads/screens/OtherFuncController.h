#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"

#include <QPointer>
#include <QVariantList>

class CollectionView;
class OtherFuncController;

class OtherFuncControllerDelegate
{
public:
    virtual ~OtherFuncControllerDelegate() = default;
    virtual void otherFuncController(OtherFuncController *controller, qint64 index) = 0;
};

// The hub's functions grid: reminders, downloads, ranking, credits, grades, experience.
// Every tap goes to the delegate, which opens the screen.
class OtherFuncController final : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OtherFuncController)

public:
    explicit OtherFuncController(QObject *parent = nullptr);

    // Not owned; the hub's modules page, which lives as long as the grid.
    void setDelegate(OtherFuncControllerDelegate *delegate) { m_delegate = delegate; }
    const QVariantList &arrayOfModules() const { return m_arrayOfModules; }
    CollectionView *collectionView() const { return m_collectionView; }
    // The height the grid's items take at the view's width.
    double contentHeight() const;

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView *collectionView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    CollectionView *m_collectionView = nullptr;
    OtherFuncControllerDelegate *m_delegate = nullptr;
    QVariantList m_arrayOfModules;
};
