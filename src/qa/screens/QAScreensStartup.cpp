/*
 * Fills two callbacks in PlayerScreenHooks, so the player can open the question composer or post a
 * question without including the Q&A classes. Both callbacks capture nothing, and calling the
 * installer again just sets them anew.
 */
#include "qa/screens/QAScreensStartup.h"

#include "platform/controllers/NavigationController.h"
#include "platform/ui/TextView.h"
#include "player/screens/PlayerScreenHooks.h"
#include "qa/data/QuestionManager.h"
#include "qa/screens/NewQAController.h"
#include "qa/screens/NewQATextController.h"
#include "toolkit/controller/NavigationControllerTvk.h"

#include <QPointer>

void installQAScreenHooks()
{
    PlayerScreenHooks &hooks = PlayerScreenHooks::shared();
    hooks.questionComposer = [](ViewController *presenter, NewQAControllerDelegate *delegate, const QString &text) {
        // Checked before the composer is made, so a null presenter leaves nothing behind.
        if (!presenter)
            return;
        NewQAController *composer = NewQAController::loadFromSB();
        composer->setDelegate(delegate);
        NavigationController *navigation = embedInNavi(composer);
        // The text view exists once the composer is shown.
        QPointer<NewQAController> guard(composer);
        // The completion runs later and holds only a QPointer, so a composer destroyed meanwhile
        // is skipped.
        presenter->presentViewController(navigation, true, [guard, text] {
            if (guard && guard->qaTextController() && guard->qaTextController()->txBlogText())
                guard->qaTextController()->txBlogText()->setText(text);
        });
    };
    hooks.postQuestion = [](const QString &content, const QList<QImage> &images, const QList<qint64> &receivers,
                            bool shareToBlog, std::function<void()> onPosted, BaseRequestInfo::ErrorBlock onError) {
        // The receivers and the blog flag change places from the hook's own order. The success
        // value is dropped because onPosted takes no argument.
        QuestionManager::addQuestionWithContent(
            content, images, receivers, shareToBlog, [](quint64, quint64) {},
            [onPosted](const QVariant &) {
                if (onPosted)
                    onPosted();
            },
            onError);
    };
}
