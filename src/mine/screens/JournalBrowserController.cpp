#include "mine/screens/JournalBrowserController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/JournalManager.h"
#include "mine/data/LocalJournalManager.h"
#include "mine/screens/JournalReadingControlView.h"
#include "platform/ApplicationNotices.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationItem.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>

JournalBrowserController::JournalBrowserController()
{
    // The reader's own back item is in place before a stack first shows the reader's bar:
    // without it the bar would build and measure a titled back button of its own, only to
    // drop it once the view has loaded.
    ViewControllerAutoBackBarItem::enableViewControllerAutoBack(this);
}

JournalBrowserController::~JournalBrowserController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
}

LocalJournalManager *JournalBrowserController::localJournalMgr()
{
    if (!m_localJournalMgr)
        m_localJournalMgr = LocalJournalManager::localJournalManager();
    return m_localJournalMgr.get();
}

JournalReadingControlView *JournalBrowserController::controlView()
{
    if (!m_controlView) {
        m_controlView = JournalReadingControlView::journalReadingControlView();
        const QRectF bounds = view()->bounds();
        m_controlView->setFrame(QRectF(0, bounds.height() - JournalReadingControlView::kBarHeight, bounds.width(),
                                       JournalReadingControlView::kBarHeight));
        QPointer<JournalBrowserController> self(this);
        m_controlView->sliderValueChange = [self](double value) {
            if (self)
                self->sliderValueChange(value);
        };
        m_controlView->likeMagazine = [self] {
            if (self)
                self->likeMagazine();
        };
        m_controlView->likeButtonHighlight(m_isFavor);
    }
    return m_controlView;
}

void JournalBrowserController::viewDidLoad()
{
    m_hideControlView = false;
    m_isRequesting = false;
    // Asked before the viewer builds its pages: a volume kept from an earlier reading answers
    // at once, and the viewer's first layout is then made at the kept page instead of an
    // empty layout followed by a second one.
    loadData();
    PhotoBrowserController::viewDidLoad();
    dropViewerBarItem();
    view()->addSubview(controlView());
    QPointer<JournalBrowserController> self(this);
    for (const QString &notice : {ApplicationNotices::UIApplicationDidEnterBackgroundNotification,
                                  ApplicationNotices::UIApplicationWillResignActiveNotification}) {
        NotificationCenter::defaultCenter()->observe(this, notice, [self](const Notification &) {
            if (self)
                self->saveReadingProgress();
        });
    }
}

void JournalBrowserController::loadData()
{
    QPointer<JournalBrowserController> self(this);
    JournalManager::getJournalDetailWithMagazineID(
        magazineID, QString::number(journalID),
        [self](RequestOperation *, const JournalDetailResInfo::Ptr &detail) {
            if (!self)
                return;
            self->setIsFavor(detail->isFavor);
            // The network's answer after the stored copy mostly repeats it: the pages shown
            // stay as they are, instead of being torn down and built again under the reader.
            if (self->m_pagesOpened && detail->imgs == self->m_pages)
                return;
            self->m_pagesOpened = true;
            self->m_pages = detail->imgs;
            QVariantList pages;
            for (const QUrl &page : detail->imgs)
                pages.append(page);
            self->openPhotos(pages);
            self->setDisplayActionButton(false);
            const quint64 last = self->localJournalMgr()->lastReadingPageWithJournal(self->journalID);
            // Past the end the viewer shows the last page.
            self->reloadDataAtIndex(int(std::min<quint64>(last, quint64(INT_MAX)) - 1));
            self->dropViewerBarItem();
            self->updateNavigation();
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

void JournalBrowserController::dropViewerBarItem()
{
    // Clearing an empty slot would still redraw the navigation bar.
    if (navigationItem()->rightBarButtonItem())
        navigationItem()->setRightBarButtonItem(nullptr);
}

void JournalBrowserController::updateNavigation()
{
    // The bar carries the page; the navigation bar keeps the volume's name.
    if (isViewLoaded())
        controlView()->updateProgressWithCurrentPage(currentIndex() + 1, numberOfPhotos());
}

void JournalBrowserController::toggleControls()
{
    m_hideControlView = !m_hideControlView;
    setControlsHidden(m_hideControlView, true, false);
}

void JournalBrowserController::setControlsHidden(bool, bool animated, bool permanent)
{
    PhotoBrowserController::setControlsHidden(m_hideControlView, animated, permanent);
    if (isViewLoaded())
        controlView()->hideControlView(m_hideControlView);
}

void JournalBrowserController::setIsFavor(bool favor)
{
    m_isFavor = favor;
    if (m_controlView)
        m_controlView->likeButtonHighlight(favor);
}

void JournalBrowserController::sliderValueChange(double value)
{
    const int count = numberOfPhotos();
    if (count <= 0)
        return;
    // The value 1 gives the page past the end, which the viewer takes as the last.
    setCurrentPhotoIndex(int(std::floor(count * std::clamp(value, 0.0, 1.0))));
}

void JournalBrowserController::likeMagazine()
{
    if (m_isRequesting)
        return;
    m_isRequesting = true;
    const bool unfavour = m_isFavor;
    QPointer<JournalBrowserController> self(this);
    auto done = [self, unfavour](RequestOperation *) {
        if (!self)
            return;
        self->m_isRequesting = false;
        self->setIsFavor(!unfavour);
    };
    auto failed = [self](RequestOperation *, const ErrorInfoPtr &error) {
        VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        if (self)
            self->m_isRequesting = false;
    };
    if (unfavour)
        JournalManager::unlikeJournal(journalID, done, failed);
    else
        JournalManager::likeJournal(journalID, done, failed);
}

void JournalBrowserController::saveReadingProgress()
{
    localJournalMgr()->saveReadingProgressWithJournalID(journalID, quint64(std::max(0, currentIndex())) + 1);
}

void JournalBrowserController::viewWillDisappear(bool animated)
{
    saveReadingProgress();
    PhotoBrowserController::viewWillDisappear(animated);
}
