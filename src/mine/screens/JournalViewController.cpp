/*
 * Shows a carousel of magazine covers with captions for the magazine in front, and leads on to a
 * reader or a volume list. loadView builds the views, viewDidLoad connects the carousel to
 * m_magazinesArray and starts loadData, whose answer replaces that array and refreshes captions,
 * empty state and covers. Scrolling updates the captions, while taps look the magazine up by index
 * and push the next screen. A generation counter, raised by each load, lets late answers and
 * delayed turns recognise that they are outdated.
 */
#include "mine/screens/JournalViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/MagazineManager.h"
#include "mine/screens/JournalBrowserController.h"
#include "mine/screens/JournalCoverView.h"
#include "mine/screens/JournalDetailViewController.h"
#include "mine/screens/MineParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PagedFlowView.h"
#include "toolkit/controller/StoryboardFast.h"

namespace {

const QString kJournalPlaceholder = QStringLiteral("journal_placeholder");

} // namespace

JournalViewController::JournalViewController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("企业期刊"));
}

JournalViewController::~JournalViewController() = default;

JournalViewController *JournalViewController::loadFromSB()
{
    StoryboardFast::registerScene<JournalViewController>(QStringLiteral("JournalViewController"));
    return ::loadFromSB<JournalViewController>(QStringLiteral("JournalViewController"));
}

void JournalViewController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(MineParts::tableBackground());
    // With kCoverHeight at 252 the carousel is 272 high and ends at 312, which leaves 18 above the
    // title at 330.
    m_journalCarousel = new PagedFlowView(QRectF(0, 40, 375, kCoverHeight + 20));
    m_journalCarousel->setAutoresizingMask(View::FlexibleWidth);
    m_journalCarousel->setAccessibilityLabel(QStringLiteral("期刊封面"));
    root->addSubview(m_journalCarousel);
    m_lblJournalTitle = MineParts::label(QRectF(20, 330, 335, 26), 18, QColor(0x33, 0x33, 0x33), true);
    m_lblJournalUpdateInfo = MineParts::label(QRectF(20, 360, 335, 20), 14, QColor(0x88, 0x88, 0x88));
    for (Label *label : {m_lblJournalTitle.data(), m_lblJournalUpdateInfo.data()}) {
        label->setTextAlignment(Qt::AlignCenter);
        label->setAutoresizingMask(View::FlexibleWidth);
        root->addSubview(label);
    }
    m_btnViewAll = new Button(QRectF(117, 400, 140, 36));
    m_btnViewAll->setTitle(QStringLiteral("查看全部"));
    m_btnViewAll->setTitleColor(Qt::white);
    m_btnViewAll->setBackgroundColor(QColor(0x28, 0x9b, 0x62));
    m_btnViewAll->setCornerRadius(18);
    m_btnViewAll->setAccessibilityLabel(QStringLiteral("查看全部"));
    // The handlers hold a QPointer, which turns null when the controller is destroyed, so a late
    // call finds nothing to act on.
    QPointer<JournalViewController> self(this);
    m_btnViewAll->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionViewAllJournal();
    });
    root->addSubview(m_btnViewAll);
    setView(root);
}

void JournalViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The manager has to exist before loadData runs at the end of this method, since loadData
    // calls it without a check.
    m_magazineMgr = std::make_unique<MagazineManager>();
    QPointer<JournalViewController> self(this);
    PagedFlowView::DataSource source;
    source.numberOfPagesInFlowView = [self](PagedFlowView *) { return self ? int(self->m_magazinesArray.size()) : 0; };
    source.cellForPageAtIndex = [self](PagedFlowView *carousel, int index) -> View * {
        auto *cover = qobject_cast<JournalCoverView *>(carousel->dequeueReusableCell());
        if (!cover)
            cover = new JournalCoverView(QRectF(0, 0, kCoverWidth, kCoverHeight));
        // QList::value returns a null pointer for an index outside the list, so such a page gets
        // an empty URL, the placeholder and an empty label. Both properties are written on every
        // call because a dequeued cover still carries its previous magazine.
        const MagazineModel::Ptr magazine = self ? self->m_magazinesArray.value(index) : nullptr;
        cover->setImageWithURL(magazine ? magazine->cover : QUrl(), kJournalPlaceholder);
        cover->setAccessibilityLabel(magazine ? magazine->title : QString());
        return cover;
    };
    m_journalCarousel->setDataSource(this, source);
    PagedFlowView::Delegate delegate;
    delegate.sizeForPageInFlowView = [](PagedFlowView *) { return QSizeF(kCoverWidth, kCoverHeight); };
    delegate.didScrollToPageAtIndex = [self](PagedFlowView *, int index) {
        if (self)
            self->showMagazineAt(index);
    };
    delegate.didTapPageAtIndex = [self](PagedFlowView *, int index) {
        if (self)
            self->openNewestVolumeAt(index);
    };
    m_journalCarousel->setDelegate(this, delegate);
    m_journalCarousel->setMinimumPageAlpha(0.3);
    m_journalCarousel->setMinimumPageScale(0.9);
    loadData();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void JournalViewController::loadData()
{
    VXProgressHUD::show();
    // The answer compares this number with the current one. If loadData runs twice, the first
    // answer carries 1 while m_generation is already 2, and it is dropped.
    const quint64 generation = ++m_generation;
    QPointer<JournalViewController> self(this);
    m_magazineMgr->getMagazineListOnSuccess(
        [self, generation](RequestOperation *, const QList<MagazineModel::Ptr> &magazines) {
            // Dismissing comes before the checks so that the progress display also goes away when
            // the screen is gone or the answer is outdated.
            VXProgressHUD::dismiss();
            if (!self || self->m_generation != generation)
                return;
            int pinned = -1;
            // The loop stops at the first pinned magazine: with is_top reading no, no, yes, yes,
            // pinned ends at 2. It stays at -1 when none is pinned.
            for (int i = 0; i < magazines.size() && pinned < 0; ++i)
                pinned = magazines.at(i)->is_top ? i : -1;
            self->m_magazinesArray = magazines;
            // This blanks the captions, so it must come before showMagazineAt(0) fills them, and
            // after the array is replaced because it tests that array for emptiness.
            self->showMagazineEmptyInfo();
            self->m_journalCarousel->reloadData();
            if (!magazines.isEmpty())
                self->showMagazineAt(0);
            if (pinned >= 0) {
                Delayed::performAfter(self, kPinnedTurnDelay, [self, pinned, generation] {
                    // Another load may have started during the delay, and pinned is an index into
                    // this answer's list, so it must not be used on a different one.
                    if (!self || self->m_generation != generation)
                        return;
                    self->showMagazineAt(pinned);
                    self->m_journalCarousel->scrollToPage(pinned);
                });
            }
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            // A failed load leaves m_magazinesArray and the captions as they were; just the
            // message is shown.
            VXProgressHUD::dismiss();
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void JournalViewController::showMagazineAt(int index)
{
    // An index outside the list yields null, and the captions then keep their text.
    const MagazineModel::Ptr magazine = m_magazinesArray.value(index);
    if (!magazine)
        return;
    m_lblJournalTitle->setText(magazine->title);
    m_lblJournalUpdateInfo->setText(QStringLiteral("更新至%1").arg(magazine->last_update_vol));
}

void JournalViewController::showMagazineEmptyInfo()
{
    m_lblJournalTitle->setText(QString());
    m_lblJournalUpdateInfo->setText(QString());
    m_btnViewAll->setHidden(m_magazinesArray.isEmpty());
    // The button is hidden exactly when the list is empty, so its state decides here between
    // removing the empty picture and showing it.
    if (!m_btnViewAll->isHidden()) {
        if (m_noDataView)
            m_noDataView->setHidden(true);
        return;
    }
    // The empty view is built the first time a list comes back empty and is kept afterwards, being
    // hidden or shown by later loads.
    if (!m_noDataView) {
        m_noDataView = new View(view()->bounds());
        m_noDataView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
        auto *picture = new ImageView(QRectF(0, 0, 96, 96));
        picture->setImage(Image::named(QStringLiteral("common_no_data")));
        picture->setCenter(m_noDataView->bounds().center());
        picture->setAutoresizingMask(View::FlexibleLeftMargin | View::FlexibleRightMargin | View::FlexibleTopMargin
                                     | View::FlexibleBottomMargin);
        picture->setAccessibilityLabel(QStringLiteral("暂无期刊"));
        m_noDataView->addSubview(picture);
        view()->addSubview(m_noDataView);
    }
    m_noDataView->setHidden(false);
}

void JournalViewController::openNewestVolumeAt(int index)
{
    const MagazineModel::Ptr magazine = m_magazinesArray.value(index);
    // A tap does nothing when the index has no magazine, when the magazine has no newest volume,
    // or when the screen is not inside a navigation controller.
    if (!magazine || !magazine->hasNewestVolume() || !navigationController())
        return;
    auto *reader = new JournalBrowserController;
    reader->setDisplayActionButton(false);
    // The volume's and the magazine's ids are set before the push, so the reader has them by the
    // time it is put on screen.
    reader->journalID = magazine->last_update_vol_id;
    reader->magazineID = magazine->id;
    reader->setTitle(magazine->last_update_vol);
    navigationController()->pushViewController(reader, true);
}

void JournalViewController::actionViewAllJournal()
{
    // The magazine is taken from the carousel's current page at the time of the tap, not from the
    // captions, and an index outside the list ends the action.
    const MagazineModel::Ptr magazine = m_magazinesArray.value(m_journalCarousel->currentPageIndex());
    if (!magazine || !navigationController())
        return;
    JournalDetailViewController *volumes = JournalDetailViewController::loadFromSB();
    volumes->magazineID = magazine->id;
    navigationController()->pushViewController(volumes, true);
}
