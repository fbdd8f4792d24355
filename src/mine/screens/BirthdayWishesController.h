#pragma once

#include "mine/screens/SendBlessControllerDelegate.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>
#include <QPointer>

#include <memory>

class BirthdayManager;
class BirthdayWishLayout;
class BirthdayWishesCell;
class Button;
class CollectionView;

// "生日祝福": today's birthdays as a grid of cards under today's date; a card's button sends
// the colleague a wish at once. The button in the bar, lit while new wishes wait, leads to
// the wishes the user received.
class BirthdayWishesController : public ViewController,
                                 public AutoBackScreen,
                                 public CollectionViewDataSource,
                                 public CollectionViewDelegate,
                                 public SendBlessControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BirthdayWishesController)

public:
    static constexpr double kEmptyFooterWidth = 320;
    static constexpr double kEmptyFooterHeight = 188;

    explicit BirthdayWishesController(QObject *parent = nullptr);
    ~BirthdayWishesController() override;

    static BirthdayWishesController *loadFromSB() { return new BirthdayWishesController; }

    // Set by the opener before the screen loads: picks the wishes button's picture at start.
    bool hasNewBless = false;
    // Held weakly; a BirthdayWishesControllerDelegate hears when the user goes on to the
    // received wishes.
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    std::shared_ptr<BirthdayManager> birthdayMgr() const { return m_birthdayMgr; }
    Button *btnShowWishes() const;
    CollectionView *collectionView() const;

    void loadData();
    void loadMoreData();
    void wishUserInCell(BirthdayWishesCell *cell);
    // The wishes button's way to the received wishes.
    void showReceivedWishes();

    void sendBlessController(SendBlessController *controller, const std::shared_ptr<BirthStaffModel> &staff,
                             const QString &content) override;

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    CollectionReusableView *viewForSupplementaryElement(CollectionView *collectionView, const QString &kind,
                                                        const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void layoutSupplementaries();

    std::shared_ptr<BirthdayManager> m_birthdayMgr;
    QPointer<QObject> m_delegate;
    QPointer<Button> m_btnShowWishes;
    QPointer<CollectionView> m_collectionView;
    BirthdayWishLayout *m_layout = nullptr;
    double m_headerHeight = 0;
    // The colleagues whose wish is under way; their buttons ignore taps meanwhile.
    QList<BirthStaffModel *> m_wishing;
};
