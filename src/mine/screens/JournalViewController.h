#pragma once

#include "mine/data/MagazineModel.h"
#include "platform/controllers/ViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>
#include <QPointer>

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PagedFlowView.h"

class MagazineManager;

// The magazine shelf: the enterprise's magazines as a carousel of covers with the name and
// newest volume of the one in front. The shelf turns to the first pinned magazine; a tap on a
// cover opens its newest volume, "查看全部" the magazine's volumes.
class JournalViewController : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalViewController)

public:
    static constexpr double kCoverWidth = 162;
    static constexpr double kCoverHeight = 252;
    // How long after the list arrives the shelf turns to the pinned magazine.
    static constexpr double kPinnedTurnDelay = 0.1;

    explicit JournalViewController(QObject *parent = nullptr);
    ~JournalViewController() override;

    static JournalViewController *loadFromSB();

    void loadData();
    void showMagazineEmptyInfo();
    void actionViewAllJournal();
    // What a tap on the cover of that index does.
    void openNewestVolumeAt(int index);

    Label *lblJournalTitle() const { return m_lblJournalTitle; }
    Label *lblJournalUpdateInfo() const { return m_lblJournalUpdateInfo; }
    PagedFlowView *journalCarousel() const { return m_journalCarousel; }
    Button *btnViewAll() const { return m_btnViewAll; }
    View *noDataView() const { return m_noDataView; }
    QList<MagazineModel::Ptr> magazinesArray() const { return m_magazinesArray; }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void showMagazineAt(int index);

    QPointer<Label> m_lblJournalTitle;
    QPointer<Label> m_lblJournalUpdateInfo;
    QPointer<PagedFlowView> m_journalCarousel;
    QPointer<Button> m_btnViewAll;
    QPointer<View> m_noDataView;
    std::unique_ptr<MagazineManager> m_magazineMgr;
    QList<MagazineModel::Ptr> m_magazinesArray;
    quint64 m_generation = 0;
};
