/*
 * Checks that a registered factory's view tree is built by name and woken from the top down, even
 * when a view leaves the tree as it wakes, and that an unregistered name throws.
 */
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

QStringList g_woken;

class WakingView : public View
{
public:
    explicit WakingView(const QString &name)
        : View(QRectF(0, 0, 100, 100))
    {
        setObjectName(name);
    }
    void awakeFromNib() override
    {
        g_woken.append(objectName());
        // Waking may change the tree: the view leaves, as a placeholder does.
        if (objectName() == QStringLiteral("stub")) {
            // The view is still running its own method here and its child has yet to be woken, so
            // it is only detached now and deleted later from the event loop.
            removeFromSuperview();
            deleteLater();
        }
    }
};

} // namespace

TEST(Xib, BuildsTheViewAndWakesTheTopViewFirst)
{
    g_woken.clear();
    Xib::registerFactory(QStringLiteral("TestCard"), [] {
        auto *card = new WakingView(QStringLiteral("card"));
        auto *stub = new WakingView(QStringLiteral("stub"));
        stub->addSubview(new WakingView(QStringLiteral("inner")));
        card->addSubview(stub);
        card->addSubview(new WakingView(QStringLiteral("last")));
        return card;
    });
    std::unique_ptr<View> view(Xib::viewFromXib(QStringLiteral("TestCard")));
    ASSERT_NE(view, nullptr);
    // Stub's departure neither keeps its child inner from waking nor makes the walk skip its
    // sibling last.
    EXPECT_EQ(g_woken, (QStringList{QStringLiteral("card"), QStringLiteral("stub"), QStringLiteral("inner"),
                                    QStringLiteral("last")}));
    EXPECT_EQ(view->subviews().size(), 1);
    Xib::unregisterFactory(QStringLiteral("TestCard"));

    EXPECT_THROW(Xib::viewFromXib(QStringLiteral("TestCard")), std::invalid_argument);
}
