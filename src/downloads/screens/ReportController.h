#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"

#include <QPointer>
#include <QVariantList>

#include <functional>

class CollectionView;
class ReportController;

class ReportControllerDelegate
{
public:
    virtual ~ReportControllerDelegate() = default;
    virtual void reportController(ReportController *controller, qint64 index) = 0;
};

// The hub's report grid: the learning reports, for users who may open them. It follows the
// user's right at every appearance. Every tap goes to the delegate, which opens the screen.
class ReportController final : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportController)

public:
    explicit ReportController(QObject *parent = nullptr);

    // Not owned; the hub's modules page, which lives as long as the grid.
    void setDelegate(ReportControllerDelegate *delegate) { m_delegate = delegate; }
    const QVariantList &arrayOfModules() const { return m_arrayOfModules; }
    CollectionView *collectionView() const { return m_collectionView; }
    // Rebuilds the items from the current user's report right.
    void loadDemoData();
    // Told after every rebuild, so that the page holding the grid can fit it.
    void setItemsChangedBlock(std::function<void()> block) { m_itemsChanged = std::move(block); }
    // The height the grid's items take at the view's width.
    double contentHeight() const;

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView *collectionView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    CollectionView *m_collectionView = nullptr;
    ReportControllerDelegate *m_delegate = nullptr;
    QVariantList m_arrayOfModules;
    std::function<void()> m_itemsChanged;
};
