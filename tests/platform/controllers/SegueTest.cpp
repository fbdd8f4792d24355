/*
 * Checks how a segue registered on a source screen is carried out. Performing it makes the
 * destination from its factory, runs the source's prepare callback and then pushes the result on
 * the source's navigation stack. The failing cases return false: an unregistered identifier, and a
 * source outside a navigation stack.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/StoryboardSegue.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Hands its account to every destination, as a screen about one user does, and notes
// whether the destination had loaded its view by then.
struct SeguePrepared
{
    QStringList identifiers;
    // Starts as true so that the later EXPECT_FALSE also fails if the callback never ran.
    bool destinationLoaded = true;

    void install(ViewController *source)
    {
        // The callback keeps a pointer to this struct, so the struct must stay in place and alive
        // for as long as the source may perform segues.
        StoryboardSegue::setPrepareForSegue(source, [this, source](StoryboardSegue &segue, QObject *) {
            identifiers.append(segue.identifier());
            destinationLoaded = segue.destinationViewController()->isViewLoaded();
            EXPECT_EQ(segue.sourceViewController(), source);
            segue.destinationViewController()->setProperty("accountID", QStringLiteral("42"));
        });
    }
};

} // namespace

TEST(Segue, PreparesTheDestinationBeforeItLoadsThenPushesIt)
{
    Stage stage;
    auto *source = new ViewController;
    auto *navigation = new NavigationController(source);
    stage.setRoot(navigation);
    stage.settle();
    SeguePrepared prepared;
    prepared.install(source);

    StoryboardSegue::registerSegue(source, QStringLiteral("MyQuestion"), [] { return new ViewController; });
    EXPECT_TRUE(StoryboardSegue::hasSegue(source, QStringLiteral("MyQuestion")));
    EXPECT_FALSE(StoryboardSegue::performSegueWithIdentifier(source, QStringLiteral("AllTimeLine")))
        << "an identifier without a destination does nothing";
    EXPECT_TRUE(prepared.identifiers.isEmpty());
    EXPECT_EQ(navigation->topViewController(), source);

    ASSERT_TRUE(StoryboardSegue::performSegueWithIdentifier(source, QStringLiteral("MyQuestion")));
    stage.settle();
    // Exactly one entry shows that the callback ran once for this segue and not for the refused
    // one before it.
    EXPECT_EQ(prepared.identifiers, QStringList{QStringLiteral("MyQuestion")});
    EXPECT_FALSE(prepared.destinationLoaded);
    ViewController *shown = navigation->topViewController();
    ASSERT_NE(shown, source);
    // The value set in the callback is read back from the top screen, which proves that the
    // prepared object is the one that was pushed.
    EXPECT_EQ(shown->property("accountID").toString(), QStringLiteral("42"));

    // Outside a navigation stack nothing can be shown; no destination is made.
    ViewController alone;
    // Counts factory calls. It must stay 0, as the missing stack has to be noticed before a
    // destination is created.
    int made = 0;
    StoryboardSegue::registerSegue(&alone, QStringLiteral("MyQuestion"), [&made] {
        ++made;
        return new ViewController;
    });
    EXPECT_FALSE(StoryboardSegue::performSegueWithIdentifier(&alone, QStringLiteral("MyQuestion")));
    EXPECT_EQ(made, 0);
}
