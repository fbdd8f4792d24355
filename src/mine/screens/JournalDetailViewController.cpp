/*
 * Shows a magazine's volumes as a grid under a header and opens the one tapped in the reader.
 * Pulling down runs loadData and the footer runs loadMoreData; both end in showPage, which updates
 * the list, the footer and the grid together. The grid then reads m_journalArray and m_magazine
 * back through the data source methods. A generation number ties each request to the list it was
 * made for, so an answer for a replaced list is dropped.
 */
#include "mine/screens/JournalDetailViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/JournalManager.h"
#include "mine/data/LocalJournalManager.h"
#include "mine/screens/JournalBrowserController.h"
#include "mine/screens/JournalCollectionViewCell.h"
#include "mine/screens/JournalDetailHeaderView.h"
#include "mine/screens/MineParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/controller/StoryboardFast.h"
#include "toolkit/list/CollectionViewZBRefreshExtend.h"

JournalDetailViewController::JournalDetailViewController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("往期期刊"));
}

JournalDetailViewController::~JournalDetailViewController()
{
    // The grid exists only once loadView has run. It is detached here so that a grid outliving the
    // controller cannot call back into it.
    if (m_collectionView) {
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setDelegate(nullptr);
    }
}

JournalDetailViewController *JournalDetailViewController::loadFromSB()
{
    StoryboardFast::registerScene<JournalDetailViewController>(QStringLiteral("JournalDetailViewController"));
    // The leading :: picks the global template; the bare name would find this static method
    // instead.
    return ::loadFromSB<JournalDetailViewController>(QStringLiteral("JournalDetailViewController"));
}

JournalManager *JournalDetailViewController::journalMgr()
{
    // Built at first use, so magazineID must be set before the view loads; a later change would
    // not reach the manager already made. The one manager is kept because its hasMoreData is read
    // after each page.
    if (!m_journalMgr)
        m_journalMgr = JournalManager::initWithMagazineID(magazineID);
    return m_journalMgr.get();
}

void JournalDetailViewController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    m_layout = new CollectionViewFlowLayout(this);
    // At a width of 375 the insets leave 341, which holds three items of 100 with two gaps of 10
    // (320); a fourth would need 430.
    m_layout->setItemSize(QSizeF(JournalCollectionViewCell::kItemWidth, JournalCollectionViewCell::kItemHeight));
    m_layout->setMinimumLineSpacing(12);
    m_layout->setMinimumInteritemSpacing(10);
    m_layout->setSectionInset(QMarginsF(17, 12, 17, 12));
    m_layout->setHeaderReferenceSize(QSizeF(375, JournalDetailHeaderView::kHeaderHeight));
    m_collectionView = new CollectionView(root->bounds(), m_layout);
    m_collectionView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_collectionView->setBackgroundColor(MineParts::tableBackground());
    m_collectionView->setAccessibilityLabel(title());
    m_collectionView->registerNib([]() -> CollectionViewCell * { return new JournalCollectionViewCell; },
                                  JournalCollectionViewCell::kReuseIdentifier);
    m_collectionView->registerSupplementaryNib(
        []() -> CollectionReusableView * { return JournalDetailHeaderView::journalDetailHeaderView(); },
        CollectionView::elementKindSectionHeader, JournalDetailHeaderView::kReuseIdentifier);
    root->addSubview(m_collectionView);
    setView(root);
}

void JournalDetailViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_journalArray.clear();
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    QPointer<JournalDetailViewController> self(this);
    CollectionViewZBRefreshExtend::addHeaderOnCallback(m_collectionView, [self] {
        if (self)
            self->loadData();
    });
    CollectionViewZBRefreshExtend::addFooterOnCallback(m_collectionView, [self] {
        if (self)
            self->loadMoreData();
    });
    // Whether more volumes follow is not known until showPage has read it from the first page's
    // request.
    ScrollViewRefresh::setFooterHidden(m_collectionView, true);
    loadData();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void JournalDetailViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // A volume just read loses its new mark.
    m_collectionView->reloadData();
}

void JournalDetailViewController::loadData()
{
    // A new first page makes earlier requests stale. If a refresh raises the number from 1 to 2
    // while a further page is loading, that page still carries 1 and is ignored, instead of being
    // appended to the new list.
    const quint64 generation = ++m_generation;
    QPointer<JournalDetailViewController> self(this);
    journalMgr()->getJournalListOnSuccess(
        [self, generation](RequestOperation *, const MagazineModel::Ptr &page) {
            if (self && self->m_generation == generation)
                self->showPage(page, true);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && self->m_generation == generation)
                self->endRefreshing();
            // The message is shown even when the request is stale or the controller has gone; only
            // the refresh controls depend on the check above.
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void JournalDetailViewController::loadMoreData()
{
    // The number is read but not raised, since a further page belongs to the current list.
    const quint64 generation = m_generation;
    QPointer<JournalDetailViewController> self(this);
    journalMgr()->getMoreJournalListOnSuccess(
        [self, generation](RequestOperation *, const MagazineModel::Ptr &page) {
            if (self && self->m_generation == generation)
                self->showPage(page, false);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (self && self->m_generation == generation)
                self->endRefreshing();
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void JournalDetailViewController::showPage(const MagazineModel::Ptr &page, bool first)
{
    // A first page replaces the list, so delivering it again leaves no duplicates. The header
    // keeps the magazine of the first page while further pages only add volumes.
    if (first) {
        m_journalArray.clear();
        m_magazine = page;
    }
    m_journalArray.append(page->volumes);
    // Null volumes are dropped so that the item count matches the cells that can be filled.
    m_journalArray.removeAll(nullptr);
    ScrollViewRefresh::setFooterHidden(m_collectionView, !journalMgr()->hasMoreData);
    endRefreshing();
    m_collectionView->reloadData();
}

void JournalDetailViewController::endRefreshing()
{
    ScrollViewRefresh::headerEndRefreshing(m_collectionView);
    ScrollViewRefresh::footerEndRefreshing(m_collectionView);
}

int JournalDetailViewController::numberOfItems(CollectionView *, int)
{
    return int(m_journalArray.size());
}

CollectionViewCell *JournalDetailViewController::cellForItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    auto *cell = qobject_cast<JournalCollectionViewCell *>(
        collectionView->dequeueReusableCell(JournalCollectionViewCell::kReuseIdentifier, indexPath));
    // value() gives a null pointer for an index outside the list, and the cell is then returned
    // unfilled.
    const JournalModel::Ptr journal = m_journalArray.value(indexPath.row);
    if (!cell || !journal)
        return cell;
    cell->updateCellWithJournalModel(*journal);
    // Only the first item can carry the new mark, and it is set after the update because the
    // update hides it.
    if (indexPath.row == 0 && m_magazine)
        cell->isNewJournal(LocalJournalManager::localJournalManager()->checkLastJournalIsNewWithMagazine(*m_magazine));
    return cell;
}

CollectionReusableView *JournalDetailViewController::viewForSupplementaryElement(CollectionView *collectionView,
                                                                                 const QString &kind,
                                                                                 const IndexPath &indexPath)
{
    if (kind != CollectionView::elementKindSectionHeader)
        return nullptr;
    auto *header = qobject_cast<JournalDetailHeaderView *>(
        collectionView->dequeueReusableSupplementaryView(kind, JournalDetailHeaderView::kReuseIdentifier, indexPath));
    // Until the first page arrives the header is returned without magazine details.
    if (header && m_magazine)
        header->updateInfoWithMagazineModel(*m_magazine);
    return header;
}

void JournalDetailViewController::didSelectItem(CollectionView *, const IndexPath &indexPath)
{
    readJournal(m_journalArray.value(indexPath.row));
}

void JournalDetailViewController::readJournal(const JournalModel::Ptr &journal)
{
    // Checked before the reader is created, as without a navigation controller nothing would take
    // it over.
    if (!journal || !navigationController())
        return;
    auto *reader = new JournalBrowserController;
    reader->setDisplayActionButton(false);
    reader->setTitle(journal->volume);
    // Both ids are set before the push, because the reader requests its pages with them as soon as
    // its view loads.
    reader->journalID = journal->volume_id;
    reader->magazineID = magazineID;
    navigationController()->pushViewController(reader, true);
}
