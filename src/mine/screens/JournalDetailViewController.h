#pragma once

#include "mine/data/JournalModel.h"
#include "mine/data/MagazineModel.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>
#include <QPointer>

#include <memory>

#include "platform/ui/table/CollectionView.h"

class CollectionViewFlowLayout;
class JournalManager;

// One magazine's volumes as a grid under the magazine's header, twenty at a time: pull down
// to start over, pull up for more while the last page was full. The newest volume carries a
// new mark until it has been opened; a tap opens a volume in the reader.
class JournalDetailViewController : public ViewController,
                                    public CollectionViewDataSource,
                                    public CollectionViewDelegate,
                                    public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalDetailViewController)

public:
    explicit JournalDetailViewController(QObject *parent = nullptr);
    ~JournalDetailViewController() override;

    static JournalDetailViewController *loadFromSB();

    QString magazineID;

    void loadData();
    void loadMoreData();
    void endRefreshing();
    void readJournal(const JournalModel::Ptr &journal);

    CollectionView *collectionView() const { return m_collectionView; }
    QList<JournalModel::Ptr> journalArray() const { return m_journalArray; }
    MagazineModel::Ptr magazine() const { return m_magazine; }
    JournalManager *journalMgr();

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    CollectionReusableView *viewForSupplementaryElement(CollectionView *collectionView, const QString &kind,
                                                        const IndexPath &indexPath) override;
    void didSelectItem(CollectionView *collectionView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void showPage(const MagazineModel::Ptr &page, bool first);

    QPointer<CollectionView> m_collectionView;
    CollectionViewFlowLayout *m_layout = nullptr;
    std::shared_ptr<JournalManager> m_journalMgr;
    QList<JournalModel::Ptr> m_journalArray;
    MagazineModel::Ptr m_magazine;
    quint64 m_generation = 0;
};
