/*
 * Loads today's birthdays page by page, shows them as a grid of cards and sends a wish when a
 * card's button is tapped. The manager made in viewDidLoad holds the list, the date and the paging
 * flag; the data source methods read from it, and a loaded page resizes header and footer before
 * the grid reloads. Wishes go out through the colleague's own model, which is marked as blessed on
 * success so that the reload disables the button. Answers may arrive after the screen is gone, so
 * callbacks reach it through a QPointer.
 */
#include "mine/screens/BirthdayWishesController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/BirthdayIndexResInfo.h"
#include "mine/data/BirthdayManager.h"
#include "mine/screens/BirthdayWishLayout.h"
#include "mine/screens/BirthdayWishesCell.h"
#include "mine/screens/BirthdayWishesControllerDelegate.h"
#include "mine/screens/BirthdayWishesHeaderView.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/ReceivedWishesController.h"
#include "mine/screens/SendBlessController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/StoryboardSegue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/list/CollectionViewZBRefreshExtend.h"

namespace {

// Used both to register the segue in viewDidLoad and to perform it in showReceivedWishes; the two
// must agree.
const QString kViewWishesSegue = QStringLiteral("ViewWishesSegue");
const QString kBirthdayNoStaffsView = QStringLiteral("BirthdayNoStaffsView");
const QString kWishesNormalPicture = QStringLiteral("birthday_icon_normal");
const QString kWishesNewPicture = QStringLiteral("birthday_message_press");

// The storyboard's empty-list notice under the grid.
CollectionReusableView *makeBirthdayNoStaffsView()
{
    auto *notice = new CollectionReusableView;
    notice->setFrame(QRectF(0, 0, BirthdayWishesController::kEmptyFooterWidth,
                            BirthdayWishesController::kEmptyFooterHeight));
    auto *label = MineParts::label(QRectF(0, 70, BirthdayWishesController::kEmptyFooterWidth, 40), 15,
                                   QColor(0x99, 0x99, 0x99));
    label->setText(QStringLiteral("今天没有同事过生日"));
    label->setTextAlignment(Qt::AlignCenter);
    label->setAutoresizingMask(View::FlexibleWidth);
    notice->addSubview(label);
    return notice;
}

} // namespace

BirthdayWishesController::BirthdayWishesController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("生日祝福"));
    setHidesBottomBarWhenPushed(true);
}

BirthdayWishesController::~BirthdayWishesController()
{
    // The grid is held by a QPointer, which is null if the view went first. A grid that is still
    // alive must stop referring to this controller as its data source and delegate.
    if (m_collectionView) {
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setDelegate(nullptr);
    }
}

Button *BirthdayWishesController::btnShowWishes() const
{
    return m_btnShowWishes;
}

CollectionView *BirthdayWishesController::collectionView() const
{
    return m_collectionView;
}

void BirthdayWishesController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(MineParts::tableBackground());
    m_layout = new BirthdayWishLayout(this);
    m_layout->setItemSize(QSizeF(BirthdayWishesCell::itemWidth, BirthdayWishesCell::itemHeight));
    m_layout->setMinimumLineSpacing(10);
    m_layout->setMinimumInteritemSpacing(8);
    // At a width of 375 the insets leave 355 points: three cards and two gaps take 3 * 110 + 2 * 8
    // = 346, while a fourth card would need 464.
    m_layout->setSectionInset(QMarginsF(10, 10, 10, 10));
    m_collectionView = new CollectionView(root->bounds(), m_layout);
    m_collectionView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_collectionView->setBackgroundColor(MineParts::tableBackground());
    m_collectionView->setAccessibilityLabel(title());
    // Registered under the identifier that cellForItem dequeues with; its static_cast relies on
    // this factory making a BirthdayWishesCell.
    m_collectionView->registerNib([]() -> CollectionViewCell * { return new BirthdayWishesCell; },
                                  BirthdayWishesCell::kIdentifier);
    m_collectionView->registerSupplementaryNib([] { return new BirthdayWishesHeaderView; },
                                               CollectionView::elementKindSectionHeader,
                                               BirthdayWishesHeaderView::kIdentifier);
    m_collectionView->registerSupplementaryNib(makeBirthdayNoStaffsView, CollectionView::elementKindSectionFooter,
                                               kBirthdayNoStaffsView);
    root->addSubview(m_collectionView);

    m_btnShowWishes = new Button(QRectF(0, 0, 30, 30));
    // Only the selected state gets its picture here. The normal one waits for viewDidLoad, since
    // it depends on hasNewBless, and loadData switches the selected state.
    m_btnShowWishes->setImage(Image::named(kWishesNewPicture), Control::Selected);
    m_btnShowWishes->setAccessibilityLabel(QStringLiteral("收到的祝福"));
    m_btnShowWishes->addTarget(this, Control::TouchUpInside, [this](Control *) { showReceivedWishes(); });
    navigationItem()->setRightBarButtonItem(new BarButtonItem(m_btnShowWishes));
    setView(root);
}

void BirthdayWishesController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Must exist before loadData, which uses the manager without a null check.
    m_birthdayMgr = std::make_shared<BirthdayManager>();
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    layoutSupplementaries();
    loadData();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_btnShowWishes->setImage(Image::named(hasNewBless ? kWishesNewPicture : kWishesNormalPicture));
    QPointer<BirthdayWishesController> self(this);
    CollectionViewZBRefreshExtend::addFooterOnCallback(m_collectionView, [self] {
        if (self)
            self->loadMoreData();
    });
    // Hidden until an answer reports more data, so the user cannot pull for a further page before
    // the first one has arrived.
    ScrollViewRefresh::setFooterHidden(m_collectionView, true);
    StoryboardSegue::registerSegue(this, kViewWishesSegue, [] { return ReceivedWishesController::loadFromSB(); });
}

void BirthdayWishesController::showReceivedWishes()
{
    // The delegate is held as a plain QObject, so the cast finds out whether it implements the
    // interface; a deleted or unrelated delegate gives null and is passed over.
    if (auto *delegate = dynamic_cast<BirthdayWishesControllerDelegate *>(m_delegate.data()))
        delegate->didReadNewBlessInBirthdayWishesController(this);
    m_btnShowWishes->setImage(Image::named(kWishesNormalPicture));
    StoryboardSegue::performSegueWithIdentifier(this, kViewWishesSegue, m_btnShowWishes);
}

void BirthdayWishesController::layoutSupplementaries()
{
    const bool empty = !m_birthdayMgr || m_birthdayMgr->birthdayList.isEmpty();
    // A throwaway header measures the height for the filled or empty arrangement, so the layout
    // reserves just what viewForSupplementaryElement later arranges in the real one.
    BirthdayWishesHeaderView sizing;
    m_headerHeight = sizing.layoutForBirthdays(!empty);
    m_layout->setHeaderReferenceSize(QSizeF(m_collectionView->bounds().width(), m_headerHeight));
    // The notice takes 188 points on an empty day; otherwise the reference height is 0 and the
    // cards get the room.
    m_layout->setFooterReferenceSize(empty ? QSizeF(kEmptyFooterWidth, kEmptyFooterHeight) : QSizeF(kEmptyFooterWidth, 0));
}

void BirthdayWishesController::loadData()
{
    QPointer<BirthdayWishesController> self(this);
    m_birthdayMgr->getTodayBirthdayInfoWithPage(
        1,
        [self](RequestOperation *, const std::shared_ptr<BirthdayIndexResInfo> &) {
            if (!self)
                return;
            self->m_btnShowWishes->setSelected(self->m_birthdayMgr->hasNewBless);
            ScrollViewRefresh::setFooterHidden(self->m_collectionView, !self->m_birthdayMgr->hasMoreData);
            // Sizes come before the reload, since the new list may have turned an empty day into a
            // filled one or the reverse.
            self->layoutSupplementaries();
            self->m_collectionView->reloadData();
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // Needs nothing from the screen, so the message is shown even if the user has left; a
            // missing error gives an empty text.
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void BirthdayWishesController::loadMoreData()
{
    QPointer<BirthdayWishesController> self(this);
    m_birthdayMgr->getMoreBirthdayStaffOnsuccess(
        [self](RequestOperation *, const QList<BirthStaffModel::Ptr> &) {
            if (!self)
                return;
            // Ended on success and on failure alike; otherwise the footer would go on showing a
            // load that is over.
            ScrollViewRefresh::footerEndRefreshing(self->m_collectionView);
            ScrollViewRefresh::setFooterHidden(self->m_collectionView, !self->m_birthdayMgr->hasMoreData);
            self->layoutSupplementaries();
            self->m_collectionView->reloadData();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                ScrollViewRefresh::footerEndRefreshing(self->m_collectionView);
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void BirthdayWishesController::wishUserInCell(BirthdayWishesCell *cell)
{
    // The position is looked up at the tap, because cards are reused and may show another
    // colleague than when they were made. A card no longer in the grid yields no index and the tap
    // is dropped.
    const std::optional<IndexPath> item = cell ? m_collectionView->indexPathForCell(cell) : std::nullopt;
    const QList<BirthStaffModel::Ptr> &list = m_birthdayMgr->birthdayList;
    if (!item || item->row < 0 || item->row >= list.size())
        return;
    // A copy of the shared pointer, not a reference into the list, so the colleague stays alive if
    // a reload replaces the list while the wish is under way.
    const BirthStaffModel::Ptr staff = list.at(item->row);
    // The button stays enabled until the answer comes, so a second quick tap lands here; the
    // m_wishing entry keeps it from sending the wish twice.
    if (staff->has_blessed || m_wishing.contains(staff.get()))
        return;
    // The raw pointer serves as an identity only. The callbacks below hold the shared pointer, so
    // the address cannot pass to another colleague while it is listed.
    m_wishing.append(staff.get());
    QPointer<BirthdayWishesController> self(this);
    staff->blessWithContent(
        QStringLiteral(" "),
        [self, staff](RequestOperation *) {
            // The model is updated before the screen is checked, so others holding the same
            // colleague see the wish too: a count of 3 becomes 4 even if this screen has closed.
            staff->has_blessed = true;
            ++staff->blessing_count;
            if (!self)
                return;
            self->m_wishing.removeAll(staff.get());
            self->m_collectionView->reloadData();
        },
        [self, staff](RequestOperation *, const ErrorInfoPtr &error) {
            // Taking the colleague off the list lets the user try again; has_blessed is still
            // false, so the next tap passes the check above.
            if (self)
                self->m_wishing.removeAll(staff.get());
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void BirthdayWishesController::sendBlessController(SendBlessController *controller,
                                                   const std::shared_ptr<BirthStaffModel> &staff,
                                                   const QString &content)
{
    if (!staff)
        return;
    VXProgressHUD::show();
    QPointer<BirthdayWishesController> self(this);
    // The dialog may be closed or destroyed before the answer, independently of this screen, so
    // each has its own weak pointer.
    QPointer<SendBlessController> dialog(controller);
    staff->blessWithContent(
        content,
        [self, dialog, staff](RequestOperation *) {
            staff->has_blessed = true;
            ++staff->blessing_count;
            if (self)
                self->m_collectionView->reloadData();
            // Only success closes the dialog; after a failure it is left as it is, with the
            // content still there to send again.
            if (dialog)
                dialog->closeMaskAnimate(true);
            VXProgressHUD::dismiss();
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // The progress box goes even when the throttle keeps the error box quiet.
            VXProgressHUD::dismiss();
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

int BirthdayWishesController::numberOfItems(CollectionView *, int)
{
    // Zero before the manager exists, which lets the grid ask for its size at any time.
    return m_birthdayMgr ? int(m_birthdayMgr->birthdayList.size()) : 0;
}

CollectionViewCell *BirthdayWishesController::cellForItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    auto *cell = static_cast<BirthdayWishesCell *>(
        collectionView->dequeueReusableCell(BirthdayWishesCell::kIdentifier, indexPath));
    const QList<BirthStaffModel::Ptr> &list = m_birthdayMgr->birthdayList;
    // The list may have changed since the grid counted it; a row outside it skips the filling
    // instead of reading past the end.
    if (indexPath.row >= 0 && indexPath.row < list.size())
        cell->setupCellWithStaffModel(*list.at(indexPath.row));
    QPointer<BirthdayWishesController> self(this);
    // Set anew at each dequeue. It receives the tapped card rather than keeping this index path,
    // which could be out of date by the time of the tap.
    cell->wishUser = [self](BirthdayWishesCell *tapped) {
        if (self)
            self->wishUserInCell(tapped);
    };
    return cell;
}

CollectionReusableView *BirthdayWishesController::viewForSupplementaryElement(CollectionView *collectionView,
                                                                              const QString &kind,
                                                                              const IndexPath &indexPath)
{
    const bool empty = !m_birthdayMgr || m_birthdayMgr->birthdayList.isEmpty();
    if (kind == CollectionView::elementKindSectionHeader) {
        auto *header = static_cast<BirthdayWishesHeaderView *>(collectionView->dequeueReusableSupplementaryView(
            kind, BirthdayWishesHeaderView::kIdentifier, indexPath));
        // A reused header may still have the arrangement for the other case, so it is laid out
        // again with the same condition that gave the reserved height.
        header->layoutForBirthdays(!empty);
        const LunarDateModel::Ptr today = m_birthdayMgr ? m_birthdayMgr->today : nullptr;
        // Until the manager has a date there is nothing to write, and hiding the header avoids
        // showing a blank or outdated one.
        header->setHidden(!today);
        if (today)
            header->updateWithDateString(*today);
        return header;
    }
    // BirthdayWishLayout appends a footer when the flow layout gives none, so a filled grid can
    // ask for this view as well.
    CollectionReusableView *footer = collectionView->dequeueReusableSupplementaryView(kind, kBirthdayNoStaffsView,
                                                                                     indexPath);
    // The notice speaks of an empty day only.
    footer->setHidden(!empty);
    return footer;
}
