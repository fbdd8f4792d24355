#pragma once

#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/photo/PhotoBrowserController.h"

#include <QPointer>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

#include "mine/screens/JournalReadingControlView.h"

class LocalJournalManager;

// One volume of a magazine read as its page pictures in the photo viewer, with a bar for the
// page, a slider through the volume and the favour. It opens at the page left last and
// records the page when the user leaves it and when the app leaves the foreground; the
// controls stay until tapped away.
class JournalBrowserController : public PhotoBrowserController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalBrowserController)

public:
    JournalBrowserController();
    ~JournalBrowserController() override;

    qint64 journalID = 0;
    QString magazineID;

    void loadData();
    void saveReadingProgress();
    void likeMagazine();
    void sliderValueChange(double value);

    bool isFavor() const { return m_isFavor; }
    void setIsFavor(bool favor);
    bool isRequesting() const { return m_isRequesting; }
    bool hideControlView() const { return m_hideControlView; }
    JournalReadingControlView *controlView();
    LocalJournalManager *localJournalMgr();

    void updateNavigation() override;
    void toggleControls() override;
    void setControlsHidden(bool hidden, bool animated, bool permanent) override;
    void hideControlsAfterDelay() override {}

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    // The reader's back item is its own (enableAutoBack), also when the pages arrive later.
    bool showsImageBackButton() const override { return false; }

private:
    // The viewer's Done or share item has no place here: the reader's bar carries its controls.
    void dropViewerBarItem();

    QPointer<JournalReadingControlView> m_controlView;
    std::shared_ptr<LocalJournalManager> m_localJournalMgr;
    bool m_hideControlView = false;
    bool m_isFavor = false;
    bool m_isRequesting = false;
    // The pages of the last answer opened, so that an answer repeating them changes nothing.
    QList<QUrl> m_pages;
    bool m_pagesOpened = false;
};
