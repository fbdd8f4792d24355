/*
 * Sets up Q&A screens on a navigation stack so that tests can open them, move between them and
 * read what they show. SetUp puts a navigation controller on the stage; push and back then change
 * the top screen and let it settle before returning. The remaining helpers look at table rows,
 * footers, empty-list hints and the recorded message box calls.
 */
#pragma once

#include "qa/QAFixture.h"

#include "platform/AppScoped.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/IndividualCenterController.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/list/EasyTableViewController.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"

// The hint a table shows over an empty list holds this text.
inline bool spaceHintShows(TableView *table, const QString &text)
{
    View *hint = table->backgroundView();
    if (!hint)
        return false;
    // The hint may be the label itself, which findChildren would not return, so it is tested
    // before its descendants.
    if (auto *label = qobject_cast<Label *>(hint); label && label->text() == text)
        return true;
    for (Label *label : hint->findChildren<Label *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

// The window as it is, saved for review.
inline void spacePicture(const QString &name)
{
    // A picture that cannot be saved fails the test but does not stop it.
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(name)));
}

// Q&A screens on a navigation stack of their own, with the community of the Q&A test.
class QAPersonalScreens : public QATest
{
protected:
    void SetUp() override
    {
        QATest::SetUp();
        // Gives each test an image loader of its own. It is reset after the base set-up and again
        // before the base tear-down, so the two run in mirrored order.
        resetAppScoped<ImageLoader>();
        // An empty controller is the root, so back can pop even the first screen a test pushes.
        navigation = new NavigationController(new ViewController);
        stage.setRoot(navigation);
        stage.settle();
    }
    void TearDown() override
    {
        resetAppScoped<ImageLoader>();
        QATest::TearDown();
    }

    template<class Screen>
    Screen *push(Screen *screen)
    {
        navigation->pushViewController(screen, false);
        stage.settle(0.5);
        return screen;
    }
    template<class Screen>
    Screen *top() const
    {
        // Gives null when the top screen is of another class, so the result also tells which
        // screen is showing.
        return qobject_cast<Screen *>(navigation->topViewController());
    }
    void back()
    {
        navigation->popViewControllerAnimated(false);
        stage.settle(0.5);
    }

    IndividualCenterController *openSpace(const QString &accountID)
    {
        auto *space = IndividualCenterController::loadFromSB();
        // Must be set before push, which shows the screen and lets it settle.
        space->accountID = accountID;
        return push(space);
    }
    // Counts the first section only.
    static int rows(EasyTableViewController *list) { return KWMutableTableViewModelKv::rowCountAtSectionIndex(list->model(), 0); }
    static bool footerShown(EasyTableViewController *list) { return !ScrollViewRefresh::isFooterHidden(list->tableView()); }
    TableViewCell *cellAt(TableView *table, int row)
    {
        // Scrolling and a forced layout come first, so the cell is asked for once its row is in
        // view.
        table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::Bottom, false);
        table->layoutIfNeeded();
        return table->cellForRow(IndexPath::forRow(row, 0));
    }
    // The immediate error box and the throttled one, as the message box recorded them.
    bool shownNow(const QString &text) const { return m_hud->calls.contains(QStringLiteral("image ") + text); }
    // The prefix alone separates the two boxes, so a text shown in one does not satisfy the check
    // for the other.
    bool shownThrottled(const QString &text) const { return m_hud->calls.contains(QStringLiteral("error ") + text); }

    ControllerTest::Stage stage;
    // Null until SetUp has run; push, top and back use it unchecked.
    NavigationController *navigation = nullptr;
};
