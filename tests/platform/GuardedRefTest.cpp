/*
 * Checks two ways of holding on to something that may be destroyed first: a reference that reads
 * as null once its QObject is gone, and a set of callbacks that stops applying when its owner
 * dies. Both tests destroy the target through its unique_ptr and then ask again through the guard.
 */
#include "platform/GuardedDelegate.h"
#include "platform/GuardedRef.h"

#include <gtest/gtest.h>

namespace {

struct Source
{
    // Makes Source polymorphic, so a run-time cast from Source can find out whether a QObject
    // stands behind it.
    virtual ~Source() = default;
};

struct QObjectSource : QObject, Source
{
};

struct Operations
{
    std::function<void(int)> told;
    std::function<bool()> mayClose;
};

} // namespace

TEST(GuardedRef, ForgetsAQObjectThatIsGoneAndTrustsAnythingElse)
{
    auto watched = std::make_unique<QObjectSource>();
    GuardedRef<Source> ref(watched.get());
    EXPECT_EQ(ref.get(), watched.get());
    watched.reset();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(ref.expired());

    Source plain;
    ref.reset(&plain);
    EXPECT_EQ(ref.get(), &plain);
    EXPECT_FALSE(ref.expired());
    ref.reset();
    // Null by choice is not expired; only a watched object's death counts, as above.
    EXPECT_FALSE(ref.expired());
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(GuardedDelegate, OperationsApplyWhileTheirOwnerLives)
{
    GuardedDelegate<Operations> delegate;
    EXPECT_TRUE(delegate.allows(&Operations::mayClose)) << "no answer counts as yes";

    int told = 0;
    auto owner = std::make_unique<QObject>();
    delegate.set(owner.get(), {[&](int value) { told += value; }, [] { return false; }});
    delegate.tell(&Operations::told, 2);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(delegate.allows(&Operations::mayClose));

    // The counter stays at 2 rather than reaching 7, and the refusal lapses to the default yes.
    owner.reset();
    delegate.tell(&Operations::told, 5);
    EXPECT_EQ(told, 2) << "a gone owner's operations never run";
    EXPECT_TRUE(delegate.allows(&Operations::mayClose));
    EXPECT_EQ(delegate.live(), nullptr);

    delegate.set(nullptr, {[&](int value) { told += value; }, {}});
    delegate.tell(&Operations::told, 1);
    EXPECT_EQ(told, 3) << "without an owner the operations always apply";
}
